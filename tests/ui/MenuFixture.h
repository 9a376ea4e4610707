#pragma once

#include <filesystem>
#include <optional>
#include <random>
#include <string>

#include "../level/ProgressFixture.h"
#include "InterfaceFixture.h"
#include "core/MPlayerPrefs.h"
#include "engine/Folders.h"
#include "engine/SpriteRegistry.h"
#include "level/GameManager.h"
#include "ui/MainMenuLayout.h"
#include "ui/UI_LevelSelection.h"
#include "ui/UI_MainMenu.h"

// The menu scene's interface as the game builds it, over three worlds of
// seven levels with the level flow in place and a home folder of its own, so
// saves and preferences start fresh. The sprites the menus name are
// registered, so a test reads which picture an element shows.
class MenuFixture : public InterfaceFixture {
protected:
    static constexpr const char* kWebsite = "https://maker.example.org";
    static constexpr const char* kSocial = "https://social.example.org/@maker";

    MenuFixture() : worlds(3) {
        home = std::filesystem::temp_directory_path() / ("quillmere-menus-" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(home);
        engine::Folders::SetHome(home);
        quillmere::UI_MainMenu::mainMenuAccess = 0;
        auto& sprites = runtime.Get<engine::SpriteRegistry>();
        auto texture = sprites.AddTexture("menu-test", {4, 4});
        for (const char* name : {"UI_Star", "UI_StarEmpty", "UI_Check", "UI_Close", "UI_Pill"})
            sprites.AddSprite(name, texture);
    }
    ~MenuFixture() override {
        engine::Folders::SetHome(std::nullopt);
        std::error_code ignored;
        std::filesystem::remove_all(home, ignored);
    }

    quillmere::GameManager& StartGame() {
        engine::GameObject& object = runtime.CreateObject("GameManager");
        object.SetActive(false);
        game = &object.AddComponent<quillmere::GameManager>();
        game->worldDB = &worlds.database;
        game->IsPersistent = true;
        object.SetActive(true);
        return *game;
    }

    // The menu scene's pages after their first frame.
    quillmere::UI_MainMenu& OpenMenu() {
        if (!game) StartGame();
        menu = &quillmere::MainMenuLayout::Build(runtime, worlds.database, {kWebsite, kSocial});
        selection = dynamic_cast<quillmere::UI_LevelSelection*>(menu->levelSelectionPage.Get());
        Frames(1);
        return *menu;
    }

    // Straight to the level selection, as after a return from a level.
    quillmere::UI_LevelSelection& OpenLevelSelection() {
        quillmere::UI_MainMenu::mainMenuAccess = 1;
        OpenMenu();
        Frames(60);
        return *selection;
    }

    void Unlock(int world, int levels) {
        auto record = game->LoadWorld(world).value();
        record.isUnlocked = true;
        for (int l = 0; l < levels; ++l) record.levelSaveData[static_cast<std::size_t>(l)]->isUnlocked = true;
        game->SaveWorld(record, world);
    }
    void Store(int world, int level, int rank, bool platinum) {
        auto record = game->LoadWorld(world).value();
        auto& entry = *record.levelSaveData[static_cast<std::size_t>(level)];
        entry.isUnlocked = true;
        entry.rank = rank;
        entry.platinum = platinum;
        game->SaveWorld(record, world);
    }

    // One finger's swipe as the touch reader reports it, in viewport widths.
    void Swipe(float widths, int steps = 5) {
        for (int i = 0; i < steps; ++i) quillmere::EventsManager::DragInput.Raise({widths / steps, 0.0f});
        quillmere::EventsManager::TouchInputUp.Raise();
        Frames(40);
    }

    float StripX() { return selection->GridRect()->LocalPosition().x; }

    quillmere::testing::ProgressWorlds worlds;
    std::filesystem::path home;
    quillmere::GameManager* game = nullptr;
    quillmere::UI_MainMenu* menu = nullptr;
    quillmere::UI_LevelSelection* selection = nullptr;
};
