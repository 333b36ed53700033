#pragma once

#include <string>
#include <vector>

#include "window/FurtherSetCaption.h"
#include "window/WindowTexts.h"

// The extents of the buttons' captions in the window's font (DejaVu Sans Bold, 9 pixels,
// no antialiasing) as Qt measures them for the Linux window: the advance of the line and
// the font's line height, in pixels. The Windows window centres its captions by the same
// numbers, measured by GDI, so that both windows show them in the same place.
struct CaptionExtent {
    std::string caption;  // Windows-1251 bytes
    int width;
    int height;
};

// The six captions at start, then those the further-set button shows for sets 4 to 10.
inline std::vector<CaptionExtent> CaptionExtents() {
    return {
        {std::string(window::kPrimaryText), 205, 10},
        {std::string(window::kSecondaryText), 244, 10},
        {std::string(window::kFurtherSetText), 231, 10},
        {std::string(window::kLessText), 8, 10},
        {std::string(window::kMoreText), 8, 10},
        {std::string(window::kQuitText), 38, 10},
        {window::FurtherSetCaption(4), 232, 10},
        {window::FurtherSetCaption(5), 231, 10},
        {window::FurtherSetCaption(6), 231, 10},
        {window::FurtherSetCaption(7), 231, 10},
        {window::FurtherSetCaption(8), 231, 10},
        {window::FurtherSetCaption(9), 231, 10},
        {window::FurtherSetCaption(10), 235, 10},
    };
}
