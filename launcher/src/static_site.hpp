#pragma once
// What the launcher answers for a request target, decided from the compiled-in
// tree alone; the HTTP server turns the answer into a response.
#include "web_tree.hpp"

#include <optional>
#include <span>
#include <string>
#include <string_view>

inline constexpr std::string_view PLAIN_TEXT = "text/plain; charset=utf-8";
inline constexpr std::string_view NOT_FOUND_BODY = "404 page not found\n";
inline constexpr std::string_view INDEX_PATH = "/index.html";
// Longer targets are never names of the tree; they find nothing.
inline constexpr std::size_t MAX_TARGET_LENGTH = 2048;

struct SiteAnswer {
    unsigned status = 404;
    std::string_view contentType;
    std::string_view body;
    std::string_view location;  // set for redirects only
};

// The content type for a file, chosen by its extension.
std::string_view contentTypeFor(std::string_view path) noexcept;

// The tree path that a request target names: the query is cut off and escapes
// are decoded. Empty when it cannot name a file of the tree: not an absolute
// path, too long, a bad or encoded slash, a NUL byte, or a "." or ".." segment.
std::optional<std::string> treePathOf(std::string_view target);

// The answer for a GET or HEAD of `target`.
SiteAnswer answerFor(std::span<const TreeFile> tree, std::string_view target);
