#pragma once

#include <string>
#include <vector>

/// What the instrumented values do, one entry per operation, while the object lives:
/// "make 5" (from a plain value), "copy 5", "assign 5 over 3", "destroy 5", "< 3 5",
/// "<=> 3 5" (the question asked, operands as the algorithm wrote them). The test oracle compares
/// it with the same log of the library's own algorithm over a logging element type. At most
/// one per thread is kept; an inner one takes over until it ends.
class CValueLog {
public:
    CValueLog() : m_outer(Current()) { Current() = this; }
    ~CValueLog() { Current() = m_outer; }
    CValueLog(const CValueLog&) = delete;
    CValueLog& operator=(const CValueLog&) = delete;

    /// Adds an entry to the log being kept, if any.
    static void Add(const std::string& entry) {
        if (CValueLog* log = Current())
            log->m_entries.push_back(entry);
    }
    /// True while a log is kept: callers skip building entries otherwise.
    static bool Active() { return Current() != nullptr; }

    std::vector<std::string> m_entries;

private:
    static CValueLog*& Current() {
        thread_local CValueLog* current = nullptr;
        return current;
    }
    CValueLog* m_outer;
};
