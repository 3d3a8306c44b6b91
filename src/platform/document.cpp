#include "platform/document.h"

#include <algorithm>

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

CWaitCursor::CWaitCursor(const CDocument& doc) : m_doc(doc) {
    if (m_doc.GetWaitCursorHook())
        m_doc.GetWaitCursorHook()(true);
}

CWaitCursor::~CWaitCursor() {
    if (m_doc.GetWaitCursorHook())
        m_doc.GetWaitCursorHook()(false);
}
