#pragma once

class CRecording;

/// "Quick Start" (case 0): five help pages laid like cards on the green backdrop, each step
/// showing the pages read so far as grey cards under the live one. The pages are laid out on
/// a grid of 8 units; the backdrop, placed first, on the default grid.
void BuildQuickStart(CRecording& recording);
