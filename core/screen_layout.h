#ifndef STRATOFIRE_CORE_SCREEN_LAYOUT_H
#define STRATOFIRE_CORE_SCREEN_LAYOUT_H

// Where the front end's buttons are and where its pictures go, in picture pixels. The
// front end's hit tests and the content generator's pictures both read these tables, so a
// button is drawn exactly where it is clicked.
#include <cstddef>

#include "core/constants.h"

// A button's hot rectangle, bounds included.
struct ButtonAreaTYPE
{
    int left, top, right, bottom;
};

// In the order of the screen's buttons, top to bottom: play, options, high scores, quit.
inline constexpr ButtonAreaTYPE MENU_BUTTON_AREAS[] = {
    {BUTTON_LEFT, BUTTON_1_TOP, BUTTON_RIGHT, BUTTON_1_BOTTOM},
    {BUTTON_LEFT, BUTTON_2_TOP, BUTTON_RIGHT, BUTTON_2_BOTTOM},
    {BUTTON_LEFT, BUTTON_3_TOP, BUTTON_RIGHT, BUTTON_3_BOTTOM},
    {BUTTON_LEFT, BUTTON_4_TOP, BUTTON_RIGHT, BUTTON_4_BOTTOM},
};
// Effects volume, music volume, defaults, back.
inline constexpr ButtonAreaTYPE OPTIONS_BUTTON_AREAS[] = {
    {O_BUTTON_LEFT, O_BUTTON_1_TOP, O_BUTTON_RIGHT, O_BUTTON_1_BOTTOM},
    {O_BUTTON_LEFT, O_BUTTON_2_TOP, O_BUTTON_RIGHT, O_BUTTON_2_BOTTOM},
    {O_BUTTON_LEFT, O_BUTTON_3_TOP, O_BUTTON_RIGHT, O_BUTTON_3_BOTTOM},
    {O_BUTTON_LEFT, O_BUTTON_4_TOP, O_BUTTON_RIGHT, O_BUTTON_4_BOTTOM},
};
// Reset scores, back.
inline constexpr ButtonAreaTYPE HIGH_SCORE_BUTTON_AREAS[] = {
    {HS_BUTTON_LEFT, HS_BUTTON_1_TOP, HS_BUTTON_RIGHT, HS_BUTTON_1_BOTTOM},
    {HS_BUTTON_LEFT, HS_BUTTON_2_TOP, HS_BUTTON_RIGHT, HS_BUTTON_2_BOTTOM},
};

// The number, counted from 1, of the area holding (x, y), or 0 when none does; the areas
// of a screen do not overlap.
template <std::size_t N>
constexpr int Button_At(const ButtonAreaTYPE (&areas)[N], int x, int y)
{
    for (std::size_t i = 0; i < N; ++i)
        if (x >= areas[i].left && x <= areas[i].right && y >= areas[i].top && y <= areas[i].bottom)
            return static_cast<int>(i) + 1;
    return 0;
}

// Where each picture's top-left corner goes.
struct PicturePlaceTYPE
{
    int x, y;
};
inline constexpr PicturePlaceTYPE MENU_PICTURE_PLACE = {70, 0};      // the menu, and each item lit
inline constexpr PicturePlaceTYPE CONTROLS_CARD_PLACE = {325, 335};  // drawn once, under the menu
inline constexpr PicturePlaceTYPE BRIEFING_PLACE = {0, 0};  // drawn once, left of the menu and of the card
inline constexpr PicturePlaceTYPE BUTTON_COLUMN_PLACE = {36, 230};   // options and high scores
inline constexpr PicturePlaceTYPE SCREEN_PICTURE_PLACE = {22, 100};  // their title picture

#endif
