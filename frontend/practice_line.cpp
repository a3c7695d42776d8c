#include "frontend/practice_line.h"

#include <algorithm>
#include <string>

#include "core/constants.h"
#include "gameplay/game_start.h"
#include "gameplay/globals.h"
#include "gameplay/levels_reached.h"

namespace {

// Under Quit's words and above the foot of the menu's button column, as wide as the items.
constexpr int LINE_LEFT = BUTTON_LEFT, LINE_RIGHT = BUTTON_RIGHT;
constexpr int LINE_TOP = 301, LINE_BOTTOM = 316;
constexpr int TEXT_Y = LINE_TOP + 4;
constexpr int ARROW_WIDTH = 32;  // each arrow's part of the line, from its end
constexpr int BACK_ARROW_X = LINE_LEFT + 8, ON_ARROW_X = LINE_RIGHT - 15;

// The menu picture's own gold for what is lit and its steel for what is not, found in its
// palette by colour.
int Lit_Colour()
{
    return bestfit_color(MenuPal, 63, 48, 12);
}

int Unlit_Colour()
{
    return bestfit_color(MenuPal, 36, 42, 50);
}

} // namespace

bool PracticeLineTYPE::Open()
{
    return !GAME_STARTED && Highest_Level_Reached() > 1;
}

PracticeLineTYPE::PartEnum PracticeLineTYPE::Part_At(int x, int y)
{
    if (x < LINE_LEFT || x > LINE_RIGHT || y < LINE_TOP || y > LINE_BOTTOM) return NOWHERE;
    if (x < LINE_LEFT + ARROW_WIDTH) return BACK_ARROW;
    if (x > LINE_RIGHT - ARROW_WIDTH) return ON_ARROW;
    return WORDS;
}

int PracticeLineTYPE::Level() const
{
    const int highest = Highest_Level_Reached();
    return myLevel == 0 ? highest : std::min(myLevel, highest);
}

void PracticeLineTYPE::Step(int step)
{
    myLevel = std::clamp(Level() + step, 1, Highest_Level_Reached());
}

bool PracticeLineTYPE::Needs_Drawing(bool lit) const
{
    return !myDrawn || lit != myDrawnLit || Level() != myDrawnLevel;
}

void PracticeLineTYPE::Draw(BITMAP* surface, bool lit)
{
    if (!myDrawn) myBackground = getpixel(surface, LINE_LEFT, LINE_TOP);
    const int colour = lit ? Lit_Colour() : Unlit_Colour();
    rectfill(surface, LINE_LEFT, LINE_TOP, LINE_RIGHT, LINE_BOTTOM, myBackground);
    if (lit) rect(surface, LINE_LEFT, LINE_TOP, LINE_RIGHT, LINE_BOTTOM, colour);
    const int level = Level();
    const std::string words = Practice_Words(level);
    textout_centre_ex(surface, font, words.c_str(), (LINE_LEFT + LINE_RIGHT + 1) / 2, TEXT_Y, colour, -1);
    // An arrow only where there is a level to step to.
    if (level > 1) textout_ex(surface, font, "<", BACK_ARROW_X, TEXT_Y, colour, -1);
    if (level < Highest_Level_Reached()) textout_ex(surface, font, ">", ON_ARROW_X, TEXT_Y, colour, -1);
    myShown = myDrawn = true;
    myDrawnLit = lit;
    myDrawnLevel = level;
}

void PracticeLineTYPE::Erase(BITMAP* surface)
{
    rectfill(surface, LINE_LEFT, LINE_TOP, LINE_RIGHT, LINE_BOTTOM, myBackground);
    myShown = myDrawn = false;
}
