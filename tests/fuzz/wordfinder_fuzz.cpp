// The code list's word finder and run builder on any lines: the runs give back the text,
// every character once, and the item is measured and drawn one line per source line.
#include "fuzzinput.h"
#include "listing/dictionary.h"
#include "listing/textlistctrl.h"
#include "platform/recordingdc.h"

#include <algorithm>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static CTextListCtrl list;
    const CFuzzLines input(data, size);
    CCaseStep step;
    step.m_lines.assign(input.Lines().begin(), input.Lines().end());

    for (const std::string& line : input.Lines())
        for (const CWordHit& hit : FindWords(CString(line), list.GetDictionary()))
            Require(hit.m_position >= 0 &&
                        std::size_t(hit.m_position) + std::size_t(hit.m_chunk.m_text.GetLength()) <=
                            line.size(),
                    "a word lies inside its line");

    std::string joined;
    std::string drawn;
    for (const std::string& line : input.Lines())
        joined += line + '\n';
    for (const CTextChunk& chunk : BuildRuns(step.m_lines, list.GetDictionary()))
        drawn += IsLineBreak(chunk) ? std::string("\n") : chunk.m_text.str();
    Require(drawn + '\n' == joined, "the runs are the lines, each character once");

    list.ClearSteps();
    list.AddStep(step);
    const int lines = int(step.m_lines.size());
    Require(list.MeasureItem(0) == 18 * lines, "18 pixels per source line");
    CRecordingDC dc;
    list.DrawItem(dc, 0, {0, 0, 640, 18 * lines}, {.selected = true, .focused = false});
    return 0;
}
