#include "gameplay/globals.h"

#include "assets/animation.h"
#include "objects/enemy_squadron.h"
#include "objects/plane.h"

TickCounterTYPE timer;

BITMAP* buffer = nullptr;
BITMAP* menu_buffer = nullptr;
bool GAME_STARTED = false;
int sample_vol = DEFAULT_SAMPLE_VOL;
int stream_vol = DEFAULT_STREAM_VOL;

// Defined together and in this order so they are built in this order and destroyed
// in reverse, after main returns.
AnimationTYPE plane_images;
PlaneTYPE plane_object;
apvector<apstring> level_names;

EnemyTYPE* enemies = nullptr;
int level_index = 0;

RGB GamePal[SIZE_OF_PALETTE] = {};
RGB MenuPal[SIZE_OF_PALETTE] = {};
