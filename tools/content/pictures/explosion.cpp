/*
 * Renders an explosion as 25 frames of 64 by 64, the same on every run because every random choice
 * comes from fixed seeds. Eleven puffs of fire and smoke and 22 particles are laid out once, then
 * each frame evaluates them at time t, the frame index. For every pixel the densest and hottest
 * puff wins. Enough heat draws fire; otherwise the density is drawn as dithered smoke that thins
 * as the frames go on. Over that come the white flash (frames 0 to 3), a spreading shock ring
 * (frames 1 to 8) and the sparks and wreckage. Pixels left at colour 0 are the background.
 */
#include "tools/content/pictures/explosion.h"

#include <algorithm>
#include <cmath>

#include "tools/content/drawing/draw.h"
#include "tools/content/drawing/palette.h"
#include "tools/content/rng.h"

namespace content {
namespace {

constexpr int FRAMES = 25;
constexpr int SIZE = 64;
constexpr double PI = 3.14159265358979323846;

// Smooth value noise on a wrapped 16x16 lattice: the ragged edge of fire and smoke.
class Noise {
public:
    // The 256 lattice values come from a seeded Rng, so the same seed always gives the same noise.
    explicit Noise(uint64_t seed)
    {
        Rng rng(seed);
        for (double& v : lattice_) v = rng.Unit();
    }
    double At(double x, double y) const
    {
        // floor rather than truncation keeps negative coordinates right: x = -0.5 gives cell -1
        // with fraction 0.5.
        int xi = static_cast<int>(std::floor(x)), yi = static_cast<int>(std::floor(y));
        double fx = x - xi, fy = y - yi;
        // The smoothstep 3f^2 - 2f^3 flattens the slope at lattice points, so cell borders leave
        // no creases. A fraction of 0.5 stays 0.5.
        fx = fx * fx * (3 - 2 * fx);
        fy = fy * fy * (3 - 2 * fy);
        double a = Cell(xi, yi), b = Cell(xi + 1, yi), c = Cell(xi, yi + 1), d = Cell(xi + 1, yi + 1);
        // Bilinear interpolation of the four corner values, using the smoothed fractions.
        return (a + (b - a) * fx) + ((c + (d - c) * fx) - (a + (b - a) * fx)) * fy;
    }

private:
    // Masking with 15 wraps any integer, negatives included (-1 & 15 = 15), so the noise repeats
    // every 16 units.
    double Cell(int x, int y) const { return lattice_[((y & 15) << 4) | (x & 15)]; }
    double lattice_[256];
};

struct Puff {
    double angle, distance, drift;  // where it sits and how fast it drifts outward
    double radius0, radius1;        // size at birth and fully grown
    double birth, life;             // in frames: when it ignites, how long it burns
};

struct Particle {
    double x, y, vx, vy;
    double life;   // frames
    bool spark;    // hot spark, or a dark chunk of wreckage
};

}

std::vector<Canvas> Explosion_Pictures()
{
    // Fixed seeds make the frames identical on every run.
    Rng rng(0x5354524154ull);  // "STRAT"
    Noise noise(0xF12Eull);

    std::vector<Puff> puffs;
    // Puff 0 is the central fireball: at the centre, alight from frame 0 and growing to radius 15.
    // The other ten start 3 to 11 px out and ignite within the first 5 frames.
    for (int i = 0; i < 11; ++i) {
        Puff p;
        p.angle = rng.Range(0, 2 * PI);
        p.distance = i == 0 ? 0.0 : rng.Range(3.0, 11.0);
        p.drift = rng.Range(0.15, 0.45);
        p.radius0 = rng.Range(3.0, 6.0);
        p.radius1 = i == 0 ? 15.0 : rng.Range(8.0, 13.0);
        p.birth = i == 0 ? 0.0 : rng.Range(0.0, 5.0);
        p.life = rng.Range(9.0, 14.0);
        puffs.push_back(p);
    }
    std::vector<Particle> parts;
    // The first 16 particles are sparks, the last 6 wreckage. Sparks fly faster (1.6 to 3 px per
    // frame) and die sooner.
    for (int i = 0; i < 22; ++i) {
        Particle q;
        bool spark = i < 16;
        double a = rng.Range(0, 2 * PI);
        double speed = spark ? rng.Range(1.6, 3.0) : rng.Range(0.8, 1.5);
        // Each particle starts 2 px from the centre, along the direction it flies.
        q.x = 32 + std::cos(a) * 2;
        q.y = 32 + std::sin(a) * 2;
        q.vx = std::cos(a) * speed;
        q.vy = std::sin(a) * speed;
        q.life = spark ? rng.Range(7.0, 13.0) : rng.Range(16.0, 24.0);
        q.spark = spark;
        parts.push_back(q);
    }

    std::vector<Canvas> frames;
    for (int f = 0; f < FRAMES; ++f) {
        Canvas c(SIZE, SIZE, 0);
        double t = static_cast<double>(f);
        // At frame 12, for instance, fade is 12 / 24 = 0.5.
        double fade = t / (FRAMES - 1);  // 0 at the blast, 1 at the last frame

        for (int y = 0; y < SIZE; ++y)
            for (int x = 0; x < SIZE; ++x) {
                double px = x + 0.5, py = y + 0.5;
                double density = 0, heat = 0;
                for (size_t i = 0; i < puffs.size(); ++i) {
                    const Puff& p = puffs[i];
                    double age = t - p.birth;
                    if (age < 0) continue;
                    // Growth nears full size with a time constant of 3 frames. At age 3, grow is
                    // about 0.63, so the radius has covered 63% of the way from radius0 to
                    // radius1.
                    double grow = 1.0 - std::exp(-age / 3.0);
                    double radius = p.radius0 + (p.radius1 - p.radius0) * grow;
                    double dist = p.distance + p.drift * age;
                    double cx = 32 + std::cos(p.angle) * dist, cy = 32 + std::sin(p.angle) * dist;
                    double dx = px - cx, dy = py - cy;
                    // Noise scales each puff's radius for a ragged edge. The i offsets give each
                    // puff its own edge, and the t term makes it churn from frame to frame.
                    double wobble = 0.75 + 0.5 * noise.At(px / 5.0 + i * 3.1 + t * 0.15, py / 5.0 + i * 1.7);
                    double r = std::sqrt(dx * dx + dy * dy) / (radius * wobble);
                    if (r >= 1.0) continue;
                    // Falls from 1 at the puff's centre to 0 at its edge. At r = 0.5, d = 0.75.
                    double d = 1.0 - r * r;
                    density = std::max(density, d);
                    // Burn falls linearly to 0 over the puff's life and is squared. Halfway
                    // through, heat is a quarter of the density.
                    double burn = std::clamp(1.0 - age / p.life, 0.0, 1.0);
                    // Taking the maximum rather than a sum keeps overlapping puffs from piling up
                    // past a single puff's value.
                    heat = std::max(heat, d * burn * burn);
                }
                // Pixels outside every puff stay colour 0.
                if (density <= 0) continue;
                double grain = noise.At(px / 3.0 + 40, py / 3.0 + t * 0.4) - 0.5;
                // The grain is scaled by heat, so it only roughens hot areas.
                double h = heat + grain * 0.25 * heat;
                if (h > 0.12) {
                    // Heat maps onto shades 5 to 15.5 of FIRE. For h = 0.4, s = 5 + 10.5 * 0.5 =
                    // 10.25; from h = 0.8 up the shade is full.
                    double s = 5.0 + 10.5 * std::min(1.0, h * 1.25);
                    c.Set(x, y, Dithered_Shade(FIRE, s, x, y, 3, 15));
                } else {
                    // Smoke: dark and thinning out with time, broken up by dithering.
                    double thickness = density * (1.15 - fade) + grain * 0.3;
                    // Comparing against the ordered-dither threshold turns thin smoke into
                    // scattered pixels. Thickness drops as fade grows, so the smoke thins over
                    // time.
                    if (thickness > Bayer(x, y) * 0.9 + 0.1) {
                        double shade = 2.5 + density * 4.5 * (1.0 - 0.5 * fade) + h * 10;
                        // Smoke still holding a little heat (h above 0.05) is tinted RUST; cooler
                        // smoke is GREY.
                        c.Set(x, y, Dithered_Shade(h > 0.05 ? RUST : GREY, shade, x, y, 1, 9));
                    }
                }
            }

        // The blast flash: a white core in the first frames.
        if (f < 4) {
            // The flash radius grows 5, 8.5, 12, 15.5 over frames 0 to 3. The white core shrinks
            // from 0.6 to 0.24 of it.
            double r = 5.0 + f * 3.5;
            for (int y = 0; y < SIZE; ++y)
                for (int x = 0; x < SIZE; ++x) {
                    double dx = x + 0.5 - 32, dy = y + 0.5 - 32;
                    double d = std::sqrt(dx * dx + dy * dy) / r;
                    // The flash overwrites the puffs drawn beneath it.
                    if (d < 1.0) c.Set(x, y, d < 0.6 - f * 0.12 ? WHITE : Dithered_Shade(FIRE, 15 - d * 3, x, y));
                }
        }
        // The shock ring, fading as it spreads.
        if (f >= 1 && f <= 8) {
            // The ring radius goes from 9 at frame 1 to 31.4 at frame 8. Its strength falls from 1
            // to 0.125.
            double r = 9.0 + (f - 1) * 3.2;
            double strength = 1.0 - (f - 1) / 8.0;
            for (int y = 0; y < SIZE; ++y)
                for (int x = 0; x < SIZE; ++x) {
                    double dx = x + 0.5 - 32, dy = y + 0.5 - 32;
                    // Pixels within 1 px of the circle form a band about 2 px wide.
                    double d = std::fabs(std::sqrt(dx * dx + dy * dy) - r);
                    // The dither test drops more ring pixels as strength falls.
                    if (d < 1.0 && Bayer(x, y) < strength * 0.9) c.Set(x, y, Shade(ICE, 10 + static_cast<int>(4 * strength)));
                }
        }
        // Sparks streak outward; wreckage tumbles out more slowly and trails smoke.
        for (const Particle& q : parts) {
            // Particles vanish after their life. Wreckage only appears from frame 3.
            if (t > q.life || (!q.spark && f < 3)) continue;  // wreckage shows once the flash is gone
            // Particles move in a straight line at constant speed.
            double x = q.x + q.vx * t, y = q.y + q.vy * t;
            double age = t / q.life;
            if (q.spark) {
                // The spark head is white for the first half of its life, then fire: at age 0.75
                // the shade is 15 - 4 = 11.
                uint8_t head = age < 0.5 ? WHITE : Shade(FIRE, 15 - static_cast<int>(age * 6));
                // The streak trails 0.8 of a frame's travel behind the head.
                Draw_Line(c, static_cast<int>(x - q.vx * 0.8), static_cast<int>(y - q.vy * 0.8), static_cast<int>(x),
                          static_cast<int>(y), Shade(FIRE, 12 - static_cast<int>(age * 5)));
                c.Set(static_cast<int>(x), static_cast<int>(y), head);
            } else {
                int ix = static_cast<int>(x), iy = static_cast<int>(y);
                // A dark smoke pixel trails two frames' travel behind the chunk.
                c.Set(ix - static_cast<int>(q.vx * 2), iy - static_cast<int>(q.vy * 2), Shade(GREY, 4));
                c.Set(ix, iy, Shade(STEEL, 6));
                c.Set(ix + 1, iy, Shade(STEEL, 3));
                c.Set(ix, iy + 1, Shade(STEEL, 2));
                // The hot corner blinks off on every third frame (f % 3 == 2).
                if (f % 3 != 2) c.Set(ix + 1, iy + 1, Shade(FIRE, 9));
            }
        }
        frames.push_back(c);
    }
    return frames;
}

}
