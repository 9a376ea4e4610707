#pragma once

#include <cstdint>
#include <string_view>

namespace quillmere {

// Typed access to the five settings the game keeps in the engine's
// preferences store. A key never written reads as its default; writes reach
// the store at once.
class MPlayerPrefs {
public:
    MPlayerPrefs() = delete;

    static constexpr std::string_view SelectedWorldIndexKey = "SelectedWorldIndex";
    static constexpr std::string_view SelectedLevelIndexKey = "SelectedLevelIndex";
    static constexpr std::string_view BGMVolumeKey = "BGMVolume";
    static constexpr std::string_view SFXVolumeKey = "SFXVolume";
    // Spelled with a lower-case first letter, unlike the others.
    static constexpr std::string_view IsFirstLaunchKey = "isFirstLaunch";

    static std::int32_t SelectedWorldIndex();
    static void SetSelectedWorldIndex(std::int32_t value);
    static std::int32_t SelectedLevelIndex();
    static void SetSelectedLevelIndex(std::int32_t value);
    static float BGMVolume();
    static void SetBGMVolume(float value);
    static float SFXVolume();
    static void SetSFXVolume(float value);
    // 0 until the level selection page has shown its first-visit animation.
    static std::int32_t IsFirstLaunch();
    static void SetIsFirstLaunch(std::int32_t value);
};

} // namespace quillmere
