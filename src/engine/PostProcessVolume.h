#pragma once

#include <memory>

#include "engine/Component.h"
#include "engine/PostProcessProfile.h"

namespace engine {

// Applies a profile over the whole screen with a weight: 0 leaves the
// picture as it is, 1 applies the profile fully, values between blend the
// profile's settings from the neutral ones.
class PostProcessVolume : public Component {
public:
    const std::shared_ptr<PostProcessProfile>& Profile() const { return m_Profile; }
    void SetProfile(std::shared_ptr<PostProcessProfile> profile) { m_Profile = std::move(profile); }

    float Weight() const { return m_Weight; }
    // Clamped to [0, 1].
    void SetWeight(float weight);

    // The profile's settings blended from the neutral ones by the weight:
    // what a backend applies. Neutral when there is no profile or the volume is off.
    PostProcessProfile Effective() const;

private:
    std::shared_ptr<PostProcessProfile> m_Profile;
    float m_Weight = 1.0f;
};

} // namespace engine
