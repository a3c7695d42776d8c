#ifndef STRATOFIRE_TOOLS_CONTENT_PICTURES_UI_KIT_H
#define STRATOFIRE_TOOLS_CONTENT_PICTURES_UI_KIT_H

#include <cstdint>
#include <string>

#include "tools/content/drawing/canvas.h"
#include "tools/content/drawing/font.h"

namespace content {

// The front end's look: dark navy panels with a steel bevel, and buttons that light up in
// ice blue with gold markers when the pointer is over them. Nothing here uses colour 0, so a
// panel laid over an older one replaces it completely.

// Night-sky panel: dark gradient, a few faint stars, bevelled steel frame.
void Draw_Panel(Canvas& canvas, int x, int y, int w, int h, uint64_t star_seed);
// A recessed area inside a panel (behind a column of buttons).
void Draw_Inset(Canvas& canvas, int x, int y, int w, int h);
void Draw_Button(Canvas& canvas, int x, int y, int w, int h, const std::string& label, bool highlighted);
// A heading with a rule under it that fades out over `w` pixels; returns the y below the rule.
int Draw_Heading(Canvas& canvas, int x, int y, int w, const std::string& text);
// A key's name in gold inside a small frame, its text's top-left corner at (x, y), the frame
// reaching 4 pixels left of it; returns the frame's width, as Key_Cap_Width does.
int Draw_Key_Cap(Canvas& canvas, int x, int y, const std::string& key);
int Key_Cap_Width(const std::string& key);

Text_Style Logo_Style();               // large fire-and-gold lettering
Text_Style Heading_Style();            // section headings, ice blue
Text_Style Caption_Style(uint8_t colour);  // plain 7x11 text, for captions and the cards
Text_Style Small_Style(uint8_t colour);    // plain 5x7 text, for figures beside pictures

}

#endif
