// What a pad holds: the names the settings file gives its controls, each read back as
// written; a stick counting only past its dead zone, and only once seen at rest; and the
// merged state read as the bindings read it.
#include <gtest/gtest.h>

#include <string>

#include "platform/input/pad_state.h"

namespace {

TEST(PadControls, EveryNameReadsBackAsWrittenWhateverItsCase)
{
    std::string why;
    for (int b = 0; b < PAD_BUTTONS; ++b) {
        const PadControlTYPE button = PadControlTYPE::Button(static_cast<PadButtonEnum>(b));
        PadControlTYPE read;
        ASSERT_TRUE(Read_Pad_Control(Pad_Control_Name(button), read, why)) << b;
        EXPECT_EQ(read, button) << Pad_Control_Name(button);
    }
    for (const char* name : {"-leftx", "+leftx", "-lefty", "+righty", "lefttrigger", "righttrigger", "0", "31"}) {
        PadControlTYPE read;
        ASSERT_TRUE(Read_Pad_Control(name, read, why)) << name;
        EXPECT_EQ(Pad_Control_Name(read), name);
    }
    PadControlTYPE read;
    ASSERT_TRUE(Read_Pad_Control("LeftShoulder", read, why));
    EXPECT_EQ(read, PadControlTYPE::Button(PadButtonEnum::leftshoulder));
    ASSERT_TRUE(Read_Pad_Control("+LeftTrigger", read, why));
    EXPECT_EQ(read, PadControlTYPE::Axis(PadAxisEnum::lefttrigger, 1));

    const struct {
        const char* word;
        const char* why;
    } refused[] = {
        {"", ""}, {"start ", ""}, {"32", "a pad's buttons are numbered 0 to 31"}, {"0007", "a pad's buttons are numbered 0 to 31"},
        {"-1", ""}, {"button0", ""}, {"leftx", "a stick's axis needs the way it is pushed: \"-leftx\" or \"+leftx\""},
        {"-righttrigger", "a trigger is only pulled: \"righttrigger\""}, {"--leftx", ""}, {"+", ""},
    };
    for (const auto& r : refused) {
        EXPECT_FALSE(Read_Pad_Control(r.word, read, why)) << '"' << r.word << '"';
        EXPECT_EQ(why, r.why) << '"' << r.word << '"';
    }
}

TEST(PadAxes, ASticksCountsPastItsDeadZoneOnlyOnceSeenAtRestAndATriggerHalfPulled)
{
    PadAxesTYPE axes;
    std::array<int, PAD_AXES> read{};
    const auto leftx = static_cast<std::size_t>(PadAxisEnum::leftx);
    const auto lefty = static_cast<std::size_t>(PadAxisEnum::lefty);
    const auto trigger = static_cast<std::size_t>(PadAxisEnum::righttrigger);
    EXPECT_EQ(axes.Pushed(read), 0u);
    // A worn stick resting off its centre, up to the dead zone.
    read[leftx] = PAD_STICK_DEAD_ZONE - 1;
    read[lefty] = -(PAD_STICK_DEAD_ZONE - 1);
    EXPECT_EQ(axes.Pushed(read), 0u);
    read[leftx] = -PAD_STICK_DEAD_ZONE;
    read[lefty] = 32767;
    EXPECT_EQ(axes.Pushed(read), Pushed_Bit(PadAxisEnum::leftx, -1) | Pushed_Bit(PadAxisEnum::lefty, 1));
    read[trigger] = PAD_TRIGGER_PULLED - 1;
    EXPECT_EQ(axes.Pushed(read) & Pushed_Bit(PadAxisEnum::righttrigger, 1), 0u);
    read[trigger] = 32767;
    EXPECT_NE(axes.Pushed(read) & Pushed_Bit(PadAxisEnum::righttrigger, 1), 0u);

    // A pad whose stick is stuck at an end, and a plain joystick's throttle resting at its
    // end, push nothing until they have been seen at rest.
    PadAxesTYPE stuck;
    std::array<int, PAD_AXES> at_end{};
    at_end[leftx] = -32768;
    at_end[trigger] = 32767;
    for (int poll = 0; poll < 3; ++poll) EXPECT_EQ(stuck.Pushed(at_end), 0u);
    at_end[leftx] = 0;
    at_end[trigger] = 0;
    EXPECT_EQ(stuck.Pushed(at_end), 0u);
    at_end[leftx] = -32768;
    EXPECT_EQ(stuck.Pushed(at_end), Pushed_Bit(PadAxisEnum::leftx, -1));
}

TEST(PadState, EachKindOfControlIsReadFromItsOwnPartOfTheState)
{
    PadStateTYPE& state = Pad_State();
    state = PadStateTYPE();
    EXPECT_FALSE(Pads_In_Use());
    state.pads = 2;
    state.buttons = Button_Bit(PadButtonEnum::start);
    state.numbered = 1u << 31;
    state.pushed = Pushed_Bit(PadAxisEnum::righty, -1);
    EXPECT_TRUE(Pads_In_Use());
    EXPECT_TRUE(Pad_Held(PadControlTYPE::Button(PadButtonEnum::start)));
    EXPECT_FALSE(Pad_Held(PadControlTYPE::Button(PadButtonEnum::a)));
    EXPECT_TRUE(Pad_Held(PadControlTYPE::Numbered(31)));
    EXPECT_FALSE(Pad_Held(PadControlTYPE::Numbered(6)));  // start's bit, in the other part
    EXPECT_TRUE(Pad_Held(PadControlTYPE::Axis(PadAxisEnum::righty, -1)));
    EXPECT_FALSE(Pad_Held(PadControlTYPE::Axis(PadAxisEnum::righty, 1)));
    EXPECT_EQ(Pad_Buttons_Held(), Button_Bit(PadButtonEnum::start) | (std::uint64_t{1} << 63));
    state = PadStateTYPE();
}

} // namespace
