/*
 * Checks the text form of the bot's moves in both directions. Steps are written as a JSON list and
 * read back, either from the bare list or from a whole result line that holds it under "moves".
 * Reading gives the steps, or nothing and a message that tells which move is wrong.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/BotStep.h"

namespace quillmere {
namespace {

TEST(BotStepTest, MovesReadBackFromTheBotsLineOrFromTheBareList) {
    // A cell is written as its first and third coordinate. The second follows because the three
    // add up to zero: [2,1] gives back -2 - 1 = -3.
    const std::vector<BotStep> steps{{false, {0, {2, -3, 1}, 2}}, {true, {}}, {false, {1, {-1, 1, 0}, 5}}};
    const std::string list = BotStep::ToJson(steps);
    EXPECT_EQ(list, "[{\"tile\":0,\"cell\":[2,1],\"turns\":2},{\"undo\":true},{\"tile\":1,\"cell\":[-1,0],"
                    "\"turns\":5}]");
    std::string error;
    EXPECT_EQ(BotStep::FromJson(list, error), steps) << error;
    EXPECT_EQ(BotStep::FromJson("{\"world\":0,\"moves\":" + list + "}\n", error), steps) << error;
}

// Mistyped or made-up moves are refused with the move's number and where it stands, never read as something else.
TEST(BotStepTest, BadMovesAreRefusedNamingTheMove) {
    struct Case {
        std::string text;
        std::string reason;
    };
    // The column points at what is wrong: 2 is the brace of a move that lacks a field, 24 the
    // value false in the second move. A move with "undo" counts as an undo wherever the key
    // stands, so "tile" is the one refused in both orders.
    const std::vector<Case> cases = {
        {"[{\"tile\":0,\"turns\":1}]", "move 1 needs \"tile\", \"cell\":[q,r] and \"turns\" as whole numbers (line 1, "
                                       "column 2)"},
        {"{\"world\":0}", "the line has no \"moves\""},
        {"[{\"undo\":true},{\"undo\":false}]", "move 2: \"undo\" can only be true, not false (line 1, column 24)"},
        {"[{\"undo\":1}]", "move 1: \"undo\" can only be true, not a number"},
        {"[{\"undo\":\"yes\"}]", "move 1: \"undo\" can only be true, not a string"},
        {"[{\"undo\":null,\"tile\":0,\"cell\":[0,0],\"turns\":0}]", "move 1: \"undo\" can only be true, not null"},
        {"[{\"undo\":true,\"tile\":0,\"cell\":[0,0],\"turns\":0}]", "move 1: an undo takes nothing else, not \"tile\""},
        {"[{\"tile\":0,\"cell\":[0,0],\"turns\":0,\"undo\":true}]", "move 1: an undo takes nothing else, not \"tile\""},
        {"[{\"tile\":0,\"cell\":[0,0],\"turns\":0,\"tiles\":1}]", "move 1: a placement has no \"tiles\""},
        {"[{\"tile\":0,\"cell\":[0,0],\"turns\":0},7]", "move 2 must be an object"},
    };
    for (const Case& bad : cases) {
        // A new string for each case, so a message left from the one before cannot pass for this
        // one.
        std::string error;
        EXPECT_FALSE(BotStep::FromJson(bad.text, error)) << bad.text;
        EXPECT_NE(error.find(bad.reason), std::string::npos) << bad.text << "\n" << error;
    }
}

} // namespace
} // namespace quillmere
