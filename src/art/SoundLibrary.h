#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "art/SoundSynth.h"
#include "engine/AnimationCurve.h"

namespace engine {
class AudioClip;
}

namespace quillmere::art {

// The game's sound clips by name, each made the first time it is asked for
// and then shared, and the volume curves that go with some of them. A
// runtime keeps one as a service (Runtime::Get<SoundLibrary>()).
//
// Only a device that mixes needs the samples: until withSamples is set, a
// clip carries just its length, which is all a headless run plays by, and
// nothing is rendered.
class SoundLibrary {
public:
    using Clip = std::shared_ptr<engine::AudioClip>;
    using Recipe = std::function<SoundSynth()>;

    // Set before the first clip is asked for; clips already made keep what they have.
    bool withSamples = false;

    // A later recipe under the same name replaces the earlier one.
    void Add(const std::string& name, Recipe recipe);
    void AddCurve(const std::string& name, engine::AnimationCurve curve);

    bool Has(const std::string& name) const { return m_Recipes.count(name) != 0; }
    bool HasCurve(const std::string& name) const { return m_Curves.count(name) != 0; }
    // Null for a name without a recipe.
    Clip Find(const std::string& name);
    // Null for an unknown name.
    const engine::AnimationCurve* Curve(const std::string& name) const;

    std::size_t Count() const { return m_Recipes.size(); }
    std::size_t SynthesisedCount() const { return m_Clips.size(); }

private:
    std::map<std::string, Recipe> m_Recipes;
    std::map<std::string, Clip> m_Clips;
    std::map<std::string, engine::AnimationCurve> m_Curves;
};

} // namespace quillmere::art
