/*
 * Checks the command line parser, app::parseOptions, together with the usage and help texts. The
 * parser takes the arguments as a list and gives back options that test false on failure, with the
 * reason in the error string passed in. Options not given stay unset or false. Failure cases match
 * only a fragment of the message, so its other wording can change without breaking them. Several
 * tests also look for their option in the usage text, so an option added to the parser should be
 * listed there as well.
 */
#include <gtest/gtest.h>

#include "app/options.h"

TEST(AppOptions, ParsesAHeadlessRun) {
    std::string error;
    auto o = app::parseOptions({"--headless", "--seconds", "2.5", "--seed", "9"}, error);
    ASSERT_TRUE(o) << error;
    EXPECT_TRUE(o->headless);
    EXPECT_DOUBLE_EQ(*o->seconds, 2.5);
    EXPECT_EQ(o->seed, 9u);
    // No frame count was given, so the field is unset rather than zero; a run is limited by
    // seconds or by frames, not by both.
    EXPECT_FALSE(o->frames);
    EXPECT_FALSE(o->navTest) << "the game, not the navigation test scene";
}

TEST(AppOptions, NavTestOpensTheNavigationSceneAndIsListed) {
    std::string error;
    auto o = app::parseOptions({"--nav-test", "--headless", "--frames", "5"}, error);
    ASSERT_TRUE(o) << error;
    EXPECT_TRUE(o->navTest);
    EXPECT_NE(std::string(app::usage()).find("--nav-test"), std::string::npos);
}

