#include "content/stepevent.h"

void PrintTo(const CStepEvent& event, std::ostream* out) {
    *out << "frame " << event.m_frame << " kind " << int(event.m_kind) << " \"" << event.m_text
         << '"';
    if (!event.m_call.IsEmpty())
        *out << " in " << event.m_call;
}
