#pragma once

#include "content/usecase.h"
#include "model/placement.h"

// The operations through which every picture of a storyboard is made. They work on the
// current step of the current recording (CRecording::Current(), which must exist): adds go
// to frame 0 (the step's complete picture) and overlays are appended to show the change. An
// object index is a position in frame 0 of the current step; indices, steps and kinds are
// trusted, not checked. A change of place or state of an object of frame 0 made past these
// operations would go unseen by the recording's index.

/// Named arguments for the BOOL parameters, for call sites that read well.
constexpr BOOL kNewFrame = 1;
constexpr BOOL kSameFrame = 0;

/// A circle of widthCells cells by one at the placement, in frame 0 and in a new overlay.
/// Returns its index in frame 0.
int AddCircle(const CPlacement& at, int widthCells, const CString& label, COLORREF labelColour);
int AddRectangle(const CPlacement& at, int widthCells, const CString& label, COLORREF labelColour);
/// A text box of the placement's size, text and colours, in frame 0 and in a new overlay.
int AddText(const CPlacement& at, BOOL framed, BOOL canvasFont, int margin);
int AddLine(const CPlacement& from, const CPlacement& to, const CString& label, COLORREF colour);
/// A bitmap in frame 0 only (no overlay); its size comes with its first painting.
int AddBitmap(const CPlacement& at, UINT bitmapId, DWORD rasterOp);

/// Tells what the object stands for, in frame 0 and in the overlay its add made, when no
/// other add came between; the picture does not change. Later copies of the object carry it.
void SetObjectIdentity(int index, const CObjectIdentity& identity);
/// Makes the object visible and appends a copy to the last frame (frame 0 itself when the
/// step has no overlay).
void ShowObject(int index);
/// Hides the object and erases it in a new overlay.
void HideObject(int index);
void RepaintObject(int index);
void SetObjectText(int index, const CString& text, BOOL newFrame);
/// Returns the colour the object had.
COLORREF SetObjectColour(int index, COLORREF colour);
/// Erases the object where it stands and shows it at the new place (a bitmap records the
/// place in its path instead of moving).
void MoveObject(int index, const CPlacement& to, BOOL newFrame);
/// Re-places both ends of a line object.
void MoveLine(int index, const CPlacement& from, const CPlacement& to);

/// Moves to the next step, which starts with one frame: clones of the previous step's
/// frame 0 (no frame when that step has none). The step must exist.
void NextStep();
/// Moves to the next step, which starts without frames.
void SkipStep();
/// Appends a frame of clones of frame 0.
void DuplicateFirstFrame();
/// Lays out the rest of the recording on a grid of `units` (CellSize); placements made
/// before keep their coordinates.
void SetCellSize(int units);
/// Replaces the case background; its colour becomes the canvas background colour.
void SetBackground(const CPlacement& at, UINT bitmapId, COLORREF colour, DWORD rasterOp);

/// Appends to the builder list; returns the handle -(new length) - 1.
int PushPlacement(const CPlacement& p);
/// -1: pop the last pushed placement (the default placement when none is left);
/// -2, -3, ...: stored placement 0, 1, ... (kept); an object index: that object's side
/// facing the hint, with mode 1 and side 2.
CPlacement ResolvePlacement(int handle, const CPlacement& hint);
CPlacement ObjectTopLeft(int index);
/// Where the object is drawn in frame 0; empty for an index frame 0 does not hold.
RECT ObjectRect(int index);
CPlacement ObjectCentre(int index);
CPlacement ObjectSideFacing(int index, const CPlacement& towards);
/// The end point of a line object, mode 0, side 2.
CPlacement LineEnd(int index);

/// A dotted trail from one position to another, one dot per frame, trail + 1 dots visible.
/// Between two equal positions only the final dot and the cleanup frame are made. The dots
/// stand for the value `label` on its way (none where it is empty); the storyboard's text
/// is the same either way.
void AnimateTravel(const CPlacement& from, const CPlacement& to, int trail,
                   const CString& label = CString());

/// Shows in the last frame that an object (of frame 0) left its place: a line is painted
/// again in black or in the background colour, anything else is covered by an eraser; what
/// the clearing wipes out is repainted first.
void AppendErasure(const CDrawObject& object);
/// Appends to the last frame a copy of every object of frame 0 whose rectangle meets the
/// object's, and of every visible line.
void RepaintOverlaps(const CDrawObject& object);
/// True when frame 0 holds more than one visible line with the line's rectangle.
bool HasVisibleTwin(const CDrawObject& line);
