/*
 * Makes each recording current for its lifetime, then restores the enclosing one and releases its
 * arena.
 */
#include "model/recordingscope.h"

CRecordingScope::CRecordingScope(const CDrawObject& background)
    : m_background(background), m_outer(s_current) {
    s_current = this;
}

CRecordingScope::~CRecordingScope() {
    s_current = m_outer;
    m_arena->Release();
}
