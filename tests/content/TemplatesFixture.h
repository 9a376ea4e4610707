#pragma once

#include <gtest/gtest.h>

#include <filesystem>

#include "content/ContentLoader.h"
#include "content/GameTemplates.h"
#include "core/EventsManager.h"
#include "engine/Runtime.h"

namespace quillmere::testing {

// The shipped content loaded from data/, with the game's look registered in
// a fresh runtime. A test that adds its own set-up calls this one first and
// stops when it failed.
class TemplatesFixture : public ::testing::Test {
protected:
    void SetUp() override {
        EventsManager::ClearAllForTests();
        loaded = ContentLoader::Load(std::filesystem::path(QUILLMERE_SOURCE_DIR) / "data");
        ASSERT_TRUE(loaded.Ok()) << loaded.problems.front().ToString();
        GameTemplates::Register(runtime, *loaded.catalogue);
    }
    void TearDown() override { EventsManager::ClearAllForTests(); }

    const Catalogue& Content() const { return *loaded.catalogue; }

    // The content outlives the runtime, whose objects point into it.
    ContentLoadResult loaded;
    engine::Runtime runtime;
};

} // namespace quillmere::testing
