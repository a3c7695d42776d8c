#include "frontend/prompts.h"

#include "core/constants.h"
#include "frontend/key_repeat.h"
#include "frontend/menu_steps.h"
#include "frontend/pass_polls.h"
#include "frontend/press_gate.h"
#include "frontend/text_entry.h"
#include "gameplay/input_actions.h"
#include "frontend/fresh_presses.h"
#include "platform/input/input_seam.h"
#include "platform/input/pad_state.h"
#include "platform/process/close_button.h"
#include "platform/process/clock.h"
#include "platform/screen/display.h"

namespace {

constexpr int BOX_WIDTH = 200;
constexpr int BOX_HEIGHT = 100;
constexpr int TITLE_Y = 20;
constexpr int LINE_Y = 70;
constexpr int LABEL_X = 8;
constexpr int YES_X = 50;
constexpr int NO_X = 135;
constexpr int OK_X = 92;
constexpr int TEXT_COLOUR = 15;

// The yes and no areas cover the words as drawn: "Yes" 24 pixels, "No" 16, one line of 8.
constexpr int YES_RIGHT = 74;
constexpr int NO_RIGHT = 151;
constexpr int LINE_BOTTOM = 78;
// The answer the keys or the pad would give is framed, clear of the words' own cells.
constexpr int FRAME_MARGIN = 3;

void Draw_Box(BITMAP* draw_buffer, const char* title, int xcoord, int ycoord)
{
    rectfill(draw_buffer, xcoord, ycoord, xcoord + BOX_WIDTH, ycoord + BOX_HEIGHT, 0);
    rect(draw_buffer, xcoord, ycoord, xcoord + BOX_WIDTH, ycoord + BOX_HEIGHT, TEXT_COLOUR);
    // Titles and typed text are drawn as plain text, never as a format.
    textout_centre_ex(draw_buffer, font, title, xcoord + BOX_WIDTH / 2, ycoord + TITLE_Y, TEXT_COLOUR, 0);
}

// The box is drawn again at every pass; only what changed on it goes to the screen.
void Show_Buffer(BITMAP* draw_buffer)
{
    Show_Picture_And_Pointer(draw_buffer);
}

// Takes the box out of the buffer.
void Erase_Box(BITMAP* draw_buffer, int xcoord, int ycoord)
{
    rectfill(draw_buffer, xcoord, ycoord, xcoord + BOX_WIDTH, ycoord + BOX_HEIGHT, 0);
}

void Frame_Word(BITMAP* draw_buffer, int left, int right, int top, int bottom)
{
    rect(draw_buffer, left - FRAME_MARGIN, top - FRAME_MARGIN, right + FRAME_MARGIN, bottom + FRAME_MARGIN, TEXT_COLOUR);
}

// The pad's letter at the cursor, the one its button would save, from the cell at (x, y):
// the font's glyph at twice its size, centred on the line, in a frame of its own, so that it
// reads plainly at every scale (dark on a light cell of the small font, 8 passed for B and 7
// for d).
constexpr int PAD_LETTER_SCALE = 2;
constexpr int PAD_LETTER_MARGIN = 2;  // the frame's line, then a pixel clear of the letter

void Draw_Pad_Letter(BITMAP* draw_buffer, char letter, int x, int y)
{
    const char text[2] = {letter, '\0'};
    const int width = text_length(font, text), height = text_height(font);
    BITMAP* glyph = create_bitmap(width, height);
    if (!glyph) return;
    textout_ex(glyph, font, text, 0, 0, TEXT_COLOUR, 0);
    const int big_width = width * PAD_LETTER_SCALE, big_height = height * PAD_LETTER_SCALE;
    const int left = x + PAD_LETTER_MARGIN, top = y + height / 2 - big_height / 2;
    stretch_blit(glyph, draw_buffer, 0, 0, width, height, left, top, big_width, big_height);
    destroy_bitmap(glyph);
    rect(draw_buffer, x, top - PAD_LETTER_MARGIN, left + big_width + PAD_LETTER_MARGIN - 1,
         top + big_height + PAD_LETTER_MARGIN - 1, TEXT_COLOUR);
}

// Pushes of the stick or the direction pad (what the pad has for a direction), one each
// however long it is held; one still held when the prompt opens (steering in play) is no push.
class StickPushesTYPE
{
public:
    // `direction`: left, right, up or down.
    bool Pushed(ActionEnum direction)
    {
        bool& was_held = myHeld[static_cast<int>(direction) - static_cast<int>(ActionEnum::left)];
        const bool held = Input_Action_Pad_Held(direction);
        const bool pushed = held && !was_held;
        was_held = held;
        return pushed;
    }

private:
    bool myHeld[4] = {true, true, true, true};
};

bool Accepted_Character(int ch)
{
    return (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9');
}

bool Left_Click_In(int left, int top, int right, int bottom)
{
    return (mouse_b & 1) && mouse_x >= left && mouse_x <= right && mouse_y >= top && mouse_y <= bottom;
}

} // namespace

apstring GetText(BITMAP* draw_buffer, const char* msg, const char* query, int xcoord, int ycoord, int length,
                 bool pad_letters)
{
    TextEntryTYPE entry(length, pad_letters && Pads_In_Use());
    PressGateTYPE gate;
    KeyRepeatTYPE backspace;
    StickPushesTYPE stick;
    const int text_x = xcoord + LABEL_X + text_length(font, query);

    // Nothing typed before the prompt opened, or held since, reaches it.
    Input_Clear_Keybuf();
    FreshPressesTYPE presses;
    for (;;) {
        Poll_Pointer();
        Draw_Box(draw_buffer, msg, xcoord, ycoord);
        textout_ex(draw_buffer, font, query, xcoord + LABEL_X, ycoord + LINE_Y, TEXT_COLOUR, 0);
        textout_ex(draw_buffer, font, entry.Typed().c_str(), text_x, ycoord + LINE_Y, TEXT_COLOUR, 0);
        if (entry.Pad_Letter())
            Draw_Pad_Letter(draw_buffer, entry.Pad_Letter(), text_x + text_length(font, entry.Typed().c_str()),
                            ycoord + LINE_Y);
        Show_Buffer(draw_buffer);

        Poll_Keys();
        // Enter takes what was typed; the pad's choose button all that is shown, its letter
        // at the cursor too. The close button ends an entry it may not cut off (see
        // Get_High_Score) with what is shown.
        const bool ready = gate.Ready();
        if ((ready && Input_Key(KEY_ENTER)) || Close_Requested()) {
            Erase_Box(draw_buffer, xcoord, ycoord);
            return Close_Requested() ? entry.Shown() : entry.Typed();
        }
        if (ready && Input_Action_Pad_Held(ActionEnum::choose)) {
            Erase_Box(draw_buffer, xcoord, ycoord);
            return entry.Shown();
        }
        // One character per press of Backspace, then the keyboard's repeat while it stays down.
        const bool backspace_held = Input_Key(KEY_BACKSPACE);
        const bool backspace_acts = backspace.Acts(backspace_held, Clock_Ms());
        if (backspace_held) {
            if (backspace_acts) entry.Erase();
        } else if (const int key = presses.Next_Key()) {
            if (Accepted_Character(key & 0xff)) entry.Type(static_cast<char>(key & 0xff));
        }
        if (pad_letters) {
            if (stick.Pushed(ActionEnum::up)) entry.Step(1);
            if (stick.Pushed(ActionEnum::down)) entry.Step(-1);
            if (stick.Pushed(ActionEnum::right)) entry.Next();
            if (stick.Pushed(ActionEnum::left)) entry.Back();
        }
        Input_Clear_Keybuf();
        Yield_Pass();
    }
}

int pow10(int num)
{
    int result = 1;
    for (int i = 0; i < num; ++i) result *= 10;
    return result;
}

int GetNum(BITMAP* draw_buffer, const char* msg, const char* query, int xcoord, int ycoord, int length)
{
    for (;;) {
        apstring answer = GetText(draw_buffer, msg, query, xcoord, ycoord, length);
        int result = 0;
        bool digits_only = true;
        const int size = answer.length();
        for (int i = 0; i < size && digits_only; ++i) {
            char ch = answer[i];
            if (ch >= '0' && ch <= '9') result += (ch - '0') * pow10(size - 1 - i);
            else digits_only = false;
        }
        if (digits_only) return result;
    }
}

bool Confirm(BITMAP* draw_buffer, const char* query, int xcoord, int ycoord)
{
    PressGateTYPE gate;
    MenuStepsTYPE steps;
    bool yes_lit = true;  // choose at once says yes, as Enter always has
    for (;;) {
        Poll_Pointer();
        Poll_Keys();
        // Back (Left, Up) lights Yes, on (Right, Down, Tab) No: each key goes one way.
        if (const int step = steps.Step()) yes_lit = step < 0;
        Draw_Box(draw_buffer, query, xcoord, ycoord);
        textout_ex(draw_buffer, font, "Yes", xcoord + YES_X, ycoord + LINE_Y, TEXT_COLOUR, 0);
        textout_ex(draw_buffer, font, "No", xcoord + NO_X, ycoord + LINE_Y, TEXT_COLOUR, 0);
        if (yes_lit) Frame_Word(draw_buffer, xcoord + YES_X, xcoord + YES_RIGHT, ycoord + LINE_Y, ycoord + LINE_BOTTOM);
        else Frame_Word(draw_buffer, xcoord + NO_X, xcoord + NO_RIGHT, ycoord + LINE_Y, ycoord + LINE_BOTTOM);
        Show_Buffer(draw_buffer);

        if (gate.Ready()) {
            const bool choose = Input_Action_Held(ActionEnum::choose);
            if (choose || Input_Action_Held(ActionEnum::back)) {
                const bool answer = choose && yes_lit;
                Erase_Box(draw_buffer, xcoord, ycoord);
                Input_Clear_Keybuf();
                return answer;
            }
            if (Left_Click_In(xcoord + YES_X, ycoord + LINE_Y, xcoord + YES_RIGHT, ycoord + LINE_BOTTOM)) {
                Erase_Box(draw_buffer, xcoord, ycoord);
                return true;
            }
            if (Left_Click_In(xcoord + NO_X, ycoord + LINE_Y, xcoord + NO_RIGHT, ycoord + LINE_BOTTOM)) {
                Erase_Box(draw_buffer, xcoord, ycoord);
                return false;
            }
        }
        Yield_Pass();
    }
}

void Notice(BITMAP* draw_buffer, const char* msg, int xcoord, int ycoord)
{
    PressGateTYPE gate;
    for (;;) {
        Poll_Pointer();
        Poll_Keys();
        Draw_Box(draw_buffer, msg, xcoord, ycoord);
        textout_ex(draw_buffer, font, "OK", xcoord + OK_X, ycoord + LINE_Y, TEXT_COLOUR, 0);
        Show_Buffer(draw_buffer);

        if (gate.Ready() && (Input_Key(KEY_ENTER) || Input_Key(KEY_ESC) || Input_Action_Held(ActionEnum::choose) ||
                             Input_Action_Held(ActionEnum::back) || (mouse_b & 1))) {
            Erase_Box(draw_buffer, xcoord, ycoord);
            Input_Clear_Keybuf();
            return;
        }
        Yield_Pass();
    }
}
