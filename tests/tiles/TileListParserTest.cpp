/*
 * Feeds short tile lists to the parser as text and checks the pool of weighted tiles that comes
 * back. The fixture fills one database of shapes and one of hex types before each test, and Parse
 * looks the names of a line up in both. A line gives at most one pool item, and the tests read its
 * shape, the names of its hex types and its weight.
 */
#include <gtest/gtest.h>

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "core/HexagonData.h"
#include "core/HexagonDatabase.h"
#include "core/TileData.h"
#include "core/TileDatabase.h"
#include "tiles/TileListParser.h"

namespace quillmere {
namespace {

class TileListParserTest : public ::testing::Test {
protected:
    // Three hex types and two shapes are enough for the lists below. No name is in both databases
    // here, so a test that needs such a name adds it itself.
    void SetUp() override {
        AddShape("Single", 1);
        AddShape("Triangle", 3);
        for (const char* name : {"Grass", "Water", "Forest"}) {
            HexagonData& type = types.emplace_back(name);
            type.hexName = name;
            hexDatabase.hexDatas.push_back(&type);
        }
    }

    void AddShape(const std::string& name, int hexCount) {
        TileData& shape = shapes.emplace_back(name);
        shape.tileName = name;
        shape.hexCount = hexCount;
        tileDatabase.tileDatas.push_back(&shape);
    }
    std::vector<TilePoolItem> Parse(const std::string& text) {
        return TileListParser::Parse(text, tileDatabase, hexDatabase);
    }
    static std::vector<std::string> HexNames(const TilePoolItem& item) {
        std::vector<std::string> names;
        for (const HexagonData* type : item.tile->HexagonDatas()) names.push_back(type->HexName());
        return names;
    }

