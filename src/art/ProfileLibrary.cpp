/*
 * Holds the profiles behind shared pointers: adding a name again swaps the map's pointer, while
 * earlier holders keep the profile they had.
 */
#include "art/ProfileLibrary.h"

namespace quillmere::art {

void ProfileLibrary::Add(const std::string& name, engine::PostProcessProfile profile) {
    profile.name = name;
    m_Profiles[name] = std::make_shared<engine::PostProcessProfile>(std::move(profile));
}

ProfileLibrary::Profile ProfileLibrary::Find(const std::string& name) const {
    auto found = m_Profiles.find(name);
    return found == m_Profiles.end() ? nullptr : found->second;
}

} // namespace quillmere::art
