#include "engine/render/Primitives.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <initializer_list>

#include "engine/core/Misuse.h"

namespace engine {

namespace {

// A point of a profile turned around +Y: distance from the axis, height, and the
// normal within the profile plane (outwards, up).
struct ProfilePoint {
    float radius;
    float height;
    Vector2 normal;
};

// Collects vertices and indices for one shape. Build moves both arrays out, so it has to be the
// last call.
class Geometry {
public:
    std::uint32_t Add(const Vector3& position, const Vector3& normal, const Vector2& uv) {
        vertices.push_back({position, normal, Color(1.0f), uv});
        return static_cast<std::uint32_t>(vertices.size() - 1);
    }

    // Winds the triangle so that it faces the way its vertex normals do; drops it
    // when it has no area (the poles of round shapes).
    void Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        const Vector3& pa = vertices[a].position;
        const Vector3 facing = glm::cross(vertices[b].position - pa, vertices[c].position - pa);
        // The cross product is twice the triangle's area long, so this drops areas below 0.0000005
        // square units.
        if (glm::dot(facing, facing) < 1e-12f) return;
        const Vector3 wanted = vertices[a].normal + vertices[b].normal + vertices[c].normal;
        if (glm::dot(facing, wanted) < 0.0f) std::swap(b, c);
        indices.insert(indices.end(), {a, b, c});
    }

    // A flat convex polygon, corners in order around it.
    void Face(std::initializer_list<Vector3> corners, std::initializer_list<Vector2> uvs,
              const Vector3& normal) {
        // Each face adds its own vertices, so neighbouring faces share no normals and edges stay
        // sharp. It needs at least as many uvs as corners. The corners fan out from the first:
        // four give 0-1-2 and 0-2-3.
        std::vector<std::uint32_t> ids;
        auto uv = uvs.begin();
        for (const Vector3& corner : corners) ids.push_back(Add(corner, normal, *uv++));
        for (size_t i = 1; i + 1 < ids.size(); ++i) Triangle(ids[0], ids[i], ids[i + 1]);
    }

    // A flat disc at `height` facing `up` (+1) or down (-1).
    void Disc(float radius, float height, float up, int segments) {
        const Vector3 normal(0.0f, up, 0.0f);
        const std::uint32_t centre = Add({0.0f, height, 0.0f}, normal, {0.5f, 0.5f});
        const std::uint32_t first = static_cast<std::uint32_t>(vertices.size());
        // The rim's last point repeats the first, so the triangles below can use s + 1 without
        // wrapping around.
        for (int s = 0; s <= segments; ++s) {
            const float angle = 2.0f * math::Pi * static_cast<float>(s) / static_cast<float>(segments);
            const Vector2 around(std::cos(angle), std::sin(angle));
            Add({around.x * radius, height, around.y * radius}, normal, around * 0.5f + 0.5f);
        }
        for (int s = 0; s < segments; ++s) Triangle(centre, first + s, first + s + 1);
    }

    // Turns a profile (listed from top to bottom) around +Y.
    void Lathe(const std::vector<ProfilePoint>& profile, int segments) {
        const std::uint32_t first = static_cast<std::uint32_t>(vertices.size());
        // One vertex more than there are segments: the seam is stored twice so that u can end at 1
        // there instead of jumping back to 0.
        const std::uint32_t row = static_cast<std::uint32_t>(segments + 1);
        for (size_t p = 0; p < profile.size(); ++p) {
            const ProfilePoint& point = profile[p];
            // Runs from 1 at the first profile point to 0 at the last, so a profile needs at least
            // two points.
            const float v = 1.0f - static_cast<float>(p) / static_cast<float>(profile.size() - 1);
            for (int s = 0; s <= segments; ++s) {
                const float angle = 2.0f * math::Pi * static_cast<float>(s) / static_cast<float>(segments);
                const float c = std::cos(angle);
                const float n = std::sin(angle);
                Add({point.radius * c, point.height, point.radius * n},
                    glm::normalize(Vector3(point.normal.x * c, point.normal.y, point.normal.x * n)),
                    {static_cast<float>(s) / static_cast<float>(segments), v});
            }
        }
        for (std::uint32_t p = 0; p + 1 < profile.size(); ++p) {
            for (std::uint32_t s = 0; s < static_cast<std::uint32_t>(segments); ++s) {
                // With 8 segments a row has 9 vertices, so p = 1 and s = 2 give first + 11, and
                // first + 20 just below it.
                const std::uint32_t upper = first + p * row + s;
                const std::uint32_t lower = upper + row;
                // Where a row shrinks to a point on the axis, one of these two triangles has no
                // area and is dropped; the other closes the shape.
                Triangle(upper, upper + 1, lower + 1);
                Triangle(upper, lower + 1, lower);
            }
        }
    }

