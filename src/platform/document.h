#pragma once

#include <functional>
#include <utility>
#include <vector>

class CDocument;

/// A view of a document: it hears the document's broadcasts.
class CView {
public:
    virtual ~CView() = default;
    /// Called for every broadcast the view did not send itself; hint 0 is the initial update.
    virtual void OnUpdate(CView* sender, long hint) = 0;
};

/// A document that keeps its views and broadcasts numbered hints to them. It does not own
/// the views; a view removes itself before it goes away.
class CDocument {
public:
    virtual ~CDocument() = default;

    void AddView(CView* view);
    void RemoveView(CView* view);
    const std::vector<CView*>& Views() const { return m_views; }

    /// Tells every view but the sender. A view added or removed meanwhile takes effect for
    /// the next broadcast.
    void UpdateAllViews(CView* sender, long hint);

    /// Called with true when a long operation on the document starts and false when it ends.
    using WaitCursorHook = std::function<void(bool busy)>;
    void SetWaitCursorHook(WaitCursorHook hook) { m_waitCursorHook = std::move(hook); }
    const WaitCursorHook& GetWaitCursorHook() const { return m_waitCursorHook; }

    bool IsModified() const { return m_modified; }
    void SetModifiedFlag(bool modified = true) { m_modified = modified; }

private:
    std::vector<CView*> m_views;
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
