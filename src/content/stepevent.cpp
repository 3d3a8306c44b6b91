/*
 * Prints step events and call results as one line each, merges event facts, and maps a returned
 * position to the object the canvas draws for it. An event prints its result through the result's
 * PrintTo whenever it holds one.
 */
#include "content/stepevent.h"

void PrintTo(const CStepEvent& event, std::ostream* out) {
    *out << "frame " << event.m_frame << " kind " << int(event.m_kind) << " \"" << event.m_text
         << '"';
    if (!event.m_call.IsEmpty())
        *out << " in " << event.m_call;
    if (event.m_result->m_kind != CCallResult::EKind::None) {
        *out << " returning ";
        PrintTo(*event.m_result, out);
    }
}

// Fields at -1 or empty mean not told, so only told parts overwrite. The keys move with the root,
// and the invalidated list and the rule move with the iterator list, so one call's keys or
// invalidations are never paired with another's.
void CEventFacts::Merge(const CEventFacts& other) {
    if (other.m_elements >= 0)
        m_elements = other.m_elements;
    if (!other.m_sought.IsEmpty())
        m_sought = other.m_sought;
    if (!other.m_container.IsEmpty())
        m_container = other.m_container;
    if (!other.m_operation.IsEmpty())
        m_operation = other.m_operation;
    if (other.m_root >= 0) {
        m_keys = other.m_keys;
        m_root = other.m_root;
    }
    if (!other.m_iterators.empty()) {
        m_iterators = other.m_iterators;
        m_invalidated = other.m_invalidated;
        m_rule = other.m_rule;
    }
}

CObjectIdentity CCallResult::PositionObject() const {
    if (m_kind != EKind::Position || m_container.IsEmpty())
        return {};
    // An end iterator is shown as the container's end box, not an element, whatever m_index holds.
    return m_end ? CObjectIdentity::EndBox(m_container)
                 : CObjectIdentity::Element(m_container, m_index);
}

namespace {

void PrintPosition(const CString& container, int index, bool end, std::ostream* out) {
    *out << container;
    // The end is printed by name rather than by its index, which equals the container's size.
    if (end)
        *out << " end";
    else
        *out << '[' << index << ']';
}

} // namespace

void PrintTo(const CCallResult& result, std::ostream* out) {
    switch (result.m_kind) {
    case CCallResult::EKind::None:
        *out << "none";
        return;
    case CCallResult::EKind::Position:
        *out << "position ";
        PrintPosition(result.m_container, result.m_index, result.m_end, out);
        return;
    case CCallResult::EKind::Range:
        *out << "range ";
        PrintPosition(result.m_container, result.m_index, result.m_end, out);
        *out << ' ';
        PrintPosition(result.m_secondContainer, result.m_secondIndex, result.m_secondEnd, out);
        return;
    case CCallResult::EKind::Bool:
        *out << "bool " << (result.m_number != 0 ? "true" : "false");
        return;
    case CCallResult::EKind::Number:
        *out << "number " << result.m_number;
        return;
    case CCallResult::EKind::Value:
        *out << "value " << result.m_text;
        return;
    }
}
