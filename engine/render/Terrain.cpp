/*
 * Turns a TerrainData height grid into a drawable mesh and answers height queries on the same
 * grid. mesh() picks a step from the pixel error and calls BuildMesh only when its cached result
 * no longer fits. SampleHeight reads the data directly, so it keeps full detail even when the mesh
 * is coarse.
 */
#include "engine/render/Terrain.h"

#include "engine/render/Registry.h"
#include "engine/scene/GameObject.h"

Terrain::Terrain() { Registry<Terrain>::Add(this); }
Terrain::~Terrain() { Registry<Terrain>::Remove(this); }

std::vector<Terrain*> Terrain::activeTerrains() {
  std::vector<Terrain*> out;
  for (Terrain* t : Registry<Terrain>::items())
    if (t->alive() && t->isActiveAndEnabled()) out.push_back(t);
  return out;
}

Terrain* Terrain::activeTerrain() {
  auto all = activeTerrains();
  return all.empty() ? nullptr : all.front();
}

Vector3 Terrain::GetPosition() const { return transform()->position(); }

float Terrain::SampleHeight(Vector3 worldPosition) const {
  if (!data_) return 0.0f;
  // Only the position is taken off, so rotation and scale play no part. On a tile 100 wide, a
  // point 25 from the corner gives u = 0.25; points outside read the nearest edge. An axis without
  // size reads at 0.
  const Vector3 local = worldPosition - GetPosition();
  const Vector3 size = data_->size();
  return data_->GetInterpolatedHeight(size.x > 0 ? local.x / size.x : 0, size.z > 0 ? local.z / size.z : 0);
}

int Terrain::meshStep() const {
  if (heightmapPixelError <= 10) return 1;
  if (heightmapPixelError <= 60) return 2;
  if (heightmapPixelError <= 120) return 4;
  return 8;
}

const std::shared_ptr<Mesh>& Terrain::mesh() {
  if (!data_) {
    mesh_.reset();
    return mesh_;
  }
  const int step = meshStep();
  // The version catches edits to the same data, the pointer catches a swap to other data that may
  // have an equal version, and the step catches a changed pixel error.
  if (!mesh_ || meshVersion_ != data_->version() || meshData_ != data_.get() || meshStep_ != step) {
    mesh_ = BuildMesh(*data_, step);
    meshVersion_ = data_->version();
    meshData_ = data_.get();
    meshStep_ = step;
  }
  return mesh_;
}

std::shared_ptr<Mesh> Terrain::BuildMesh(const TerrainData& data, int step) {
  const int res = data.heightmapResolution();
  // The step stays between 1 and res - 1, so the loop below advances and the mesh has at least one
  // cell.
  step = Mathf::Max(1, Mathf::Min(step, res - 1));
  std::vector<int> samples;
  for (int i = 0; i < res - 1; i += step) samples.push_back(i);
  // The last sample is added apart so that the mesh reaches the far edge when the step doesn't
  // divide the grid: 10 samples at step 4 give 0, 4, 8, 9.
  samples.push_back(res - 1);
  const int n = static_cast<int>(samples.size());
  const Vector3 size = data.size();
  const float last = static_cast<float>(res - 1);
  std::vector<Vector3> v;
  std::vector<Vector3> normals;
  std::vector<Vector2> uv;
  v.reserve(static_cast<std::size_t>(n * n));
  for (int zi = 0; zi < n; ++zi) {
    for (int xi = 0; xi < n; ++xi) {
      const float u = static_cast<float>(samples[static_cast<std::size_t>(xi)]) / last;
      const float w = static_cast<float>(samples[static_cast<std::size_t>(zi)]) / last;
      v.emplace_back(u * size.x, data.GetHeight(samples[static_cast<std::size_t>(xi)], samples[static_cast<std::size_t>(zi)]), w * size.z);
      // Normals come from the full grid, so a coarse mesh still shades with the fine slopes.
      normals.push_back(data.GetInterpolatedNormal(u, w));
      uv.emplace_back(u, w);
    }
  }
  std::vector<int> t;
  t.reserve(static_cast<std::size_t>((n - 1) * (n - 1) * 6));
  for (int z = 0; z < n - 1; ++z) {
    for (int x = 0; x < n - 1; ++x) {
      // Vertices lie in rows of n along X, so adding n moves one row along Z. With n = 3, the cell
      // at (1, 1) has a = 4, b = 7, c = 8, d = 5.
      const int a = z * n + x, b = a + n, c = b + 1, d = a + 1;
      // Split along the a-c diagonal, as GetInterpolatedHeight assumes; clockwise from above.
      t.insert(t.end(), {a, b, c, a, c, d});
    }
  }
  auto m = std::make_shared<Mesh>();
  m->SetName("Terrain");
  m->SetVertices(std::move(v));
  m->SetNormals(std::move(normals));
  m->SetUVs(std::move(uv));
  m->SetTriangles(std::move(t));
  return m;
}
