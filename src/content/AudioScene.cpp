/*
 * Fills a runtime's sound library from the catalogue and builds the sound service that plays from
 * it. RegisterSounds has to run before AddService, because the service looks its clips up by name
 * once, while it is being set up. Weather and world clips are registered as functions that make
 * the sound, under the names the content records carry.
 */
#include "content/AudioScene.h"

#include <string>

#include "art/GameSounds.h"
#include "art/HexTypeArt.h"
#include "art/SoundLibrary.h"
#include "audio/AudioManager.h"
#include "content/Catalogue.h"
#include "content/GameTemplates.h"
#include "core/WeatherData.h"
#include "core/WorldData.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"

namespace quillmere {

namespace {

using art::GameSounds;

// Falls back to the dry breeze both for a weather without a hex type and for a kind not tested
// here. The null test comes first in each condition because ArtFor takes a reference.
GameSounds::Ambience AmbienceOf(const WeatherData& weather) {
    using Kind = art::HexTypeArt::Kind;
    const HexagonData* on = weather.HexWeatherOn();
    if (on && GameTemplates::ArtFor(*on).kind == Kind::Water) return GameSounds::Ambience::Rain;
    if (on && GameTemplates::ArtFor(*on).kind == Kind::Snow) return GameSounds::Ambience::Wind;
    if (on && GameTemplates::ArtFor(*on).kind == Kind::Sea) return GameSounds::Ambience::Surf;
    if (on && GameTemplates::ArtFor(*on).kind == Kind::Ice) return GameSounds::Ambience::Crackle;
    if (on && GameTemplates::ArtFor(*on).kind == Kind::Marsh) return GameSounds::Ambience::Downpour;
    return GameSounds::Ambience::DryBreeze;
}

} // namespace

void AudioScene::RegisterSounds(engine::Runtime& runtime, const Catalogue& catalogue) {
    art::SoundLibrary& library = runtime.Get<art::SoundLibrary>();
    GameSounds::Register(library);
    for (const WeatherData& weather : catalogue.Weathers()) {
        if (weather.WeatherClip().empty()) continue;
        const GameSounds::Ambience ambience = AmbienceOf(weather);
        // The ambience is captured by value, since the local variable is gone by the time the
        // library calls the function.
        library.Add(weather.WeatherClip(), [ambience] { return GameSounds::AmbienceLoop(ambience); });
    }
    int index = 0;
    for (const WorldData& world : catalogue.worlds) {
        // The count goes up for worlds without a clip too, so a tune belongs to a world's place in
        // the catalogue: if the first world has no clip, the second still gets tune 1.
        const int worldIndex = index++;
        if (!world.WorldClip().empty())
            library.Add(world.WorldClip(), [worldIndex] { return GameSounds::WorldTune(worldIndex); });
        // Worlds differ in their tunes but share this one volume curve, registered under whatever
        // name each gives it.
        if (!world.AudioCurve().empty()) library.AddCurve(world.AudioCurve(), GameSounds::WorldTuneCurve());
    }
}

AudioManager& AudioScene::AddService(engine::Runtime& runtime, bool persistent) {
    art::SoundLibrary& library = runtime.Get<art::SoundLibrary>();
    engine::GameObject& object = runtime.CreateObject("AudioManager");
    // The clips are set before the service wakes.
    object.SetActive(false);
    AudioManager& audio = object.AddComponent<AudioManager>();
    audio.IsPersistent = persistent;
    audio.BGM = library.Find(GameSounds::Music);
    audio.erase = library.Find(GameSounds::Erase);
    audio.worldUnlock = library.Find(GameSounds::WorldUnlock);
    audio.buttonClickClip = library.Find(GameSounds::ButtonClick);
    audio.undo = library.Find(GameSounds::Undo);
    audio.tileRotateClip = library.Find(GameSounds::TileRotate);
    audio.questCompletedClip = library.Find(GameSounds::QuestCompleted);
    audio.levelClearedClip = library.Find(GameSounds::LevelCleared);
    audio.platinum = library.Find(GameSounds::Crown);
    audio.starsGameOverClip = library.Find(GameSounds::Star);
    audio.screenshot = library.Find(GameSounds::Screenshot);
    // Clearing drops whatever the list held by default. A variant that the library does not find
    // is then left out, so the list holds no null clips but can be shorter than kTileDropVariants.
    audio.tileDropClips.clear();
    for (int variant = 0; variant < GameSounds::kTileDropVariants; ++variant)
        if (auto clip = library.Find(GameSounds::TileDropPrefix + std::to_string(variant)))
            audio.tileDropClips.push_back(clip);
    object.SetActive(true);
    return audio;
}

} // namespace quillmere
