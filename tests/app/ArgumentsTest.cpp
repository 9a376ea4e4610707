/*
 * Tests how Arguments declares, reads and reports a command line. Each test starts from the
 * declarations in BotArguments. Read returns false and leaves a message in Error, while Parse also
 * writes to the streams and returns an exit code, or nothing when the program should go on.
 * Messages and help are compared word for word, so a change of wording or column width must be
 * made here too.
 */
#include "app/Arguments.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

using quillmere::Arguments;

// Declares one or more of each kind: numbers with and without a negative range, a text, a flag, a
// required positional and an optional one. The expected messages and help repeat these names,
// ranges and descriptions.
Arguments BotArguments() {
    Arguments arguments("bot", "Plays levels by itself.");
    arguments.AddNumber("world", "N", "play only this world", 0, 9)
        .AddNumber("offset", "K", "shift the seed", -5, 5)
        .AddText("out", "FILE", "write the report to FILE")
        .AddFlag("quiet", "print only the summary")
        .AddPositional("LEVELS", "the level list")
        .AddPositional("EXTRA", "another list", false);
    return arguments;
}

TEST(ArgumentsTest, ReadsOptionsFlagsAndPositionalsInAnyOrder) {
    Arguments arguments = BotArguments();
    // Covers both ways to give a value, as the next argument and after an equals sign. Positionals
    // fill in declared order, wherever options stand between them.
    const std::vector<std::string> args = {"--world", "3", "levels.txt", "--out=report.txt", "--quiet", "more.txt"};
    ASSERT_TRUE(arguments.Read(args)) << arguments.Error();
    EXPECT_EQ(arguments.Number("world"), 3);
    // A number can also be read back as the text that was typed.
    EXPECT_EQ(arguments.Text("world"), "3");
    EXPECT_EQ(arguments.Text("out"), "report.txt");
    EXPECT_TRUE(arguments.Flag("quiet"));
    EXPECT_EQ(arguments.Text("LEVELS"), "levels.txt");
    EXPECT_EQ(arguments.Text("EXTRA"), "more.txt");
    EXPECT_FALSE(arguments.HelpRequested());
}

TEST(ArgumentsTest, AbsentOptionsReadAsEmpty) {
    Arguments arguments = BotArguments();
    ASSERT_TRUE(arguments.Read(std::vector<std::string>{"levels.txt"}));
    // Nothing given reads as nullopt and not as 0, which is a valid world.
    EXPECT_EQ(arguments.Number("world"), std::nullopt);
    EXPECT_EQ(arguments.Text("out"), std::nullopt);
    EXPECT_FALSE(arguments.Flag("quiet"));
    EXPECT_EQ(arguments.Text("EXTRA"), std::nullopt);
}

TEST(ArgumentsTest, ValuesMayBeginWithADashAndDoubleDashEndsOptions) {
    Arguments arguments = BotArguments();
    // An option that needs a value takes the next argument even if it starts with a dash, and -5
    // is just inside the range. After the bare double dash, "--quiet" is a positional, so the flag
    // stays off.
    ASSERT_TRUE(arguments.Read(std::vector<std::string>{"--offset", "-5", "--out", "-report", "--", "--quiet"}))
        << arguments.Error();
    EXPECT_EQ(arguments.Number("offset"), -5);
    EXPECT_EQ(arguments.Text("out"), "-report");
    EXPECT_FALSE(arguments.Flag("quiet"));
    EXPECT_EQ(arguments.Text("LEVELS"), "--quiet");
}

