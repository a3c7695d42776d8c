/*
 * Flat-shaded software rasteriser for models made of convex faces. Model collects materials and
 * faces, with helpers for mirrored faces, lofted tubes and wings. Fit_View picks a scale and
 * origin from the model's bounds. Render_Model rolls each face about the nose axis, lights it,
 * projects it orthographically, fills it through a depth buffer, and only at the end turns stored
 * shades into dithered palette colours and adds the outline.
 */
#include "tools/content/drawing/render3d.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "tools/content/drawing/draw.h"

namespace content {
namespace {

Vec3 Rolled(const Vec3& p, double roll)
{
    double c = std::cos(roll), s = std::sin(roll);
    // Rotation about the y (nose) axis; with positive roll a point at x = 1 gets z = −sin(roll),
    // so the right wing moves away from the viewer.
    return Vec3{p.x * c + p.z * s, p.y, -p.x * s + p.z * c};
}

Vec3 Newell_Normal(const std::vector<Vec3>& pts)
{
    // Newell's method sums over all edges, so it works for any winding and for slightly non-planar
    // faces; its sign follows the winding, and a degenerate face gives the zero vector.
    Vec3 n{0, 0, 0};
    for (size_t i = 0; i < pts.size(); ++i) {
        const Vec3& a = pts[i];
        const Vec3& b = pts[(i + 1) % pts.size()];
        n.x += (a.y - b.y) * (a.z + b.z);
        n.y += (a.z - b.z) * (a.x + b.x);
        n.z += (a.x - b.x) * (a.y + b.y);
    }
    double len = std::sqrt(n.x * n.x + n.y * n.y + n.z * n.z);
    if (len > 0) {
        n.x /= len;
        n.y /= len;
        n.z /= len;
    }
    return n;
}

}

void Model::Add_Mirrored(const std::vector<Vec3>& points, int material)
{
    Add_Face(points, material);
    std::vector<Vec3> mirrored;
    for (const Vec3& p : points) mirrored.push_back(Vec3{-p.x, p.y, p.z});
    Add_Face(mirrored, material);
}

void Model::Add_Loft(const std::vector<Station>& stations, int segments, int material, double x_offset)
{
    const double pi = 3.14159265358979323846;
    for (size_t s = 0; s + 1 < stations.size(); ++s) {
        const Station& a = stations[s];
        const Station& b = stations[s + 1];
        for (int k = 0; k < segments; ++k) {
            // Each pair of stations gives `segments` quads around an ellipse; with 8 segments the
            // steps are 45°. The tube's ends are left open.
            double t0 = 2 * pi * k / segments, t1 = 2 * pi * (k + 1) / segments;
            auto ring = [&](const Station& st, double t) {
                return Vec3{x_offset + st.half_width * std::cos(t), st.y, st.z + st.half_height * std::sin(t)};
            };
            Add_Face({ring(a, t0), ring(a, t1), ring(b, t1), ring(b, t0)}, material);
        }
    }
}

void Model::Add_Loft_Mirrored(const std::vector<Station>& stations, int segments, int material, double x_offset)
{
    Add_Loft(stations, segments, material, x_offset);
    Add_Loft(stations, segments, material, -x_offset);
}

void Model::Add_Wing(const Wing& w, int material)
{
    // The ridge sits 40% of the way from leading to trailing edge (lead 10, trail 0 gives y = 6)
    // and is raised by the thickness; the front facet runs from leading edge to ridge, the back
    // one from ridge to trailing edge.
    double root_ridge = w.root_lead + (w.root_trail - w.root_lead) * 0.4;
    double tip_ridge = w.tip_lead + (w.tip_trail - w.tip_lead) * 0.4;
    double tip_thick = w.tip_thickness < 0 ? w.thickness * 0.4 : w.tip_thickness;
    std::vector<Vec3> front = {{w.root_x, w.root_lead, w.root_z},
                               {w.tip_x, w.tip_lead, w.tip_z},
                               {w.tip_x, tip_ridge, w.tip_z + tip_thick},
                               {w.root_x, root_ridge, w.root_z + w.thickness}};
    std::vector<Vec3> back = {{w.root_x, root_ridge, w.root_z + w.thickness},
                              {w.tip_x, tip_ridge, w.tip_z + tip_thick},
                              {w.tip_x, w.tip_trail, w.tip_z},
                              {w.root_x, w.root_trail, w.root_z}};
    Add_Mirrored(front, material);
    Add_Mirrored(back, material);
}

Bounds Model_Bounds(const Model& model, double roll)
{
    Bounds b{1e9, -1e9, 1e9, -1e9};
    for (const Face& f : model.Faces())
        for (const Vec3& p : f.points) {
            Vec3 r = Rolled(p, roll);
            b.min_x = std::min(b.min_x, r.x);
            b.max_x = std::max(b.max_x, r.x);
            b.min_y = std::min(b.min_y, r.y);
            b.max_y = std::max(b.max_y, r.y);
        }
    return b;
}

View Fit_View(const Model& model, int width, int height, bool nose_down, int margin, bool keep_aspect)
{
    Bounds b = Model_Bounds(model, 0.0);
    View v;
    v.nose_down = nose_down;
    v.scale_x = (width - 2.0 * margin) / (b.max_x - b.min_x);
    // The scales map the roll-0 bounds onto the canvas less the margin on each side; e.g. width
    // 116, margin 1 and a span of 10 model units give 11.4 px per unit.
    v.scale_y = (height - 2.0 * margin) / (b.max_y - b.min_y);
    if (keep_aspect) v.scale_x = v.scale_y = std::min(v.scale_x, v.scale_y);
    v.origin_x = width / 2.0 - (b.min_x + b.max_x) / 2.0 * v.scale_x;
    double mid_y = (b.min_y + b.max_y) / 2.0 * v.scale_y;
    // Screen y grows downward, so in a nose-up view model y is subtracted from origin_y and the
    // centre needs +mid_y; nose_down flips the sign.
    v.origin_y = nose_down ? height / 2.0 - mid_y : height / 2.0 + mid_y;
    return v;
}

Canvas Render_Model(const Model& model, int width, int height, const View& view)
{
    const int n = width * height;
    // Larger z is nearer the viewer, so the buffer starts at −∞; material −1 marks empty pixels,
    // and value holds a fractional shade.
    std::vector<double> depth(n, -std::numeric_limits<double>::infinity());
    std::vector<int> material(n, -1);
    std::vector<double> value(n, 0.0);

    // Light from the upper left of the screen and towards the viewer.
    Vec3 light{-0.45, 0.55, 0.72};
    double ll = std::sqrt(light.x * light.x + light.y * light.y + light.z * light.z);
    light = Vec3{light.x / ll, light.y / ll, light.z / ll};
    Vec3 half{light.x, light.y, light.z + 1.0};
    double hl = std::sqrt(half.x * half.x + half.y * half.y + half.z * half.z);
    half = Vec3{half.x / hl, half.y / hl, half.z / hl};

    // Flipping y for nose-down views keeps the light at the screen's upper left when the model is
    // drawn upside down.
    const double fy = view.nose_down ? -1.0 : 1.0;  // model y to screen "up"

    for (const Face& face : model.Faces()) {
        const Material& mat = model.Materials()[face.material];
        std::vector<Vec3> pts;
        for (const Vec3& p : face.points) pts.push_back(Rolled(p, view.roll));
        Vec3 nrm = Newell_Normal(pts);
        // An edge-on face covers no area, and its plane can't be solved for z.
        if (std::fabs(nrm.z) < 1e-4) continue;  // edge-on
        double d = nrm.x * pts[0].x + nrm.y * pts[0].y + nrm.z * pts[0].z;

        // Lighting in screen orientation, facing the viewer.
        Vec3 ls{nrm.x, nrm.y * fy, nrm.z};
        if (ls.z < 0) ls = Vec3{-ls.x, -ls.y, -ls.z};
        double diffuse = std::max(0.0, ls.x * light.x + ls.y * light.y + ls.z * light.z);
        double highlight = std::pow(std::max(0.0, ls.x * half.x + ls.y * half.y + ls.z * half.z), 24.0);
        // E.g. diffuse 0.5 with no glint gives 0.59, which with lo 2 and hi 14 becomes shade 9.08.
        double intensity = std::clamp(0.18 + 0.82 * diffuse + mat.shine * highlight, 0.0, 1.0);

        std::vector<Point> scr;
        double min_x = 1e9, max_x = -1e9, min_y = 1e9, max_y = -1e9;
        for (const Vec3& p : pts) {
            Point s{view.origin_x + p.x * view.scale_x, view.origin_y - fy * p.y * view.scale_y};
            scr.push_back(s);
            min_x = std::min(min_x, s.x);
            max_x = std::max(max_x, s.x);
            min_y = std::min(min_y, s.y);
            max_y = std::max(max_y, s.y);
        }
        double area = 0;
        for (size_t i = 0; i < scr.size(); ++i) {
            const Point& a = scr[i];
            const Point& b = scr[(i + 1) % scr.size()];
            area += a.x * b.y - b.x * a.y;
        }
        if (std::fabs(area) < 1e-9) continue;
        // The sign of the shoelace area gives the screen winding, so the edge test below works for
        // either point order.
        double orient = area > 0 ? 1.0 : -1.0;

        int x0 = std::max(0, static_cast<int>(std::floor(min_x))), x1 = std::min(width - 1, static_cast<int>(max_x));
        int y0 = std::max(0, static_cast<int>(std::floor(min_y))), y1 = std::min(height - 1, static_cast<int>(max_y));
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) {
                double cx = x + 0.5, cy = y + 0.5;
                bool inside = true;
                for (size_t i = 0; i < scr.size() && inside; ++i) {
                    const Point& a = scr[i];
                    const Point& b = scr[(i + 1) % scr.size()];
                    double cross = (b.x - a.x) * (cy - a.y) - (b.y - a.y) * (cx - a.x);
                    // Pixel centres within 1e-9 of an edge count as inside, so both faces that
                    // share an edge fill it and no cracks appear.
                    if (cross * orient < -1e-9) inside = false;
                }
                if (!inside) continue;
                double mx = (cx - view.origin_x) / view.scale_x;
                double my = (view.origin_y - cy) / view.scale_y * fy;
                // The pixel centre is taken back to model x and y, then the face's plane n·p = d
                // is solved for z.
                double mz = (d - nrm.x * mx - nrm.y * my) / nrm.z;
                int idx = y * width + x;
                // On equal depth the face added earlier keeps the pixel.
                if (mz <= depth[idx]) continue;
                depth[idx] = mz;
                material[idx] = face.material;
                if (mat.emissive) {
                    double t = std::clamp((my - mat.glow_y0) / (mat.glow_y1 - mat.glow_y0), 0.0, 1.0);
                    value[idx] = mat.glow_s0 + (mat.glow_s1 - mat.glow_s0) * t;
                } else {
                    value[idx] = mat.lo + (mat.hi - mat.lo) * intensity;
                }
            }
    }

    Canvas out(width, height, 0);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            int idx = y * width + x;
            if (material[idx] < 0) continue;
            const Material& mat = model.Materials()[material[idx]];
            // Dithering waits until every face is drawn, so only each pixel's winning shade is
            // used; the background stays colour 0.
            out.Set(x, y, Dithered_Shade(mat.ramp, value[idx], x, y, 1, 15));
        }
    Add_Outline(out, Rim_Of, false);
    return out;
}

}
