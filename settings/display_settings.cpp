#include "settings/display_settings.h"

#include <cctype>
#include <string>

#include "platform/process/shown_text.h"

namespace {

constexpr const char* SECTION = DISPLAY_SECTION;

// A setting's name as written, whatever its case: the library reads names so.
bool Is_Setting(const std::string& name, const std::string& setting)
{
    if (name.size() != setting.size()) return false;
    for (std::size_t i = 0; i < name.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(name[i])) != setting[i]) return false;
    return true;
}

std::ostream& Tell(const SettingsTYPE& settings, const char* name, std::ostream& messages)
{
    return messages << "stratofire: " << settings.Place_Of(SECTION, name) << ": ";
}

} // namespace

DisplayRequestTYPE Read_Display_Settings(const SettingsTYPE& settings, std::ostream& messages)
{
    DisplayRequestTYPE request;
    for (const std::string& name : settings.Names_In(SECTION)) {
        if (Is_Setting(name, "mode")) {
            const std::string value = settings.Get(SECTION, name.c_str());
            if (value == "window") request.mode = ScreenMode::window;
            else if (value == "fullscreen") request.mode = ScreenMode::fullscreen;
            else
                Tell(settings, "mode", messages) << "mode = \"" << Shown_Text(value)
                                                 << "\" in [display] is neither window nor fullscreen; the line is left out\n";
        } else if (Is_Setting(name, "scale")) {
            const std::string value = settings.Get(SECTION, name.c_str());
            if (!Scale_From_Text(value, request.scale)) {
                Tell(settings, "scale", messages) << "scale = \"" << Shown_Text(value) << "\" in [display] is not a whole number from 1 to "
                                                  << MAX_SCALE << " or fit; the line is left out\n";
            }
        } else if (Is_Setting(name, "renderer")) {
            const std::string value = settings.Get(SECTION, name.c_str());
            if (value == "auto") request.way = PictureWayEnum::best;
            else if (value == "gpu") request.way = PictureWayEnum::graphics_card;
            else if (value == "software") request.way = PictureWayEnum::processor;
            else
                Tell(settings, "renderer", messages) << "renderer = \"" << Shown_Text(value)
                                                     << "\" in [display] is not auto, gpu or software; the line is left out\n";
        } else {
            Tell(settings, name.c_str(), messages) << "\"" << Shown_Text(name)
                                                   << "\" in [display] is not a display setting (mode, scale, renderer); the line is left out\n";
        }
    }
    return request;
}
