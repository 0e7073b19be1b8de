#pragma once
// Browser discovery of the POSIX side, as pure functions of the environment
// and the file system (both injected).
#include "launch_command.hpp"

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

using PosixCommand = LaunchCommand<std::string>;

inline constexpr std::array<std::string_view, 6> POSIX_BROWSERS = {
    "microsoft-edge", "microsoft-edge-stable", "google-chrome", "google-chrome-stable", "chromium", "chromium-browser",
};

// The environment variables that discovery reads; unset reads as empty.
struct PosixEnv {
    std::string path;
    std::string xdgDataHome;
    std::string home;
};

struct PosixFileSystem {
    std::function<bool(const std::string&)> isProgram;  // a regular file that may be executed
    std::function<void(const std::string&)> makeFolders;  // with missing parents; failure ignored
};

// Joins path elements with slashes, dropping empty ones, and cleans the result.
std::string joinPosixPath(std::initializer_list<std::string_view> elements);

// $XDG_DATA_HOME (when absolute), else ~/.local/share, then the app's folder.
std::string posixProfileFolder(const PosixEnv& env);

// The commands to try in order: every candidate found on PATH in app mode,
// then xdg-open with the app address. Creates the profile folder first.
std::vector<PosixCommand> posixBrowserCmd(const PosixEnv& env, const PosixFileSystem& fs);
