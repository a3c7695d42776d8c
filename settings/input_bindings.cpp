#include "settings/input_bindings.h"

#include <cctype>
#include <string>

#include "platform/input/joystick.h"
#include "platform/input/key_names.h"
#include "platform/process/shown_text.h"

namespace {

// Every action of play and of the menus, in the order of ActionEnum: its name in the
// settings file, its default keys (by the library's names) and its default buttons. The
// buttons follow the kernel's order for an Xbox-style pad: A, B, X, Y, LB, RB, Back, Start.
struct ActionRowTYPE
{
    const char* name;
    std::vector<const char*> key_names;
    std::vector<int> buttons;
};

// Built on first use: the bindings of play are made from it while globals are set up.
const std::array<ActionRowTYPE, NUM_ACTIONS>& Action_Table()
{
    static const std::array<ActionRowTYPE, NUM_ACTIONS> table = {{
        {"fire", {"KEY_LCONTROL", "KEY_RCONTROL", "KEY_SPACE"}, {0}},
        {"left", {"KEY_LEFT"}, {}},
        {"right", {"KEY_RIGHT"}, {}},
        {"up", {"KEY_UP"}, {}},
        {"down", {"KEY_DOWN"}, {}},
        {"laser", {"KEY_1"}, {}},
        {"minigun", {"KEY_2"}, {}},
        {"plasma", {"KEY_3"}, {}},
        {"torpedo", {"KEY_4"}, {}},
        {"menu", {"KEY_ESC"}, {7}},
        {"next_weapon", {}, {5}},
        {"previous_weapon", {}, {4}},
        {"choose", {"KEY_ENTER"}, {0}},
        {"back", {"KEY_ESC"}, {1}},
    }};
    return table;
}

const char* Name_Of(int action)
{
    return Action_Table()[static_cast<std::size_t>(action)].name;
}

int Action_Index(const std::string& name)
{
    for (int i = 0; i < NUM_ACTIONS; ++i) {
        const std::string action = Name_Of(i);
        if (name.size() != action.size()) continue;
        bool same = true;
        for (std::size_t c = 0; c < name.size() && same; ++c)
            same = std::tolower(static_cast<unsigned char>(name[c])) == action[c];
        if (same) return i;
    }
    return -1;
}

std::string All_Action_Names()
{
    std::string names;
    for (const ActionRowTYPE& row : Action_Table()) names += std::string(names.empty() ? "" : ", ") + row.name;
    return names;
}

// The words of a list: keys or buttons apart by spaces, tabs or commas.
std::vector<std::string> Words(const std::string& value)
{
    std::vector<std::string> words;
    std::string word;
    for (char c : value) {
        if (c == ' ' || c == '\t' || c == ',') {
            if (!word.empty()) words.push_back(word);
            word.clear();
        } else {
            word += c;
        }
    }
    if (!word.empty()) words.push_back(word);
    return words;
}

// A button number as the library counts them: digits only, 0 up to its last button.
bool Read_Button(const std::string& word, int& button)
{
    if (word.empty() || word.size() > 3) return false;
    button = 0;
    for (char c : word) {
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
        button = button * 10 + (c - '0');
    }
    return button < JOYSTICK_BUTTONS;
}

std::string Keys_Text(const std::vector<int>& keys)
{
    if (keys.empty()) return "no key";
    std::string text;
    for (int key : keys) text += (text.empty() ? "" : " ") + Key_Name(key);
    return text;
}

std::string Buttons_Text(const std::vector<int>& buttons)
{
    if (buttons.empty()) return "no button";
    std::string text = buttons.size() == 1 ? "button" : "buttons";
    for (int button : buttons) text += " " + std::to_string(button);
    return text;
}

class BindingsReader
{
public:
    BindingsReader(const SettingsTYPE& settings, std::ostream& messages, InputBindingsTYPE& bindings)
        : mySettings(settings), myMessages(messages), myBindings(bindings)
    {
    }

    // `keys`: the section lists key names, else joystick button numbers. Every line is
    // checked; of a name given twice, the first line counts, as the library reads it.
    void Read_Section(const char* section, bool keys)
    {
        for (const SettingLineTYPE& line : mySettings.Lines_In(section)) {
            const int action = Action_Index(line.name);
            if (action < 0) {
                if (line.Counts())
                    Tell(line) << "\"" << Shown_Text(line.name) << "\" in [" << section << "] is no action of the game ("
                               << All_Action_Names() << "); the line is left out\n";
                continue;
            }
            std::vector<int>& bound = keys ? myBindings.keys[action] : myBindings.buttons[action];
            const std::string kept = keys ? Keys_Text(bound) : Buttons_Text(bound);
            std::vector<int> given;
            std::string bad;
            for (const std::string& word : Words(line.value)) {
                int code = keys ? Scancode_Of_Key_Name(word) : 0;
                if (keys ? code == 0 : !Read_Button(word, code)) {
                    bad = word;
                    break;
                }
                given.push_back(code);
            }
            if (!bad.empty() && keys) {
                Tell(line) << "unknown key name \"" << Shown_Text(bad) << "\" for " << Name_Of(action) << " in ["
                           << section << "]; " << Name_Of(action) << " keeps " << kept << "\n";
            } else if (!bad.empty()) {
                Tell(line) << "\"" << Shown_Text(bad) << "\" is not a joystick button number (0 to "
                           << JOYSTICK_BUTTONS - 1 << ") for " << Name_Of(action) << " in [" << section << "]; "
                           << Name_Of(action) << " keeps " << kept << "\n";
            } else if (given.empty()) {
                Tell(line) << "no " << (keys ? "key" : "button") << " given for " << Name_Of(action) << " in ["
                           << section << "]; " << Name_Of(action) << " keeps " << kept << "\n";
            } else if (line.Counts()) {
                bound = given;
            }
            Tell_Given_Twice(line, section, myMessages);
        }
    }

private:
    std::ostream& Tell(const SettingLineTYPE& line)
    {
        return myMessages << "stratofire: " << line.Place() << ": ";
    }

    const SettingsTYPE& mySettings;
    std::ostream& myMessages;
    InputBindingsTYPE& myBindings;
};

} // namespace

const char* Action_Name(ActionEnum action)
{
    return Name_Of(static_cast<int>(action));
}

InputBindingsTYPE Default_Input_Bindings()
{
    InputBindingsTYPE bindings;
    for (int i = 0; i < NUM_ACTIONS; ++i) {
        for (const char* key : Action_Table()[i].key_names) bindings.keys[i].push_back(Scancode_Of_Key_Name(key));
        bindings.buttons[i] = Action_Table()[i].buttons;
    }
    return bindings;
}

InputBindingsTYPE Read_Input_Bindings(const SettingsTYPE& settings, std::ostream& messages)
{
    InputBindingsTYPE bindings = Default_Input_Bindings();
    BindingsReader reader(settings, messages, bindings);
    reader.Read_Section(KEYS_SECTION, true);
    reader.Read_Section(JOYSTICK_SECTION, false);
    return bindings;
}
