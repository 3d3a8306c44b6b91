#pragma once

#include "platform/cstring.h"

#include <functional>

class CLumoDoc;

/// True for a line whose first seven characters are "CHAPTER".
bool IsChapterLine(const char* line);
/// The title of a chapter line: its text from the ninth character on, trimmed; empty when
/// the line is shorter.
CString ChapterTitle(const char* line);
/// True for the line "BEGIN_CASE" exactly.
bool IsCaseStart(const char* line);

/// Walks a script from its first line to its null end and reports, in script order, every
/// chapter line (with its title) and every "BEGIN_CASE" line (with its position and the
/// case index, which counts the cases before it), wherever they stand; all other lines are
/// skipped. Either callback may be empty.
void WalkScript(const char* const* script,
                const std::function<void(const CString& title)>& onChapter,
                const std::function<void(int beginLine, int caseIndex)>& onCase);

/// Parses every case of a script, in order, and registers it in the document; a name that is
/// registered already keeps its record. Returns the number of cases parsed.
int RegisterScript(CLumoDoc& doc, const char* const* script);
