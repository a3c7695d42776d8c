#include "platform/files/settings_file.h"

#include <allegro.h>
#include <algorithm>
#include <cstdlib>
#include <sstream>

#include "platform/files/regular_file.h"

namespace {

const char* const SETTINGS_NAME = "stratofire.cfg";
// A settings file is a few lines; anything bigger is not one.
const std::size_t MAX_SETTINGS_BYTES = 64 * 1024;

bool Exists(const std::string& path)
{
    FileKind kind;
    std::string ignored;
    return Read_Regular_File(path.c_str(), ignored, MAX_SETTINGS_BYTES, kind) || kind != FileKind::missing;
}

std::string Trimmed(const std::string& text)
{
    const char* space = " \t\r\n";
    std::size_t first = text.find_first_not_of(space);
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(space) - first + 1);
}

// UTF-8 as it stands today: at most four bytes a character, up to U+10FFFF, no
// surrogates or overlong forms. The library's text routines take the older five- and
// six-byte forms too, and loop for ever on some of them (its config reader among them).
bool Valid_Utf8(const std::string& text)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t length = text.size();
    for (std::size_t i = 0; i < length;) {
        const unsigned char lead = bytes[i];
        int following = 0;
        unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
        if (lead < 0x80) following = 0;
        else if (lead >= 0xC2 && lead <= 0xDF) following = 1;
        else if (lead >= 0xE0 && lead <= 0xEF) following = 2;
        else if (lead >= 0xF0 && lead <= 0xF4) following = 3;
        else return false;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
        if (length - i - 1 < static_cast<std::size_t>(following)) return false;
        for (int k = 1; k <= following; ++k) {
            const unsigned char byte = bytes[i + k];
            if (k == 1 ? byte < low || byte > high : (byte & 0xC0) != 0x80) return false;
        }
        i += 1 + following;
    }
    return true;
}

// Allegro's config state is global: every read works on the file's text in a pushed
// state of its own, so the library's own allegro.cfg settings are left as they were.
class ConfigScope
{
public:
    explicit ConfigScope(const std::string& text)
    {
        push_config_state();
        set_config_data(text.data(), static_cast<int>(text.size()));
    }
    ~ConfigScope() { pop_config_state(); }
    ConfigScope(const ConfigScope&) = delete;
    ConfigScope& operator=(const ConfigScope&) = delete;
};

} // namespace

std::string Player_Settings_Path()
{
    const char* config_home = std::getenv("XDG_CONFIG_HOME");
    if (config_home && config_home[0] == '/') return std::string(config_home) + "/stratofire/" + SETTINGS_NAME;
    const char* home = std::getenv("HOME");
    if (home && home[0]) return std::string(home) + "/.config/stratofire/" + SETTINGS_NAME;
    return "";
}

std::string Settings_File_Path()
{
    if (Exists(SETTINGS_NAME)) return SETTINGS_NAME;
    std::string player = Player_Settings_Path();
    if (!player.empty() && Exists(player)) return player;
    return "";
}

SettingsFileTYPE::SettingsFileTYPE(const std::string& path) : myPath(path)
{
    if (path.empty()) return;
    FileKind kind;
    myLoaded = Read_Regular_File(path.c_str(), myText, MAX_SETTINGS_BYTES, kind);
    if (!myLoaded) {
        if (kind == FileKind::not_regular) myProblem = "is not a regular file";
        else if (kind == FileKind::unreadable) myProblem = "cannot be read or is over 64 KiB";
        return;
    }
    if (!Valid_Utf8(myText)) {
        myText.clear();
        myLoaded = false;
        myProblem = "is not valid UTF-8 text";
    }
}

std::string SettingsFileTYPE::Get(const char* section, const char* name) const
{
    if (!myLoaded) return "";
    ConfigScope scope(myText);
    const char* value = get_config_string(section, name, nullptr);
    return value ? value : "";
}

bool SettingsFileTYPE::Has(const char* section, const char* name) const
{
    if (!myLoaded) return false;
    ConfigScope scope(myText);
    return get_config_string(section, name, nullptr) != nullptr;
}

int SettingsFileTYPE::Line_Of(const char* section, const char* name) const
{
    std::istringstream lines(myText);
    std::string line, current;  // lines before any header belong to every section
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        std::string text = Trimmed(line.substr(0, line.find('#')));
        if (text.size() >= 2 && text.front() == '[' && text.back() == ']') {
            current = Trimmed(text.substr(1, text.size() - 2));
            continue;
        }
        std::size_t equals = text.find('=');
        if (equals == std::string::npos) continue;
        if (Trimmed(text.substr(0, equals)) == name && (current.empty() || current == section)) return number;
    }
    return 0;
}

std::string SettingsFileTYPE::Place_Of(const char* section, const char* name) const
{
    const int line = Line_Of(section, name);
    return line > 0 ? myPath + ":" + std::to_string(line) : myPath;
}

std::string Shown_Setting(const std::string& text)
{
    std::string shown = text;
    for (char& c : shown)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
    return shown;
}

std::vector<std::string> SettingsFileTYPE::Names_In(const char* section) const
{
    std::vector<std::string> names;
    if (!myLoaded) return names;
    ConfigScope scope(myText);
    const char** entries = nullptr;
    int count = list_config_entries(section, &entries);
    for (int i = 0; i < count; ++i)
        if (entries[i] && std::find(names.begin(), names.end(), entries[i]) == names.end()) names.push_back(entries[i]);
    free_config_entries(&entries);
    return names;
}
