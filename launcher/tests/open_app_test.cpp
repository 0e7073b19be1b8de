// The order of starting: browsers in turn until one starts, then the
// default-browser fallback, which is never waited for.
#include "platform/launch_command.hpp"
#include "platform/open_app.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using Command = LaunchCommand<std::string>;

// The third field marks a command that may be waited for: the cases show xdg-open, marked false,
// logged as "started" even when the caller asks to wait.
const std::vector<Command> COMMANDS = {
    {"/usr/bin/microsoft-edge", {}, true},
    {"/usr/bin/chromium", {}, true},
    {"xdg-open", {}, false},
};

// One scenario: the programs the fake start succeeds for, the wait flag handed to
// openFirstThatStarts, and the expected result and start log.
struct Case {
    std::set<std::string> startable;
    bool wait;
    platform::Opened opened;
    std::vector<std::string> log;  // each start, and whether it waited
};

TEST(OpenApp, StartsTheFirstThatStartsAndWaitsOnlyForABrowser) {
    using platform::Opened;
    // The third case passes wait false, so chromium is only "started": waiting needs both the
    // caller's flag and the command's own flag. The last case tries all three commands and yields
    // Opened::nothing.
    const Case cases[] = {
        {{"/usr/bin/microsoft-edge", "/usr/bin/chromium", "xdg-open"}, true, Opened::appWindow,
         {"/usr/bin/microsoft-edge waited"}},
        {{"/usr/bin/chromium", "xdg-open"}, true, Opened::appWindow,
         {"/usr/bin/microsoft-edge failed", "/usr/bin/chromium waited"}},
        {{"/usr/bin/chromium"}, false, Opened::appWindow,
         {"/usr/bin/microsoft-edge failed", "/usr/bin/chromium started"}},
        {{"xdg-open"}, true, Opened::defaultBrowser,
         {"/usr/bin/microsoft-edge failed", "/usr/bin/chromium failed", "xdg-open started"}},
        {{}, true, Opened::nothing,
         {"/usr/bin/microsoft-edge failed", "/usr/bin/chromium failed", "xdg-open failed"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> log;
        // Stands in for a real launch. Its result is what decides whether openFirstThatStarts
        // stops or moves on to the next command.
        const auto start = [&](const Command& command, bool waitForEnd) {
            const bool starts = c.startable.count(command.program) > 0;
            // A failure is logged as such whatever the wait flag says.
            log.push_back(command.program + (!starts ? " failed" : waitForEnd ? " waited" : " started"));
            return starts;
        };
        // Comparing the whole log checks the order of attempts and that nothing is tried after the
        // first success.
        EXPECT_EQ(openFirstThatStarts(COMMANDS, c.wait, start), c.opened);
        EXPECT_EQ(log, c.log);
    }
}

}  // namespace
