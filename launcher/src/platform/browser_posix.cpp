#include "browser_posix.hpp"

#include <algorithm>

namespace {

std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find(separator, start), text.size());
        parts.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

std::string cleanPosixPath(std::string_view path) {
    const bool rooted = !path.empty() && path.front() == '/';
    std::vector<std::string_view> parts;
    for (const std::string_view part : split(path, '/')) {
        if (part == "..") {
            if (!parts.empty() && parts.back() != "..") parts.pop_back();
            else if (!rooted) parts.push_back(part);
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
    }
    std::string cleaned = rooted ? "/" : "";
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) cleaned += '/';
        cleaned += parts[i];
    }
    return cleaned.empty() ? "." : cleaned;
}

}  // namespace

std::string joinPosixPath(std::initializer_list<std::string_view> elements) {
    std::string joined;
    for (const std::string_view element : elements) {
        if (element.empty()) continue;
        if (!joined.empty()) joined += '/';
        joined += element;
    }
    return joined.empty() ? joined : cleanPosixPath(joined);
}

std::string posixProfileFolder(const PosixEnv& env) {
    const bool xdgUsable = !env.xdgDataHome.empty() && env.xdgDataHome.front() == '/';
    const std::string dataHome = xdgUsable ? env.xdgDataHome : joinPosixPath({env.home, ".local", "share"});
    return joinPosixPath({dataHome, "Tamwick", "VelanAluminiumManager", "BrowserProfile"});
}

std::vector<PosixCommand> posixBrowserCmd(const PosixEnv& env, const PosixFileSystem& fs) {
    const std::string profile = posixProfileFolder(env);
    fs.makeFolders(profile);

    std::vector<PosixCommand> commands;
    for (const std::string_view name : POSIX_BROWSERS) {
        for (const std::string_view folder : split(env.path, ':')) {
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
