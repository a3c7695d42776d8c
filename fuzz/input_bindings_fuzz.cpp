// The player's settings file as the key and button bindings read it. Whatever it holds,
// every action ends with keys the library has and buttons it can report, and an action
// with a default is never left without one: a bad line keeps the default, a good one
// brings at least one key or button.

#include <cstdint>
#include <sstream>

#include "fuzz/fuzz_support.h"
#include "platform/input/input_bindings.h"
#include "platform/input/key_names.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    fuzz::Start(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size)
{
    fuzz::Write_File("stratofire.cfg", data, size);
    std::ostringstream messages;
    const InputBindingsTYPE bindings = Read_Input_Bindings(SettingsFileTYPE("stratofire.cfg"), messages);
    const InputBindingsTYPE defaults = Default_Input_Bindings();
    for (int action = 0; action < NUM_ACTIONS; ++action) {
        for (int scancode : bindings.keys[action]) FUZZ_CHECK(!Key_Name(scancode).empty());
        for (int button : bindings.buttons[action]) FUZZ_CHECK(button >= 0 && button < MAX_JOYSTICK_BUTTONS);
        if (!defaults.keys[action].empty()) FUZZ_CHECK(!bindings.keys[action].empty());
        if (!defaults.buttons[action].empty()) FUZZ_CHECK(!bindings.buttons[action].empty());
    }
    // Every message names the file.
    std::istringstream lines(messages.str());
    for (std::string line; std::getline(lines, line);) FUZZ_CHECK(line.rfind("stratofire: stratofire.cfg", 0) == 0);
    return 0;
}
