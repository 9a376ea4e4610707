#include <gtest/gtest.h>

#include "app/BotStep.h"

namespace quillmere {
namespace {

TEST(BotStepTest, MovesReadBackFromTheBotsLineOrFromTheBareList) {
    const std::vector<BotStep> steps{{false, {0, {2, -3, 1}, 2}}, {true, {}}, {false, {1, {-1, 1, 0}, 5}}};
    const std::string list = BotStep::ToJson(steps);
    EXPECT_EQ(list, "[{\"tile\":0,\"cell\":[2,1],\"turns\":2},{\"undo\":true},{\"tile\":1,\"cell\":[-1,0],"
                    "\"turns\":5}]");
    std::string error;
    EXPECT_EQ(BotStep::FromJson(list, error), steps) << error;
    EXPECT_EQ(BotStep::FromJson("{\"world\":0,\"moves\":" + list + "}\n", error), steps) << error;
}

TEST(BotStepTest, AMoveWithoutItsCellIsRefusedWithWhereItStands) {
    std::string error;
    EXPECT_FALSE(BotStep::FromJson("[{\"tile\":0,\"turns\":1}]", error));
    EXPECT_NE(error.find("line 1, column 2"), std::string::npos) << error;
    EXPECT_FALSE(BotStep::FromJson("{\"world\":0}", error));
    EXPECT_NE(error.find("no \"moves\""), std::string::npos) << error;
}

} // namespace
} // namespace quillmere
