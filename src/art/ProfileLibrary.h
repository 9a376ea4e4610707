#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/PostProcessProfile.h"

namespace quillmere::art {

// The screen looks by name, shared between the volumes that wear them; a
// runtime keeps one as a service (Runtime::Get<ProfileLibrary>()).
class ProfileLibrary {
public:
    using Profile = std::shared_ptr<engine::PostProcessProfile>;

    // The profile's name becomes the name it is found by.
    void Add(const std::string& name, engine::PostProcessProfile profile);
    // Null for an unknown name.
    Profile Find(const std::string& name) const;

private:
    std::map<std::string, Profile> m_Profiles;
};

} // namespace quillmere::art
