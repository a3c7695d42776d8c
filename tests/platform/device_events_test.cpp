// SDL's events taken into what the game reads: keys into the library's held-key state by
// its own key numbers, typed text into readkey's codes with the key that typed it, a quick
// tap still held for the game's next look, and Alt+Enter kept from the game. The events are
// put into SDL's queue as its video driver would.
#include <gtest/gtest.h>

#include <allegro.h>
#include <SDL.h>
#include <thread>

#include "platform/input/device_events.h"
#include "platform/input/input_seam.h"

namespace {

class DeviceEvents : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
        for (int k = 0; k < KEY_MAX; ++k) key[k] = 0;
        Input_Clear_Keybuf();
    }
    void TearDown() override
    {
        for (int k = 0; k < KEY_MAX; ++k) key[k] = 0;
        Input_Clear_Keybuf();
        SDL_QuitSubSystem(SDL_INIT_EVENTS);
    }

    static void Key(SDL_Scancode scancode, SDL_Keycode symbol, bool down, Uint16 mod = KMOD_NONE)
    {
        SDL_Event event{};
        event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
        event.key.keysym = {scancode, symbol, mod, 0};
        SDL_PushEvent(&event);
    }
    static void Text(const char* text)
    {
        SDL_Event event{};
        event.type = SDL_TEXTINPUT;
        SDL_strlcpy(event.text.text, text, sizeof event.text.text);
        SDL_PushEvent(&event);
    }
    static std::vector<int> Typed()
    {
        std::vector<int> typed;
        while (Input_Keypressed()) typed.push_back(Input_Readkey());
        return typed;
    }
};

TEST_F(DeviceEvents, KeysAreHeldByTheLibrarysNumbersAndTextIsTypedWithItsKey)
{
    Key(SDL_SCANCODE_LCTRL, SDLK_LCTRL, true);
    Key(SDL_SCANCODE_A, SDLK_a, true);
    Text("a");
    Key(SDL_SCANCODE_RETURN, SDLK_RETURN, true);
    Key(SDL_SCANCODE_BACKSPACE, SDLK_BACKSPACE, true);
    Text("\xC3\xA9\xE2\x82\xAC");  // a dead key's é, then a euro sign beyond Latin-1
    Take_Device_Events();
    EXPECT_TRUE(key[KEY_LCONTROL]);
    EXPECT_TRUE(key[KEY_A]);
    EXPECT_TRUE(key[KEY_ENTER]);
    EXPECT_EQ(Typed(), (std::vector<int>{KEY_A << 8 | 'a', KEY_ENTER << 8 | '\r', KEY_BACKSPACE << 8 | '\b',
                                         KEY_BACKSPACE << 8 | 0xE9, KEY_BACKSPACE << 8 | 0}));
}

// The game reads held keys once a pass: a key let go in the same look as it was pressed
// stays held for that look, and goes at a later one.
TEST_F(DeviceEvents, AQuickTapIsHeldUntilALaterLook)
{
    Key(SDL_SCANCODE_DOWN, SDLK_DOWN, true);
    Key(SDL_SCANCODE_DOWN, SDLK_DOWN, false);
    Take_Device_Events();
    EXPECT_TRUE(key[KEY_DOWN]) << "a tap the game never saw";
    Take_Device_Events();
    EXPECT_TRUE(key[KEY_DOWN]) << "the same pass looks twice";
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    Take_Device_Events();
    EXPECT_FALSE(key[KEY_DOWN]);

    // A key held across looks goes as soon as it is let go.
    Key(SDL_SCANCODE_UP, SDLK_UP, true);
    Take_Device_Events();
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    Take_Device_Events();
    Key(SDL_SCANCODE_UP, SDLK_UP, false);
    Take_Device_Events();
    EXPECT_FALSE(key[KEY_UP]);
}

// Alt+Enter switches the window's mode: no Enter reaches the game, held or typed.
TEST_F(DeviceEvents, AltEnterIsNoEnterOfTheGames)
{
    Key(SDL_SCANCODE_LALT, SDLK_LALT, true);
    Key(SDL_SCANCODE_RETURN, SDLK_RETURN, true, KMOD_LALT);
    Take_Device_Events();
    EXPECT_FALSE(key[KEY_ENTER]);
    EXPECT_TRUE(Typed().empty());
}

} // namespace
