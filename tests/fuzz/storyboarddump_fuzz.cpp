// The storyboard dump of every case a script gives: one text line per record, whatever the
// names, titles and code lines hold.
#include "content/lumodoc.h"
#include "content/scriptreader.h"
#include "fuzzinput.h"
#include "scene/storyboarddump.h"

#include <algorithm>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const CFuzzLines input(data, size);
    CLumoDoc doc;
    doc.OnNewDocument();
    RegisterScript(doc, input.Script());
    std::vector<CString> names;
    for (const auto& [name, useCase] : doc.Registry())
        names.push_back(name);
    for (const CString& name : names) {
        doc.SelectUseCase(name);
        const CUseCase& useCase = doc.GetCurrentUseCase();
        // Without a builder no step has frames: a header, the background, and per step its
        // number, its code lines and "no frames".
        std::size_t records = 2;
        for (const CCaseStep& step : useCase.m_steps)
            records += 2 + step.m_lines.size();
        const std::string dump = StoryboardText(useCase);
        Require(!dump.empty() && dump.back() == '\n', "the dump ends its last line");
        Require(std::size_t(std::count(dump.begin(), dump.end(), '\n')) == records,
                "one line per record");
    }
    return 0;
}
