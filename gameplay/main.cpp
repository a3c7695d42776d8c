// The entry point: start-up, the main menu (which plays every game), shutdown.
#include <allegro.h>

#include "frontend/main_menu.h"
#include "gameplay/data_check.h"
#include "gameplay/program.h"
#include "platform/game_places.h"

int main()
{
    // Installed, the game works from its data folder and keeps the scores in the player's;
    // run from its own folder, it stays there. A second copy on the same scores stops here.
    if (!Enter_Game_Places()) return 1;
    // Checked before the screen mode is set, so a missing file is named on the terminal.
    if (!Game_Data_Present()) return 1;
    if (!Program_Init()) return 1;
    Active_Menu();
    Game_Shutdown();
    return 0;
}
END_OF_MAIN()
