/*
 * Turns a content mistake into one printable line that leads with its position.
 */
#include "content/ContentProblem.h"

namespace quillmere {

std::string ContentProblem::ToString() const {
    return file + ":" + std::to_string(line) + ":" + std::to_string(column) + ": " + message;
}

} // namespace quillmere
