/*
 * Checks command lines at two levels: parse_options is called directly for accepted and refused
 * arguments, then the built program is run through the shell for its exit codes. A refused line
 * has no options and an error text that names the argument.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "app/options.hpp"

using namespace rudoz;

TEST(Options, GoodCommandLines) {
    auto r = parse_options({"--headless", "--data-dir", "/tmp/rz", "--frames", "120", "--seconds", "2.5", "--lang",
                            "chi", "--scene", "game/machine"});
    ASSERT_TRUE(r.options) << r.error;
    EXPECT_TRUE(r.options->headless);
    EXPECT_EQ(r.options->data_dir, "/tmp/rz");
    EXPECT_EQ(r.options->frames, 120);
    EXPECT_DOUBLE_EQ(r.options->seconds, 2.5);
    EXPECT_EQ(r.options->lang, "chi");
    EXPECT_EQ(r.options->scene, "game/machine");
    // Without arguments frames is -1, which tells "not given" apart from a count.
    auto none = parse_options({});
    ASSERT_TRUE(none.options);
    EXPECT_FALSE(none.options->headless);
    EXPECT_EQ(none.options->frames, -1);
    EXPECT_TRUE(parse_options({"--help"}).options->help);
}

// The rows cover a missing value, a negative one, trailing letters, nan, a language that is no
// short code, a path with "..", and an unknown option. Only part of the message is compared.
TEST(Options, BadCommandLinesSayWhy) {
    struct Case { std::vector<std::string> args; const char* error; };
    const Case cases[] = {
        {{"--frames"}, "--frames needs"},        {{"--frames", "-3"}, "--frames needs"},
        {{"--frames", "12x"}, "--frames needs"}, {{"--seconds", "nan"}, "--seconds needs"},
        {{"--seconds", "-1"}, "--seconds needs"}, {{"--lang", "English"}, "--lang needs"},
        {{"--scene", "../etc"}, "--scene needs"}, {{"--data-dir"}, "--data-dir needs"},
        {{"--fullscreen"}, "unknown argument '--fullscreen'"},
    };
    for (const auto& c : cases) {
        auto r = parse_options(c.args);
        EXPECT_FALSE(r.options) << c.args[0];
        EXPECT_NE(r.error.find(c.error), std::string::npos) << r.error;
    }
}

TEST(App, HeadlessRunOfTheHelloSceneAndExitCodes) {
    const std::string exe = std::string(RUDOZ_BUILD_DIR) + "/rudoz";
    EXPECT_EQ(std::system((exe + " --headless --frames 120 >/dev/null 2>&1").c_str()), 0);
    const int bad = std::system((exe + " --frames nope >/dev/null 2>&1").c_str());
    // std::system returns a wait status, so the exit code may be read only after a normal exit is
    // confirmed. The program ends with 2 for a bad command line and 1 for a scene it cannot find.
    ASSERT_TRUE(WIFEXITED(bad));
    EXPECT_EQ(WEXITSTATUS(bad), 2);
    const int missing = std::system((exe + " --headless --frames 1 --scene dev/nothing >/dev/null 2>&1").c_str());
    ASSERT_TRUE(WIFEXITED(missing));
    EXPECT_EQ(WEXITSTATUS(missing), 1);
}
