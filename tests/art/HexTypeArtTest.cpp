#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "art/HexTypeArt.h"

using namespace quillmere::art;

// Types a player meets side by side in one world, whose toppings alone do not
// tell them apart from afar (a lone trail has only its hub, a reef or ice
// floe a few small pieces): their ground must differ at a glance.
TEST(HexTypeArt, TypesMetSideBySideStandOnGroundsOfTheirOwn) {
    const struct {
        const char* one;
        const char* other;
    } pairs[] = {
        {"Trail", "Forest"}, {"Trail", "Grass"}, {"Trail", "Path"}, {"Sea", "Water"},
        {"Reef", "Water"},   {"Ice", "Snow"},    {"Ice", "Water"},  {"Sapling", "Grass"},
    };
    for (const auto& pair : pairs) {
        SCOPED_TRACE(std::string(pair.one) + " and " + pair.other);
        const HexTypeArt* one = HexTypeArt::Find(pair.one);
        const HexTypeArt* other = HexTypeArt::Find(pair.other);
        ASSERT_TRUE(one && other);
        const glm::vec3 a{one->top.r, one->top.g, one->top.b}, b{other->top.r, other->top.g, other->top.b};
        EXPECT_GT(glm::distance(a, b), 0.1f);
    }
}
