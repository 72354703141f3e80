#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/Material.h"

/// Materials made in code and shared under a name ("Materials/TerrainNatureDiffuse", or the
/// "Canvas/HoleMask" a UI graphic names), so that whoever loads one by name gets the same instance.
namespace MaterialLibrary {

void Register(std::string name, std::shared_ptr<Material> material);
/// The material registered under the name; else, when the name is a shader's, a fresh shared
/// material of that shader (registered under the name from then on); else null.
std::shared_ptr<Material> Find(std::string_view name);
/// Forgets every registered material.
void Clear();

}  // namespace MaterialLibrary
