#ifndef STRATOFIRE_CORE_DATA_FILES_H
#define STRATOFIRE_CORE_DATA_FILES_H

// The game's data files, each named once, relative to the data folder: the game opens
// them, the start-up check and a replay's data digest read them, and the content
// generator writes them. The windows' icon is the screen's own (platform/screen/window_icon.h).

#include "core/constants.h"

// An image list: a count, then as many BMP files (assets/animation.h).
struct ImageListFileTYPE
{
    const char* name;
    int images_needed;  // the images the game draws from it
    const char* holds;  // what they are, for the start-up check's message
};

// The main menu: the picture for each item under the pointer (0 for none, then play,
// options, high scores, quit), then the second picture and the briefing, drawn once beside it.
constexpr int MENU_ITEM_PICTURES = 5;
constexpr int MENU_SECOND_PICTURE = MENU_ITEM_PICTURES;
constexpr int MENU_BRIEFING_PICTURE = MENU_SECOND_PICTURE + 1;
inline constexpr ImageListFileTYPE MENU_IMAGES = {
    "images/menu.dat", MENU_BRIEFING_PICTURE + 1, "a picture per menu item, the second picture and the briefing"};

// The options screen: the button column with no button lit, then with each of the four
// lit, then the side picture.
constexpr int OPTIONS_PICTURE_IMAGE = 5;
inline constexpr ImageListFileTYPE OPTIONS_IMAGES = {"images/oimages.dat", OPTIONS_PICTURE_IMAGE + 1,
                                                     "the button pictures and the side picture"};

// The high-score screen: the button column with no button lit, then with each of the two
// lit, then the side picture.
constexpr int HIGH_SCORE_PICTURE_IMAGE = 3;
inline constexpr ImageListFileTYPE HIGH_SCORE_IMAGES = {"images/hsimages.dat", HIGH_SCORE_PICTURE_IMAGE + 1,
                                                        "the button pictures and the side picture"};

// The plane banks from its first image (hard left) to its last (hard right), level in the
// middle: any number of images from one serves.
inline constexpr ImageListFileTYPE PLANE_IMAGES = {"images/plane.dat", 1, "the plane"};
// The shots, indexed by WeaponEnum.
inline constexpr ImageListFileTYPE SHOT_IMAGES = {"images/bullets.dat", NUM_WEAPONS, "one shot per weapon"};
inline constexpr ImageListFileTYPE EXPLOSION_IMAGES = {"images/explode.dat", EXPLOSION_IMAGES_NEEDED,
                                                       "one per stage of an explosion"};
// The enemies, indexed by EnemyEnum, each at its size (EnemyWidths, EnemyHeights).
inline constexpr ImageListFileTYPE ENEMY_IMAGES = {"images/enemy.dat", NUM_ENEMY_TYPES, "one per enemy type"};
inline constexpr ImageListFileTYPE ENEMY_SHOT_IMAGES = {"images/enemy_bullets.dat", NUM_WEAPONS,
                                                        "one shot per weapon"};

// Every image list, in the order the start-up check names what is wrong with them.
inline constexpr const ImageListFileTYPE* IMAGE_LISTS[] = {
    &MENU_IMAGES, &OPTIONS_IMAGES, &HIGH_SCORE_IMAGES, &PLANE_IMAGES,
    &SHOT_IMAGES, &EXPLOSION_IMAGES, &ENEMY_IMAGES, &ENEMY_SHOT_IMAGES,
};

// The options and high-score screens' title pictures, loaded for their palettes.
inline constexpr const char* OPTIONS_TITLE_PICTURE = "images/otitle.bmp";
inline constexpr const char* HIGH_SCORE_TITLE_PICTURE = "images/hstitle.bmp";

// The level list: a count, then the level files in play order; the game plays the first
// NUM_LEVELS of them.
inline constexpr const char* LEVEL_LIST = "levels/level_names.dat";

// The background music of a game (music/music_stream.h).
inline constexpr const char* MUSIC_FILE = "sound/quellon.wfx";

// The sounds, each a WAV file. The shots', indexed by WeaponEnum.
inline constexpr const char* SHOT_SOUNDS[NUM_WEAPONS] = {"sound/laser.wav", "sound/minigun.wav", "sound/plasma.wav",
                                                         "sound/torpedo.wav"};
inline constexpr const char* BULLET_HIT_SOUND = "sound/bullethit.wav";
inline constexpr const char* ENEMY_DIES_SOUND = "sound/enemydie.wav";
inline constexpr const char* PLANE_DIES_SOUND = "sound/die.wav";
inline constexpr const char* GAME_OVER_SOUND = "sound/gameover.wav";
// The count-down's words, each at the number it says: "go" is 0.
constexpr int COUNT_DOWN_WORDS = 4;
inline constexpr const char* COUNT_DOWN_SOUNDS[COUNT_DOWN_WORDS] = {"sound/go.wav", "sound/one.wav", "sound/two.wav",
                                                                   "sound/three.wav"};
// The front end's: a button chosen, and the menu's background, looped.
inline constexpr const char* MENU_ITEM_SOUND = "sound/menuitem.wav";
inline constexpr const char* MENU_LOOP_SOUND = "sound/flight.wav";

// The data folders, each beside the executable or in the installed data folder.
inline constexpr const char* DATA_FOLDERS[] = {"images", "sound", "levels"};

#endif
