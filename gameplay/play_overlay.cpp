/*
 * Keeps one replaceable drawing callback; Draw_Play_Overlay calls it only while one is set.
 */
#include "gameplay/play_overlay.h"

#include <utility>

namespace {

std::function<void(BITMAP*)> play_overlay;

} // namespace

void Set_Play_Overlay(std::function<void(BITMAP* picture)> overlay)
{
    play_overlay = std::move(overlay);
}

void Draw_Play_Overlay(BITMAP* picture)
{
    if (play_overlay) play_overlay(picture);
}
