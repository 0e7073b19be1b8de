// Browser discovery of the POSIX side with the environment and file system
// injected.
#include "platform/browser_posix.hpp"

#include <gtest/gtest.h>

#include <set>

namespace {

// Answers the program check from the programs set and records every check and folder creation in
// call order, as "stat <path>" or "mkdir <path>". Tests can then assert what was touched and when.
struct FakeFileSystem {
    std::set<std::string> programs;
    std::vector<std::string> calls;

    // Both callbacks capture this, so the fake must outlive the returned file system.
    PosixFileSystem get() {
        return {[this](const std::string& p) {
                    calls.push_back("stat " + p);
                    return programs.count(p) > 0;
                },
                [this](const std::string& p) { calls.push_back("mkdir " + p); }};
    }
};

// Keeps only the program of each command, in order, so that whole candidate lists can be compared.
std::vector<std::string> programsOf(const std::vector<PosixCommand>& commands) {
    std::vector<std::string> programs;
    for (const auto& c : commands) programs.push_back(c.program);
    return programs;
}

// XDG_DATA_HOME is used only when it is absolute, and a trailing slash is not doubled. Otherwise
// HOME plus .local/share is used. With neither set, the folder is a relative path.
TEST(PosixProfile, PrefersAnAbsoluteXdgDataHome) {
    const std::pair<PosixEnv, std::string> cases[] = {
        {{"", "/data", "/home/ana"}, "/data/Tamwick/VelanAluminiumManager/BrowserProfile"},
        {{"", "/data/", "/home/ana"}, "/data/Tamwick/VelanAluminiumManager/BrowserProfile"},
        {{"", "", "/home/ana"}, "/home/ana/.local/share/Tamwick/VelanAluminiumManager/BrowserProfile"},
        {{"", "relative", "/home/ana"}, "/home/ana/.local/share/Tamwick/VelanAluminiumManager/BrowserProfile"},
        {{"", "", ""}, ".local/share/Tamwick/VelanAluminiumManager/BrowserProfile"},
    };
    for (const auto& [env, profile] : cases) EXPECT_EQ(posixProfileFolder(env), profile) << env.xdgDataHome;
}

TEST(PosixBrowserCmd, FindsCandidatesOnPathInOrderThenXdgOpen) {
    // Expected lists follow the fixed browser preference order, not the order of the set, and
    // always end with the xdg-open fallback.
    const std::pair<std::set<std::string>, std::vector<std::string>> cases[] = {
        {{}, {"xdg-open"}},
        {{"/usr/bin/chromium"}, {"/usr/bin/chromium", "xdg-open"}},
        {{"/usr/bin/chromium", "/opt/bin/google-chrome", "/usr/bin/microsoft-edge-stable"},
         {"/usr/bin/microsoft-edge-stable", "/opt/bin/google-chrome", "/usr/bin/chromium", "xdg-open"}},
        // The first folder on PATH that holds a name wins.
        {{"/opt/bin/chromium", "/usr/bin/chromium"}, {"/opt/bin/chromium", "xdg-open"}},
        {{"/usr/bin/chromium-browser", "/usr/bin/google-chrome-stable", "/opt/bin/microsoft-edge"},
         {"/opt/bin/microsoft-edge", "/usr/bin/google-chrome-stable", "/usr/bin/chromium-browser", "xdg-open"}},
        // An empty PATH element does not mean the working folder.
        {{"chromium", "./chromium"}, {"xdg-open"}},
    };
    // The PATH holds an empty element between the two colons and a trailing slash. A found program
    // still comes out joined with a single slash.
    const PosixEnv env{"/opt/bin::/usr/bin/", "/data", "/home/ana"};
    for (const auto& [programs, expected] : cases) {
        FakeFileSystem fs{programs, {}};
        EXPECT_EQ(programsOf(posixBrowserCmd(env, fs.get())), expected);
    }
}

TEST(PosixBrowserCmd, MakesTheProfileFirstAndBuildsAppModeArguments) {
    // The data folder contains a space. It must stay inside a single argument without quotes,
    // since spawning passes argv directly.
    const PosixEnv env{"/usr/bin", "/tmp/data home", "/home/ana"};
    FakeFileSystem fs{{"/usr/bin/chromium"}, {}};
    const auto commands = posixBrowserCmd(env, fs.get());
    ASSERT_EQ(commands.size(), 2u);
    EXPECT_TRUE(commands[0].appMode);
    EXPECT_EQ(commands[0].args, (std::vector<std::string>{
                                    "--app=http://127.0.0.1:19739/",
                                    "--window-size=1180,760",
                                    "--window-position=120,70",
                                    "--user-data-dir=/tmp/data home/Tamwick/VelanAluminiumManager/BrowserProfile",
                                    "--no-first-run",
                                    "--disable-features=Translate",
                                }));
    EXPECT_FALSE(commands[1].appMode);
    EXPECT_EQ(commands[1].args, (std::vector<std::string>{"http://127.0.0.1:19739/"}));
    ASSERT_FALSE(fs.calls.empty());
    EXPECT_EQ(fs.calls.front(), "mkdir /tmp/data home/Tamwick/VelanAluminiumManager/BrowserProfile");
    // One mkdir, then one stat per browser name. The single non-empty PATH folder means each name
    // is checked exactly once.
    EXPECT_EQ(fs.calls.size(), 1u + POSIX_BROWSERS.size());
}

}  // namespace
