/*
 * Builds the POSIX browser commands: the profile folder is derived from the environment and
 * created, then each name in POSIX_BROWSERS is looked up along PATH with only its first hit kept,
 * and xdg-open with the app address is appended last as the fallback.
 */
#include "browser_posix.hpp"

#include "path_text.hpp"

std::string joinPosixPath(std::initializer_list<std::string_view> elements) {
    const std::string joined = joinText(elements, '/');
    // An empty join stays empty, because cleanPathText would turn it into ".".
    return joined.empty() ? joined : cleanPathText<char>(joined, '/');
}

std::string posixProfileFolder(const PosixEnv& env) {
    // A relative or unset XDG_DATA_HOME is ignored in favour of ~/.local/share.
    const bool xdgUsable = !env.xdgDataHome.empty() && env.xdgDataHome.front() == '/';
    const std::string dataHome = xdgUsable ? env.xdgDataHome : joinPosixPath({env.home, ".local", "share"});
    return joinPosixPath({dataHome, "Tamwick", "VelanAluminiumManager", "BrowserProfile"});
}

std::vector<PosixCommand> posixBrowserCmd(const PosixEnv& env, const PosixFileSystem& fs) {
    const std::string profile = posixProfileFolder(env);
    fs.makeFolders(profile);

    std::vector<PosixCommand> commands;
    for (const std::string_view name : POSIX_BROWSERS) {
        for (const std::string_view folder : splitText<char>(env.path, ':')) {
            // An empty PATH element would mean the working folder: never look there.
            if (folder.empty()) continue;
            const std::string candidate = joinPosixPath({folder, name});
            if (!fs.isProgram(candidate)) continue;
            commands.push_back({candidate, appModeArgs(profile), true});
            break;
        }
    }
    commands.push_back({"xdg-open", {std::string(APP_URL)}, false});
    return commands;
}
