/*
 * Gives named access to a few numbers in the current runtime's preferences. Each getter and its
 * setter share one key and pass through the helpers below, which look the store up on every call,
 * so no value is held here. Values go through unchecked, so range checks are up to the caller.
 */
#include "core/MPlayerPrefs.h"

#include <string>

#include "engine/Preferences.h"
#include "engine/Runtime.h"

namespace quillmere {

namespace {

engine::Preferences& Store() {
    return engine::Runtime::Current().Get<engine::Preferences>();
}

std::int32_t ReadInt(std::string_view key, std::int32_t fallback) {
    // A string_view does not convert to std::string by itself, hence the explicit copy of the key.
    return Store().GetInt(std::string(key), fallback);
}
void WriteInt(std::string_view key, std::int32_t value) {
    Store().SetInt(std::string(key), value);
}
float ReadFloat(std::string_view key, float fallback) {
    return Store().GetFloat(std::string(key), fallback);
}
void WriteFloat(std::string_view key, float value) {
    Store().SetFloat(std::string(key), value);
}

} // namespace

std::int32_t MPlayerPrefs::SelectedWorldIndex() {
    return ReadInt(SelectedWorldIndexKey, 0);
}
void MPlayerPrefs::SetSelectedWorldIndex(std::int32_t value) {
    WriteInt(SelectedWorldIndexKey, value);
}
std::int32_t MPlayerPrefs::SelectedLevelIndex() {
    return ReadInt(SelectedLevelIndexKey, 0);
}
void MPlayerPrefs::SetSelectedLevelIndex(std::int32_t value) {
    WriteInt(SelectedLevelIndexKey, value);
}
float MPlayerPrefs::BGMVolume() {
    // Full volume until one is stored; the same goes for SFXVolume.
    return ReadFloat(BGMVolumeKey, 1.0f);
}
void MPlayerPrefs::SetBGMVolume(float value) {
    WriteFloat(BGMVolumeKey, value);
}
float MPlayerPrefs::SFXVolume() {
    return ReadFloat(SFXVolumeKey, 1.0f);
}
void MPlayerPrefs::SetSFXVolume(float value) {
    WriteFloat(SFXVolumeKey, value);
}
std::int32_t MPlayerPrefs::IsFirstLaunch() {
    // Nothing stored reads as 0, just like a stored 0, so callers cannot tell the two apart.
    return ReadInt(IsFirstLaunchKey, 0);
}
void MPlayerPrefs::SetIsFirstLaunch(std::int32_t value) {
    WriteInt(IsFirstLaunchKey, value);
}

} // namespace quillmere
