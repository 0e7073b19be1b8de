#pragma once
// A prepared, not yet started program run, and the app-mode command line that
// both platforms give the browser. `Text` is std::string on POSIX and
// std::wstring on Windows.
#include "../app_address.hpp"

#include <string_view>
#include <vector>

template <class Text>
struct LaunchCommand {
    Text program;
    std::vector<Text> args;
    bool appMode = false;  // a found browser with the app-mode arguments; false for the fallback
};

template <class Text>
Text textOf(std::string_view ascii) {
    return Text(ascii.begin(), ascii.end());
}

template <class Text>
std::vector<Text> appModeArgs(const Text& profileFolder) {
    return {
        textOf<Text>("--app=") + textOf<Text>(APP_URL),
        textOf<Text>("--window-size=1180,760"),
        textOf<Text>("--window-position=120,70"),
        textOf<Text>("--user-data-dir=") + profileFolder,
        textOf<Text>("--no-first-run"),
        textOf<Text>("--disable-features=Translate"),
    };
}
