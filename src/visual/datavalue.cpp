/*
 * Defines the shared end-of-line sentinel the header declares extern.
 */
#include "visual/datavalue.h"

const CDataValue<CString> g_endl("\n");
