#pragma once

#include "content/usecase.h"
#include "scene/model/placement.h"

// The operations through which every picture of a storyboard is made. They work on the
// current step of the case under construction: adds go to frame 0 (the step's complete
// picture) and overlays are appended to show the change. An object index is a position in
// frame 0 of the current step; indices are trusted, not checked.

/// Named arguments for the BOOL parameters, for call sites that read well.
constexpr BOOL kNewFrame = 1;
constexpr BOOL kSameFrame = 0;

int AddCircle(const CPlacement& at, int widthCells, const CString& label, COLORREF labelColour);
int AddRectangle(const CPlacement& at, int widthCells, const CString& label,
                 COLORREF labelColour);
int AddText(const CPlacement& at, BOOL framed, BOOL canvasFont, int margin);
int AddLine(const CPlacement& from, const CPlacement& to, const CString& label, COLORREF colour);
int AddBitmap(const CPlacement& at, UINT bitmapId, DWORD rasterOp);

void ShowObject(int index);
void HideObject(int index);
void RepaintObject(int index);
void SetObjectText(int index, const CString& text, BOOL newFrame);
/// Returns the colour the object had.
COLORREF SetObjectColour(int index, COLORREF colour);
void MoveObject(int index, const CPlacement& to, BOOL newFrame);
void MoveLine(int index, const CPlacement& from, const CPlacement& to);

void NextStep();
void SkipStep();
void DuplicateFirstFrame();
void SetBackground(const CPlacement& at, UINT bitmapId, COLORREF colour, DWORD rasterOp);

/// Appends to the builder list; returns the handle -(new length) - 1.
int PushPlacement(const CPlacement& p);
/// -1: pop the last pushed placement (the default placement when none is left);
/// -2, -3, ...: stored placement 0, 1, ... (kept); an object index: that object's side
/// facing the hint, with mode 1 and side 2.
CPlacement ResolvePlacement(int handle, CPlacement hint);
CPlacement ObjectTopLeft(int index);
CPlacement ObjectCentre(int index);
CPlacement ObjectSideFacing(int index, const CPlacement& towards);
/// The end placement of a line object.
CPlacement LineEnd(int index);

/// A dotted trail from one position to another, one dot per frame, trail + 1 dots visible.
void AnimateTravel(CPlacement from, CPlacement to, int trail);
