/*
 * Builds the Windows browser commands and their CreateProcessW command line. Paths are joined with
 * backslashes and cleaned past their drive or share prefix, so candidates built from equal
 * environment values compare equal. Each distinct candidate that is a regular file gets the
 * app-mode arguments, and the rundll32 URL handler follows last. windowsCommandLine quotes each
 * argument so that the standard parser splits it back unchanged.
 */
#include "browser_windows.hpp"

#include "path_text.hpp"

#include <algorithm>

namespace {

constexpr wchar_t SEPARATOR = L'\\';

bool isLetter(wchar_t c) { return (c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z'); }

// The drive ("C:") or share ("\\host\share") that a path starts with.
std::size_t volumeLength(std::wstring_view path) {
    if (path.size() >= 2 && path[1] == L':' && isLetter(path[0])) return 2;
    // A share needs a host and a share name: "\\host\share\x" gives 12, the index of the backslash
    // after the share, while "\\host" alone or "\\host\\x" gives 0, and the path is then cleaned
    // as a rooted one.
    if (path.size() >= 3 && path[0] == SEPARATOR && path[1] == SEPARATOR && path[2] != SEPARATOR) {
        const std::size_t hostEnd = path.find(SEPARATOR, 2);
        if (hostEnd == std::wstring_view::npos || hostEnd + 1 >= path.size() || path[hostEnd + 1] == SEPARATOR) {
            return 0;
        }
        return std::min(path.find(SEPARATOR, hostEnd + 1), path.size());
    }
    return 0;
}

}  // namespace

std::wstring cleanWindowsPath(std::wstring_view path) {
    std::wstring text(path);
    // Slashes become backslashes before the volume is measured, so "C:/a" and "C:\a" clean alike.
    std::replace(text.begin(), text.end(), L'/', SEPARATOR);
    const std::size_t volume = volumeLength(text);
    // The volume is kept as written and only the rest is cleaned, so "C:\a\..\b" becomes "C:" plus
    // "\b".
    return text.substr(0, volume) + cleanPathText(std::wstring_view(text).substr(volume), SEPARATOR);
}

std::wstring joinWindowsPath(std::initializer_list<std::wstring_view> elements) {
    const std::wstring joined = joinText(elements, SEPARATOR);
    return joined.empty() ? joined : cleanWindowsPath(joined);
}

std::wstring windowsProfileFolder(const WindowsEnv& env) {
    return joinWindowsPath({env.localAppData, L"Tamwick", L"VelanAluminiumManager", L"BrowserProfile"});
}

std::array<std::wstring, 5> windowsBrowserCandidates(const WindowsEnv& env) {
    // With programFilesX86 unset, this first candidate repeats the second one.
    const std::wstring& edgeBase = env.programFilesX86.empty() ? env.programFiles : env.programFilesX86;
    return {
        joinWindowsPath({edgeBase, L"Microsoft", L"Edge", L"Application", L"msedge.exe"}),
        joinWindowsPath({env.programFiles, L"Microsoft", L"Edge", L"Application", L"msedge.exe"}),
        joinWindowsPath({env.localAppData, L"Microsoft", L"Edge", L"Application", L"msedge.exe"}),
        joinWindowsPath({env.programFiles, L"Google", L"Chrome", L"Application", L"chrome.exe"}),
        joinWindowsPath({env.localAppData, L"Google", L"Chrome", L"Application", L"chrome.exe"}),
    };
}

std::vector<WindowsCommand> windowsBrowserCmd(const WindowsEnv& env, const WindowsFileSystem& fs) {
    const std::wstring profile = windowsProfileFolder(env);
    fs.makeFolders(profile);

    std::vector<WindowsCommand> commands;
    std::vector<std::wstring> tried;
    for (const std::wstring& candidate : windowsBrowserCandidates(env)) {
        // Repeated candidates are skipped, so the same file is never offered twice.
        if (std::find(tried.begin(), tried.end(), candidate) != tried.end()) continue;
        tried.push_back(candidate);
        if (fs.isRegularFile(candidate)) commands.push_back({candidate, appModeArgs(profile), true});
    }
    commands.push_back({L"rundll32", {L"url.dll,FileProtocolHandler", textOf<std::wstring>(APP_URL)}, false});
    return commands;
}

std::wstring quoteWindowsArg(std::wstring_view arg) {
    // An empty argument still gets quoted as "", so it is not lost from the line.
    if (!arg.empty() && arg.find_first_of(L" \t\n\v\"") == std::wstring_view::npos) return std::wstring(arg);
    std::wstring quoted = L"\"";
    std::size_t backslashes = 0;
    for (const wchar_t c : arg) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        // Backslashes count as escapes only before a quote: double them there.
        quoted.append(c == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
        quoted += c;
        backslashes = 0;
    }
    quoted.append(backslashes * 2, L'\\');
    quoted += L'"';
    return quoted;
}

std::wstring windowsCommandLine(const WindowsCommand& command) {
    // The program name is parsed by simpler rules (no escapes; a path holds no
    // quotes), so it is only wrapped in quotes when it needs them.
    const bool plain = command.program.find_first_of(L" \t") == std::wstring::npos;
    std::wstring line = plain ? command.program : L"\"" + command.program + L"\"";
    for (const std::wstring& arg : command.args) line += L" " + quoteWindowsArg(arg);
    return line;
}
