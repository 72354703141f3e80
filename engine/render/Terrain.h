#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/TerrainData.h"
#include "engine/scene/Component.h"

/// A height-field tile drawn from its TerrainData at the object's position (its minimum corner).
class Terrain : public Component {
 public:
  Terrain();
  ~Terrain() override;

  /// The first enabled terrain, or null.
  static Terrain* activeTerrain();
  static std::vector<Terrain*> activeTerrains();

  const std::shared_ptr<TerrainData>& terrainData() const { return data_; }
  void SetTerrainData(std::shared_ptr<TerrainData> d) { data_ = std::move(d); }
  /// The material it is drawn with; null uses a plain "Terrain" material.
  const std::shared_ptr<Material>& materialTemplate() const { return material_; }
  void SetMaterialTemplate(std::shared_ptr<Material> m) { material_ = std::move(m); }

  /// Height of the surface below a world point, in world units above the terrain's position.
  float SampleHeight(Vector3 worldPosition) const;
  Vector3 GetPosition() const;

  /// Beyond this distance the terrain is drawn from its coarse mesh.
  float basemapDistance = 1000.0f;
  /// Allowed screen error in pixels; larger values draw coarser meshes.
  float heightmapPixelError = 5.0f;
  float treeDistance = 5000.0f;
  float treeBillboardDistance = 50.0f;
  float detailObjectDistance = 80.0f;
  bool drawTreesAndFoliage = true;
  bool drawHeightmap = true;

  /// Samples skipped between mesh vertices for the current pixel error (1, 2, 4 or 8).
  int meshStep() const;
  /// The mesh for the current heights and pixel error, rebuilt when either changed.
  const std::shared_ptr<Mesh>& mesh();
  /// A mesh of every step-th sample, in the terrain's own space.
  static std::shared_ptr<Mesh> BuildMesh(const TerrainData& data, int step);

  bool wantsFrameCalls() const override { return false; }

 private:
  std::shared_ptr<TerrainData> data_;
  std::shared_ptr<Material> material_;
  std::shared_ptr<Mesh> mesh_;
  std::uint64_t meshVersion_ = 0;
  const TerrainData* meshData_ = nullptr;
  int meshStep_ = 0;
};
