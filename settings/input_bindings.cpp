/*
 * Keeps one table of every action, with its settings name, its default keys and its default pad
 * controls, and builds the default bindings from it. Read_Input_Bindings starts from those
 * defaults and has a BindingsReader walk [keys] and then [joystick]. Each line there names an
 * action and lists its new keys or pad controls. A line with any word that cannot be read is told,
 * and that action stays as it was. A good counting line replaces the action's whole list.
 */
#include "settings/input_bindings.h"

#include <cctype>
#include <string>

#include "platform/input/key_names.h"
#include "platform/process/shown_text.h"

namespace {

// Every action of play and of the menus, in the order of ActionEnum: its name in the
// settings file, its default keys (by the library's names) and its default pad controls
// (by SDL's standard names).
struct ActionRowTYPE
{
    const char* name;
    // May be empty: next_weapon and previous_weapon have no default key.
    std::vector<const char*> key_names;
    std::vector<const char*> pad_names;
};

// Built on first use: the bindings of play are made from it while globals are set up.
const std::array<ActionRowTYPE, NUM_ACTIONS>& Action_Table()
{
    // A function-local static is built on its first call, so it is ready even when other globals'
    // initialisers ask for it. Rows are indexed by action number, so their order must follow
    // ActionEnum.
    static const std::array<ActionRowTYPE, NUM_ACTIONS> table = {{
        {"fire", {"KEY_LCONTROL", "KEY_RCONTROL", "KEY_SPACE"}, {"a"}},
        {"left", {"KEY_LEFT"}, {"dpleft", "-leftx"}},
        {"right", {"KEY_RIGHT"}, {"dpright", "+leftx"}},
        {"up", {"KEY_UP"}, {"dpup", "-lefty"}},
        {"down", {"KEY_DOWN"}, {"dpdown", "+lefty"}},
        {"laser", {"KEY_1"}, {}},
        {"minigun", {"KEY_2"}, {}},
        {"plasma", {"KEY_3"}, {}},
        {"torpedo", {"KEY_4"}, {}},
        {"menu", {"KEY_ESC"}, {"start", "b"}},
        {"next_weapon", {}, {"rightshoulder", "y"}},
        {"previous_weapon", {}, {"leftshoulder", "x"}},
        {"choose", {"KEY_ENTER"}, {"a", "start"}},
        {"back", {"KEY_ESC"}, {"b"}},
    }};
    return table;
}

std::vector<PadControlTYPE> Default_Pad_Controls(int action)
{
    std::vector<PadControlTYPE> controls;
    std::string why;
    // A name that Read_Pad_Control does not take is skipped silently, and `why` is thrown away.
    for (const char* name : Action_Table()[static_cast<std::size_t>(action)].pad_names) {
        PadControlTYPE control;
        if (Read_Pad_Control(name, control, why)) controls.push_back(control);
    }
    return controls;
}

bool Is_Direction(int action)
{
    const ActionEnum a = static_cast<ActionEnum>(action);
    return a == ActionEnum::left || a == ActionEnum::right || a == ActionEnum::up || a == ActionEnum::down;
}

const char* Name_Of(int action)
{
    return Action_Table()[static_cast<std::size_t>(action)].name;
}

int Action_Index(const std::string& name)
{
    // Folds `name` with tolower against the lower-case table names, so "Fire" and "FIRE" both give
    // 0. A name of another length is passed over at once, and no match gives -1.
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
    // Spaces, tabs and commas all separate, and runs of them make no empty words. "a, b\tx" gives
    // a, b and x; a value of separators only gives none.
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

std::string Keys_Text(const std::vector<int>& keys)
{
    if (keys.empty()) return "no key";
    std::string text;
    for (int key : keys) text += (text.empty() ? "" : " ") + Key_Name(key);
    return text;
}

std::string Pad_Text(const std::vector<PadControlTYPE>& controls)
{
    if (controls.empty()) return "nothing on the pad";
    std::string text;
    for (const PadControlTYPE& control : controls) text += (text.empty() ? "" : " ") + Pad_Control_Name(control);
    return text;
}

// Holds references to the settings, the message stream and the bindings, which must outlive it.
// The numbered-button flag belongs to the reader, so that notice is given at most once across both
// sections.
class BindingsReader
{
public:
    BindingsReader(const SettingsTYPE& settings, std::ostream& messages, InputBindingsTYPE& bindings)
        : mySettings(settings), myMessages(messages), myBindings(bindings)
    {
    }

    // Every line is checked; of a name given twice, the first line counts, as the library
    // reads it, and the second is told.
    void Read_Section(const char* section)
    {
        // Any section other than [keys] is read as pad controls.
        const bool keys = std::string(section) == KEYS_SECTION;
        for (const SettingLineTYPE& line : mySettings.Lines_In(section)) {
            const int action = Action_Index(line.name);
            // An unknown action is told only for a counting line, and it skips the duplicate
            // check.
            if (action < 0) {
                if (line.Counts())
                    Tell(line) << "\"" << Shown_Text(line.name) << "\" in [" << section << "] is no action of the game ("
                               << All_Action_Names() << "); the line is left out\n";
                continue;
            }
            const std::vector<std::string> words = Words(line.value);
            // An empty list is refused rather than unbinding the action, and the message names the
            // binding the action still has.
            if (words.empty())
                Tell(line) << "no " << (keys ? "key" : "button") << " given for " << Name_Of(action) << " in ["
                           << section << "]; " << Name_Of(action) << " keeps "
                           << (keys ? Keys_Text(myBindings.keys[action]) : Pad_Text(myBindings.pad[action])) << "\n";
            else if (keys)
                Read_Keys(line, action, words);
            else
                Read_Pad(line, action, words);
            Tell_Given_Twice(line, section, myMessages);
        }
    }

private:
    void Read_Keys(const SettingLineTYPE& line, int action, const std::vector<std::string>& words)
    {
        // Each word must name a key. The first unknown one (code 0) ends the line before `bound`
        // is touched, so one misspelt name among good ones changes nothing.
        std::vector<int>& bound = myBindings.keys[action];
        std::vector<int> given;
        for (const std::string& word : words) {
            const int code = Scancode_Of_Key_Name(word);
            if (code == 0) {
                Tell(line) << "unknown key name \"" << Shown_Text(word) << "\" for " << Name_Of(action) << " in ["
                           << KEYS_SECTION << "]; " << Name_Of(action) << " keeps " << Keys_Text(bound) << "\n";
                return;
            }
            given.push_back(code);
        }
        // The list replaces the binding rather than adding to it: fire = KEY_SPACE drops both Ctrl
        // keys.
        if (line.Counts()) bound = given;
    }

    void Read_Pad(const SettingLineTYPE& line, int action, const std::vector<std::string>& words)
    {
        std::vector<PadControlTYPE>& bound = myBindings.pad[action];
        std::vector<PadControlTYPE> given;
        // Stays true only when every word is a numbered button; `words` is never empty here.
        bool numbered_only = true;
        for (const std::string& word : words) {
            PadControlTYPE control;
            std::string why;
            if (!Read_Pad_Control(word, control, why)) {
                Tell(line) << "\"" << Shown_Text(word) << "\" for " << Name_Of(action) << " in [" << JOYSTICK_SECTION
                           << "] is "
                           << (why.empty() ? "no pad button or axis (" + All_Pad_Control_Names() +
                                                 " or a button number, 0 to " +
                                                 std::to_string(PAD_NUMBERED_BUTTONS - 1) + ")"
                                           : "not taken: " + why)
                           << "; " << Name_Of(action) << " keeps " << Pad_Text(bound) << "\n";
                return;
            }
            numbered_only = numbered_only && control.kind == PadControlTYPE::numbered;
            given.push_back(control);
        }
        // A line that does not count is still checked word by word above, but it changes nothing
        // and gives no notice.
        if (!line.Counts()) return;
        if (numbered_only && !myNumbersTold) {
            Tell(line) << "[" << JOYSTICK_SECTION << "] names the pad's buttons by number, as its driver counts "
                          "them; they still work, but name them now as every pad knows them (a, b, x, y, "
                          "leftshoulder, rightshoulder, back, start, dpup, ...; -leftx for the stick left), "
                          "as in \"fire = a\"\n";
            myNumbersTold = true;
        }
        // The stick and the direction pad always moved the plane beside numbered buttons.
        if (numbered_only && Is_Direction(action)) {
            const std::vector<PadControlTYPE> defaults = Default_Pad_Controls(action);
            given.insert(given.begin(), defaults.begin(), defaults.end());
        }
        bound = given;
    }

    std::ostream& Tell(const SettingLineTYPE& line)
    {
        return myMessages << "stratofire: " << line.Place() << ": ";
    }

    const SettingsTYPE& mySettings;
    std::ostream& myMessages;
    InputBindingsTYPE& myBindings;
    bool myNumbersTold = false;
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
        bindings.pad[i] = Default_Pad_Controls(i);
    }
    return bindings;
}

// Actions that no line names keep their defaults. Each section changes only its own half of the
// bindings: keys for [keys], pad controls for [joystick].
InputBindingsTYPE Read_Input_Bindings(const SettingsTYPE& settings, std::ostream& messages)
{
    InputBindingsTYPE bindings = Default_Input_Bindings();
    BindingsReader reader(settings, messages, bindings);
    reader.Read_Section(KEYS_SECTION);
    reader.Read_Section(JOYSTICK_SECTION);
    return bindings;
}
