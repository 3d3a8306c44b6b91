#include "platform/document.h"

#include <algorithm>

namespace {

CWaitCursor::Hook& WaitCursorHook() {
    static CWaitCursor::Hook hook;
    return hook;
}

} // namespace

void CDocument::AddView(CView* view) {
    if (std::find(m_views.begin(), m_views.end(), view) == m_views.end())
        m_views.push_back(view);
}

void CDocument::RemoveView(CView* view) {
    std::erase(m_views, view);
}

void CDocument::UpdateAllViews(CView* sender, long hint) {
    // A view may broadcast again from its handler (the code list wraps that way), so walk
    // a copy: the list can change underneath.
    const std::vector<CView*> views = m_views;
    for (CView* view : views) {
        if (view != sender && std::find(m_views.begin(), m_views.end(), view) != m_views.end())
            view->OnUpdate(sender, hint);
    }
}

void CWaitCursor::SetHook(Hook hook) {
    WaitCursorHook() = std::move(hook);
}

CWaitCursor::CWaitCursor() {
    if (WaitCursorHook())
        WaitCursorHook()(true);
}

CWaitCursor::~CWaitCursor() {
    if (WaitCursorHook())
        WaitCursorHook()(false);
}
