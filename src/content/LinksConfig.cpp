/*
 * Reads the three addresses from the links file and keeps those that pass the https check. The
 * reader writes its problems straight into the result, so one bad entry is reported while the
 * others still load. If the file does not parse, the addresses stay empty.
 */
#include "content/LinksConfig.h"

#include "content/TomlReader.h"
#include "engine/Device.h"

namespace quillmere {

LinksLoadResult LinksConfig::Load(const std::filesystem::path& dataFolder) {
    LinksLoadResult result;
    TomlReader reader(dataFolder / FileName, (dataFolder / FileName).generic_string(), result.problems);
    if (!reader.Parse()) return result;
    reader.CheckKeys(reader.Root(), {"website", "social", "postcard"});
    for (auto [key, field] : {std::pair{"website", &result.links.website}, std::pair{"social", &result.links.social},
                              std::pair{"postcard", &result.links.postcard}}) {
        std::optional<std::string> address = reader.RequiredString(reader.Root(), key);
        if (!address) continue;
        // Only a secure web address is opened or shared: nothing that runs or reads locally.
        if (!address->starts_with("https://") || !engine::Device::IsWebAddress(*address)) {
            // RequiredString has already found this key, so the node exists and gives the error
            // its line and column.
            reader.Error(*reader.Root().get(key), std::string(key) + " must be an https address (https://...)");
            continue;
        }
        *field = *address;
    }
    return result;
}

} // namespace quillmere
