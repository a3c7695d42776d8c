#ifndef STRATOFIRE_FRONTEND_HIGH_SCORE_SCREENS_H
#define STRATOFIRE_FRONTEND_HIGH_SCORE_SCREENS_H

// The high-score screen: the table from "scores.dat", a button that resets it (after a
// confirmation) and one that leaves. A reset is written to the file when the screen is
// left. Returns with the palette faded out.
void Display_High_Scores();

// After a finished game: if the plane's score reaches the table, asks for a name, stores
// the entry in "scores.dat", keeps the game's replay as the entry's and shows the
// high-score screen (with a line under the table when that replay could not be kept).
// Otherwise returns at once with the screen cleared.
void Get_High_Score();


#endif
