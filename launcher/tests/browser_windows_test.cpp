// Browser discovery and command lines of the Windows side, run on any platform
// with the environment and file system injected.
#include "platform/browser_windows.hpp"

#include <gtest/gtest.h>

#include <set>

namespace {

// The address that every expected command opens.
const std::wstring URL = L"http://127.0.0.1:19739/";

// A file system of a few regular files that records what is asked of it.
struct FakeFileSystem {
    // Paths that exist as regular files; any other path is reported missing.
    std::set<std::wstring> files;
    // Every check and folder creation, in call order, prefixed "stat " or "mkdir ".
    std::vector<std::wstring> calls;

    // Both callbacks capture this, so the fake must outlive the returned file system.
    WindowsFileSystem get() {
        return {[this](const std::wstring& p) {
                    calls.push_back(L"stat " + p);
                    return files.count(p) > 0;
                },
                [this](const std::wstring& p) { calls.push_back(L"mkdir " + p); }};
    }
};

// The exact app-mode arguments in order. The profile appears unquoted, because quoting belongs to
// the command line and not to the argument list.
std::vector<std::wstring> appArgs(const std::wstring& profile) {
    return {L"--app=" + URL,      L"--window-size=1180,760", L"--window-position=120,70",
            L"--user-data-dir=" + profile, L"--no-first-run", L"--disable-features=Translate"};
}

// Keeps only the program of each command, in order, so that candidate lists compare directly.
std::vector<std::wstring> programsOf(const std::vector<WindowsCommand>& commands) {
    std::vector<std::wstring> programs;
    for (const auto& c : commands) programs.push_back(c.program);
    return programs;
}

// The rules of the Windows command-line parser for the arguments after the
// program: 2n backslashes before a quote give n and toggle quoting, 2n+1 give
// n and a literal quote; other backslashes are literal.
std::vector<std::wstring> parseCommandLine(std::wstring_view line) {
    std::vector<std::wstring> args;
    std::size_t i = 0;
    // The program: up to the closing quote, or the first blank.
    std::wstring program;
    // A quoted program runs to the next quote, with its backslashes kept literal.
    if (i < line.size() && line[i] == L'"') {
        const std::size_t close = line.find(L'"', 1);
        program = line.substr(1, close - 1);
        i = close + 1;
    } else {
        while (i < line.size() && line[i] != L' ' && line[i] != L'\t') program += line[i++];
    }
    // The program is always the first element, so a result compares with {program, args...}.
    args.push_back(program);
    for (;;) {
        while (i < line.size() && (line[i] == L' ' || line[i] == L'\t')) ++i;
        // Blanks before an argument are skipped. Reaching the end there stops parsing, so trailing
        // blanks add no argument.
        if (i >= line.size()) break;
        std::wstring arg;
        bool quoted = false;
        // Inside quotes, blanks belong to the argument; outside quotes, a blank ends it.
        while (i < line.size() && (quoted || (line[i] != L' ' && line[i] != L'\t'))) {
            // Backslashes are counted first, because their meaning depends on whether a quote
            // follows them.
            std::size_t backslashes = 0;
            while (i < line.size() && line[i] == L'\\') ++backslashes, ++i;
            if (i < line.size() && line[i] == L'"') {
                // Three backslashes and then a quote give one backslash and a literal quote. Two
                // backslashes and then a quote give one backslash and toggle quoting.
                arg.append(backslashes / 2, L'\\');
                if (backslashes % 2) arg += L'"';
                else quoted = !quoted;
                ++i;
            } else {
                // When no quote follows, all the backslashes stay. The next character is then
                // taken unless it is a blank outside quotes.
                arg.append(backslashes, L'\\');
                if (i < line.size() && (quoted || (line[i] != L' ' && line[i] != L'\t'))) arg += line[i++];
            }
        }
        // Pushed even when empty, so a pair of quotes on its own yields an empty argument.
        args.push_back(arg);
    }
    return args;
}

// Empty elements vanish and forward slashes become backslashes. Doubled separators and "."
// collapse, and ".." removes the previous folder but stops at a drive root. A leading ".." on a
// relative path stays, a UNC prefix keeps its two backslashes, and a bare drive gets a separator.
TEST(WindowsPath, JoinDropsEmptyElementsUsesBackslashesAndCleans) {
    const std::pair<std::vector<std::wstring_view>, std::wstring> cases[] = {
        {{L"C:\\Program Files", L"Microsoft", L"Edge"}, L"C:\\Program Files\\Microsoft\\Edge"},
        {{L"", L"Microsoft", L"Edge"}, L"Microsoft\\Edge"},
        {{L"C:\\Users\\Ana\\AppData\\Local\\", L"", L"Tamwick"}, L"C:\\Users\\Ana\\AppData\\Local\\Tamwick"},
        {{L"C:/Program Files/", L"Google"}, L"C:\\Program Files\\Google"},
        {{L"C:\\a\\\\b\\.\\c\\..", L"d"}, L"C:\\a\\b\\d"},
        {{L"C:\\..\\x", L"y"}, L"C:\\x\\y"},
        {{L"..\\x", L"y"}, L"..\\x\\y"},
        {{L"\\\\server\\share\\apps", L"Edge"}, L"\\\\server\\share\\apps\\Edge"},
        {{L"C:", L"x"}, L"C:\\x"},
        {{L"", L""}, L""},
    };
    for (const auto& [elements, joined] : cases) {
        std::wstring result;
        // Each case has two or three elements, passed as a braced list of that length. Any other
        // size would compare an empty result.
        switch (elements.size()) {
            case 2: result = joinWindowsPath({elements[0], elements[1]}); break;
            case 3: result = joinWindowsPath({elements[0], elements[1], elements[2]}); break;
        }
        EXPECT_EQ(result, joined);
    }
}

// Five candidates come out in a fixed order: the two program-folder copies and the per-user copy
// of the first browser, then the program-folder and per-user copies of the second.
TEST(WindowsCandidates, FollowTheEnvironment) {
    const WindowsEnv full{L"C:\\Program Files (x86)", L"C:\\Program Files", L"C:\\Users\\Ana\\AppData\\Local"};
    const std::array<std::wstring, 5> expected = {
        L"C:\\Program Files (x86)\\Microsoft\\Edge\\Application\\msedge.exe",
        L"C:\\Program Files\\Microsoft\\Edge\\Application\\msedge.exe",
        L"C:\\Users\\Ana\\AppData\\Local\\Microsoft\\Edge\\Application\\msedge.exe",
        L"C:\\Program Files\\Google\\Chrome\\Application\\chrome.exe",
        L"C:\\Users\\Ana\\AppData\\Local\\Google\\Chrome\\Application\\chrome.exe",
    };
    EXPECT_EQ(windowsBrowserCandidates(full), expected);
    EXPECT_EQ(windowsProfileFolder(full), L"C:\\Users\\Ana\\AppData\\Local\\Tamwick\\VelanAluminiumManager\\BrowserProfile");

    // With ProgramFiles(x86) empty, the first candidate falls back to ProgramFiles, so the first
    // two entries are equal.
    const auto noX86 = windowsBrowserCandidates({L"", L"C:\\Program Files", L"C:\\L"});
    EXPECT_EQ(noX86[0], noX86[1]);
    EXPECT_EQ(noX86[0], L"C:\\Program Files\\Microsoft\\Edge\\Application\\msedge.exe");

    // An empty LOCALAPPDATA leaves the per-user candidates and the profile as relative paths
    // rather than dropping them.
    const WindowsEnv noLocal{L"C:\\Program Files (x86)", L"C:\\Program Files", L""};
    const auto relative = windowsBrowserCandidates(noLocal);
    EXPECT_EQ(relative[2], L"Microsoft\\Edge\\Application\\msedge.exe");
    EXPECT_EQ(relative[4], L"Google\\Chrome\\Application\\chrome.exe");
    EXPECT_EQ(windowsProfileFolder(noLocal), L"Tamwick\\VelanAluminiumManager\\BrowserProfile");
}

// Found files come out in candidate order, whatever set holds them, and are followed by the URL
// handler. A file in a folder that is not a candidate, such as the second browser under
// ProgramFiles(x86), is ignored.
TEST(WindowsBrowserCmd, TriesInstalledBrowsersInOrderThenTheUrlHandler) {
    const WindowsEnv env{L"C:\\PF86", L"C:\\PF", L"C:\\Local"};
    const std::wstring edge86 = L"C:\\PF86\\Microsoft\\Edge\\Application\\msedge.exe";
    const std::wstring edgeUser = L"C:\\Local\\Microsoft\\Edge\\Application\\msedge.exe";
    const std::wstring chrome = L"C:\\PF\\Google\\Chrome\\Application\\chrome.exe";
    const std::wstring chromeUser = L"C:\\Local\\Google\\Chrome\\Application\\chrome.exe";
    const std::wstring chromeIn86 = L"C:\\PF86\\Google\\Chrome\\Application\\chrome.exe";
    // A bare name with no backslash, so start lets CreateProcessW search for it.
    const std::wstring handler = L"rundll32";
    const std::pair<std::set<std::wstring>, std::vector<std::wstring>> cases[] = {
        {{}, {handler}},
        {{edgeUser}, {edgeUser, handler}},
        {{chrome, edge86}, {edge86, chrome, handler}},
        {{chromeUser, edgeUser, chrome}, {edgeUser, chrome, chromeUser, handler}},
        {{chromeIn86}, {handler}},
    };
    for (const auto& [files, programs] : cases) {
        FakeFileSystem fs{files, {}};
        EXPECT_EQ(programsOf(windowsBrowserCmd(env, fs.get())), programs);
    }
}

TEST(WindowsBrowserCmd, BuildsAppModeAndFallbackCommands) {
    // ProgramFiles(x86) is empty, so its candidate equals the ProgramFiles one. The user folder
    // holds a space, which forces quoting later.
    const WindowsEnv env{L"", L"C:\\Program Files", L"C:\\Users\\Ana Rahman\\AppData\\Local"};
    const std::wstring edge = L"C:\\Program Files\\Microsoft\\Edge\\Application\\msedge.exe";
    const std::wstring profile = L"C:\\Users\\Ana Rahman\\AppData\\Local\\Tamwick\\VelanAluminiumManager\\BrowserProfile";
    FakeFileSystem fs{{edge}, {}};
    const auto commands = windowsBrowserCmd(env, fs.get());
    ASSERT_EQ(commands.size(), 2u);
    EXPECT_TRUE(commands[0].appMode);
    EXPECT_EQ(commands[0].args, appArgs(profile));
    EXPECT_FALSE(commands[1].appMode);
    EXPECT_EQ(commands[1].args, (std::vector<std::wstring>{L"url.dll,FileProtocolHandler", URL}));

    // The profile folder is made before any candidate is looked at, and a
    // path that ProgramFiles(x86) and ProgramFiles share is looked at once.
    const std::vector<std::wstring> calls = {
        L"mkdir " + profile,
        L"stat " + edge,
        L"stat C:\\Users\\Ana Rahman\\AppData\\Local\\Microsoft\\Edge\\Application\\msedge.exe",
        L"stat C:\\Program Files\\Google\\Chrome\\Application\\chrome.exe",
        L"stat C:\\Users\\Ana Rahman\\AppData\\Local\\Google\\Chrome\\Application\\chrome.exe",
    };
    EXPECT_EQ(fs.calls, calls);

    // The program and the profile argument contain spaces, so each is quoted as a whole token,
    // with the opening quote before "--user-data-dir=". The other arguments stay bare.
    EXPECT_EQ(windowsCommandLine(commands[0]),
              L"\"" + edge + L"\" --app=" + URL +
                  L" --window-size=1180,760 --window-position=120,70 \"--user-data-dir=" + profile +
                  L"\" --no-first-run --disable-features=Translate");
    // Nothing here needs quotes, so the fallback line is plain words joined by single spaces.
    EXPECT_EQ(windowsCommandLine(commands[1]), L"rundll32 url.dll,FileProtocolHandler " + URL);
}

// Only empty arguments and those with blanks or quotes are quoted. Backslashes double only where a
// quote follows: "C:\x y\" ends with two backslashes before the closing quote. A backslash
// followed by a quote becomes three backslashes and an escaped quote.
TEST(WindowsQuoting, QuotesOnlyWhatNeedsIt) {
    const std::pair<std::wstring, std::wstring> cases[] = {
        {L"--no-first-run", L"--no-first-run"},
        {L"", L"\"\""},
        {L"a b", L"\"a b\""},
        {L"a\"b", L"\"a\\\"b\""},
        {L"C:\\x y\\", L"\"C:\\x y\\\\\""},
        {L"C:\\x\\y", L"C:\\x\\y"},
        {L"a\\\"b", L"\"a\\\\\\\"b\""},
    };
    for (const auto& [arg, quoted] : cases) EXPECT_EQ(quoteWindowsArg(arg), quoted) << arg;
}

// Each list must come back unchanged from parseCommandLine. The cases cover quotes, runs of
// backslashes before quotes and at the end, tabs, newlines, leading and trailing blanks, empty
// arguments and non-ASCII text.
TEST(WindowsQuoting, EveryArgumentRoundTripsThroughTheParser) {
    const std::vector<std::vector<std::wstring>> cases = {
        {L"--user-data-dir=C:\\Users\\Ana Rahman\\AppData\\Local\\Tamwick\\BrowserProfile"},
        {L"--user-data-dir=C:\\Users\\O\"Brien\\Local", L"x"},
        {L"trailing\\", L"trailing space\\", L"two\\\\", L"two space\\\\ "},
        {L"\\\"", L"\\\\\"", L"\"\"", L"\"", L"a\"\"b"},
        {L"", L"tab\there", L"line\nbreak", L"  lead and trail  "},
        {L"\u09a4\u09be\u09ae\u09bf\u09ae", L"C:\\\u09ac\u09cd\u09af\u09ac\u09b9\u09be\u09b0\u0995\u09be\u09b0\u09c0"},
    };
    for (const auto& args : cases) {
        // The program path has spaces, so the parser's quoted-program branch is exercised in every
        // case.
        const WindowsCommand command{L"C:\\Program Files\\Microsoft\\Edge\\Application\\msedge.exe", args, true};
        std::vector<std::wstring> expected = {command.program};
        expected.insert(expected.end(), args.begin(), args.end());
        EXPECT_EQ(parseCommandLine(windowsCommandLine(command)), expected);
    }
}

}  // namespace
