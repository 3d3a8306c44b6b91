#pragma once

/// "Quick Start" (case 0): five help pages laid like cards on the green backdrop, each step
/// showing the pages read so far as grey cards under the live one. The pages use a grid of
/// 8 units; g_cellSize is back at 24 when this returns.
void BuildQuickStart();
