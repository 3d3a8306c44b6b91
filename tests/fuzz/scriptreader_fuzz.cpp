// The tutorial-script reader on any text: chapters and cases found, every case parsed.
#include "content/lumodoc.h"
#include "content/scriptreader.h"
#include "fuzzinput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // script points into the strings input owns, so input must outlive every use of script below.
    const CFuzzLines input(data, size);
    const char* const* script = input.Script();
    int cases = 0;
    // The second callback counts case starts in script order, and that count is the reference for
    // the checks on RegisterScript and the registry.
    WalkScript(
        script, [](const CString& title) { Require(title == CString(title).Trim(), "trimmed"); },
        [&](int line, int caseIndex) {
            Require(IsCaseStart(script[line]), "a case starts at a BEGIN_CASE line");
            Require(caseIndex == cases, "cases are numbered in script order");
            ++cases;
        });

    CLumoDoc doc;
    doc.OnNewDocument();
    // The registry may hold fewer records than case starts, but never more.
    Require(RegisterScript(doc, script) == cases, "every case start is parsed once");
    Require(doc.Registry().size() <= std::size_t(cases), "no more records than cases");
    for (const auto& [name, useCase] : doc.Registry()) {
        Require(useCase.m_name == name, "a case is registered under its name");
        // Each recorded index must be one the walk actually numbered, in the range 0 to cases - 1.
        Require(useCase.m_caseIndex >= 0 && useCase.m_caseIndex < cases, "indices in order");
        for (const CCaseStep& step : useCase.m_steps)
            Require(!step.m_lines.empty(), "a step has a first line");
    }
    return 0;
}
