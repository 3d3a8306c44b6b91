#pragma once

#include "platform/cstring.h"

#include <array>
#include <ostream>
#include <vector>

/// The operations a library call is measured by.
enum class EOperation { Comparison, Assignment, Copy, Swap, IteratorMove };
inline constexpr int kOperationKinds = 5;

/// How many operations of each kind a library call has performed so far.
class COperationCounts {
public:
    int& operator[](EOperation op) { return m_counts[std::size_t(op)]; }
    int operator[](EOperation op) const { return m_counts[std::size_t(op)]; }
    friend bool operator==(const COperationCounts&, const COperationCounts&) = default;

private:
    std::array<int, kOperationKinds> m_counts{};
};

/// What a sentence tells: one operation, the end of a library call (its counts and the
/// guarantee), or what a whole step meant.
enum class EEventKind { Operation, CallEnd, StepEnd };

/// One sentence of a step's narration. m_frame is the first frame recorded after the event
/// (the step's frame count when nothing followed it): the canvas has shown the event once it
/// has painted that frame. Inside a library call m_call names the call and m_counts holds
/// its counts so far; outside one m_call is empty.
struct CStepEvent {
    int m_frame = 0;
    EEventKind m_kind = EEventKind::Operation;
    CString m_text;
    CString m_call;
    COperationCounts m_counts;

    friend bool operator==(const CStepEvent&, const CStepEvent&) = default;
};

void PrintTo(const CStepEvent& event, std::ostream* out);

/// A library call being recorded: its name and what it has counted.
struct CCallTally {
    CString m_name;
    COperationCounts m_counts;
};

/// The narration state of a recording: the library calls in progress (outermost first),
/// and how deep the recording is inside passages whose own sentences are left out
/// (an exchange tells itself, not its three assignments) or whose comparisons are counted
/// as one predicate call.
struct CNarrationState {
    std::vector<CCallTally> m_calls;
    int m_quiet = 0;
    int m_predicate = 0;
};
