#include "engine/render/Mesh.h"

#include "engine/core/Debug.h"

void Mesh::SetVertices(std::vector<Vector3> v) {
  vertices_ = std::move(v);
  RecalculateBounds();
  Changed();
}
void Mesh::SetNormals(std::vector<Vector3> n) {
  normals_ = std::move(n);
  Changed();
}
void Mesh::SetUVs(std::vector<Vector2> uv) {
  uv_ = std::move(uv);
  Changed();
}
void Mesh::SetColors(std::vector<Color> c) {
  colors_ = std::move(c);
  Changed();
}

std::vector<int> Mesh::triangles() const {
  std::vector<int> all;
  for (const auto& s : submeshes_) all.insert(all.end(), s.begin(), s.end());
  return all;
}

void Mesh::SetTriangles(std::vector<int> triangles, int submesh) {
  if (submesh < 0) return;
  for (int i : triangles) {
    if (i < 0 || i >= vertexCount()) {
      Debug::LogError("Mesh.SetTriangles: an index is out of the vertex range");
      return;
    }
  }
  if (submesh >= subMeshCount()) SetSubMeshCount(submesh + 1);
  triangles.resize(triangles.size() / 3 * 3);
  submeshes_[static_cast<std::size_t>(submesh)] = std::move(triangles);
  Changed();
}

const std::vector<int>& Mesh::GetTriangles(int submesh) const {
  static const std::vector<int> none;
  if (submesh < 0 || submesh >= subMeshCount()) return none;
  return submeshes_[static_cast<std::size_t>(submesh)];
}

void Mesh::SetSubMeshCount(int count) {
  submeshes_.resize(static_cast<std::size_t>(count > 0 ? count : 0));
  Changed();
}

void Mesh::RecalculateNormals() {
  std::vector<Vector3> n(vertices_.size(), Vector3::zero);
  for (const auto& s : submeshes_) {
    for (std::size_t i = 0; i + 2 < s.size(); i += 3) {
      const auto a = static_cast<std::size_t>(s[i]), b = static_cast<std::size_t>(s[i + 1]),
                 c = static_cast<std::size_t>(s[i + 2]);
      // Clockwise front faces: (b - a) x (c - a) points out of the front in a left-handed frame.
      const Vector3 face = Vector3::Cross(vertices_[b] - vertices_[a], vertices_[c] - vertices_[a]);
      n[a] += face;
      n[b] += face;
      n[c] += face;
    }
  }
  for (auto& v : n) v = v.normalized();
  normals_ = std::move(n);
  Changed();
}

void Mesh::RecalculateBounds() {
  if (vertices_.empty()) {
    bounds_ = Bounds();
    return;
  }
  Vector3 mn = vertices_[0], mx = vertices_[0];
  for (const auto& v : vertices_) {
    mn = Vector3::Min(mn, v);
    mx = Vector3::Max(mx, v);
  }
  bounds_.SetMinMax(mn, mx);
}

void Mesh::Clear() {
  vertices_.clear();
  normals_.clear();
  uv_.clear();
  colors_.clear();
  submeshes_.clear();
  bounds_ = Bounds();
  Changed();
}

namespace {
/// Builds a surface of revolution-like grid: rings x (segments+1) vertices, quads between rings.
struct GridBuilder {
  std::vector<Vector3> v, n;
  std::vector<Vector2> uv;
  std::vector<int> t;
  int Add(Vector3 p, Vector3 normal, Vector2 tex) {
    v.push_back(p);
    n.push_back(normal);
    uv.push_back(tex);
    return static_cast<int>(v.size()) - 1;
  }
  /// A quad a-b-c-d given clockwise seen from the front.
  void Quad(int a, int b, int c, int d) {
    t.insert(t.end(), {a, b, c, a, c, d});
  }
  std::shared_ptr<Mesh> Finish(const char* name, bool recomputeNormals = false) {
    auto m = std::make_shared<Mesh>();
    m->SetName(name);
    m->SetVertices(std::move(v));
    m->SetUVs(std::move(uv));
    m->SetTriangles(std::move(t));
    if (recomputeNormals) {
      m->RecalculateNormals();
    } else {
      m->SetNormals(std::move(n));
    }
    return m;
  }
};

/// Rows of rings from bottom to top; ring r has its centre and radii from `profile(r)`.
/// Vertices of each ring go round clockwise seen from above, so the outside faces out.
template <class Profile>
void Lathe(GridBuilder& g, int rings, int segments, Profile profile) {
  const int base = static_cast<int>(g.v.size());
  for (int r = 0; r <= rings; ++r) {
    for (int s = 0; s <= segments; ++s) {
      const float a = 2.0f * Mathf::PI * static_cast<float>(s) / static_cast<float>(segments);
      Vector3 p, normal;
      profile(r, a, p, normal);
      g.Add(p, normal, Vector2(static_cast<float>(s) / static_cast<float>(segments),
                               static_cast<float>(r) / static_cast<float>(rings)));
    }
  }
  const int stride = segments + 1;
  for (int r = 0; r < rings; ++r) {
    for (int s = 0; s < segments; ++s) {
      // Ring r+1 is above ring r and s grows clockwise seen from above, so seen from outside
      // (a, a+1, the one above it, the one above a) runs clockwise.
      const int a = base + r * stride + s, b = a + stride, c = b + 1, d = a + 1;
      g.Quad(a, d, c, b);
    }
  }
}
}  // namespace

