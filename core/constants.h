#ifndef STRATOFIRE_CORE_CONSTANTS_H
#define STRATOFIRE_CORE_CONSTANTS_H

// The game's fixed numbers, its enumerations and the per-weapon and per-enemy tables.
// MAX_LENGTH, the text input buffer size, belongs to the string class.
#include "additional/apstring.h"

// Screen and palette.
constexpr int SCREEN_WIDTH = 640;
constexpr int SCREEN_HEIGHT = 480;
constexpr int SIZE_OF_PALETTE = 256;

// Front-end buttons: the mouse is over one when LEFT <= x <= RIGHT and TOP <= y <= BOTTOM.
// Main menu.
constexpr int BUTTON_LEFT = 91;
constexpr int BUTTON_RIGHT = 330;
constexpr int BUTTON_1_TOP = 63;
constexpr int BUTTON_1_BOTTOM = 88;
constexpr int BUTTON_2_TOP = 123;
constexpr int BUTTON_2_BOTTOM = 163;
constexpr int BUTTON_3_TOP = 182;
constexpr int BUTTON_3_BOTTOM = 230;
constexpr int BUTTON_4_TOP = 250;
constexpr int BUTTON_4_BOTTOM = 278;
// High score screen.
constexpr int HS_BUTTON_LEFT = 38;
constexpr int HS_BUTTON_RIGHT = 216;
constexpr int HS_BUTTON_1_TOP = 233;
constexpr int HS_BUTTON_1_BOTTOM = 265;
constexpr int HS_BUTTON_2_TOP = 273;
constexpr int HS_BUTTON_2_BOTTOM = 313;
// Options screen.
constexpr int O_BUTTON_LEFT = 38;
constexpr int O_BUTTON_RIGHT = 279;
constexpr int O_BUTTON_1_TOP = 236;
constexpr int O_BUTTON_1_BOTTOM = 262;
constexpr int O_BUTTON_2_TOP = 275;
constexpr int O_BUTTON_2_BOTTOM = 300;
constexpr int O_BUTTON_3_TOP = 313;
constexpr int O_BUTTON_3_BOTTOM = 339;
constexpr int O_BUTTON_4_TOP = 350;
constexpr int O_BUTTON_4_BOTTOM = 377;

// Movement (pixels per frame), limits and pauses (frames, or 1 ms ticks of `timer`).
constexpr int NUM_STARS = 256;
constexpr int X_VELOCITY = 9;
constexpr int Y_VELOCITY = 9;
constexpr int ENEMY_X_VELOCITY = 8;
constexpr int ENEMY_Y_VELOCITY = 8;
constexpr int PLANE_WIDTH = 64;
constexpr int MAX_NUM_BULLETS = 15;
constexpr int NUM_HIGH_SCORES = 10;
constexpr int MAX_NUM_LIVES = 3;
constexpr int NUM_WEAPONS = 4;
constexpr int NUM_ENEMY_TYPES = 4;
constexpr int PLANE_COLLIDE_DAMAGE = 100;
constexpr int BULLET_PAUSE = 300;            // ticks
constexpr int DEFAULT_HEALTH = 100;
constexpr int TOTAL_NUM_STATES = 6;
constexpr int ENEMY_EXPLODE_STAGES = 26;
constexpr int PLANE_EXPLODE_STAGES = 26;
// An explosion shows images 0 to STAGES - 2, one per frame, for the enemies and the plane.
constexpr int EXPLOSION_IMAGES_NEEDED =
    (ENEMY_EXPLODE_STAGES > PLANE_EXPLODE_STAGES ? ENEMY_EXPLODE_STAGES : PLANE_EXPLODE_STAGES) - 1;
constexpr int INIT_ENEMY_Y = -80;
constexpr int NUM_LEVELS = 6;
constexpr int NEW_LEVEL_PAUSE = 150;         // frames
constexpr int BEGIN_GAME_PAUSE = 140;        // frames

// Sound, collision masks.
constexpr int STREAM_BUFFER_SIZE = 16384;    // sample frames per stream buffer
constexpr int DEFAULT_STREAM_VOL = 255;
constexpr int DEFAULT_SAMPLE_VOL = 200;
constexpr int MAX_SPRITES = 10;
constexpr int NUM_CHUNKS = 4;                // 32-bit words per mask row: 128 pixels
constexpr int NUM_Y = 64;                    // mask rows

// The integer codes appear in the level files. A fixed underlying type keeps any
// integer a valid value, so a bad code can be carried and named "unknown" safely.
enum WeaponEnum : int { laser = 0, minigun = 1, plasma = 2, torpedo = 3 };
enum EnemyEnum : int { scout = 0, fighter = 1, bomber = 2, destroyer = 3 };
enum StateEnum : int {
    ATTACKING_1 = 0,
    ATTACKING_2 = 1,
    ATTACKING_3 = 2,
    ATTACKING_4 = 3,
    ATTACKING_5 = 4,
    ATTACKING_6 = 5
};

// Indexed by WeaponEnum.
inline constexpr int YBulletVelocities[NUM_WEAPONS] = {10, 15, 10, 5};
inline constexpr int XBulletVelocities[NUM_WEAPONS] = {0, 0, 0, 0};
inline constexpr int DamageValues[NUM_WEAPONS] = {5, 10, 20, 40};

// Indexed by EnemyEnum.
inline constexpr int EnemyLifeValues[NUM_ENEMY_TYPES] = {15, 25, 50, 100};
inline constexpr int KillValues[NUM_ENEMY_TYPES] = {20, 50, 75, 100};
inline constexpr int EnemyWidths[NUM_ENEMY_TYPES] = {64, 60, 70, 58};
inline constexpr int EnemyHeights[NUM_ENEMY_TYPES] = {42, 34, 39, 76};

inline constexpr int NumStateStages[7] = {300, 400, 500, 300, 400, 500, 60};

#endif
