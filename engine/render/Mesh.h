#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

/// Triangles with per-vertex attributes, split into submeshes that each take one material.
/// Winding is clockwise seen from the front, as in a left-handed engine.
class Mesh {
 public:
  const std::string& name() const { return name_; }
  void SetName(std::string n) { name_ = std::move(n); }

  const std::vector<Vector3>& vertices() const { return vertices_; }
  void SetVertices(std::vector<Vector3> v);
  const std::vector<Vector3>& normals() const { return normals_; }
  void SetNormals(std::vector<Vector3> n);
  const std::vector<Vector2>& uv() const { return uv_; }
  void SetUVs(std::vector<Vector2> uv);
  /// Empty means white.
  const std::vector<Color>& colors() const { return colors_; }
  void SetColors(std::vector<Color> c);
  int vertexCount() const { return static_cast<int>(vertices_.size()); }

  /// Indices of every submesh, one after the other.
  std::vector<int> triangles() const;
  /// One submesh holding every triangle.
  void SetTriangles(std::vector<int> triangles) { SetTriangles(std::move(triangles), 0); }
  void SetTriangles(std::vector<int> triangles, int submesh);
  const std::vector<int>& GetTriangles(int submesh) const;
  int subMeshCount() const { return static_cast<int>(submeshes_.size()); }
  void SetSubMeshCount(int count);

  /// Smooth normals from the triangles, each face weighted by its area.
  void RecalculateNormals();
  void RecalculateBounds();
  /// In the mesh's own space.
  const Bounds& bounds() const { return bounds_; }
  void Clear();

  /// Grows with every change, so that a backend knows when to upload the mesh again.
  std::uint64_t version() const { return version_; }

  // Shapes built in code, centred on the origin, with normals and uvs.
  /// A box of the given full size.
  static std::shared_ptr<Mesh> CreateBox(Vector3 size = Vector3::one);
  static std::shared_ptr<Mesh> CreateSphere(float radius = 0.5f, int segments = 24, int rings = 16);
  /// Along Y, total height including the caps.
  static std::shared_ptr<Mesh> CreateCapsule(float radius = 0.5f, float height = 2.0f, int segments = 16);
  /// Along Y.
  static std::shared_ptr<Mesh> CreateCylinder(float radius = 0.5f, float height = 2.0f, int segments = 24);
  /// A flat grid in XZ facing up, cellsX by cellsZ cells.
  static std::shared_ptr<Mesh> CreatePlane(Vector2 size = Vector2(10, 10), int cellsX = 10, int cellsZ = 10);
  /// A fish-like body along +Z: a spindle thickest a third of the way from the head, flattened
  /// sideways, with a tail fin.
  static std::shared_ptr<Mesh> CreateSpindle(float length = 1.0f, float height = 0.3f, float width = 0.15f,
                                             int segments = 16, int rings = 12);
  /// A quad in XY facing -Z (towards a camera looking along +Z).
  static std::shared_ptr<Mesh> CreateQuad(Vector2 size = Vector2::one);

 private:
  void Changed() { ++version_; }
  std::string name_;
  std::vector<Vector3> vertices_;
  std::vector<Vector3> normals_;
  std::vector<Vector2> uv_;
  std::vector<Color> colors_;
  std::vector<std::vector<int>> submeshes_;
  Bounds bounds_;
  std::uint64_t version_ = 1;
};
