/*
 * Implements CString's text operations over a std::string, mapping std::string::npos to -1 and
 * clamping negative or too-large positions and counts to an empty or whole result rather than
 * throwing. Formatting measures with vsnprintf first and then writes into a buffer of exactly that
 * size.
 */
#include "platform/cstring.h"

#include <cstdio>
#include <cstring>
#include <vector>

namespace {

constexpr std::string_view kWhiteSpace = " \t\r\n\v\f";

std::string VFormat(const char* format, va_list args) {
    // A va_list can be consumed only once, so the measuring pass uses a copy and leaves args for
    // the writing pass.
    va_list copy;
    va_copy(copy, args);
    const int size = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    // A formatting error (negative) and empty output (zero) both give an empty string.
    if (size <= 0)
        return {};
    // One extra byte holds the terminator that vsnprintf always writes.
    std::vector<char> buffer(std::size_t(size) + 1);
    std::vsnprintf(buffer.data(), buffer.size(), format, args);
    return std::string(buffer.data(), std::size_t(size));
}

int ToIndex(std::size_t pos) {
    return pos == std::string::npos ? -1 : int(pos);
}

} // namespace

int CString::Find(std::string_view what, int start) const {
    // A start equal to the length is allowed and simply finds nothing, except an empty `what`,
    // which is found there.
    if (start < 0 || std::size_t(start) > m_text.size())
        return -1;
    return ToIndex(m_text.find(what, std::size_t(start)));
}

int CString::Find(char ch, int start) const {
    if (start < 0 || std::size_t(start) > m_text.size())
        return -1;
    return ToIndex(m_text.find(ch, std::size_t(start)));
}

CString CString::Left(int count) const {
    if (count <= 0)
        return {};
    // substr clamps an over-long count, so Left(10) of "abc" gives "abc".
    return CString(m_text.substr(0, std::size_t(count)));
}

CString CString::Mid(int first) const {
    if (first < 0)
        first = 0;
    if (std::size_t(first) >= m_text.size())
        return {};
    return CString(m_text.substr(std::size_t(first)));
}

CString CString::Mid(int first, int count) const {
    if (first < 0)
        first = 0;
    if (count <= 0 || std::size_t(first) >= m_text.size())
        return {};
    return CString(m_text.substr(std::size_t(first), std::size_t(count)));
}

CString CString::Right(int count) const {
    if (count <= 0)
        return {};
    // A count at least the length returns a copy of the whole text, for example Right(5) of "abc"
    // is "abc".
    if (std::size_t(count) >= m_text.size())
        return *this;
    return CString(m_text.substr(m_text.size() - std::size_t(count)));
}

CString& CString::TrimLeft() {
    // When the text is all whitespace find_first_not_of returns npos, and the min turns it into
    // the length so everything is erased.
    m_text.erase(0, std::min(m_text.find_first_not_of(kWhiteSpace), m_text.size()));
    return *this;
}

CString& CString::TrimRight() {
    const auto last = m_text.find_last_not_of(kWhiteSpace);
    // With no non-whitespace character everything is erased; otherwise everything after the last
    // one, so "ab  " becomes "ab".
    m_text.erase(last == std::string::npos ? 0 : last + 1);
    return *this;
}

CString& CString::Trim() {
    return TrimRight().TrimLeft();
}

void CString::Format(const char* format, ...) {
    va_list args;
    va_start(args, format);
    m_text = VFormat(format, args);
    va_end(args);
}

CString CString::Formatted(const char* format, ...) {
    va_list args;
    va_start(args, format);
    CString result(VFormat(format, args));
    va_end(args);
    return result;
}

int CString::Compare(const CString& other) const {
    return std::strcmp(m_text.c_str(), other.m_text.c_str());
}
