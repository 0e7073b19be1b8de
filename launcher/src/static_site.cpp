/*
 * Turns a raw request target into an answer from the compiled-in tree. treePathOf rejects or
 * decodes the target. answerFor then redirects the explicit index path, maps "/" to the index file
 * and looks the path up by binary search. contentTypeFor picks the type from the extension. The
 * tree must be sorted by path for that search, and every view in a returned answer points into the
 * tree or into constants, never into the decoded copy.
 */
#include "static_site.hpp"

#include <algorithm>
#include <array>
#include <utility>

namespace {

constexpr std::string_view DEFAULT_TYPE = "application/octet-stream";

// Keys are lower case and include the dot. The list is searched linearly, so the order here does
// not matter.
constexpr std::array<std::pair<std::string_view, std::string_view>, 12> TYPES = {{
    {".css", "text/css; charset=utf-8"},
    {".html", "text/html; charset=utf-8"},
    {".ico", "image/x-icon"},
    {".jpeg", "image/jpeg"},
    {".jpg", "image/jpeg"},
    {".js", "text/javascript; charset=utf-8"},
    {".json", "application/json"},
    {".png", "image/png"},
    {".svg", "image/svg+xml"},
    {".txt", PLAIN_TEXT},
    {".webmanifest", "application/manifest+json"},
    {".webp", "image/webp"},
}};

int hexValue(char c) noexcept {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Splits on '/' and checks each segment. The loop runs while start <= size, so the segment after a
// trailing slash is checked too. "/a/../b" gives "", "a" and "..", and returns true.
bool hasDotSegment(std::string_view path) noexcept {
    std::size_t start = 0;
    while (start <= path.size()) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        const std::string_view segment = path.substr(start, end - start);
        if (segment == "." || segment == "..") return true;
        start = end + 1;
    }
    return false;
}

// lower_bound with string_view ordering finds the first entry not below path, and only an exact
// match counts. This relies on the tree's sort order.
const TreeFile* findFile(std::span<const TreeFile> tree, std::string_view path) noexcept {
    const auto it = std::lower_bound(tree.begin(), tree.end(), path,
                                     [](const TreeFile& f, std::string_view p) { return f.path < p; });
    return it != tree.end() && it->path == path ? &*it : nullptr;
}

}  // namespace

std::string_view contentTypeFor(std::string_view path) noexcept {
    const std::size_t slash = path.rfind('/');
    const std::size_t dot = path.rfind('.');
    // A dot that appears only before the last slash, as in "/v1.2/readme", means the path has no
    // extension.
    if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash)) return DEFAULT_TYPE;
    std::string extension(path.substr(dot));
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c); });
    const auto it = std::find_if(TYPES.begin(), TYPES.end(), [&](const auto& t) { return t.first == extension; });
    return it == TYPES.end() ? DEFAULT_TYPE : it->second;
}

std::optional<std::string> treePathOf(std::string_view target) {
    // The length limit applies to the raw target, before the query is cut off and escapes are
    // decoded.
    if (target.size() > MAX_TARGET_LENGTH || target.empty() || target.front() != '/') return std::nullopt;
    target = target.substr(0, target.find_first_of("?#"));
    std::string path;
    path.reserve(target.size());
    for (std::size_t i = 0; i < target.size(); ++i) {
        char c = target[i];
        if (c == '%') {
            // An escape needs two more characters, and both must be hex, so "%4" at the end or
            // "%zz" fails. "%41" gives 4*16+1 = 65.
            const int high = i + 2 < target.size() ? hexValue(target[i + 1]) : -1;
            const int low = high < 0 ? -1 : hexValue(target[i + 2]);
            if (low < 0) return std::nullopt;
            c = static_cast<char>(high * 16 + low);
            // An encoded slash or backslash would change how the path splits into segments, so it
            // is refused rather than decoded.
            if (c == '/' || c == '\\') return std::nullopt;
            i += 2;
        }
        if (c == '\0') return std::nullopt;
        path.push_back(c);
    }
    // Checked after decoding, so "%2e%2e" is caught as well as "..".
    if (hasDotSegment(path)) return std::nullopt;
    return path;
}

SiteAnswer answerFor(std::span<const TreeFile> tree, std::string_view target) {
    const SiteAnswer notFound{404, PLAIN_TEXT, NOT_FOUND_BODY, {}};
    const std::optional<std::string> path = treePathOf(target);
    if (!path) return notFound;
    // Only the explicit index path is redirected, to the relative "./". "/" itself serves the
    // index file through the lookup below.
    if (*path == INDEX_PATH) return {301, {}, {}, "./"};
    const std::string_view name = *path == "/" ? INDEX_PATH : std::string_view(*path);
    const TreeFile* file = findFile(tree, name);
    if (!file) return notFound;
    return {200, contentTypeFor(file->path), file->body, {}};
}