TEST(ArgumentsTest, RejectsWhatDoesNotFit) {
    struct Case {
        std::vector<std::string> args;
        std::string error;
    };
    // 10 and -1 lie just outside the range, "3x" has a digit followed by junk, and the twenty
    // nines exceed 64 bits and must be refused, not wrapped. "c" is one positional more than the
    // two declared.
    const std::vector<Case> cases = {
        {{"a", "--colour", "blue"}, "unknown option \"--colour\""},
        {{"a", "-q"}, "unknown option \"-q\""},
        {{"a", "--world"}, "--world needs a value (N)"},
        {{"a", "--world", "three"}, "--world needs a whole number from 0 to 9, not \"three\""},
        {{"a", "--world", "10"}, "--world needs a whole number from 0 to 9, not \"10\""},
        {{"a", "--world", "-1"}, "--world needs a whole number from 0 to 9, not \"-1\""},
        {{"a", "--world=3x"}, "--world needs a whole number from 0 to 9, not \"3x\""},
        {{"a", "--world="}, "--world needs a whole number from 0 to 9, not \"\""},
        {{"a", "--world", "99999999999999999999"},
         "--world needs a whole number from 0 to 9, not \"99999999999999999999\""},
        {{"a", "--world", "1", "--world", "2"}, "--world is given more than once"},
        {{"a", "--quiet=yes"}, "--quiet takes no value"},
        {{"a", "b", "c"}, "unexpected argument \"c\""},
        {{"--quiet"}, "missing LEVELS"},
        {{}, "missing LEVELS"},
    };
    for (const Case& bad : cases) {
        // A fresh object for each row keeps one row's values and error out of the next.
        Arguments arguments = BotArguments();
        EXPECT_FALSE(arguments.Read(bad.args)) << bad.error;
        EXPECT_EQ(arguments.Error(), bad.error);
    }
}

TEST(ArgumentsTest, ReadingAgainForgetsTheFirstArguments) {
    Arguments arguments = BotArguments();
    ASSERT_TRUE(arguments.Read(std::vector<std::string>{"a", "--quiet", "--world", "1"}));
    // Had the first reading been kept, "b" would be a second positional and the flag and world
    // would still be set.
    ASSERT_TRUE(arguments.Read(std::vector<std::string>{"b"}));
    EXPECT_FALSE(arguments.Flag("quiet"));
    EXPECT_EQ(arguments.Number("world"), std::nullopt);
    EXPECT_EQ(arguments.Text("LEVELS"), "b");
}

TEST(ArgumentsTest, HelpWinsOverMissingArguments) {
    Arguments arguments = BotArguments();
    std::ostringstream out;
    std::ostringstream err;
    // Neither the missing LEVELS nor the unknown option counts once help is asked for: the result
    // is 0 and the error stream stays empty.
    EXPECT_EQ(arguments.Parse(std::vector<std::string>{"--help", "--colour"}, out, err), 0);
    EXPECT_EQ(err.str(), "");
    // The ranges come from the AddNumber calls, the brackets mark the optional positional, and the
    // --help line appears without being declared.
    EXPECT_EQ(out.str(), "usage: quillmere bot [options] LEVELS [EXTRA]\n"
                         "\n"
                         "Plays levels by itself.\n"
                         "\n"
                         "Arguments:\n"
                         "  LEVELS       the level list\n"
                         "  EXTRA        another list\n"
                         "\n"
                         "Options:\n"
                         "  --world N    play only this world (0 to 9)\n"
                         "  --offset K   shift the seed (-5 to 5)\n"
                         "  --out FILE   write the report to FILE\n"
                         "  --quiet      print only the summary\n"
                         "  --help       print this help\n");
}

TEST(ArgumentsTest, ParseReportsErrorsWithTheUsage) {
    Arguments arguments = BotArguments();
    std::ostringstream out;
    std::ostringstream err;
    // 12 is above the limit of 9, so the result is 2 and the message and short usage go to the
    // error stream only.
    EXPECT_EQ(arguments.Parse(std::vector<std::string>{"a", "--world", "12"}, out, err), 2);
    EXPECT_EQ(out.str(), "");
    EXPECT_EQ(err.str(), "quillmere bot: --world needs a whole number from 0 to 9, not \"12\"\n"
                         "usage: quillmere bot [options] LEVELS [EXTRA]\n"
                         "Run \"quillmere bot --help\" for its options.\n");
    // The same object reads a good line after a failed one; nullopt means there is no reason to
    // exit.
    EXPECT_EQ(arguments.Parse(std::vector<std::string>{"a"}, out, err), std::nullopt);
}

TEST(ArgumentsDeathTest, MistakesInTheDeclarationsStopTheProgram) {
    EXPECT_DEATH(BotArguments().Flag("verbose"), "\"verbose\" is not declared");
    // "out" is declared, but as a text, so asking for it as a number counts as undeclared.
    EXPECT_DEATH(BotArguments().Number("out"), "\"out\" is not declared");
    EXPECT_DEATH(BotArguments().AddFlag("quiet", "again"), "declared twice");
    // BotArguments already ends with the optional EXTRA, so a required positional can no longer
    // follow.
    EXPECT_DEATH(BotArguments().AddPositional("LAST", "required after optional"), "follows an optional one");
}

} // namespace
