#pragma once

/// The built-in script: 590 lines, then a null pointer.
extern const char* const TutorialScript[];
