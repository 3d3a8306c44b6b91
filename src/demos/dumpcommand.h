#pragma once

#include "content/lumodoc.h"
#include "scene/storyboarddump.h"

#include <ostream>
#include <vector>

/// Makes doc a new document holding every case of the built-in script, with the
/// demonstration builders installed: what each command without a window starts from.
void LoadTutorial(CLumoDoc& doc);

/// The registered names of the script's cases in script order, which is the order of the
/// case indices (examples and the library chapter's entries left out).
std::vector<CString> CaseNamesInScriptOrder(const CLumoDoc& doc);

/// Writes each chapter of the built-in script and, indented by two spaces under it, the
/// names of its cases, one per line, in script order, then the library chapter and its
/// entries. doc is loaded by LoadTutorial.
void ListCases(const CLumoDoc& doc, std::ostream& out);

/// Builds each named case (all registered in doc) and writes its storyboard to out, the
/// storyboards separated by an empty line. Returns 0, or 1 when a build throws: the reason
/// goes to err and out keeps what was written before.
int DumpStoryboards(CLumoDoc& doc, const std::vector<CString>& names, std::ostream& out,
                    std::ostream& err, EDumpNarration narration = EDumpNarration::Without);
/// The same with only the narration of each case (DumpNarration).
int DumpNarrations(CLumoDoc& doc, const std::vector<CString>& names, std::ostream& out,
                   std::ostream& err);
