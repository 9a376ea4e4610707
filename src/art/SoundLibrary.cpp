/*
 * Builds clips on the calling thread and leaves the slow rendering to one worker. Find runs the
 * recipe, caches the clip and queues the score with a promise whose future went to the clip. The
 * mutex guards only the job queue and the stop flag; the maps have no lock, so calls to the
 * library must not overlap.
 */
#include "art/SoundLibrary.h"

#include <utility>

#if defined(__linux__)
#include <sys/resource.h>
#include <unistd.h>
#endif

#include "engine/AudioClip.h"

namespace quillmere::art {

void SoundLibrary::Add(const std::string& name, Recipe recipe) {
    m_Recipes[name] = std::move(recipe);
    // Drops the cached clip so the next Find uses the new recipe; holders of the old clip keep it.
    m_Clips.erase(name);
}

void SoundLibrary::AddCurve(const std::string& name, engine::AnimationCurve curve) {
    m_Curves[name] = std::move(curve);
}

SoundLibrary::~SoundLibrary() {
    {
        std::lock_guard lock(m_Mutex);
        m_Stopping = true;
    }
    m_Wake.notify_all();
    if (m_Worker.joinable()) m_Worker.join();
}

SoundLibrary::Clip SoundLibrary::Find(const std::string& name) {
    if (auto cached = m_Clips.find(name); cached != m_Clips.end()) return cached->second;
    auto recipe = m_Recipes.find(name);
    if (recipe == m_Recipes.end() || !recipe->second) return nullptr;
    SoundSynth score = recipe->second();
    Clip clip = withSamples ? RenderLater(name, std::move(score)) : score.ToClip(name);
    m_Clips[name] = clip;
    return clip;
}

SoundLibrary::Clip SoundLibrary::RenderLater(const std::string& name, SoundSynth score) {
    std::promise<std::vector<float>> samples;
    // The sample count and the future must be taken before the score and the promise move into the
    // queue.
    Clip clip =
        std::make_shared<engine::AudioClip>(name, SoundSynth::kRate, 1, score.SampleCount(), samples.get_future());
    {
        std::lock_guard lock(m_Mutex);
        m_Jobs.push_back({std::move(score), std::move(samples)});
    }
    m_Wake.notify_one();
    if (!m_Worker.joinable()) m_Worker = std::thread([this] { Work(); });
    return clip;
}

void SoundLibrary::Work() {
#if defined(__linux__)
    // Sounds are wanted soon, not now: the frames come first.
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), 10);
#endif
    std::unique_lock lock(m_Mutex);
    for (;;) {
        m_Wake.wait(lock, [this] { return m_Stopping || !m_Jobs.empty(); });
        // Stopping only ends the wait; the thread leaves once the queue is empty.
        if (m_Jobs.empty()) return;
        Job job = std::move(m_Jobs.front());
        m_Jobs.pop_front();
        // Rendering runs unlocked, so Find can queue more meanwhile.
        lock.unlock();
        job.samples.set_value(job.score.Render());
        lock.lock();
    }
}

const engine::AnimationCurve* SoundLibrary::Curve(const std::string& name) const {
    auto found = m_Curves.find(name);
    return found == m_Curves.end() ? nullptr : &found->second;
}

} // namespace quillmere::art
