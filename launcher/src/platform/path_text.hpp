#pragma once
// Path text common to both platforms' browser discovery. `Char` is char for
// POSIX paths and wchar_t for Windows ones.
#include <algorithm>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

template <class Char>
std::vector<std::basic_string_view<Char>> splitText(std::basic_string_view<Char> text, Char separator) {
    std::vector<std::basic_string_view<Char>> parts;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find(separator, start), text.size());
        parts.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

// The non-empty elements joined with `separator`.
template <class Char>
std::basic_string<Char> joinText(std::initializer_list<std::basic_string_view<Char>> elements, Char separator) {
    std::basic_string<Char> joined;
    for (const std::basic_string_view<Char> element : elements) {
        if (element.empty()) continue;
        if (!joined.empty()) joined += separator;
        joined += element;
    }
    return joined;
}

// A path (past any volume) cleaned: one separator at a time, no "." elements,
// ".." resolved; a ".." above the root is dropped, one at the start of a
// relative path kept. An empty relative result is ".".
template <class Char>
std::basic_string<Char> cleanPathText(std::basic_string_view<Char> path, Char separator) {
    using View = std::basic_string_view<Char>;
    constexpr Char DOTS[] = {Char('.'), Char('.')};
    const View dot(DOTS, 1);
    const View dotDot(DOTS, 2);
    const bool rooted = !path.empty() && path.front() == separator;

    std::vector<View> parts;
    for (const View part : splitText(path, separator)) {
        if (part == dotDot) {
            if (!parts.empty() && parts.back() != dotDot) parts.pop_back();
            else if (!rooted) parts.push_back(part);
        } else if (!part.empty() && part != dot) {
            parts.push_back(part);
        }
    }

    std::basic_string<Char> cleaned;
    if (rooted) cleaned += separator;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) cleaned += separator;
        cleaned += parts[i];
    }
    if (cleaned.empty()) cleaned += dot;
    return cleaned;
}
