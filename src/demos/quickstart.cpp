#include "demos/quickstart.h"

#include "demos/vocabulary.h"
#include "platform/colours.h"
#include "scene/scenebuilder.h"

#include <iterator>
#include <string>

namespace {

constexpr UINT kBackdropBitmap = 144;
constexpr COLORREF kBackdropGreen = kGreen;

constexpr int kPageGrid = 8;
constexpr int kCaseGrid = 24;

constexpr COLORREF kLiveText = kBlue;
constexpr COLORREF kLiveFill = kWhite;
constexpr COLORREF kReadOutline = 0x00646464;
constexpr COLORREF kReadFill = 0x00E6E6E6;

constexpr BOOL kFramed = 1;
constexpr BOOL kCanvasFont = 1;
constexpr int kPageMargin = 10;
constexpr int kPageHeightCells = 36;

std::string Repeat(char ch, int count) {
    return std::string(std::size_t(count), ch);
}

/// The empty lines of each text leave room for the page's picture over its lower part.
CString PageText(int page) {
    switch (page) {
    case 0:
        return "Each topic of this tutorial contains a series of demonstrations, displayed in "
               "this window." +
               Repeat('\n', 2) +
               "You can single-click anywhere in the demo window to navigate forward to the next "
               "screen:" +
               Repeat('\n', 9) + Repeat(' ', 45) + "Next...";
    case 1:
        return "\nYou can also right-click to take a step back to the previous screen:" +
               Repeat('\n', 13) + Repeat(' ', 45) + "Next...";
    case 2:
        return "All steps are listed at the bottom of the screen. The current step is "
               "highlighted." +
               Repeat('\n', 2) +
               "You can jump directly to any particular step by clicking on the corresponding "
               "item:" +
               Repeat('\n', 11) + Repeat(' ', 60) + "Next...";
    case 3:
        return "Use arrow keys to move up and down the list;" + Repeat('\n', 2) +
               "PageUp/PageDown - to navigate the pages;" + Repeat('\n', 2) +
               "Home/End - to quickly get to the top, or to the bottom of the list." +
               Repeat('\n', 10) + Repeat(' ', 64) + "Next...";
    default:
        return "Thank you for using Korvel software!\n"
               "\n"
               "Please visit our web site for news and updates:\n"
               "http://www.korvel.example\n"
               "\n"
               "Our mailing address:" +
               Repeat('\n', 8) +
               "     Korvel Software\n"
               "     17 Harbour Lane, Suite 4\n"
               "     Port Wexley, WX 40210" +
               Repeat('\n', 2);
    }
}

struct CPage {
    const char* cell;
    int widthCells;
    UINT bitmap;
    const char* bitmapCell;
};

// Each page lies one cell (of 8) right of and below the one before.
constexpr CPage kPages[] = {
    {"ba6", 33, 145, "bd25"},  // the mouse, left button
    {"bb7", 33, 148, "be26"},  // the mouse, right button
    {"bc8", 39, 149, "bf22"},  // the application window with the code list
    {"bd9", 42, 150, "bg24"},  // the arrow keys
    {"be10", 42, 176, "bh25"}, // the maker's logo
};

CPlacement PagePlacement(int page) {
    CPlacement at = CellPlacement(kPages[page].cell);
    at.m_widthCells = kPages[page].widthCells;
    at.m_heightCells = kPageHeightCells;
    return at;
}

void AddReadCard(int page) {
    CPlacement at = PagePlacement(page);
    at.m_text = CString();
    at.m_textColour = kReadOutline;
    at.m_fillColour = kReadFill;
    AddText(at, kFramed, kCanvasFont, kPageMargin);
}

void AddLivePage(int page) {
    CPlacement at = PagePlacement(page);
    at.m_text = PageText(page);
    at.m_textColour = kLiveText;
    at.m_fillColour = kLiveFill;
    AddText(at, kFramed, kCanvasFont, kPageMargin);
    // ANDed on, so the picture's white parts leave the page white.
    AddBitmap(CellPlacement(kPages[page].bitmapCell), kPages[page].bitmap, SRCAND);
}

/// The pages' finer grid, for the length of the pages.
class CPageGrid {
public:
    CPageGrid() { SetCellSize(kPageGrid); }
    ~CPageGrid() { SetCellSize(kCaseGrid); }
    CPageGrid(const CPageGrid&) = delete;
    CPageGrid& operator=(const CPageGrid&) = delete;
};

} // namespace

void BuildQuickStart(CRecording&) {
    // Placed while the grid is still 24; the green becomes the canvas background.
    SetBackground(CellPlacement("b2"), kBackdropBitmap, kBackdropGreen, SRCCOPY);

    CPageGrid grid;
    constexpr int pageCount = int(std::size(kPages));
    for (int page = 0; page < pageCount; ++page) {
        // Each step is started empty and holds only what it draws, so the pages already
        // read are laid again as grey cards.
        if (page > 0)
            SkipStep();
        for (int read = 0; read < page; ++read)
            AddReadCard(read);
        AddLivePage(page);
    }
}
