#ifndef STRATOFIRE_FRONTEND_PRACTICE_LINE_H
#define STRATOFIRE_FRONTEND_PRACTICE_LINE_H

#include <allegro.h>

// The menu's way into a practice game: a line of its own under the four items,
// "<  PRACTICE FROM LEVEL 3  >", in the free space of the menu picture below Quit. The
// items and their hot rectangles stay as they are, so Play still starts a game for the
// high scores at once. The pointer lights the line; a click on its words starts the game,
// on an arrow steps the level. The keys and the pad reach it as one more stop after Quit,
// where Left and Right step the level and choosing starts the game.
class PracticeLineTYPE
{
public:
    enum PartEnum { NOWHERE, BACK_ARROW, WORDS, ON_ARROW };

    // Shown while a level beyond the first has been reached and no game waits to be resumed.
    static bool Open();
    // The part of the line at (x, y), bounds included.
    static PartEnum Part_At(int x, int y);

    // The level a practice game would start at: the highest reached until stepped.
    int Level() const;
    // One level down (-1) or up (1), staying within the levels reached.
    void Step(int step);

    // What it shows differs from what it last drew into the surface.
    bool Needs_Drawing(bool lit) const;
    // Draws the line, lit or not, over the menu picture.
    void Draw(BITMAP* surface, bool lit);
    // The surface was drawn over (the menu picture again): the next Draw starts afresh.
    void Forget() { myDrawn = false; }
    // The surface may still show the line: it was drawn, and not erased since.
    bool Shown() const { return myShown; }
    // Once the line is no longer open: whatever of it the surface may still show is covered
    // with the menu picture's colour under it.
    void Erase(BITMAP* surface);

private:
    int myLevel = 0;  // 0: the highest reached
    bool myShown = false;  // drawn since last erased: the surface may still show it
    bool myDrawn = false;
    bool myDrawnLit = false;
    int myDrawnLevel = 0;
    int myBackground = 0;  // the menu picture's colour under the line
};

#endif
