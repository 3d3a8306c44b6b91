// Cell names on any text, on both grids: a position within the drawing range, or the
// invalid-argument exception; never an overflow.
#include "fuzzinput.h"
#include "model/placement.h"
#include "platform/exceptions.h"

#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const CString name(std::string_view(reinterpret_cast<const char*>(data), size));
    for (const int cell : {24, 8}) {
        try {
            const POINT p = CellPosition(name, cell);
            Require(p.x >= 0 && p.x <= 675 * cell, "the column is within two letters");
            Require(p.y >= -32767 && p.y <= 32767, "the row is within the drawing range");
            Require(p.x % cell == 0 && p.y % cell == 0, "a position is on the grid");
        } catch (const CInvalidArgException&) {
        }
    }
    return 0;
}
