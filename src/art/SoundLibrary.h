#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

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
// nothing is rendered. With it, a clip and its length exist at once and its
// samples are rendered on a thread of the library's own, at a low priority,
// in the order the clips were first asked for: the scene that asks for all
// its sounds as it loads is not held up by them.
class SoundLibrary {
public:
    using Clip = std::shared_ptr<engine::AudioClip>;
    using Recipe = std::function<SoundSynth()>;

    SoundLibrary() = default;
    // Renders what is still waiting first, so no clip is left without its samples.
    ~SoundLibrary();
    SoundLibrary(const SoundLibrary&) = delete;
    SoundLibrary& operator=(const SoundLibrary&) = delete;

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
    struct Job {
        SoundSynth score;
        std::promise<std::vector<float>> samples;
    };
    Clip RenderLater(const std::string& name, SoundSynth score);
    void Work();

    std::map<std::string, Recipe> m_Recipes;
    std::map<std::string, Clip> m_Clips;
    std::map<std::string, engine::AnimationCurve> m_Curves;
    std::mutex m_Mutex;
    std::condition_variable m_Wake;
    std::deque<Job> m_Jobs;
    bool m_Stopping = false;
    std::thread m_Worker;
};

} // namespace quillmere::art