TEST(AppOptions, RejectsBadInputWithOneClearLine) {
    struct Case {
        std::vector<std::string> args;
        const char* mentions;
    };
    // One case for each kind of mistake: a missing value, a number out of range, text in place of
    // a number, two options that exclude each other, and an unknown option.
    const Case cases[] = {
        {{"--frames"}, "--frames needs"},
        {{"--frames", "-3"}, "whole number of frames"},
        {{"--seconds", "soon"}, "'soon'"},
        {{"--frames", "1", "--seconds", "1"}, "not both"},
        {{"--fly"}, "unknown option '--fly'"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(app::parseOptions(c.args, error));
        EXPECT_NE(error.find(c.mentions), std::string::npos) << error;
    }
}

TEST(AppOptions, ScreenshotTakesAFileAndNeedsAnEnd) {
    std::string error;
    auto o = app::parseOptions({"--headless", "--screenshot", "shot.png", "--frames", "30"}, error);
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(o->screenshot, "shot.png");
    EXPECT_EQ(o->frames, 30);
    // An empty command line is valid; the screenshot is simply unset.
    EXPECT_FALSE(app::parseOptions({}, error)->screenshot);

    // A following option is not swallowed as the file name, and a screenshot without a set end to
    // the run is refused, even though the file name itself is fine.
    const std::pair<std::vector<std::string>, const char*> bad[] = {
        {{"--screenshot"}, "--screenshot needs a file name"},
        {{"--screenshot", "--frames", "3"}, "not '--frames'"},
        {{"--screenshot", "shot.png"}, "needs --frames N or --seconds S"},
    };
    // The error string is shared by these cases, so each failure has to write its own message; one
    // left over from the case before would not contain the next fragment.
    for (const auto& [args, mentions] : bad) {
        EXPECT_FALSE(app::parseOptions(args, error));
        EXPECT_NE(error.find(mentions), std::string::npos) << error;
    }
}

TEST(AppOptions, SdkDemoChoosesTheSampleScreen) {
    std::string error;
    auto o = app::parseOptions({"--sdk-demo", "--headless", "--frames", "3"}, error);
    ASSERT_TRUE(o) << error;
    EXPECT_TRUE(o->sdkDemo);
    EXPECT_FALSE(app::parseOptions({}, error)->sdkDemo);
    EXPECT_NE(std::string(app::usage()).find("--sdk-demo"), std::string::npos);
}

TEST(AppOptions, DebugTurnsTheConsoleOnForOneRun) {
    std::string error;
    EXPECT_TRUE(app::parseOptions({"--headless", "--debug"}, error)->debug);
    EXPECT_FALSE(app::parseOptions({"--headless"}, error)->debug);
    EXPECT_NE(std::string(app::usage()).find("--debug"), std::string::npos);
}

TEST(AppOptions, MeshsplitOpensTheCuttingSceneAndIsListedInTheUsage) {
    std::string error;
    EXPECT_TRUE(app::parseOptions({"--meshsplit", "--frames", "5"}, error)->meshsplit);
    EXPECT_FALSE(app::parseOptions({}, error)->meshsplit);
    EXPECT_NE(std::string(app::usage()).find("--meshsplit"), std::string::npos);
}

TEST(AppOptions, SizeSetsTheWindowAndRejectsWhatCannotBeOne) {
    std::string error;
    auto o = app::parseOptions({"--size", "800x600"}, error);
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(o->width, 800);
    EXPECT_EQ(o->height, 600);
    // Both halves must be whole numbers above zero and within a limit, with nothing after them:
    // 800x600x2 is refused rather than read as 800x600.
    for (const char* bad : {"800", "800x", "x600", "0x600", "800x-1", "99999x600", "800x600x2", "axb"}) {
        EXPECT_FALSE(app::parseOptions({"--size", bad}, error)) << bad;
        EXPECT_NE(error.find("--size needs WIDTHxHEIGHT"), std::string::npos) << error;
    }
}

TEST(AppOptions, HelpListsEveryOptionOnALineOfItsOwnAndWhereTheSaveLives) {
    // The data directory is handed in, so the test can use a made-up path and look for it in the
    // text.
    const std::string help = app::helpText("/data/hangfree");
    for (const char* option : {"--headless", "--frames N", "--seconds S", "--seed N", "--screenshot FILE.png", "--size WxH",
                               "--level N", "--replay FILE.json", "--recording NAME", "--help"}) {
        // The line break and two spaces tie the match to the start of an indented line; a mention
        // in the middle of a sentence or in the usage line does not count.
        const auto at = help.find(std::string("\n  ") + option);
        EXPECT_NE(at, std::string::npos) << option << " has no line of its own in:\n" << help;
    }
    EXPECT_NE(help.find("/data/hangfree"), std::string::npos);
    EXPECT_NE(help.find("HANGFREE_DATA_DIR"), std::string::npos);
    EXPECT_NE(help.find("start afresh"), std::string::npos);
    EXPECT_NE(app::usage().find("[--size WxH]"), std::string::npos);
}

TEST(AppOptions, LevelAndReplayTakeTheirValues) {
    struct Case {
        std::vector<std::string> args;
        int level;
        std::optional<std::string> replay;
        std::optional<std::string> recording;
    };
    // Level 0 has to come back as a set value, not as no level. The last case puts --replay and
    // --recording before --level, so what an option depends on can only be judged once all
    // arguments have been read.
    const Case cases[] = {
        {{"--level", "0"}, 0, std::nullopt, std::nullopt},
        {{"--headless", "--level", "15", "--seconds", "9"}, 15, std::nullopt, std::nullopt},
        {{"--level", "3", "--replay", "maps/map_3.solution.json"}, 3, "maps/map_3.solution.json", std::nullopt},
        {{"--replay", "a.json", "--recording", "wrongCut", "--level", "7", "--screenshot", "s.png", "--frames", "9"}, 7,
         "a.json", "wrongCut"},
    };
    for (const Case& c : cases) {
        std::string error;
        auto o = app::parseOptions(c.args, error);
        ASSERT_TRUE(o) << error;
        // Comparing the optional with a plain number is false when it is unset, so this also
        // checks that a level was stored.
        EXPECT_EQ(o->level, c.level);
        EXPECT_EQ(o->replay, c.replay);
        EXPECT_EQ(o->recording, c.recording);
    }
    std::string error;
    auto plain = app::parseOptions({"--headless"}, error);
    ASSERT_TRUE(plain) << error;
    EXPECT_FALSE(plain->level) << "the game starts on its main page by default";
    EXPECT_FALSE(plain->replay);
}

TEST(AppOptions, LevelAndReplayRejectBadValuesWithOneClearLine) {
    struct Case {
        std::vector<std::string> args;
        const char* mentions;
    };
    // The long number is about 10 to the 20th, beyond 64 bits, and must be refused rather than
    // wrapped or cut short. Dependencies form a chain: --recording needs --replay, which needs
    // --level. The last three cases show that a level excludes each of the other scenes, whichever
    // of the two options comes first.
    const Case cases[] = {
        {{"--level"}, "--level needs a level number"},
        {{"--level", "-1"}, "not '-1'"},
        {{"--level", "two"}, "not 'two'"},
        {{"--level", "3.5"}, "not '3.5'"},
        {{"--level", "99999999999999999999"}, "not '99999999999999999999'"},
        {{"--level", ""}, "not ''"},
        {{"--level", "2", "--replay"}, "--replay needs a recording file"},
        {{"--level", "2", "--replay", "--frames", "3"}, "not '--frames'"},
        {{"--replay", "a.json"}, "--replay needs --level N"},
        {{"--level", "2", "--replay", "a.json", "--recording", ""}, "--recording needs a recording's name"},
        {{"--level", "2", "--recording", "wrongCut"}, "--recording needs --replay"},
        {{"--level", "2", "--meshsplit"}, "--level starts a level of the game"},
        {{"--sdk-demo", "--level", "2"}, "--level starts a level of the game"},
        {{"--nav-test", "--level", "2"}, "--level starts a level of the game"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(app::parseOptions(c.args, error)) << c.mentions;
        EXPECT_NE(error.find(c.mentions), std::string::npos) << error;
        // A line break at the end of the message would fail too.
        EXPECT_EQ(error.find('\n'), std::string::npos) << "one line: " << error;
    }
}
