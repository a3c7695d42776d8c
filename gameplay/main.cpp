// The entry point: start-up, the main menu (which plays every game), shutdown.
#include <allegro.h>

#include "frontend/main_menu.h"
#include "gameplay/data_check.h"
#include "gameplay/program.h"

int main()
{
    // Checked before the screen mode is set, so a missing file is named on the terminal.
    if (!Game_Data_Present()) return 1;
    if (!Program_Init()) return 1;
    Active_Menu();
    Game_Shutdown();
    return 0;
}
END_OF_MAIN()
