/*
 * Reads the settings file's display section into a DisplayRequestTYPE, line by line. Mode and
 * scale are taken when their values read; a bad value or an unknown name is reported on `messages`
 * with its place in the file and otherwise left out, so the request keeps its unset values.
 */
#include "platform/screen/display_settings.h"

#include <string>

namespace {

constexpr const char* SECTION = "display";

// Every message starts with the game's name and the line's place in the file.
std::ostream& Tell(const SettingsFileTYPE& settings, const char* name, std::ostream& messages)
{
    return messages << "stratofire: " << settings.Place_Of(SECTION, name) << ": ";
}

} // namespace

DisplayRequestTYPE Read_Display_Settings(const SettingsFileTYPE& settings, std::ostream& messages)
{
    DisplayRequestTYPE request;
    for (const std::string& name : settings.Names_In(SECTION)) {
        const std::string value = settings.Get(SECTION, name.c_str());
        if (name == "mode") {
            if (value == "window") request.mode = ScreenMode::window;
            else if (value == "fullscreen") request.mode = ScreenMode::fullscreen;
            else
                Tell(settings, "mode", messages) << "mode = \"" << Shown_Setting(value)
                                                 << "\" in [display] is neither window nor fullscreen; the line is left out\n";
        } else if (name == "scale") {
            // Scale_From_Text writes only on success, so a bad line leaves the scale as it was
            // before it.
            if (!Scale_From_Text(value, request.scale)) {
                Tell(settings, "scale", messages) << "scale = \"" << Shown_Setting(value) << "\" in [display] is not a whole number from 1 to "
                                                  << MAX_SCALE << " or fit; the line is left out\n";
            }
        } else {
            Tell(settings, name.c_str(), messages) << "\"" << Shown_Setting(name)
                                                   << "\" in [display] is not a display setting (mode, scale); the line is left out\n";
        }
    }
    return request;
}