    Mesh Build() { return Mesh(std::move(vertices), std::move(indices)); }

private:
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
};

int AtLeast(int value, int least, const char* what) {
    if (value >= least) return value;
    ReportMisuse({"Primitives"}, fmt::format("pass at least {}", least), "{} {} is too few, using {}", what,
                 value, least);
    return least;
}

// Points of a quarter or half circle of `radius` from angle `from` to `to` (radians
// from the +Y axis), raised by `lift`.
void Arc(std::vector<ProfilePoint>& profile, float radius, float from, float to, int steps, float lift) {
    // Both ends are included, so this adds steps + 1 points. Angle 0 is the top, where the radius
    // is 0 and the normal points straight up.
    for (int i = 0; i <= steps; ++i) {
        const float angle = from + (to - from) * static_cast<float>(i) / static_cast<float>(steps);
        const Vector2 normal(std::sin(angle), std::cos(angle));
        profile.push_back({radius * normal.x, radius * normal.y + lift, normal});
    }
}

}  // namespace

Mesh Primitives::Box(const Vector3& size) {
    Geometry geometry;
    const Vector3 h = size * 0.5f;
    const std::initializer_list<Vector2> uvs = {{0.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 1.0f}};
    // Each face: its normal and two edge directions along it.
    const Vector3 axes[6][3] = {{{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},  {{-1, 0, 0}, {0, 0, -1}, {0, 1, 0}},
                                {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}},  {{0, -1, 0}, {1, 0, 0}, {0, 0, -1}},
                                {{0, 0, 1}, {-1, 0, 0}, {0, 1, 0}}, {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}}};
    // Scaling by the half size turns the directions into offsets: for size (2, 4, 6) the +X face
    // has n = (1, 0, 0), u = (0, 0, 3) and v = (0, 2, 0), and its first corner is (1, -2, -3).
    for (const auto& face : axes) {
        const Vector3 n = face[0] * h;
        const Vector3 u = face[1] * h;
        const Vector3 v = face[2] * h;
        geometry.Face({n - u - v, n + u - v, n + u + v, n - u + v}, uvs, face[0]);
    }
    return geometry.Build();
}

Mesh Primitives::Sphere(float radius, int segments, int rings) {
    segments = AtLeast(segments, 3, "sphere segments");
    rings = AtLeast(rings, 2, "sphere rings");
    std::vector<ProfilePoint> profile;
    // Half a circle from pole to pole; the minimum of two rings leaves one row between them, at
    // the equator.
    Arc(profile, radius, 0.0f, math::Pi, rings, 0.0f);
    Geometry geometry;
    geometry.Lathe(profile, segments);
    return geometry.Build();
}

Mesh Primitives::Cylinder(float radius, float height, int segments) {
    segments = AtLeast(segments, 3, "cylinder segments");
    const float h = height * 0.5f;
    Geometry geometry;
    // The side's normals point straight out. The discs bring their own rim vertices with vertical
    // normals, which keeps the edges sharp.
    geometry.Lathe({{radius, h, {1.0f, 0.0f}}, {radius, -h, {1.0f, 0.0f}}}, segments);
    geometry.Disc(radius, h, 1.0f, segments);
    geometry.Disc(radius, -h, -1.0f, segments);
    return geometry.Build();
}

Mesh Primitives::Capsule(float radius, float height, int segments, int capRings) {
    segments = AtLeast(segments, 3, "capsule segments");
    capRings = AtLeast(capRings, 1, "capsule cap rings");
    // The height includes both caps: height 2 and radius 0.5 leave a straight part from -0.5 to
    // 0.5. A height below twice the radius gives a sphere.
    const float middle = std::max(height * 0.5f - radius, 0.0f);
    std::vector<ProfilePoint> profile;
    Arc(profile, radius, 0.0f, math::Pi * 0.5f, capRings, middle);
    // The widest row is listed twice, once at each end of the straight part, and Lathe joins the
    // two into the side wall. With no straight part that strip has no area and vanishes.
    Arc(profile, radius, math::Pi * 0.5f, math::Pi, capRings, -middle);
    Geometry geometry;
    geometry.Lathe(profile, segments);
    return geometry.Build();
}

