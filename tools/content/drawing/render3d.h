#ifndef STRATOFIRE_TOOLS_CONTENT_DRAWING_RENDER3D_H
#define STRATOFIRE_TOOLS_CONTENT_DRAWING_RENDER3D_H

#include <vector>

#include "tools/content/drawing/canvas.h"
#include "tools/content/drawing/palette.h"

namespace content {

// Model space: x to the right wing, y towards the nose, z up towards the viewer.
struct Vec3 {
    double x, y, z;
};

struct Material {
    Ramp ramp;
    double lo = 2, hi = 14;  // shades the light range maps to
    double shine = 0.3;      // strength of the specular glint
    bool emissive = false;   // glows: shade from glow_* along y, no lighting
    double glow_y0 = 0, glow_y1 = 1, glow_s0 = 15, glow_s1 = 8;
};

struct Face {
    std::vector<Vec3> points;  // convex, any winding
    int material;
};

class Model {
public:
    int Add_Material(const Material& m)
    {
        materials_.push_back(m);
        return static_cast<int>(materials_.size()) - 1;
    }
    void Add_Face(std::vector<Vec3> points, int material) { faces_.push_back(Face{std::move(points), material}); }
    // Adds the face and its mirror image across x = 0.
    void Add_Mirrored(const std::vector<Vec3>& points, int material);

    // A body of revolution-like shape: elliptic rings at each station, joined by quads.
    struct Station {
        double y, half_width, half_height, z;
    };
    void Add_Loft(const std::vector<Station>& stations, int segments, int material, double x_offset = 0.0);
    void Add_Loft_Mirrored(const std::vector<Station>& stations, int segments, int material, double x_offset);

    // One wing (and its mirror): a two-facet plate with a ridge along 40% of the chord.
    struct Wing {
        double root_x, tip_x;
        double root_lead, root_trail, tip_lead, tip_trail;  // y of the edges
        double root_z, tip_z, thickness;
        double tip_thickness = -1;  // -1: 40% of the root's
    };
    void Add_Wing(const Wing& w, int material);

    const std::vector<Material>& Materials() const { return materials_; }
    const std::vector<Face>& Faces() const { return faces_; }

private:
    std::vector<Material> materials_;
    std::vector<Face> faces_;
};

struct View {
    double roll = 0;          // radians; positive dips the right wing
    bool nose_down = false;   // enemies fly down the screen
    double scale_x = 1, scale_y = 1;
    double origin_x = 0, origin_y = 0;  // where model (0, 0) lands on the canvas
};

struct Bounds {
    double min_x, max_x, min_y, max_y;
};
Bounds Model_Bounds(const Model& model, double roll);

// Renders the model with light from the upper left, then rims it with a dark outline.
Canvas Render_Model(const Model& model, int width, int height, const View& view);

// A view that makes the model at roll 0 fill width x height less a margin for the outline.
View Fit_View(const Model& model, int width, int height, bool nose_down, int margin, bool keep_aspect);

}

#endif
