#include "render/PrimitiveMesh.h"

#include <cmath>

namespace Render {

namespace {
using Engine::Vec3;

// Adds triangles of a convex solid facing away from a point inside it, so that every face is
// wound the same way whatever order its corners are given in.
class Builder {
  public:
    Builder(std::vector<MeshVertex>& out, Vec3 inside) : out_(out), inside_(inside) {}

    void Tri(Vec3 a, Vec3 b, Vec3 c) {
        Vec3 n = Engine::Cross(b - a, c - a);
        if (n.Length() < 1e-9f)
            return;
        Vec3 centroid = (a + b + c) / 3.0f;
        if (Engine::Dot(n, centroid - inside_) < 0) {
            std::swap(b, c);
            n = -n;
        }
        n = n.Normalized();
        for (Vec3 p : {a, b, c})
            out_.push_back({p.x, p.y, p.z, n.x, n.y, n.z});
    }
    void Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d) {  // corners in order around the face
        Tri(a, b, c);
        Tri(a, c, d);
    }

  private:
    std::vector<MeshVertex>& out_;
    Vec3 inside_;
};

Vec3 Ring(int i, float y, float radius) {
    // Half a segment of offset puts a flat side, not an edge, toward the front.
    float angle = (static_cast<float>(i) + 0.5f) * 2 * Engine::kPi / PrimitiveMesh::kRoundSegments;
    return {std::sin(angle) * radius, y, std::cos(angle) * radius};
}

void BuildBox(Builder& b) {
    const float h = 0.5f;
    Vec3 c[8];
    for (int i = 0; i < 8; ++i)
        c[i] = {(i & 1) ? h : -h, (i & 2) ? h : -h, (i & 4) ? h : -h};
    b.Quad(c[0], c[1], c[3], c[2]);  // back (z-)
    b.Quad(c[4], c[5], c[7], c[6]);  // front (z+)
    b.Quad(c[0], c[1], c[5], c[4]);  // bottom
    b.Quad(c[2], c[3], c[7], c[6]);  // top
    b.Quad(c[0], c[2], c[6], c[4]);  // left
    b.Quad(c[1], c[3], c[7], c[5]);  // right
}

void BuildCylinder(Builder& b) {
    const int n = PrimitiveMesh::kRoundSegments;
    Vec3 top{0, 0.5f, 0}, bottom{0, -0.5f, 0};
    for (int i = 0; i < n; ++i) {
        Vec3 b0 = Ring(i, -0.5f, 0.5f), b1 = Ring(i + 1, -0.5f, 0.5f);
        Vec3 t0 = Ring(i, 0.5f, 0.5f), t1 = Ring(i + 1, 0.5f, 0.5f);
        b.Quad(b0, b1, t1, t0);
        b.Tri(top, t0, t1);
        b.Tri(bottom, b0, b1);
    }
}

void BuildCone(Builder& b) {
    const int n = PrimitiveMesh::kRoundSegments;
    Vec3 tip{0, 0.5f, 0}, bottom{0, -0.5f, 0};
    for (int i = 0; i < n; ++i) {
        Vec3 b0 = Ring(i, -0.5f, 0.5f), b1 = Ring(i + 1, -0.5f, 0.5f);
        b.Tri(tip, b0, b1);
        b.Tri(bottom, b0, b1);
    }
}

void BuildSphere(Builder& b) {
    const int n = PrimitiveMesh::kRoundSegments, rings = PrimitiveMesh::kSphereRings;
    auto point = [&](int ring, int seg) {
        float theta = static_cast<float>(ring) * Engine::kPi / rings;  // 0 at the top
        float y = std::cos(theta) * 0.5f, r = std::sin(theta) * 0.5f;
        return Ring(seg, y, r);
    };
    for (int ring = 0; ring < rings; ++ring) {
        for (int seg = 0; seg < n; ++seg) {
            Vec3 a = point(ring, seg), c = point(ring + 1, seg + 1);
            Vec3 p = point(ring, seg + 1), d = point(ring + 1, seg);
            if (ring == 0) {
                b.Tri(a, d, c);  // the pole's corners coincide
            } else if (ring == rings - 1) {
                b.Tri(a, p, c);
            } else {
                b.Quad(a, p, c, d);
            }
        }
    }
}

void BuildWedge(Builder& b) {
    const float h = 0.5f;
    // Cross-section in (z, y): back-bottom, front-bottom, back-top; extruded along x.
    Vec3 l0{-h, -h, -h}, l1{-h, -h, h}, l2{-h, h, -h};
    Vec3 r0{h, -h, -h}, r1{h, -h, h}, r2{h, h, -h};
    b.Tri(l0, l1, l2);
    b.Tri(r0, r1, r2);
    b.Quad(l0, r0, r1, l1);  // bottom
    b.Quad(l0, r0, r2, l2);  // back
    b.Quad(l1, r1, r2, l2);  // slope
}
}  // namespace

std::vector<MeshVertex> PrimitiveMesh::Build(Engine::Shape shape) {
    std::vector<MeshVertex> out;
    switch (shape) {
        case Engine::Shape::Box: {
            Builder b(out, {});
            BuildBox(b);
            break;
        }
        case Engine::Shape::Cylinder: {
            Builder b(out, {});
            BuildCylinder(b);
            break;
        }
        case Engine::Shape::Sphere: {
            Builder b(out, {});
            BuildSphere(b);
            break;
        }
        case Engine::Shape::Cone: {
            Builder b(out, {0, -0.25f, 0});
            BuildCone(b);
            break;
        }
        case Engine::Shape::Wedge: {
            Builder b(out, {0, -1.0f / 6, -1.0f / 6});
            BuildWedge(b);
            break;
        }
    }
    return out;
}

}  // namespace Render