Mesh Primitives::Cone(float radius, float height, int segments) {
    segments = AtLeast(segments, 3, "cone segments");
    const float h = height * 0.5f;
    // The side falls by height while it moves out by radius, so (height, radius) is perpendicular
    // to it. The tip takes the same slope and gets a vertex per segment, each with its own
    // sideways normal.
    const Vector2 slope = glm::normalize(Vector2(height, radius));
    Geometry geometry;
    geometry.Lathe({{0.0f, h, slope}, {radius, -h, slope}}, segments);
    geometry.Disc(radius, -h, -1.0f, segments);
    return geometry.Build();
}

Mesh Primitives::Plane(const Vector2& size, int cells) {
    cells = AtLeast(cells, 1, "plane cells");
    Geometry geometry;
    const Vector3 up(0.0f, 1.0f, 0.0f);
    const auto at = [&](int x, int z) {
        const Vector2 uv(static_cast<float>(x) / static_cast<float>(cells),
                         static_cast<float>(z) / static_cast<float>(cells));
        return geometry.Add({(uv.x - 0.5f) * size.x, 0.0f, (uv.y - 0.5f) * size.y}, up, uv);
    };
    for (int z = 0; z <= cells; ++z) {
        for (int x = 0; x <= cells; ++x) at(x, z);
    }
    // Relies on the vertices having been added row by row from index 0: with 2 cells, x = 1 and z
    // = 2 give 2 * 3 + 1 = 7.
    const auto id = [&](int x, int z) { return static_cast<std::uint32_t>(z * (cells + 1) + x); };
    for (int z = 0; z < cells; ++z) {
        for (int x = 0; x < cells; ++x) {
            geometry.Triangle(id(x, z), id(x + 1, z), id(x + 1, z + 1));
            geometry.Triangle(id(x, z), id(x + 1, z + 1), id(x, z + 1));
        }
    }
    return geometry.Build();
}

Mesh Primitives::Ring(float radius, float tubeRadius, int segments, int sides) {
    segments = AtLeast(segments, 3, "ring segments");
    sides = AtLeast(sides, 3, "ring sides");
    // The tube's cross-section, from its top over the outside, the bottom and the inside.
    std::vector<ProfilePoint> profile;
    // The last point repeats the first, which closes the tube and lets v run its full range. The
    // radius reaches to the tube's centre: radius 1 with a tube of 0.25 spans 0.75 to 1.25 from
    // the axis.
    for (int i = 0; i <= sides; ++i) {
        const float angle = 2.0f * math::Pi * static_cast<float>(i) / static_cast<float>(sides);
        const Vector2 normal(std::sin(angle), std::cos(angle));
        profile.push_back({radius + tubeRadius * normal.x, tubeRadius * normal.y, normal});
    }
    Geometry geometry;
    geometry.Lathe(profile, segments);
    return geometry.Build();
}

Mesh Primitives::Wedge(const Vector3& size) {
    const Vector3 h = size * 0.5f;
    Geometry geometry;
    const Vector3 backBottomLeft(-h.x, -h.y, -h.z), backBottomRight(h.x, -h.y, -h.z);
    const Vector3 backTopLeft(-h.x, h.y, -h.z), backTopRight(h.x, h.y, -h.z);
    const Vector3 frontLeft(-h.x, -h.y, h.z), frontRight(h.x, -h.y, h.z);
    const std::initializer_list<Vector2> quad = {{0.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 1.0f}};
    const std::initializer_list<Vector2> triangle = {{0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, 1.0f}};
    geometry.Face({backBottomLeft, backBottomRight, frontRight, frontLeft}, quad, {0.0f, -1.0f, 0.0f});
    geometry.Face({backBottomRight, backBottomLeft, backTopLeft, backTopRight}, quad, {0.0f, 0.0f, -1.0f});
    // The slope runs from the front bottom edge up to the back top edge, along (0, size.y,
    // -size.z); (0, size.z, size.y) is perpendicular to that and points up and forwards.
    geometry.Face({frontLeft, frontRight, backTopRight, backTopLeft}, quad,
                  glm::normalize(Vector3(0.0f, size.z, size.y)));
    geometry.Face({backBottomLeft, frontLeft, backTopLeft}, triangle, {-1.0f, 0.0f, 0.0f});
    geometry.Face({frontRight, backBottomRight, backTopRight}, triangle, {1.0f, 0.0f, 0.0f});
    return geometry.Build();
}

}  // namespace engine
