#pragma once

#include "model/placement.h"
#include "platform/colours.h"
#include "platform/cstring.h"
#include "scene/scenebuilder.h"

#include <initializer_list>
#include <span>

// The words every demonstration draws with: where a vector picture goes, the label boxes
// that iterator arrows point at, named values, book quotations, showing and hiding several
// objects at once, repainting arrows, and the colours of names and labels.

/// The colour of the names of vectors and values.
constexpr COLORREF kNameColour = kBlue;
/// The colour of the labels of label boxes.
constexpr COLORREF kLabelColour = kBlack;

/// The cell's placement in the style of every demonstration placement: mode 0, side 2, and
/// the cell size in force now.
CPlacement CellPlacement(const char* cell);
/// Pushes the placement the next CDataVector takes: its header at `cell`, the column
/// `widthCells` wide, the name in kNameColour; new elements fly in from object `origin`
/// (-1: they appear in place). Returns the handle PushPlacement gives.
int PushVectorPlacement(const char* cell, int widthCells, const CString& name, int origin = -1);
/// The placement of a named value: its circle `widthCells` wide at `cell`, reading
/// "name == value" in kNameColour.
CPlacement NamedValuePlacement(const char* cell, int widthCells, const CString& name);
/// A rectangle `widthCells` wide at `cell` with a label in kLabelColour, in a new overlay:
/// the label point of iterator arrows, whose label key is the returned index.
int AddLabelBox(const char* cell, int widthCells, const CString& label);
/// Black, unframed text in the book font on the background colour, `widthCells` by
/// `heightCells` at `cell`. Returns the box's index, for changing or hiding it later.
int AddQuotation(const char* cell, int widthCells, int heightCells, const CString& text);

/// Hides the objects in the order given, each erased in an overlay of its own.
void HideObjects(std::span<const int> indices);
void HideObjects(std::initializer_list<int> indices);
/// Shows the objects in the order given, in the step's last frame.
void ShowObjects(std::span<const int> indices);
void ShowObjects(std::initializer_list<int> indices);

/// Paints the iterators' arrows again, in the order given, on top of what was drawn since
/// (or of the erasure that took their pixels).
template <class... Iterators> void RepaintArrows(const Iterators&... iterators) {
    (RepaintObject(iterators.m_arrow), ...);
}

/// What a listing uses that C++17 removed from the library.
enum class ERemovedInCpp17 { UnaryFunction, Bind2nd, RandomShuffle };
/// Tells, in one sentence of the step being built, what replaces it today.
void NarrateTodaysReplacement(ERemovedInCpp17 removed);
