#pragma once
// The served web tree, compiled into the program: every file as its URL path
// ("/index.html", "/assets/icon.svg") and its bytes, sorted by path.
#include <span>
#include <string_view>

struct TreeFile {
    std::string_view path;
    std::string_view body;
};

// Defined by the generated source of the tree that the program is built with.
std::span<const TreeFile> webTree() noexcept;
