#pragma once
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

enum class ShadowCastingMode { Off, On, TwoSided, ShadowsOnly };

/// Something drawn with materials. Reading material() gives the renderer its own copy of the
/// shared material the first time, so that tinting one fish leaves the others alone.
class Renderer : public Component {
 public:
  Renderer();
  ~Renderer() override;

  /// The first shared material, or null.
  Material* sharedMaterial() const;
  void SetSharedMaterial(std::shared_ptr<Material> m);
  const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return materials_; }
  void SetSharedMaterials(std::vector<std::shared_ptr<Material>> m);
  /// This renderer's own instance of the first material (made on first access), or null.
  Material* material();
  /// Replaces the first material by a copy of m that this renderer owns.
  void SetMaterial(const Material& m);
  /// Every material made this renderer's own.
  std::vector<Material*> materials();

  /// World-space box around what is drawn.
  virtual Bounds bounds() const;
  /// True when the last frame's cameras saw the bounds.
  bool isVisible() const { return visible_; }
  void SetVisibleFromRender(bool v) { visible_ = v; }

  ShadowCastingMode shadowCastingMode = ShadowCastingMode::On;
  bool receiveShadows = true;
  /// Ties among transparent objects of the same queue are broken by this, lowest first.
  int sortingOrder = 0;

  bool wantsFrameCalls() const override { return false; }

 private:
  void MakeOwn(std::size_t i);
  std::vector<std::shared_ptr<Material>> materials_;
  std::vector<bool> owned_;
  bool visible_ = false;
};
