/*
 * Translates between key names, SDL's scancodes and the library's scancodes, all through the one
 * KEY_NAMES table. A name is matched without regard to case, either in full or without its "KEY_"
 * prefix. An SDL scancode is looked up in an array indexed by SDL's number, built from the table
 * on the first call. A scancode's name comes from a search of the table. A miss gives 0 or an
 * empty string.
 */
#include "platform/input/key_names.h"

#include <allegro.h>
#include <SDL.h>
#include <cctype>
#include <cstring>
#include <vector>

namespace {

struct KeyNameTYPE
{
    // Always starts with "KEY_", because the macro builds it that way; Scancode_Of_Key_Name relies
    // on this when it skips four characters.
    const char* name;
    int scancode;
    SDL_Scancode sdl_scancode;  // the key as SDL reports it; SDL_SCANCODE_UNKNOWN where it has none
};

// The name is stringized from the same token that builds the constant, so the two cannot differ:
// KEY_ENTRY(ESC, ESCAPE) gives {"KEY_ESC", KEY_ESC, SDL_SCANCODE_ESCAPE}.
#define KEY_ENTRY(k, sdl) {"KEY_" #k, KEY_##k, SDL_SCANCODE_##sdl}
// Every key of the library's keyboard.h, in scancode order, with SDL's key in the same place.
const KeyNameTYPE KEY_NAMES[] = {
    KEY_ENTRY(A, A), KEY_ENTRY(B, B), KEY_ENTRY(C, C), KEY_ENTRY(D, D), KEY_ENTRY(E, E), KEY_ENTRY(F, F),
    KEY_ENTRY(G, G), KEY_ENTRY(H, H), KEY_ENTRY(I, I), KEY_ENTRY(J, J), KEY_ENTRY(K, K), KEY_ENTRY(L, L),
    KEY_ENTRY(M, M), KEY_ENTRY(N, N), KEY_ENTRY(O, O), KEY_ENTRY(P, P), KEY_ENTRY(Q, Q), KEY_ENTRY(R, R),
    KEY_ENTRY(S, S), KEY_ENTRY(T, T), KEY_ENTRY(U, U), KEY_ENTRY(V, V), KEY_ENTRY(W, W), KEY_ENTRY(X, X),
    KEY_ENTRY(Y, Y), KEY_ENTRY(Z, Z), KEY_ENTRY(0, 0), KEY_ENTRY(1, 1), KEY_ENTRY(2, 2), KEY_ENTRY(3, 3),
    KEY_ENTRY(4, 4), KEY_ENTRY(5, 5), KEY_ENTRY(6, 6), KEY_ENTRY(7, 7), KEY_ENTRY(8, 8), KEY_ENTRY(9, 9),
    KEY_ENTRY(0_PAD, KP_0), KEY_ENTRY(1_PAD, KP_1), KEY_ENTRY(2_PAD, KP_2), KEY_ENTRY(3_PAD, KP_3),
    KEY_ENTRY(4_PAD, KP_4), KEY_ENTRY(5_PAD, KP_5), KEY_ENTRY(6_PAD, KP_6), KEY_ENTRY(7_PAD, KP_7),
    KEY_ENTRY(8_PAD, KP_8), KEY_ENTRY(9_PAD, KP_9), KEY_ENTRY(F1, F1), KEY_ENTRY(F2, F2), KEY_ENTRY(F3, F3),
    KEY_ENTRY(F4, F4), KEY_ENTRY(F5, F5), KEY_ENTRY(F6, F6), KEY_ENTRY(F7, F7), KEY_ENTRY(F8, F8),
    KEY_ENTRY(F9, F9), KEY_ENTRY(F10, F10), KEY_ENTRY(F11, F11), KEY_ENTRY(F12, F12), KEY_ENTRY(ESC, ESCAPE),
    KEY_ENTRY(TILDE, GRAVE), KEY_ENTRY(MINUS, MINUS), KEY_ENTRY(EQUALS, EQUALS), KEY_ENTRY(BACKSPACE, BACKSPACE),
    KEY_ENTRY(TAB, TAB), KEY_ENTRY(OPENBRACE, LEFTBRACKET), KEY_ENTRY(CLOSEBRACE, RIGHTBRACKET),
    KEY_ENTRY(ENTER, RETURN), KEY_ENTRY(COLON, SEMICOLON), KEY_ENTRY(QUOTE, APOSTROPHE),
    KEY_ENTRY(BACKSLASH, BACKSLASH), KEY_ENTRY(BACKSLASH2, NONUSBACKSLASH), KEY_ENTRY(COMMA, COMMA),
    KEY_ENTRY(STOP, PERIOD), KEY_ENTRY(SLASH, SLASH), KEY_ENTRY(SPACE, SPACE), KEY_ENTRY(INSERT, INSERT),
    KEY_ENTRY(DEL, DELETE), KEY_ENTRY(HOME, HOME), KEY_ENTRY(END, END), KEY_ENTRY(PGUP, PAGEUP),
    KEY_ENTRY(PGDN, PAGEDOWN), KEY_ENTRY(LEFT, LEFT), KEY_ENTRY(RIGHT, RIGHT), KEY_ENTRY(UP, UP),
    KEY_ENTRY(DOWN, DOWN), KEY_ENTRY(SLASH_PAD, KP_DIVIDE), KEY_ENTRY(ASTERISK, KP_MULTIPLY),
    KEY_ENTRY(MINUS_PAD, KP_MINUS), KEY_ENTRY(PLUS_PAD, KP_PLUS), KEY_ENTRY(DEL_PAD, KP_PERIOD),
    KEY_ENTRY(ENTER_PAD, KP_ENTER), KEY_ENTRY(PRTSCR, PRINTSCREEN), KEY_ENTRY(PAUSE, PAUSE),
    KEY_ENTRY(ABNT_C1, INTERNATIONAL1), KEY_ENTRY(YEN, INTERNATIONAL3), KEY_ENTRY(KANA, INTERNATIONAL2),
    KEY_ENTRY(CONVERT, INTERNATIONAL4), KEY_ENTRY(NOCONVERT, INTERNATIONAL5), KEY_ENTRY(AT, UNKNOWN),
    KEY_ENTRY(CIRCUMFLEX, UNKNOWN), KEY_ENTRY(COLON2, UNKNOWN), KEY_ENTRY(KANJI, LANG2),
    KEY_ENTRY(EQUALS_PAD, KP_EQUALS), KEY_ENTRY(BACKQUOTE, UNKNOWN), KEY_ENTRY(SEMICOLON, UNKNOWN),
    KEY_ENTRY(COMMAND, UNKNOWN), KEY_ENTRY(UNKNOWN1, UNKNOWN), KEY_ENTRY(UNKNOWN2, UNKNOWN),
    KEY_ENTRY(UNKNOWN3, UNKNOWN), KEY_ENTRY(UNKNOWN4, UNKNOWN), KEY_ENTRY(UNKNOWN5, UNKNOWN),
    KEY_ENTRY(UNKNOWN6, UNKNOWN), KEY_ENTRY(UNKNOWN7, UNKNOWN), KEY_ENTRY(UNKNOWN8, UNKNOWN),
    KEY_ENTRY(LSHIFT, LSHIFT), KEY_ENTRY(RSHIFT, RSHIFT), KEY_ENTRY(LCONTROL, LCTRL), KEY_ENTRY(RCONTROL, RCTRL),
    KEY_ENTRY(ALT, LALT), KEY_ENTRY(ALTGR, RALT), KEY_ENTRY(LWIN, LGUI), KEY_ENTRY(RWIN, RGUI),
    KEY_ENTRY(MENU, APPLICATION), KEY_ENTRY(SCRLOCK, SCROLLLOCK), KEY_ENTRY(NUMLOCK, NUMLOCKCLEAR),
    KEY_ENTRY(CAPSLOCK, CAPSLOCK),
};
#undef KEY_ENTRY

// The lengths are compared first, so the loop never reads past the end of `b`. Each character goes
// to toupper as an unsigned char, since a negative char value is undefined for it.
bool Same_Ignoring_Case(const std::string& a, const char* b)
{
    if (a.size() != std::strlen(b)) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::toupper(static_cast<unsigned char>(a[i])) != std::toupper(static_cast<unsigned char>(b[i]))) return false;
    return true;
}

} // namespace

