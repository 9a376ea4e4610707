#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <string>

#include "../level/ProgressFixture.h"
#include "InterfaceFixture.h"
#include "engine/Folders.h"
#include "engine/Template.h"
#include "level/GameManager.h"

// An interface on the reference screen with the level flow in place: a home
// folder of its own (saves and preferences), the worlds of the progress tests
// and their service, with the first level of the first world current.
class LevelScreenFixture : public InterfaceFixture {
protected:
    LevelScreenFixture() : worlds(2) {
        home = std::filesystem::temp_directory_path() / ("quillmere-ui-" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(home);
        engine::Folders::SetHome(home);
    }
    ~LevelScreenFixture() override {
        engine::Folders::SetHome(std::nullopt);
        std::error_code ignored;
        std::filesystem::remove_all(home, ignored);
    }

    // The service as the menu scene authors it, with a level made current.
    quillmere::GameManager& StartGame(int level = 0) {
        engine::GameObject& object = runtime.CreateObject("GameManager");
        object.SetActive(false);
        quillmere::GameManager& game = object.AddComponent<quillmere::GameManager>();
        game.worldDB = &worlds.database;
        game.IsPersistent = true;
        object.SetActive(true);
        game.SelectLevel(level);
        return game;
    }

    // Instances a layout under the canvas, as a scene would: the builder's
    // values are in place before any component wakes.
    template <class Build>
    engine::GameObject& Instance(const std::string& name, Build build) {
        engine::Template screen{name, [build](engine::GameObject& root) {
                                    auto& rect = root.AddComponent<engine::RectTransform>();
                                    rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
                                    rect.SetOffsets({0.0f, 0.0f}, {0.0f, 0.0f});
                                    build(root);
                                }};
        return runtime.Instantiate(screen, &canvas->GetTransform());
    }

    quillmere::testing::ProgressWorlds worlds;
    std::filesystem::path home;
};
