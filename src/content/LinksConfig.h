#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "content/ContentProblem.h"

namespace quillmere {

// The game's fixed addresses, read from links.toml in a data folder: the
// maker's website and social-media page (opened from the settings) and the
// link shared with a postcard, each an https address. A missing or wrong
// entry is reported and left empty, and an empty address opens nothing.
struct Links {
    std::string website;
    std::string social;
    std::string postcard;
};

struct LinksLoadResult {
    Links links;
    std::vector<ContentProblem> problems;

    bool Ok() const { return problems.empty(); }
};

class LinksConfig {
public:
    static constexpr const char* FileName = "links.toml";

    static LinksLoadResult Load(const std::filesystem::path& dataFolder);
};

} // namespace quillmere
