#pragma once

#include <compare>
#include <cstdarg>
#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>

/// An 8-bit string with the members the tutorial uses. Comparison is byte-wise and
/// case-sensitive (unsigned bytes, the order of strcmp).
class CString {
public:
    CString() = default;
    CString(const char* text) : m_text(text ? text : "") {}
    CString(std::string text) : m_text(std::move(text)) {}
    CString(std::string_view text) : m_text(text) {}
    CString(char ch, int repeat = 1) : m_text(repeat > 0 ? std::size_t(repeat) : 0, ch) {}

    int GetLength() const { return int(m_text.size()); }
    bool IsEmpty() const { return m_text.empty(); }
    void Empty() { m_text.clear(); }
    char GetAt(int index) const { return m_text[std::size_t(index)]; }
    char operator[](int index) const { return GetAt(index); }

    /// Position of the first occurrence at or after start; -1 when there is none.
    int Find(std::string_view what, int start = 0) const;
    int Find(char ch, int start = 0) const;
    CString Left(int count) const;
    CString Mid(int first) const;
    CString Mid(int first, int count) const;
    CString Right(int count) const;
    /// Removes space, tab, CR, LF, VT and FF at both ends.
    CString& Trim();
    CString& TrimLeft();
    CString& TrimRight();
    /// printf-style formatting; replaces the content.
    void Format(const char* format, ...) __attribute__((format(printf, 2, 3)));
    static CString Formatted(const char* format, ...) __attribute__((format(printf, 1, 2)));

    CString& operator+=(const CString& other) {
        m_text += other.m_text;
        return *this;
    }
    CString& operator+=(const char* other) {
        m_text += other;
        return *this;
    }
    CString& operator+=(char ch) {
        m_text += ch;
        return *this;
    }
    friend CString operator+(CString a, const CString& b) { return a += b; }
    friend CString operator+(CString a, const char* b) { return a += b; }
    friend CString operator+(const char* a, const CString& b) { return CString(a) += b; }

    friend bool operator==(const CString& a, const CString& b) { return a.m_text == b.m_text; }
    friend bool operator==(const CString& a, const char* b) { return a.m_text == b; }
    friend std::strong_ordering operator<=>(const CString& a, const CString& b) {
        return a.Compare(b) <=> 0;
    }
    /// Negative, zero or positive like strcmp.
    int Compare(const CString& other) const;

    const char* c_str() const { return m_text.c_str(); }
    operator const char*() const { return m_text.c_str(); }
    const std::string& str() const { return m_text; }

    friend std::ostream& operator<<(std::ostream& os, const CString& s) { return os << s.m_text; }

private:
    std::string m_text;
};
