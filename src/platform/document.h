#pragma once

#include <functional>
#include <utility>

/// A document: whether it holds unsaved changes, and how a long operation on it shows the
/// user that it is busy. Views follow the playback model instead of document broadcasts.
class CDocument {
public:
    virtual ~CDocument() = default;

    /// Called with true when a long operation on the document starts and false when it ends.
    using WaitCursorHook = std::function<void(bool busy)>;
    void SetWaitCursorHook(WaitCursorHook hook) { m_waitCursorHook = std::move(hook); }
    const WaitCursorHook& GetWaitCursorHook() const { return m_waitCursorHook; }

    bool IsModified() const { return m_modified; }
    void SetModifiedFlag(bool modified = true) { m_modified = modified; }

private:
    bool m_modified = false;
    WaitCursorHook m_waitCursorHook;
};

/// Shows a busy cursor for its lifetime, through the document's wait-cursor hook, which the
/// shell installs; without a hook (tests, the storyboard dump) it does nothing.
class CWaitCursor {
public:
    explicit CWaitCursor(const CDocument& doc);
    ~CWaitCursor();
    CWaitCursor(const CWaitCursor&) = delete;
    CWaitCursor& operator=(const CWaitCursor&) = delete;

private:
    const CDocument& m_doc;
};