std::shared_ptr<Mesh> Mesh::CreateBox(Vector3 size) {
  GridBuilder g;
  const Vector3 h = size * 0.5f;
  // Each face: normal, and two axes u (right) and v (up) as seen looking at the face.
  const Vector3 faces[6][3] = {
      {Vector3::forward, Vector3::left, Vector3::up},  {Vector3::back, Vector3::right, Vector3::up},
      {Vector3::right, Vector3::forward, Vector3::up}, {Vector3::left, Vector3::back, Vector3::up},
      {Vector3::up, Vector3::right, Vector3::forward}, {Vector3::down, Vector3::right, Vector3::back},
  };
  for (const auto& f : faces) {
    const Vector3 n = f[0], u = f[1], w = f[2];
    const Vector3 c = Vector3::Scale(n, h);
    const Vector3 du = Vector3::Scale(u, h), dv = Vector3::Scale(w, h);
    const int a = g.Add(c - du - dv, n, {0, 0});
    const int b = g.Add(c - du + dv, n, {0, 1});
    const int cc = g.Add(c + du + dv, n, {1, 1});
    const int d = g.Add(c + du - dv, n, {1, 0});
    g.Quad(a, b, cc, d);
  }
  return g.Finish("Box");
}

std::shared_ptr<Mesh> Mesh::CreateSphere(float radius, int segments, int rings) {
  GridBuilder g;
  Lathe(g, rings, segments, [&](int r, float a, Vector3& p, Vector3& n) {
    const float phi = Mathf::PI * (static_cast<float>(r) / static_cast<float>(rings) - 0.5f);
    n = Vector3(std::cos(phi) * std::sin(a), std::sin(phi), std::cos(phi) * std::cos(a));
    p = n * radius;
  });
  return g.Finish("Sphere");
}

std::shared_ptr<Mesh> Mesh::CreateCapsule(float radius, float height, int segments) {
  GridBuilder g;
  const int capRings = segments / 2;
  const int rings = capRings * 2 + 1;
  const float half = Mathf::Max(0.0f, height * 0.5f - radius);
  Lathe(g, rings, segments, [&](int r, float a, Vector3& p, Vector3& n) {
    // The lower cap's rings, then one straight section, then the upper cap's.
    const bool upper = r > capRings;
    const int k = upper ? r - 1 : r;
    const float phi = Mathf::PI * (static_cast<float>(k) / static_cast<float>(capRings * 2) - 0.5f);
    n = Vector3(std::cos(phi) * std::sin(a), std::sin(phi), std::cos(phi) * std::cos(a));
    p = n * radius + Vector3(0, upper ? half : -half, 0);
  });
  return g.Finish("Capsule");
}

