#pragma once
// The order of trying: each found browser in turn, and the default-browser
// fallback last, until one starts. A browser that is found but fails to start
// must not leave the user without a window while another one would work.
#include "platform.hpp"

#include <vector>

// `start(command, waitForEnd)` starts the command and returns whether it
// started; with waitForEnd it returns only once the started process has ended.
template <class Command, class Start>
platform::Opened openFirstThatStarts(const std::vector<Command>& commands, bool wait, Start&& start) {
    for (const Command& command : commands) {
        if (start(command, wait && command.appMode)) {
            return command.appMode ? platform::Opened::appWindow : platform::Opened::defaultBrowser;
        }
    }
    return platform::Opened::nothing;
}
