#pragma once
// Browser discovery and command lines of the Windows side, as pure functions
// of the environment and the file system (both injected), so they build and
// are tested on every platform.
#include "launch_command.hpp"

#include <array>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

using WindowsCommand = LaunchCommand<std::wstring>;

// The three environment variables that discovery reads; unset reads as empty.
struct WindowsEnv {
    std::wstring programFilesX86;
    std::wstring programFiles;
    std::wstring localAppData;
};

struct WindowsFileSystem {
    std::function<bool(const std::wstring&)> isRegularFile;
    std::function<void(const std::wstring&)> makeFolders;  // with missing parents; failure ignored
};

// Joins path elements with backslashes, dropping empty ones, and cleans the
// result: one separator at a time, no "." elements, ".." resolved.
std::wstring joinWindowsPath(std::initializer_list<std::wstring_view> elements);
std::wstring cleanWindowsPath(std::wstring_view path);

std::wstring windowsProfileFolder(const WindowsEnv& env);

// The five places where Edge and Chrome install, in the order they are tried.
std::array<std::wstring, 5> windowsBrowserCandidates(const WindowsEnv& env);

// The commands to try in order: every installed candidate (a regular file) in
// app mode, then the shell's URL handler. Creates the profile folder first.
std::vector<WindowsCommand> windowsBrowserCmd(const WindowsEnv& env, const WindowsFileSystem& fs);

// One argument quoted so that the Windows command-line parser gives it back
// whole: spaces, tabs, quotes and backslashes before quotes survive.
std::wstring quoteWindowsArg(std::wstring_view arg);

// The full command line for CreateProcessW: the program, then each argument.
std::wstring windowsCommandLine(const WindowsCommand& command);