std::shared_ptr<Mesh> Mesh::CreateCylinder(float radius, float height, int segments) {
  GridBuilder g;
  const float h = height * 0.5f;
  Lathe(g, 1, segments, [&](int r, float a, Vector3& p, Vector3& n) {
    n = Vector3(std::sin(a), 0, std::cos(a));
    p = n * radius + Vector3(0, r == 0 ? -h : h, 0);
  });
  for (int side = 0; side < 2; ++side) {
    const float y = side == 0 ? -h : h;
    const Vector3 n = side == 0 ? Vector3::down : Vector3::up;
    const int centre = g.Add(Vector3(0, y, 0), n, {0.5f, 0.5f});
    const int first = static_cast<int>(g.v.size());
    for (int s = 0; s <= segments; ++s) {
      const float a = 2.0f * Mathf::PI * static_cast<float>(s) / static_cast<float>(segments);
      g.Add(Vector3(std::sin(a) * radius, y, std::cos(a) * radius), n, {0.5f + std::sin(a) * 0.5f, 0.5f + std::cos(a) * 0.5f});
    }
    for (int s = 0; s < segments; ++s) {
      // Seen from above the ring turns clockwise with a, so the top keeps that order.
      if (side == 1) {
        g.t.insert(g.t.end(), {centre, first + s, first + s + 1});
      } else {
        g.t.insert(g.t.end(), {centre, first + s + 1, first + s});
      }
    }
  }
  return g.Finish("Cylinder");
}

std::shared_ptr<Mesh> Mesh::CreatePlane(Vector2 size, int cellsX, int cellsZ) {
  GridBuilder g;
  cellsX = Mathf::Max(1, cellsX);
  cellsZ = Mathf::Max(1, cellsZ);
  for (int z = 0; z <= cellsZ; ++z) {
    for (int x = 0; x <= cellsX; ++x) {
      const float u = static_cast<float>(x) / static_cast<float>(cellsX), v = static_cast<float>(z) / static_cast<float>(cellsZ);
      g.Add(Vector3((u - 0.5f) * size.x, 0, (v - 0.5f) * size.y), Vector3::up, {u, v});
    }
  }
  const int stride = cellsX + 1;
  for (int z = 0; z < cellsZ; ++z)
    for (int x = 0; x < cellsX; ++x) {
      const int a = z * stride + x;
      g.Quad(a, a + stride, a + stride + 1, a + 1);
    }
  return g.Finish("Plane");
}

std::shared_ptr<Mesh> Mesh::CreateSpindle(float length, float height, float width, int segments, int rings) {
  GridBuilder g;
  // Rings run from the tail (-Z) to the snout (+Z); the thickest ring sits a third from the head.
  Lathe(g, rings, segments, [&](int r, float a, Vector3& p, Vector3& n) {
    const float t = static_cast<float>(r) / static_cast<float>(rings);
    const float peak = 2.0f / 3.0f;
    const float s = t < peak ? std::sin(t / peak * Mathf::PI * 0.5f) : std::cos((t - peak) / (1 - peak) * Mathf::PI * 0.5f);
    const float thick = Mathf::Max(0.02f, s);
    const float z = (t - 0.5f) * length;
    // Round the Z axis the rings turn the other way from the Y lathes, so x runs with -sin.
    p = Vector3(-std::sin(a) * width * 0.5f * thick, std::cos(a) * height * 0.5f * thick, z);
    n = Vector3(-std::sin(a) / width, std::cos(a) / height, 0).normalized();
  });
  // The tail fin: a vertical blade behind the body, both faces.
  const float tz = -0.5f * length;
  const float fin = height * 0.6f;
  for (const Vector3 side : {Vector3::right, Vector3::left}) {
    const int a = g.Add({0, 0, tz + length * 0.05f}, side, {0, 0.5f});
    const int b = g.Add({0, fin, tz - length * 0.2f}, side, {1, 1});
    const int c = g.Add({0, -fin, tz - length * 0.2f}, side, {1, 0});
    if (side.x > 0) {
      g.t.insert(g.t.end(), {a, c, b});
    } else {
      g.t.insert(g.t.end(), {a, b, c});
    }
  }
  auto m = g.Finish("Spindle");
  return m;
}

std::shared_ptr<Mesh> Mesh::CreateQuad(Vector2 size) {
  GridBuilder g;
  const float hx = size.x * 0.5f, hy = size.y * 0.5f;
  const int a = g.Add({-hx, -hy, 0}, Vector3::back, {0, 0});
  const int b = g.Add({-hx, hy, 0}, Vector3::back, {0, 1});
  const int c = g.Add({hx, hy, 0}, Vector3::back, {1, 1});
  const int d = g.Add({hx, -hy, 0}, Vector3::back, {1, 0});
  g.Quad(a, b, c, d);
  return g.Finish("Quad");
}
