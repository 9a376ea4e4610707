#include "art/SoundLibrary.h"

namespace quillmere::art {

void SoundLibrary::Add(const std::string& name, Recipe recipe) {
    m_Recipes[name] = std::move(recipe);
    m_Clips.erase(name);
}

void SoundLibrary::AddCurve(const std::string& name, engine::AnimationCurve curve) {
    m_Curves[name] = std::move(curve);
}

SoundLibrary::Clip SoundLibrary::Find(const std::string& name) {
    if (auto cached = m_Clips.find(name); cached != m_Clips.end()) return cached->second;
    auto recipe = m_Recipes.find(name);
    if (recipe == m_Recipes.end() || !recipe->second) return nullptr;
    Clip clip = recipe->second().ToClip(name, withSamples);
    m_Clips[name] = clip;
    return clip;
}

const engine::AnimationCurve* SoundLibrary::Curve(const std::string& name) const {
    auto found = m_Curves.find(name);
    return found == m_Curves.end() ? nullptr : &found->second;
}

} // namespace quillmere::art
