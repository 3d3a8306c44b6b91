#pragma once

#include <cctype>
#include <string_view>

/// `text` without the white space around it, as every part of an example's text is read.
inline std::string_view TrimmedText(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    return text;
}
