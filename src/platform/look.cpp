/*
 * Maps storyboard colours onto each look through a fixed table matched by the exact Classic
 * colour, computes the WCAG contrast ratio from sRGB relative luminance, and converts looks to and
 * from their names. LookFromName compares against LookName's output, so the two stay in step.
 */
#include "platform/look.h"

#include "platform/colours.h"

#include <algorithm>
#include <cmath>

namespace {

// One table row: the colour a storyboard names, and what Modern and Dark paint instead.
struct CLookColours {
    COLORREF classic;
    COLORREF modern;
    COLORREF dark;
};

// Every colour the storyboards paint with, by what it stands for there.
constexpr CLookColours kPalette[] = {
    {kGreen, RGB(227, 239, 230), RGB(27, 31, 36)},               // the canvas's field
    {kWhite, RGB(255, 255, 255), RGB(43, 49, 57)},               // boxes, labels' ground
    {kBlack, RGB(31, 41, 51), RGB(230, 237, 243)},               // text and outlines
    {kBlue, RGB(29, 78, 216), RGB(122, 183, 255)},               // names, the output box
    {kRed, RGB(180, 35, 24), RGB(255, 138, 128)},                // end( ), results
    {RGB(100, 100, 100), RGB(62, 76, 89), RGB(192, 202, 211)},   // quotations' text
    {RGB(200, 200, 200), RGB(95, 107, 122), RGB(154, 165, 177)}, // values not yet set
    {RGB(230, 230, 230), RGB(238, 241, 244), RGB(53, 60, 69)},   // quotations' ground
};

double Linear(int channel) {
    const double c = channel / 255.0;
    // Undoes the sRGB transfer curve: channel 0 gives 0, 255 gives 1, and small values are scaled
    // linearly.
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminance(COLORREF colour) {
    return 0.2126 * Linear(GetRValue(colour)) + 0.7152 * Linear(GetGValue(colour)) +
           0.0722 * Linear(GetBValue(colour));
}

} // namespace

COLORREF LookColour(ELook look, COLORREF colour) {
    if (look == ELook::Classic)
        return colour;
    // The first row whose Classic colour matches exactly wins; a colour absent from the table
    // comes back unchanged.
    for (const CLookColours& entry : kPalette)
        if (entry.classic == colour)
            return look == ELook::Modern ? entry.modern : entry.dark;
    return colour;
}

double ContrastRatio(COLORREF a, COLORREF b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    // The added 0.05 keeps black from dividing by zero: white against black gives 1.05 / 0.05 =
    // 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

const char* LookName(ELook look) {
    switch (look) {
    case ELook::Classic:
        return "classic";
    case ELook::Modern:
        return "modern";
    case ELook::Dark:
        return "dark";
    }
    return "classic";
}

std::optional<ELook> LookFromName(std::string_view name) {
    for (const ELook look : {ELook::Classic, ELook::Modern, ELook::Dark})
        if (name == LookName(look))
            return look;
    return std::nullopt;
}
