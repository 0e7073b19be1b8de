// The serving decisions over the fixture tree, and the generated tree itself.
#include "static_site.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

// Binary mode keeps line endings untouched, so the bodies compare byte for byte with what the tree
// serves.
std::string fileText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(ContentType, FollowsTheExtension) {
    // The extension is matched without regard to case (ICON.SVG), and only in the last segment:
    // /folder.js/file has no extension and falls back to application/octet-stream.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"/index.html", "text/html; charset=utf-8"},
        {"/styles.css", "text/css; charset=utf-8"},
        {"/app.js", "text/javascript; charset=utf-8"},
        {"/manifest.json", "application/json"},
        {"/assets/icon.svg", "image/svg+xml"},
        {"/assets/ICON.SVG", "image/svg+xml"},
        {"/assets/bytes.bin", "application/octet-stream"},
        {"/no-extension", "application/octet-stream"},
        {"/folder.js/file", "application/octet-stream"},
    };
    for (const auto& [path, type] : cases) EXPECT_EQ(contentTypeFor(path), type) << path;
}

TEST(TreePath, DecodesAndRejectsWhatCannotNameAFile) {
    // The query and fragment are dropped, and percent escapes are decoded before the checks. So
    // %61 becomes 'a', and %2e%2e is rejected like a literal "..". Encoded slashes or backslashes,
    // NUL in either form, malformed escapes and targets not starting with '/' (including absolute
    // URLs) are rejected, while empty segments such as "//" pass through.
    const std::pair<std::string_view, std::optional<std::string>> cases[] = {
        {"/", "/"},
        {"/app.js?v=2", "/app.js"},
        {"/app.js#top", "/app.js"},
        {"/assets/with%20space.js", "/assets/with space.js"},
        {"/%61pp.js", "/app.js"},
        {"/a//b", "/a//b"},
        {"app.js", std::nullopt},
        {"", std::nullopt},
        {"http://127.0.0.1:19739/app.js", std::nullopt},
        {"/../app.js", std::nullopt},
        {"/assets/../app.js", std::nullopt},
        {"/assets/%2e%2e/app.js", std::nullopt},
        {"/./app.js", std::nullopt},
        {"/assets%2Ficon.svg", std::nullopt},
        {"/assets%2ficon.svg", std::nullopt},
        {"/assets%5Cicon.svg", std::nullopt},
        {"/app.js%00", std::nullopt},
        {std::string_view("/app.js\0", 8), std::nullopt},
        {"/%zz", std::nullopt},
        {"/%4", std::nullopt},
    };
    for (const auto& [target, path] : cases) EXPECT_EQ(treePathOf(target), path) << target;

    // This target is exactly MAX_TARGET_LENGTH characters: one '/' plus MAX_TARGET_LENGTH - 1
    // letters. It is accepted at the limit, and one character more is rejected.
    const std::string longest = "/" + std::string(MAX_TARGET_LENGTH - 1, 'a');
    EXPECT_TRUE(treePathOf(longest));
    EXPECT_FALSE(treePathOf(longest + "a"));
}

TEST(Answer, ServesTheTreeByTheRules) {
    const auto tree = webTree();
    // An empty type or location means the answer must leave that field empty, as the redirect and
    // 200 cases do.
    struct Case {
        std::string_view target;
        unsigned status;
        std::string_view type;
        std::string body;
        std::string_view location;
    };
    const std::string index = fileText(FIXTURE_TREE "/index.html");
    // A query on "/" still serves index.html. "/index.html" itself is redirected with 301 to "./"
    // with no body or type. Folders (with or without a trailing slash), dot-files, unknown files
    // and traversal attempts all get the same plain-text 404.
    const Case cases[] = {
        {"/", 200, "text/html; charset=utf-8", index, ""},
        {"/?from=shortcut", 200, "text/html; charset=utf-8", index, ""},
        {"/index.html", 301, "", "", "./"},
        {"/app.js", 200, "text/javascript; charset=utf-8", fileText(FIXTURE_TREE "/app.js"), ""},
        {"/assets/icon.svg", 200, "image/svg+xml", fileText(FIXTURE_TREE "/assets/icon.svg"), ""},
        {"/assets/with%20space.js", 200, "text/javascript; charset=utf-8",
         fileText(FIXTURE_TREE "/assets/with space.js"), ""},
        {"/downloads/KORVEL-VELAN-ALUMINIUM-MANAGEMENT-Setup.exe", 404, "text/plain; charset=utf-8",
         "404 page not found\n", ""},
        {"/assets", 404, "text/plain; charset=utf-8", "404 page not found\n", ""},
        {"/assets/", 404, "text/plain; charset=utf-8", "404 page not found\n", ""},
        {"/.stamp", 404, "text/plain; charset=utf-8", "404 page not found\n", ""},
        {"/../fixture-tree/app.js", 404, "text/plain; charset=utf-8", "404 page not found\n", ""},
    };
    for (const Case& c : cases) {
        // Answers take the raw request target, so a target that treePathOf would reject also ends
        // as a 404 here, as the traversal case shows.
        const SiteAnswer answer = answerFor(tree, c.target);
        EXPECT_EQ(answer.status, c.status) << c.target;
        EXPECT_EQ(answer.contentType, c.type) << c.target;
        EXPECT_EQ(answer.body, c.body) << c.target;
        EXPECT_EQ(answer.location, c.location) << c.target;
    }
}

// The generated tree holds every file of the folder byte for byte, sorted by
// path for the lookup, and leaves dot-files and dot-folders out.
TEST(GeneratedTree, MatchesTheFolder) {
    const std::filesystem::path root = FIXTURE_TREE;
    std::vector<std::string> expected;
    for (auto it = std::filesystem::recursive_directory_iterator(root); it != decltype(it){}; ++it) {
        // Dot-names are skipped, and for a dot-folder disable_recursion_pending keeps the walk
        // from entering it, so nothing beneath it is listed.
        if (it->path().filename().string().front() == '.') {
            if (it->is_directory()) it.disable_recursion_pending();
            continue;
        }
        // Keys take the tree's form: a leading '/' and forward slashes on every platform, as
        // generic_string gives.
        if (it->is_regular_file()) expected.push_back(std::string("/").append(it->path().lexically_relative(root).generic_string()));
    }
    // Sorted, because the comparison below also checks that webTree lists its files in path order.
    std::sort(expected.begin(), expected.end());

    std::vector<std::string> paths;
    for (const TreeFile& file : webTree()) {
        paths.emplace_back(file.path);
        // The leading '/' is dropped, because joining an absolute-looking path with operator/
        // would replace root instead of appending to it.
        EXPECT_EQ(file.body, fileText(root / file.path.substr(1))) << file.path;
    }
    EXPECT_EQ(paths, expected);
}

}  // namespace
