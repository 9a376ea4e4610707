#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <system_error>

#include "../engine/TemporaryHome.h"
#include "content/ContentLoader.h"
#include "core/EventsManager.h"
#include "engine/Folders.h"
#include "engine/Runtime.h"

namespace quillmere::testing {

// A test of the game over the shipped content: the content loaded from data/,
// a fresh runtime, and a home folder of its own for saves and preferences,
// removed afterwards. A test that adds its own set-up calls this one first and
// stops when it failed.
class ShippedContentFixture : public ::testing::Test {
protected:
    static std::filesystem::path Data() { return std::filesystem::path(QUILLMERE_SOURCE_DIR) / "data"; }

    void SetUp() override {
        EventsManager::ClearAllForTests();
        home = testing::EnterTemporaryHome("quillmere-test-");
        content = ContentLoader::Load(Data());
        ASSERT_TRUE(content.Ok()) << content.problems.front().ToString();
        runtime = std::make_unique<engine::Runtime>();
    }
    void TearDown() override {
        runtime.reset();
        EventsManager::ClearAllForTests();
        testing::LeaveTemporaryHome(home);
    }

    std::filesystem::path home;
    ContentLoadResult content;
    std::unique_ptr<engine::Runtime> runtime;
};

} // namespace quillmere::testing
