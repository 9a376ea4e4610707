#include "content/LinksConfig.h"

#include "content/TomlReader.h"
#include "engine/Device.h"

namespace quillmere {

LinksLoadResult LinksConfig::Load(const std::filesystem::path& dataFolder) {
    LinksLoadResult result;
    TomlReader reader(dataFolder / FileName, FileName, result.problems);
    if (!reader.Parse()) return result;
    reader.CheckKeys(reader.Root(), {"website", "social", "postcard"});
    for (auto [key, field] : {std::pair{"website", &result.links.website}, std::pair{"social", &result.links.social},
                              std::pair{"postcard", &result.links.postcard}}) {
        std::optional<std::string> address = reader.RequiredString(reader.Root(), key);
        if (!address) continue;
        if (!engine::Device::IsWebAddress(*address)) {
            reader.Error(*reader.Root().get(key), std::string(key) + " must be a web address (https://...)");
            continue;
        }
        *field = *address;
    }
    return result;
}

} // namespace quillmere
