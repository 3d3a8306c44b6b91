#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

/// A fuzz input cut at every '\n' into the lines of a script, as the script reader takes
/// them: a null-ended array of C strings (a zero byte ends its line early).
class CFuzzLines {
public:
    CFuzzLines(const std::uint8_t* data, std::size_t size) {
        const std::string text(reinterpret_cast<const char*>(data), size);
        std::size_t start = 0;
        for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
            m_lines.push_back(text.substr(start, end - start));
        m_lines.push_back(text.substr(start));
        for (const std::string& line : m_lines)
            m_script.push_back(line.c_str());
        m_script.push_back(nullptr);
    }
    CFuzzLines(const CFuzzLines&) = delete;
    CFuzzLines& operator=(const CFuzzLines&) = delete;

    const char* const* Script() const { return m_script.data(); }
    /// The lines with their zero bytes kept.
    const std::vector<std::string>& Lines() const { return m_lines; }

private:
    std::vector<std::string> m_lines;
    std::vector<const char*> m_script;
};

/// Stops the run like a crash when a property of the parser fails, so that the fuzzer keeps
/// the input and the replay fails on it.
inline void Require(bool holds, const char* property) {
    if (holds)
        return;
    std::fprintf(stderr, "fuzz property broken: %s\n", property);
    std::abort();
}
