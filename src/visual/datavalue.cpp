#include "visual/datavalue.h"

CDataValue<CString> g_endl("\n");
