#pragma once

#include <string>

namespace quillmere {

// One mistake found in a content file: where it is and what was expected.
struct ContentProblem {
    std::string file;
    int line = 0;
    int column = 0;
    std::string message;

    // "file:line:column: message".
    std::string ToString() const;
};

} // namespace quillmere
