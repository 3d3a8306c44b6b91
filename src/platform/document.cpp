/*
 * Calls the document's wait-cursor hook with true on construction and false on destruction, when
 * one is set.
 */
#include "platform/document.h"

CWaitCursor::CWaitCursor(const CDocument& doc) : m_doc(doc) {
    if (m_doc.GetWaitCursorHook())
        m_doc.GetWaitCursorHook()(true);
}

CWaitCursor::~CWaitCursor() {
    if (m_doc.GetWaitCursorHook())
        m_doc.GetWaitCursorHook()(false);
}
