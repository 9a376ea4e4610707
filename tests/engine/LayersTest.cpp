/*
 * Checks the table of layer names held by the current Runtime, which hands out indices on first
 * use, and the bit masks built from those indices.
 */
#include <gtest/gtest.h>

#include "engine/LayerMask.h"
#include "engine/Layers.h"
#include "engine/Log.h"
#include "engine/Runtime.h"

namespace engine {
namespace {

TEST(LayersTest, DefaultIsZeroAndNewNamesTakeTheNextFreeIndex) {
    Runtime runtime;
    Layers& layers = Layers::Current();
    EXPECT_EQ(layers.NameToLayer("Default"), 0);
    // Find only looks, so the name is still free here; NameToLayer registers it once and then
    // repeats the same index.
    EXPECT_EQ(layers.Find("GridSlot"), -1);
    EXPECT_EQ(layers.NameToLayer("GridSlot"), 1);
    EXPECT_EQ(layers.NameToLayer("GridSlot"), 1);
    EXPECT_EQ(layers.NameToLayer("Pawns"), 2);
    EXPECT_EQ(layers.LayerToName(1), "GridSlot");
    EXPECT_EQ(layers.LayerToName(7), "");
    EXPECT_EQ(layers.LayerToName(32), "");
    EXPECT_EQ(layers.LayerToName(-1), "");
    EXPECT_EQ(layers.NameToLayer(""), -1);
}

TEST(LayersTest, AFullRegistryRefusesAndLogs) {
    Runtime runtime;
    Layers& layers = Layers::Current();
    // Index 0 is already Default, so filling starts at 1. The refusal below means nothing unless
    // the table is full, hence ASSERT.
    for (int i = 1; i < Layers::kCount; ++i) ASSERT_EQ(layers.NameToLayer("L" + std::to_string(i)), i);
    LogCapture log;
    EXPECT_EQ(layers.NameToLayer("OneTooMany"), -1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "OneTooMany"));
}

TEST(LayersTest, EachRuntimeHasItsOwnLayers) {
    {
        // Has to be gone before the next runtime starts. Were the table shared, GridSlot would get
        // 2.
        Runtime runtime;
        Layers::Current().NameToLayer("UI");
    }
    Runtime runtime;
    EXPECT_EQ(Layers::Current().NameToLayer("GridSlot"), 1);
}

TEST(LayerMaskTest, MasksOfNamesRegisterThemAndCombine) {
    Runtime runtime;
    LayerMask grid = LayerMask::GetMask("GridSlot");
    EXPECT_EQ(grid.value, 1u << 1);
    EXPECT_EQ(Layers::Current().Find("GridSlot"), 1);
    LayerMask both = LayerMask::GetMask("Default", "GridSlot");
    EXPECT_EQ(both, LayerMask::FromLayer(0) | grid);
    EXPECT_TRUE(both.Contains(0));
    EXPECT_FALSE(grid.Contains(0));
    EXPECT_FALSE(LayerMask::All().Contains(32));
    EXPECT_FALSE(LayerMask::All().Contains(-1));
    EXPECT_TRUE(LayerMask::All().Contains(31));
    // Shifting a 32-bit value by 40 is undefined in C++, so an index out of range gives the empty
    // mask.
    EXPECT_EQ(LayerMask::FromLayer(40), LayerMask::None());
}

} // namespace
} // namespace engine
