// The entry point: the options, start-up, the main menu (which plays every game), shutdown.
#include <allegro.h>
#include <cstdio>
#include <iostream>
#include <string>

#include "frontend/main_menu.h"
#include "gameplay/data_check.h"
#include "gameplay/globals.h"
#include "gameplay/levels_reached.h"
#include "gameplay/program.h"
#include "platform/files/running_window.h"
#include "platform/process/file_size_signal.h"
#include "platform/screen/game_window.h"
#include "platform/screen/start_refusal.h"
#include "replay/commands/attract_demo.h"
#include "replay/commands/replay_commands.h"
#include "replay/replay_places.h"
#include "settings/command_line.h"
#include "settings/game_places.h"
#include "settings/help_text.h"
#include "settings/options_file.h"
#include "settings/settings_places.h"

int main(int argc, char* argv[])
{
    // Before anything is written: a file-size limit fails a write instead of ending the game.
    Ignore_File_Size_Signal();
    const CommandLineTYPE command_line = Read_Command_Line(argc, argv);
    // Options are typed on a terminal (the desktop entry passes none): their errors stay there.
    if (!command_line.error.empty()) {
        std::fprintf(stderr, "stratofire: %s\n%s\n", command_line.error.c_str(), Usage_Line());
        return 2;
    }
    if (command_line.help) {
        const GamePlacesTYPE places = Find_Game_Places(Executable_Path());
        std::fputs(Help_Text(places, Find_Settings_Places(places)).c_str(), stdout);
        return 0;
    }
    if (command_line.version) {
        std::fputs(Version_Text().c_str(), stdout);
        return 0;
    }
    if (command_line.list_replays) return List_Kept_Replays_Command();
    if (!command_line.replay.empty())
        return Run_Replay_Command(command_line.replay, command_line.verify, command_line.display);
    // Installed, the game works from its data folder and keeps the scores in the player's;
    // run from its own folder, it stays there.
    Enter_Game_Places();
    // Checked before the screen mode is set, so a missing file is named before the screen changes.
    if (const std::string data_problem = Check_Game_Data(); !data_problem.empty()) {
        Refuse_Start(data_problem);
        return 1;
    }
    // The volumes the options screen saved last time and the level reached; a broken file is
    // named on the terminal.
    const OptionsTYPE options = Read_Options_File(Options_File(), std::cerr);
    // A practice game only from a level the player has reached, refused before the screen changes.
    if (const std::string refusal = Practice_Level_Refusal(command_line.practice_level, options.level_reached);
        !refusal.empty()) {
        std::fprintf(stderr, "stratofire: %s\n", refusal.c_str());
        return 2;
    }
    if (const int status = Program_Prepare(command_line.display, command_line.verbose)) return status;
    // Nothing is written before the game is sure to start. A second copy on the same
    // scores stops here.
    if (!Claim_Scores_Folder()) return 1;
    sample_vol = options.sample_vol;
    stream_vol = options.stream_vol;
    Remember_Levels_Reached(options.level_reached, Options_File());
    Enter_Replays_Folder(Scores_File());
    if (const int status = Program_Start()) return status;
    // Where a second copy on the same scores finds this one's window, to bring it to the front.
    if (!Locked_Scores_Folder().empty()) Record_Running_Window(Locked_Scores_Folder(), Game_Window_Record(Display_Window()));
    Set_Menu_Demo(Play_Attract_Demo);
    Active_Menu(command_line.practice_level);
    Game_Shutdown();
    return 0;
}
END_OF_MAIN()
