/*
 * Walks the lines of the [display] section once and matches each name, whatever its case, against
 * mode, scale and renderer. The values it accepts go into a DisplayRequestTYPE, and anything left
 * unset stays unset for Plan_Display. Each problem goes to `messages` as one line, prefixed with
 * the place of its line.
 */
#include "settings/display_settings.h"

#include <cctype>
#include <string>

#include "platform/process/shown_text.h"

namespace {

constexpr const char* SECTION = DISPLAY_SECTION;

// A setting's name as written, whatever its case: the library reads names so.
bool Is_Setting(const std::string& name, const std::string& setting)
{
    // `setting` must be in lower case: only `name` is folded, byte by byte with tolower, so
    // "Scale" and "SCALE" both match.
    if (name.size() != setting.size()) return false;
    for (std::size_t i = 0; i < name.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(name[i])) != setting[i]) return false;
    return true;
}

std::ostream& Tell(const SettingLineTYPE& line, std::ostream& messages)
{
    return messages << "stratofire: " << line.Place() << ": ";
}

} // namespace

DisplayRequestTYPE Read_Display_Settings(const SettingsTYPE& settings, std::ostream& messages)
{
    DisplayRequestTYPE request;
    for (const SettingLineTYPE& line : settings.Lines_In(SECTION)) {
        const std::string& value = line.value;
        if (Is_Setting(line.name, "mode")) {
            ScreenMode mode = ScreenMode::unset;
            // Values, unlike names, are compared exactly, so "Window" is rejected.
            if (value == "window") mode = ScreenMode::window;
            else if (value == "fullscreen") mode = ScreenMode::fullscreen;
            // A bad value is told whether or not its line counts. Only a valid, counting line
            // changes the request, and the duplicate check runs either way.
            if (mode == ScreenMode::unset)
                Tell(line, messages) << "mode = \"" << Shown_Text(value)
                                     << "\" in [display] is neither window nor fullscreen; the line is left out\n";
            else if (line.Counts())
                request.mode = mode;
            Tell_Given_Twice(line, SECTION, messages);
        } else if (Is_Setting(line.name, "scale")) {
            int scale = 0;
            if (!Scale_From_Text(value, scale))
                Tell(line, messages) << "scale = \"" << Shown_Text(value) << "\" in [display] is not a whole number from 1 to "
                                     << MAX_SCALE << " or fit; the line is left out\n";
            else if (line.Counts())
                request.scale = scale;
            Tell_Given_Twice(line, SECTION, messages);
        } else if (Is_Setting(line.name, "renderer")) {
            const bool known = value == "auto" || value == "gpu" || value == "software";
            if (!known)
                Tell(line, messages) << "renderer = \"" << Shown_Text(value)
                                     << "\" in [display] is not auto, gpu or software; the line is left out\n";
            else if (line.Counts())
                request.way = value == "gpu"        ? PictureWayEnum::graphics_card
                              : value == "software" ? PictureWayEnum::processor
                                                    : PictureWayEnum::best;
            Tell_Given_Twice(line, SECTION, messages);
        } else if (line.Counts()) {
            Tell(line, messages) << "\"" << Shown_Text(line.name)
                                 << "\" in [display] is not a display setting (mode, scale, renderer); the line is left out\n";
        }
    }
    return request;
}
