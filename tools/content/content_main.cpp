// Makes every picture, sound, the music and the levels of the game into the game folder
// given on the command line. Same bytes on every run: all randomness is seeded here.
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "tools/content/drawing/aircraft.h"
#include "tools/content/sound/countdown.h"
#include "tools/content/pictures/explosion.h"
#include "tools/content/pictures/icons.h"
#include "tools/content/levels/levels.h"
#include "tools/content/pictures/menu_pictures.h"
#include "tools/content/sound/music_render.h"
#include "tools/content/sound/music_score.h"
#include "tools/content/output.h"
#include "tools/content/pictures/screen_pictures.h"
#include "tools/content/pictures/shots.h"
#include "tools/content/sound/sound_effects.h"
#include "tools/content/formats/wav_writer.h"
#include "tools/content/formats/wfx_writer.h"

#include "core/data_files.h"
#include "platform/screen/window_icon.h"

namespace {

// A screen's bank: its button columns, then a title picture that is also a file of its own.
void Write_Screen_Bank(content::Output& out, const std::string& list, const std::string& stem,
                       const std::vector<content::Canvas>& columns, const std::string& title_name,
                       const content::Canvas& title)
{
    // Column files are named stem plus their index, in order. With stem "images/ocolumn" and three
    // columns, that gives images/ocolumn0.bmp to images/ocolumn2.bmp.
    std::vector<std::string> names;
    for (size_t i = 0; i < columns.size(); ++i) {
        names.push_back(stem + std::to_string(i) + ".bmp");
        out.Picture(names.back(), columns[i]);
    }
    // The title is written as its own picture and is also added as the last name in the list,
    // after the columns.
    out.Picture(title_name, title);
    names.push_back(title_name);
    out.List(list, names);
}

void Write_Pictures(content::Output& out)
{
    // Every bank takes its list file name from data_files, so the tool and the game agree on where
    // each list lives.
    out.Picture_List(PLANE_IMAGES.name, "images/plane", content::Plane_Pictures());
    out.Picture_List(ENEMY_IMAGES.name, "images/enemy", content::Enemy_Pictures());
    out.Picture_List(SHOT_IMAGES.name, "images/bullet", content::Player_Shot_Pictures());
    out.Picture_List(ENEMY_SHOT_IMAGES.name, "images/enemy_bullet", content::Enemy_Shot_Pictures());
    out.Picture_List(EXPLOSION_IMAGES.name, "images/explode", content::Explosion_Pictures());
    out.Bytes(WINDOW_ICON_FILE, content::Window_Icon_Bytes());
    out.Picture_List(MENU_IMAGES.name, "images/menu", content::Menu_Pictures());
    Write_Screen_Bank(out, OPTIONS_IMAGES.name, "images/ocolumn", content::Option_Columns(), OPTIONS_TITLE_PICTURE,
                      content::Title_Banner("OPTIONS"));
    Write_Screen_Bank(out, HIGH_SCORE_IMAGES.name, "images/hscolumn", content::Score_Columns(),
                      HIGH_SCORE_TITLE_PICTURE, content::Title_Banner("HIGH SCORES"));
}

void Write_Sounds(content::Output& out)
{
    // Each effect sound and countdown sound is written as WAV bytes under the name it comes with.
    for (const auto& [name, samples] : content::Effect_Sounds()) out.Bytes(name, content::Wav_Bytes(samples));
    for (const auto& [name, samples] : content::Countdown_Sounds())
        out.Bytes(name, content::Wav_Bytes(samples));
    out.Bytes(MENU_LOOP_SOUND, content::Wav_Bytes(content::Flight_Loop()));
    // The music is made in three steps: compose the score, render it as a loop, then encode it as
    // .wfx bytes.
    out.Bytes(MUSIC_FILE, content::Wfx_Bytes(content::Render_Loop(content::Compose_Score())));
}

void Write_Levels(content::Output& out)
{
    // The levels are kept in a local, so the list is built from exactly the files just written.
    auto levels = content::Level_Files();
    for (const auto& [name, text] : levels) out.Text(name, text);
    out.Text(LEVEL_LIST, content::Level_List(levels));
}

// The desktop's application icons, in the hicolor theme's folder layout.
void Write_Icons(content::Output& out)
{
    // One PNG is written per size. For example, size 48 goes to hicolor/48x48/apps/stratofire.png.
    for (int size : content::Icon_Sizes()) {
        std::string side = std::to_string(size);
        out.Png("hicolor/" + side + "x" + side + "/apps/stratofire.png", content::Icon_Picture(size));
    }
}

}

int main(int argc, char** argv)
{
    // Only one or two folders are accepted. A wrong count exits with 2, which is kept apart from
    // 1, the exit code for failed output.
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: %s <game folder> [<icon folder>]\n", argv[0]);
        return 2;
    }
    auto start = std::chrono::steady_clock::now();  // for the report only
    content::Output out(argv[1]);
    // The folders must be prepared before any writer runs. If that fails, the tool stops with 1.
    if (!out.Prepare()) {
        std::fprintf(stderr, "cannot create the data folders under %s\n", argv[1]);
        return 1;
    }
    Write_Pictures(out);
    Write_Sounds(out);
    Write_Levels(out);
    // Failure and the file count are read once, after all three writers have run.
    bool failed = out.Failed();
    int files = out.Files_Written();
    // The icon folder is optional. A second Output writes into it, and its failure and file count
    // are added to the totals.
    if (argc == 3) {
        content::Output icons(argv[2]);
        Write_Icons(icons);
        failed = failed || icons.Failed();
        files += icons.Files_Written();
    }

    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("stratofire_content: %d files in %.2f s\n", files, seconds);
    // The tool exits with 1 if either Output reported a failure, and with 0 otherwise.
    return failed ? 1 : 0;
}
