#include "tools/content/pictures/shots.h"

#include <algorithm>
#include <cmath>

#include "tools/content/drawing/draw.h"
#include "tools/content/drawing/palette.h"

namespace content {
namespace {

// A vertical beam, bright core and coloured edges, brightest at its leading end.
void Beam(Canvas& c, int left, int top, int length, Ramp ramp, bool leads_up)
{
    for (int j = 0; j < length; ++j) {
        double lead = leads_up ? 1.0 - static_cast<double>(j) / (length - 1) : static_cast<double>(j) / (length - 1);
        double glow = 0.35 + 0.65 * lead;
        int y = top + j;
        c.Set(left, y, Dithered_Shade(ramp, 4 + 6 * glow, left, y));
        c.Set(left + 1, y, lead > 0.55 ? WHITE : Dithered_Shade(ramp, 9 + 6 * glow, left + 1, y));
        c.Set(left + 2, y, lead > 0.4 ? WHITE : Dithered_Shade(ramp, 9 + 6 * glow, left + 2, y));
        c.Set(left + 3, y, Dithered_Shade(ramp, 3 + 6 * glow, left + 3, y));
    }
    // Rounded ends.
    int end = leads_up ? top : top + length - 1;
    c.Set(left, end, 0);
    c.Set(left + 3, end, 0);
    int tail = leads_up ? top + length - 1 : top;
    c.Set(left, tail, 0);
    c.Set(left + 3, tail, 0);
}

// A tracer round: two pixels wide, hot head, fading tail.
void Tracer(Canvas& c, int left, int top, int length, Ramp ramp, bool leads_up)
{
    for (int j = 0; j < length; ++j) {
        double lead = leads_up ? 1.0 - static_cast<double>(j) / (length - 1) : static_cast<double>(j) / (length - 1);
        int y = top + j;
        uint8_t col = lead > 0.75 ? WHITE : Dithered_Shade(ramp, 6 + 9 * lead, left, y);
        c.Set(left, y, col);
        c.Set(left + 1, y, lead > 0.75 ? Shade(ramp, 14) : Dithered_Shade(ramp, 5 + 9 * lead, left + 1, y));
    }
}

// A glowing ball of energy with a short comet tail behind it.
void Orb(Canvas& c, double cx, double cy, double radius, Ramp ramp, int tail_dir)
{
    for (int y = 0; y < c.Height(); ++y)
        for (int x = 0; x < c.Width(); ++x) {
            double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
            double r = std::sqrt(dx * dx + dy * dy) / radius;
            // Tail: an elongated fading cone behind the ball.
            double along = dy * tail_dir;  // positive behind the ball
            double tail = 0;
            if (along > 0) {
                double width = radius * (1.0 - along / (radius * 2.6));
                if (width > 0 && std::fabs(dx) < width) tail = (1.0 - along / (radius * 2.6)) * (1 - std::fabs(dx) / width);
            }
            double v = 0;
            if (r < 1.0) v = 1.0 - r * 0.75;
            v = std::max(v, tail * 0.55);
            if (v <= 0.08) continue;
            if (r < 0.32)
                c.Set(x, y, WHITE);
            else
                c.Set(x, y, Dithered_Shade(ramp, 3 + 12.5 * v, x, y, 3, 15));
        }
}

// A missile along a column pair: nose, body with fins, and its flame behind.
void Missile(Canvas& c, int centre_left, int nose, int body, bool nose_up, Ramp body_ramp, Ramp nose_ramp,
             Ramp flame_ramp)
{
    int dir = nose_up ? 1 : -1;  // +1: rows grow away from the nose
    auto row = [&](int k) { return nose + dir * k; };
    // Nose cone.
    for (int k = 0; k < 4; ++k) {
        int half = k < 1 ? 0 : (k < 3 ? 1 : 2);
        for (int x = centre_left - half; x <= centre_left + 1 + half; ++x)
            c.Set(x, row(k), Shade(nose_ramp, x <= centre_left ? 13 - k : 9 - k));
    }
    // Body: lit from the left.
    for (int k = 4; k < 4 + body; ++k) {
        const int shades[6] = {13, 11, 9, 7, 5, 3};
        for (int i = 0; i < 6; ++i) c.Set(centre_left - 2 + i, row(k), Shade(body_ramp, shades[i]));
        if (k == 7 || k == 8) {  // a warning band
            for (int i = 0; i < 6; ++i) c.Set(centre_left - 2 + i, row(k), Shade(nose_ramp, i < 3 ? 11 : 7));
        }
    }
    // Fins at the tail.
    int tail = 4 + body;
    for (int k = tail - 5; k < tail; ++k) {
        int reach = (k - (tail - 5)) / 2 + 1;
        for (int i = 1; i <= reach; ++i) {
            c.Set(centre_left - 2 - i, row(k), Shade(body_ramp, 10));
            c.Set(centre_left + 3 + i, row(k), Shade(body_ramp, 5));
        }
    }
    // Flame.
    for (int k = 0; k < 7; ++k) {
        double heat = 1.0 - k / 7.0;
        int half = k < 4 ? 1 : 0;
        for (int x = centre_left - half; x <= centre_left + 1 + half; ++x)
            c.Set(x, row(tail + k), k < 2 ? WHITE : Dithered_Shade(flame_ramp, 7 + 8 * heat, x, row(tail + k)));
    }
}

}

std::vector<Canvas> Player_Shot_Pictures()
{
    std::vector<Canvas> shots;
    // Column 14-15 of each picture lies over the jet's centre line (17 + 15 = 32).
    Canvas laser(30, 22);
    Beam(laser, 13, 0, 22, ICE, true);
    shots.push_back(laser);

    Canvas minigun(30, 12);  // twin wing guns, 12 pixels either side of the centre line
    Tracer(minigun, 2, 0, 11, GOLD, true);
    Tracer(minigun, 26, 0, 11, GOLD, true);
    shots.push_back(minigun);

    Canvas plasma(30, 20);
    Orb(plasma, 15.0, 6.5, 6.0, MAGENTA, 1);
    shots.push_back(plasma);

    Canvas torpedo(30, 28);
    Missile(torpedo, 14, 0, 13, true, STEEL, RED, FIRE);
    shots.push_back(torpedo);
    return shots;
}

std::vector<Canvas> Enemy_Shot_Pictures()
{
    std::vector<Canvas> shots;
    // Scout (centre 32): a red laser leaving its nose, picture rows below the shot's start.
    Canvas laser(30, 44);
    Beam(laser, 13, 26, 16, RED, false);
    shots.push_back(laser);

    // Fighter (centre 30): orange rounds from guns 11 pixels either side.
    Canvas minigun(26, 16);
    Tracer(minigun, 1, 6, 8, FIRE, false);
    Tracer(minigun, 23, 6, 8, FIRE, false);
    shots.push_back(minigun);

    // Bomber (centre 35): a green plasma ball.
    Canvas plasma(36, 40);
    Orb(plasma, 18.0, 30.5, 6.5, GREEN, -1);
    shots.push_back(plasma);

    // Destroyer (centre 29): a dark torpedo, nose down, dropped from its bomb bay.
    Canvas torpedo(24, 64);
    Missile(torpedo, 11, 63, 13, false, GREY, GOLD, MAGENTA);
    shots.push_back(torpedo);
    return shots;
}

}
