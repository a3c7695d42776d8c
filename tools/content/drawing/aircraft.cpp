/*
 * Builds 3D models of the player's jet and the four enemy types out of lofted bodies, wings, fins
 * and flat flame plates, then renders them into the indexed pictures the game loads. Each model
 * first adds its materials and keeps the returned indices, then adds geometry in those materials,
 * so a material index belongs only to the Model that returned it. Band, Add_Fin and Add_Flame are
 * shared helpers that lay markings, tail fins and glowing exhausts onto a model. Enemy pictures
 * take their pixel sizes from the game's EnemyWidths and EnemyHeights, so each picture is exactly
 * the size the game expects.
 */
#include "tools/content/drawing/aircraft.h"

#include <algorithm>
#include <cmath>

#include "core/constants.h"

namespace content {
namespace {

using Wing = Model::Wing;
using Station = Model::Station;

// The strip of a wing between two spans, raised a hair so it lies on top as a marking.
Wing Band(const Wing& w, double from_x, double to_x)
{
    // Interpolates linearly along the span: at x = root_x it gives the root value, at x = tip_x
    // the tip value, and it extends the same line for x outside that range.
    auto at = [&](double x, double root, double tip) {
        double t = (x - w.root_x) / (w.tip_x - w.root_x);
        return root + (tip - root) * t;
    };
    // Starts from a copy, so every wing field not recomputed below is kept from the source wing.
    Wing b = w;
    b.root_x = from_x;
    b.tip_x = to_x;
    b.root_lead = at(from_x, w.root_lead, w.tip_lead);
    b.root_trail = at(from_x, w.root_trail, w.tip_trail);
    b.tip_lead = at(to_x, w.root_lead, w.tip_lead);
    b.tip_trail = at(to_x, w.root_trail, w.tip_trail);
    // t0 and t1 are the band's two ends as fractions of the span. For example, a band from a
    // quarter to half of the span has t0 0.25 and t1 0.5. The same 0.08 is added at both ends, so
    // the band stays parallel to the wing surface.
    double t0 = (from_x - w.root_x) / (w.tip_x - w.root_x), t1 = (to_x - w.root_x) / (w.tip_x - w.root_x);
    b.root_z = w.root_z + (w.tip_z - w.root_z) * t0 + 0.08;
    b.tip_z = w.root_z + (w.tip_z - w.root_z) * t1 + 0.08;
    // A negative tip_thickness is read as 0.4 of the root thickness. The band's thickness is then
    // interpolated like the other values: with a ratio of 0.4 and t0 0.5, the band's root is 0.7
    // of the wing's thickness.
    double tip_ratio = w.tip_thickness < 0 ? 0.4 : w.tip_thickness / w.thickness;
    b.thickness = w.thickness * (1.0 + (tip_ratio - 1.0) * t0);
    b.tip_thickness = w.thickness * (1.0 + (tip_ratio - 1.0) * t1);
    return b;
}

// A fin standing on the body at x, leaning out by cant (radians), as a two-sided plate.
void Add_Fin(Model& m, double x, double root_front, double root_back, double tip_front, double tip_back,
             double base_z, double height, double cant, int material)
{
    // Cant tilts the tip sideways. With cant 0 the fin stands straight up, with dx 0 and dz equal
    // to the height. With the jet's height 7.5 and cant 0.35, the tip moves about 2.57 outward and
    // 7.05 up.
    double dx = height * std::sin(cant), dz = height * std::cos(cant);
    m.Add_Mirrored({{x, root_front, base_z}, {x + dx, tip_front, base_z + dz}, {x + dx, tip_back, base_z + dz},
                    {x, root_back, base_z}},
                   material);
}

// A glowing exhaust: a flat flame behind a nozzle, brightest at the nozzle.
void Add_Flame(Model& m, double x, double y_start, double length, double half_width, double z, Ramp ramp,
               double bright, double dim, bool mirrored)
{
    // The glow runs from y_start at strength bright down to y_start - length at strength dim, so
    // the flame fades toward -y, behind a model whose nose points along +y.
    Material flame{ramp};
    flame.emissive = true;
    flame.glow_y0 = y_start;
    flame.glow_y1 = y_start - length;
    flame.glow_s0 = bright;
    flame.glow_s1 = dim;
    int mat = m.Add_Material(flame);
    // The outline is full width at the nozzle, narrows to 0.45 of the width at 70% of the length,
    // and ends in a point on the centre line x.
    std::vector<Vec3> pts = {{x - half_width, y_start, z},
                             {x + half_width, y_start, z},
                             {x + half_width * 0.45, y_start - length * 0.7, z},
                             {x, y_start - length, z},
                             {x - half_width * 0.45, y_start - length * 0.7, z}};
    // Callers pass mirrored for a pair of engines off the centre line and a single face for one
    // engine at x 0.
    if (mirrored)
        m.Add_Mirrored(pts, mat);
    else
        m.Add_Face(pts, mat);
}

}

Model Player_Jet()
{
    Model m;
    Material body{STEEL, 2, 14, 0.5};
    Material wing{STEEL, 2, 13, 0.35};
    Material canopy{ICE, 3, 15, 1.0};
    Material dark{GREY, 1, 7, 0.2};
    Material stripe{RED, 3, 12, 0.3};
    Material trim{GOLD, 4, 13, 0.5};
    // Indices come back in the order the materials are added and are used only with this Model.
    int mb = m.Add_Material(body), mw = m.Add_Material(wing), mc = m.Add_Material(canopy);
    int md = m.Add_Material(dark), ms = m.Add_Material(stripe), mt = m.Add_Material(trim);

    m.Add_Loft({{29, 0, 0, 1.2},
                {24, 2.0, 1.8, 1.3},
                {16, 3.8, 3.3, 1.5},
                {6, 4.8, 4.0, 1.5},
                {-8, 5.2, 3.8, 1.5},
                {-20, 5.0, 3.4, 1.2},
                {-26, 4.2, 2.8, 1.0}},
               12, mb);
    m.Add_Loft({{20, 0, 0, 3.6}, {16, 1.9, 1.7, 4.2}, {10, 2.3, 2.0, 4.6}, {4, 1.7, 1.5, 4.2}, {0, 0, 0, 3.6}}, 10, mc);

    Wing main{4.5, 31, 8, -15, -12, -19, 1.2, 0.2, 1.4};
    m.Add_Wing(main, mw);
    // The red stripe and the gold trim are cut from the main wing itself, so they follow its sweep
    // and taper.
    m.Add_Wing(Band(main, 25.5, 28.0), ms);
    m.Add_Wing(Band(main, 12.0, 13.2), mt);
    // Leading-edge extensions running up beside the cockpit.
    m.Add_Wing(Wing{3.8, 6.5, 17, 4, 6, 3, 1.6, 1.3, 0.8}, mw);
    Wing tail{4.0, 15, -18, -26, -24, -28, 1.0, 0.6, 0.8};
    m.Add_Wing(tail, mw);
    Add_Fin(m, 4.2, -13, -26, -21, -27, 3.2, 7.5, 0.35, mb);

    // The nozzle loft is placed at offset 2.4 and ends at -27.5, and the flame below starts at
    // that same x and y, so it sits on the nozzle's end.
    m.Add_Loft_Mirrored({{-24, 1.9, 1.9, 1.0}, {-27.5, 2.1, 2.1, 1.0}}, 8, md, 2.4);
    Add_Flame(m, 2.4, -27.5, 6.0, 1.9, 1.0, FIRE, 15, 7, true);
    return m;
}

// Any type other than 0, 1 or 2 falls through to the default case, the destroyer.
Model Enemy_Model(int type)
{
    Model m;
    switch (type) {
    case 0: {  // scout: light crimson interceptor with wingtip tanks
        int mb = m.Add_Material(Material{RED, 2, 13, 0.45});
        int mw = m.Add_Material(Material{RED, 2, 11, 0.3});
        int mp = m.Add_Material(Material{GREY, 2, 11, 0.5});
        int mc = m.Add_Material(Material{GOLD, 4, 15, 1.0});
        m.Add_Loft({{20, 0, 0, 1}, {15, 2.6, 2.3, 1}, {6, 4.0, 3.2, 1}, {-8, 4.0, 3.0, 1}, {-18, 2.6, 2.2, 1},
                    {-21, 0.8, 0.8, 1}},
                   10, mb);
        m.Add_Loft({{13, 0, 0, 3.2}, {10, 1.8, 1.6, 3.8}, {5, 1.8, 1.5, 3.6}, {2, 0, 0, 3.0}}, 8, mc);
        Wing main{3.5, 28, 6, -6, 1, -5, 1.0, 1.4, 1.2};
        m.Add_Wing(main, mw);
        m.Add_Wing(Band(main, 16, 18.5), mp);
        // The tip tanks are placed at offset 28.5, just outside the main wing's span end of 28.
        m.Add_Loft_Mirrored({{8, 0, 0, 2}, {5, 2.2, 2.0, 2}, {-6, 2.2, 2.0, 2}, {-9, 0.3, 0.3, 2}}, 8, mp, 28.5);
        m.Add_Wing(Wing{2.5, 11, -13, -19, -17, -20, 1.0, 1.0, 0.6}, mw);
        Add_Fin(m, 0.0, -11, -19, -17, -20, 3.0, 5, 0.0, mb);
        // The flame starts at -21, where the body loft ends.
        Add_Flame(m, 0, -21, 2.5, 1.2, 1.0, FIRE, 14, 9, false);
        break;
    }
    case 1: {  // fighter: olive arrowhead with twin fins
        int mb = m.Add_Material(Material{GREEN, 2, 13, 0.45});
        int mw = m.Add_Material(Material{GREEN, 2, 12, 0.3});
        int ms = m.Add_Material(Material{GOLD, 4, 13, 0.4});
        int mc = m.Add_Material(Material{GOLD, 4, 15, 1.0});
        m.Add_Loft({{17, 0, 0, 1.2}, {12, 2.4, 2.0, 1.2}, {0, 4.0, 3.0, 1.5}, {-11, 4.0, 2.6, 1.2},
                    {-15, 3.0, 2.0, 1.0}},
                   10, mb);
        m.Add_Loft({{9, 0, 0, 3.2}, {6, 1.7, 1.5, 3.8}, {1, 1.7, 1.4, 3.6}, {-2, 0, 0, 3.0}}, 8, mc);
        Wing main{3.2, 29, 11, -12, -11, -16, 1.4, 0.6, 1.6};
        m.Add_Wing(main, mw);
        m.Add_Wing(Band(main, 22, 24.5), ms);
        Add_Fin(m, 7.0, -5, -14, -11, -15, 1.6, 6, 0.3, mb);
        // The flame starts at -15, the last section of the body loft.
        Add_Flame(m, 0, -15, 2.2, 2.0, 1.0, FIRE, 14, 9, false);
        break;
    }
    case 2: {  // bomber: sand-coloured four-engine heavy
        int mb = m.Add_Material(Material{OLIVE, 2, 13, 0.4});
        int mw = m.Add_Material(Material{OLIVE, 2, 12, 0.3});
        int mn = m.Add_Material(Material{RUST, 2, 12, 0.4});
        int mc = m.Add_Material(Material{GOLD, 4, 15, 1.0});
        int mk = m.Add_Material(Material{GREY, 1, 8, 0.2});
        m.Add_Loft({{19, 0, 0, 2}, {16, 3.0, 3.0, 2}, {8, 5.0, 4.5, 2}, {-8, 5.0, 4.4, 2}, {-16, 3.0, 3.0, 2},
                    {-19, 0.5, 0.5, 2}},
                   12, mb);
        m.Add_Loft({{17, 0, 0, 3.4}, {14, 2.4, 2.0, 4.0}, {9, 2.6, 2.0, 4.6}, {6, 0, 0, 4.4}}, 8, mc);
        Wing main{4.5, 34, 7, -4, 3, -2, 2.0, 2.4, 1.6};
        m.Add_Wing(main, mw);
        m.Add_Wing(Band(main, 29, 31.5), mk);
        // Equal glow strengths at both ends light the propeller bar evenly instead of fading it.
        Material prop{GREY, 0, 0};
        prop.emissive = true;
        prop.glow_s0 = prop.glow_s1 = 9;
        int mp = m.Add_Material(prop);
        // There are two nacelles, at offsets 12.5 and 23.0, and each is mirrored, which gives four
        // engines.
        for (double x : {12.5, 23.0}) {
            m.Add_Loft_Mirrored({{11, 0.8, 0.8, 3}, {9, 3.0, 2.6, 3}, {-1, 3.0, 2.6, 3}, {-5, 0.5, 0.5, 3}}, 8, mn, x);
            // A spinning propeller seen from above: a thin bright bar across the nacelle's nose.
            m.Add_Mirrored({{x - 5.5, 11.6, 6.5}, {x + 5.5, 11.6, 6.5}, {x + 5.5, 11.0, 6.5}, {x - 5.5, 11.0, 6.5}},
                           mp);
        }
        m.Add_Wing(Wing{3, 14, -12, -18, -15, -19, 2.0, 2.0, 0.8}, mw);
        Add_Fin(m, 0.0, -10, -18, -16, -19, 5.5, 5, 0.0, mb);
        break;
    }
    default: {  // destroyer: violet gunship with turrets and a row of engines
        int mb = m.Add_Material(Material{VIOLET, 2, 13, 0.45});
        int mw = m.Add_Material(Material{VIOLET, 1, 10, 0.3});
        int mt = m.Add_Material(Material{GREY, 2, 13, 0.6});
        int mk = m.Add_Material(Material{GREY, 1, 6, 0.2});
        int mc = m.Add_Material(Material{MAGENTA, 4, 15, 1.0});
        m.Add_Loft({{36, 0, 0, 3}, {32, 4.5, 3.5, 3}, {22, 8.5, 6.0, 3}, {0, 10.0, 7.0, 3}, {-22, 10.0, 6.5, 3},
                    {-32, 8.0, 5.0, 3}, {-34, 6.5, 4.0, 3}},
                   14, mb);
        m.Add_Loft({{8, 0, 0, 9}, {5, 3.4, 2.4, 9.6}, {-4, 3.6, 2.4, 9.8}, {-7, 0, 0, 9.2}}, 10, mc);
        Wing main{8, 29, 6, -18, -10, -24, 2.5, 1.5, 2.0};
        m.Add_Wing(main, mw);
        m.Add_Wing(Band(main, 24, 26.5), mk);
        // Gun turrets: domes with twin barrels pointing at the nose.
        for (double y : {20.0, -16.0}) {
            // One turret sits ahead of the middle at y 20 and one behind it at -16. Each gets a
            // dome and a mirrored pair of barrels reaching forward from y+2 to y+9.
            m.Add_Loft({{y + 3.5, 0, 0, 8}, {y + 2.5, 2.6, 2.0, 8.5}, {y - 2.5, 2.6, 2.0, 8.5}, {y - 3.5, 0, 0, 8}}, 8,
                       mt);
            m.Add_Mirrored({{0.6, y + 2, 10.3}, {1.4, y + 2, 10.3}, {1.4, y + 9, 10.3}, {0.6, y + 9, 10.3}}, mk);
        }
        // There are two mirrored engine pods per side, at 5.2 and 13.5. Only the inner pods, which
        // end at -38, get the magenta flame, placed at the same x and y.
        m.Add_Loft_Mirrored({{-26, 2.6, 2.6, 4}, {-38, 2.8, 2.8, 4}}, 8, mk, 5.2);
        m.Add_Loft_Mirrored({{-28, 2.2, 2.2, 3}, {-37, 2.4, 2.4, 3}}, 8, mk, 13.5);
        Add_Flame(m, 5.2, -38, 3.5, 2.2, 4.0, MAGENTA, 15, 9, true);
        break;
    }
    }
    return m;
}

std::vector<Canvas> Plane_Pictures()
{
    Model jet = Player_Jet();
    // The view is fitted once to the level jet and reused, so all five frames share one scale and
    // framing and differ only in roll.
    View level = Fit_View(jet, 64, 64, false, 1, true);
    std::vector<Canvas> pictures;
    for (int i = 0; i < 5; ++i) {
        View v = level;
        // Roll goes from -0.64 at index 0 through 0 at index 2 to +0.64 at index 4, in steps of
        // 0.32.
        v.roll = (i - 2) * 0.32;
        pictures.push_back(Render_Model(jet, 64, 64, v));
    }
    return pictures;
}

Size Enemy_Size(int type)
{
    // The tables are indexed directly, so type must lie between 0 and NUM_ENEMY_TYPES - 1.
    return {EnemyWidths[type], EnemyHeights[type]};
}

Canvas Small_Jet_Picture(int size)
{
    Model jet = Player_Jet();
    return Render_Model(jet, size, size, Fit_View(jet, size, size, false, 1, true));
}

Canvas Small_Enemy_Picture(int type, int box_w, int box_h)
{
    const Size full = Enemy_Size(type);
    // The smaller of the two ratios keeps the proportions. For example, a 40x30 type in a 20x20
    // box gets scale min(0.5, 0.667) = 0.5 and becomes 20x15. Each side is truncated toward zero.
    const double scale = std::min(static_cast<double>(box_w) / full.width, static_cast<double>(box_h) / full.height);
    const int w = static_cast<int>(full.width * scale), h = static_cast<int>(full.height * scale);
    Model m = Enemy_Model(type);
    // The same view arguments as Enemy_Pictures keep the small picture in the same orientation as
    // the full-size one.
    return Render_Model(m, w, h, Fit_View(m, w, h, true, 1, false));
}

std::vector<Canvas> Enemy_Pictures()
{
    std::vector<Canvas> pictures;
    // Pictures are pushed in type order, so each type's index in ENEMY_IMAGES equals its type
    // number.
    for (int type = 0; type < NUM_ENEMY_TYPES; ++type) {
        Model m = Enemy_Model(type);
        Size s = Enemy_Size(type);
        pictures.push_back(Render_Model(m, s.width, s.height, Fit_View(m, s.width, s.height, true, 1, false)));
    }
    return pictures;
}

}