    // A deque keeps its elements in place when it grows at the end, so the pointers held by the
    // databases stay valid when a test adds another shape. A vector could move the elements and
    // leave those pointers dangling.
    std::deque<TileData> shapes;
    std::deque<HexagonData> types;
    TileDatabase tileDatabase;
    HexagonDatabase hexDatabase;
};

// The number is a percentage: 25 becomes a weight of 0.25. The types keep the order of the line,
// not that of the database, where Grass comes first.
TEST_F(TileListParserTest, ALineGivesItsShapeItsHexTypesInOrderAndItsWeight) {
    std::vector<TilePoolItem> pool = Parse("Triangle,Water,Grass,Forest,25");
    ASSERT_EQ(pool.size(), 1u);
    EXPECT_EQ(pool[0].tile->TileData().TileName(), "Triangle");
    EXPECT_EQ(HexNames(pool[0]), (std::vector<std::string>{"Water", "Grass", "Forest"}));
    EXPECT_FLOAT_EQ(pool[0].weight, 0.25f);
}

// Of the five lines only the fourth gives an item. The first names types but no shape, the second
// is empty, "triangle" does not match "Triangle", and the last has only empty fields. In the
// fourth, "water" and "WATER" are passed over and "Water" is kept.
TEST_F(TileListParserTest, LinesWithoutAShapeAddNothingAndLetterCaseCounts) {
    std::vector<TilePoolItem> pool = Parse("Water,Grass,50\n\ntriangle,Water,60\nSingle,water,WATER,Water,100\n,,\n");
    ASSERT_EQ(pool.size(), 1u);
    EXPECT_EQ(pool[0].tile->TileData().TileName(), "Single");
    EXPECT_EQ(HexNames(pool[0]), (std::vector<std::string>{"Water"}));
    EXPECT_FLOAT_EQ(pool[0].weight, 1.0f);
}

// In the second line Single gives way to Triangle and Triangle to Grass. The three Grass fields
// are still kept as types, so naming the shape does not use up a field.
TEST_F(TileListParserTest, AFieldNamingAShapeAndATypeCountsAsBothAndTheLastShapeWins) {
    AddShape("Grass", 1); // a shape as well as a hex type
    std::vector<TilePoolItem> pool = Parse("Grass,Water\nSingle,Triangle,Grass,Grass,Grass");
    ASSERT_EQ(pool.size(), 2u);
    EXPECT_EQ(pool[0].tile->TileData().TileName(), "Grass");
    EXPECT_EQ(HexNames(pool[0]), (std::vector<std::string>{"Grass", "Water"}));
    EXPECT_EQ(pool[1].tile->TileData().TileName(), "Grass");
    EXPECT_EQ(HexNames(pool[1]), (std::vector<std::string>{"Grass", "Grass", "Grass"}));
}

TEST_F(TileListParserTest, ACarriageReturnStaysInTheLastFieldButANumberMayEndWithIt) {
    std::vector<TilePoolItem> pool = Parse("Single,Grass\r\nSingle,Water,40\r\nSingle,Forest\r");
    ASSERT_EQ(pool.size(), 3u);
    EXPECT_TRUE(HexNames(pool[0]).empty()); // "Grass\r" names no type
    EXPECT_FLOAT_EQ(pool[0].weight, 0.0f);
    EXPECT_EQ(HexNames(pool[1]), (std::vector<std::string>{"Water"}));
    EXPECT_FLOAT_EQ(pool[1].weight, 0.4f);
    EXPECT_TRUE(HexNames(pool[2]).empty());
}

TEST_F(TileListParserTest, TheLastNumberOfALineIsItsWeightAndWithoutOneItIsZero) {
    std::vector<TilePoolItem> pool = Parse("30,Single,Grass,70\nSingle,Water\n Single,Grass,-5 \nSingle,+7");
    ASSERT_EQ(pool.size(), 3u); // " Single" is not a shape name
    EXPECT_FLOAT_EQ(pool[0].weight, 0.7f);
    EXPECT_FLOAT_EQ(pool[1].weight, 0.0f);
    EXPECT_FLOAT_EQ(pool[2].weight, 0.07f);
}

// ReadWholeNumber has a value for each field written as a whole number, even one too large for an
// int, while ParseWholeNumber gives nothing for those. The beyond flag marks the cases where the
// two differ.
TEST_F(TileListParserTest, WholeNumbersAllowWhiteSpaceAroundAndASignOnly) {
    struct Case {
        std::string field;
        std::optional<int> number;
        // Written as a whole number, but beyond 32 bits.
        bool beyond = false;
    };
    for (const Case& c : std::vector<Case>{{"100", 100},
                                           {" 42\t", 42},
                                           {"-3", -3},
                                           {"+0012", 12},
                                           {"15\r", 15},
                                           {"2147483647", 2147483647},
                                           {"-2147483648", -2147483647 - 1},
                                           {"2147483648", std::nullopt, true},
                                           {"-2147483649", std::nullopt, true},
                                           {"99999999999999999999", std::nullopt, true},
                                           {"", std::nullopt},
                                           {" ", std::nullopt},
                                           {"+", std::nullopt},
                                           {"- 3", std::nullopt},
                                           {"+-5", std::nullopt},
                                           {"1 0", std::nullopt},
                                           {"1.5", std::nullopt},
                                           {"0x10", std::nullopt},
                                           {"12a", std::nullopt}}) {
        EXPECT_EQ(TileListParser::ParseWholeNumber(c.field), c.number) << '"' << c.field << '"';
        EXPECT_EQ(TileListParser::ReadWholeNumber(c.field).has_value(), c.number || c.beyond) << '"' << c.field << '"';
    }
}

// A Triangle has three hexes but gets one type here, and a Single gets three. Both lines are kept
// with the types as listed.
TEST_F(TileListParserTest, TheHexCountOfTheShapeIsNotCompared) {
    std::vector<TilePoolItem> pool = Parse("Triangle,Water\nSingle,Grass,Water,Forest");
    ASSERT_EQ(pool.size(), 2u);
    EXPECT_EQ(HexNames(pool[0]).size(), 1u);
    EXPECT_EQ(HexNames(pool[1]).size(), 3u);
}

} // namespace
} // namespace quillmere
