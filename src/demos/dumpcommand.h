#pragma once

#include <ostream>

/// Handles `--dump "CASE NAME"` and `--dump-all`: parses the built-in script, builds the
/// chosen case (every case, in script order) and writes its storyboard to out. A case name
/// with a colon is an example ("sort: 5 3 8 1"), built as the user's examples are; a
/// malformed one is refused like an unknown name. Returns 0
/// on success, 2 for an unknown case name or a malformed request (the reason goes to
/// stderr), 1 when a build throws, and -1 when the arguments are no dump request at all.
int RunStoryboardDump(int argc, char** argv, std::ostream& out);
