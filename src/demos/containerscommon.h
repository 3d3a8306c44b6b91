#pragma once

#include "platform/cstring.h"
#include "platform/windef.h"
#include "scene/model/placement.h"

// The common elements of the container demonstrations: the book quotation box, the
// placement a container picture takes, the named value and the label box that an iterator
// arrow points at.

/// The colour of container and variable names.
constexpr COLORREF kNameBlue = 0x00FF0000;

/// Black, unframed text in the book font on the background colour, at the cell. Returns the
/// box's index, for changing or hiding it later.
int AddQuotation(const char* cell, int widthCells, int heightCells, const CString& text);
/// Pushes the placement that the next container picture takes: header cell, column width,
/// blue name.
void PushContainerPlacement(const char* cell, const CString& name, int widthCells);
/// A placement whose circle reads "name == value": three cells wide, blue.
CPlacement NamedValuePlacement(const char* cell, const CString& name);
/// A rectangle with a black label, the label point of an iterator arrow. Returns its index,
/// which serves as the label key of begin / end.
int AddLabelBox(const CPlacement& at, int widthCells, const CString& label);