int Scancode_Of_Key_Name(const std::string& name)
{
    for (const KeyNameTYPE& entry : KEY_NAMES)
        if (Same_Ignoring_Case(name, entry.name) || Same_Ignoring_Case(name, entry.name + 4)) return entry.scancode;
    return 0;
}

int Scancode_Of_Sdl_Key(int sdl_scancode)
{
    // Looked up by SDL's number, made once from the table.
    static const std::vector<int> scancodes = [] {
        // One slot for each SDL scancode, each starting at 0, so SDL keys with no entry map to 0.
        std::vector<int> made(SDL_NUM_SCANCODES, 0);
        for (const KeyNameTYPE& entry : KEY_NAMES)
            if (entry.sdl_scancode != SDL_SCANCODE_UNKNOWN) made[entry.sdl_scancode] = entry.scancode;
        return made;
    }();
    // 0, which is SDL_SCANCODE_UNKNOWN, gives 0, and so do negative and too-large numbers; this
    // keeps the index inside the vector.
    return sdl_scancode > 0 && sdl_scancode < SDL_NUM_SCANCODES ? scancodes[static_cast<size_t>(sdl_scancode)] : 0;
}

std::string Key_Name(int scancode)
{
    // A linear search that returns the first entry with this scancode.
    for (const KeyNameTYPE& entry : KEY_NAMES)
        if (entry.scancode == scancode) return entry.name;
    return "";
}
