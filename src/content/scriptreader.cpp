/*
 * Recognises the chapter lines and case starts of a script, a null-ended array of C strings, and
 * reports them through callbacks in one pass; RegisterScript uses that pass to register a CUseCase
 * for each case start.
 */
#include "content/scriptreader.h"

#include "content/lumodoc.h"

#include <cstring>

bool IsChapterLine(const char* line) {
    return std::strncmp(line, "CHAPTER", 7) == 0;
}

CString ChapterTitle(const char* line) {
    // The eighth character only separates the word from the title, whatever it is.
    if (std::strlen(line) <= 8)
        return {};
    CString title(line + 8);
    return title.Trim();
}

bool IsCaseStart(const char* line) {
    return std::strcmp(line, "BEGIN_CASE") == 0;
}

void WalkScript(const char* const* script,
                const std::function<void(const CString& title)>& onChapter,
                const std::function<void(int beginLine, int caseIndex)>& onCase) {
    int cases = 0;
    for (int i = 0; script[i]; ++i) {
        if (IsChapterLine(script[i])) {
            if (onChapter)
                onChapter(ChapterTitle(script[i]));
        } else if (IsCaseStart(script[i])) {
            if (onCase)
                onCase(i, cases);
            // Counted after the callback, so the first case gets index 0.
            ++cases;
        }
    }
}

int RegisterScript(CLumoDoc& doc, const char* const* script) {
    int cases = 0;
    WalkScript(script, {}, [&](int beginLine, int caseIndex) {
        doc.Register(CUseCase(script, beginLine, caseIndex));
        // Counts every case parsed, including those Register leaves out for a name it already
        // holds.
        ++cases;
    });
    return cases;
}
