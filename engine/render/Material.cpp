/*
 * Holds a shader pointer beside separate maps of colours, floats, vectors and textures keyed by
 * property name. Setters fill the maps without checking the shader, and getters fall back to a
 * default when a name is absent. The maps compare transparently, so lookups by string_view build
 * no temporary string.
 */
#include "engine/render/Material.h"

#include "engine/core/Debug.h"

Material::Material(std::string_view shaderName) {
  shader_ = Shader::Find(shaderName);
  if (!shader_) {
    Debug::LogWarning("Material: unknown shader '" + std::string(shaderName) + "', using " +
                      std::string(ShaderName::kLit));
    shader_ = Shader::Find(ShaderName::kLit);
  }
  // Reads through shader_, so the fallback shader must be findable before any material is
  // constructed.
  name_ = shader_->name();
}

Material::Material(Shader* shader) : shader_(shader ? shader : Shader::Find(ShaderName::kLit)) { name_ = shader_->name(); }

void Material::SetShader(Shader* shader) {
  // Null leaves the current shader in place, and name_ does not follow a switch.
  if (shader) shader_ = shader;
}

Color Material::GetColor(std::string_view name) const {
  auto it = colors_.find(name);
  return it == colors_.end() ? Color::white : it->second;
}

float Material::GetFloat(std::string_view name) const {
  auto it = floats_.find(name);
  return it == floats_.end() ? 0.0f : it->second;
}

Vector4 Material::GetVector(std::string_view name) const {
  auto it = vectors_.find(name);
  // A vector takes precedence when a colour was also set under the same name.
  if (it != vectors_.end()) return it->second;
  // Colours and vectors share one property space in the shaders.
  auto c = colors_.find(name);
  if (c != colors_.end()) return Vector4(c->second.r, c->second.g, c->second.b, c->second.a);
  return Vector4::zero;
}

MaterialTexture Material::GetTexture(std::string_view name) const {
  auto it = textures_.find(name);
  return it == textures_.end() ? MaterialTexture{} : it->second;
}

Vector2 Material::mainTextureScale() const {
  auto it = vectors_.find(MaterialProperty::kBaseMapTiling);
  return it == vectors_.end() ? Vector2::one : Vector2(it->second.x, it->second.y);
}

void Material::SetMainTextureScale(Vector2 s) {
  // Inserts the default only when no entry exists, so the z and w of a vector set earlier survive
  // a change of scale.
  auto [it, added] = vectors_.try_emplace(std::string(MaterialProperty::kBaseMapTiling), Vector4(1, 1, 0, 0));
  it->second.x = s.x;
  it->second.y = s.y;
}

bool Material::HasProperty(std::string_view name) const {
  return colors_.count(name) || floats_.count(name) || vectors_.count(name) || textures_.count(name);
}

void Material::DisableKeyword(std::string_view keyword) {
  if (auto it = keywords_.find(keyword); it != keywords_.end()) keywords_.erase(it);
}

std::string Material::GetTag(std::string_view tag, bool /*searchFallbacks*/, std::string_view defaultValue) const {
  auto it = tags_.find(tag);
  return it == tags_.end() ? std::string(defaultValue) : it->second;
}

void Material::CopyPropertiesFromMaterial(const Material& other) {
  // Each map is replaced whole, not merged, so a property set only on this material is gone
  // afterwards. The name and the render queue stay as they were.
  colors_ = other.colors_;
  floats_ = other.floats_;
  vectors_ = other.vectors_;
  textures_ = other.textures_;
  keywords_ = other.keywords_;
  tags_ = other.tags_;
}
