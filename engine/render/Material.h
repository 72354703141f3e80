#pragma once
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/render/Shader.h"
#include "engine/render/ShaderNames.h"
#include "engine/render/RenderTexture.h"

class Texture2D;

/// A texture property: a picture in memory or what a camera drew.
struct MaterialTexture {
  const Texture2D* texture = nullptr;
  RenderTexture* renderTexture = nullptr;
  explicit operator bool() const { return texture || renderTexture; }
};

/// A shader with its property values. Property names are the ones our shaders read
/// (ShaderNames.h: "baseColor", "baseMap", the water's "_RefrColor"); reading one never set gives
/// a neutral default.
class Material {
 public:
  /// A material of the named shader; "Lit" when the name is unknown.
  explicit Material(std::string_view shaderName = ShaderName::kLit);
  explicit Material(Shader* shader);
  /// A copy with every property, keyword and tag of the original (a renderer's own instance).
  Material(const Material& other) = default;
  Material& operator=(const Material& other) = default;

  const std::string& name() const { return name_; }
  void SetName(std::string n) { name_ = std::move(n); }
  Shader* shader() const { return shader_; }
  /// Switches the shader; properties are kept, so a later switch back finds them again.
  void SetShader(Shader* shader);

  /// "baseColor".
  Color color() const { return GetColor(MaterialProperty::kBaseColor); }
  void SetColor(Color c) { SetColor(MaterialProperty::kBaseColor, c); }
  void SetColor(std::string_view name, Color c) { colors_[std::string(name)] = c; }
  /// White when never set.
  Color GetColor(std::string_view name) const;
  void SetFloat(std::string_view name, float v) { floats_[std::string(name)] = v; }
  float GetFloat(std::string_view name) const;
  void SetInt(std::string_view name, int v) { SetFloat(name, static_cast<float>(v)); }
  int GetInt(std::string_view name) const { return static_cast<int>(GetFloat(name)); }
  void SetVector(std::string_view name, Vector4 v) { vectors_[std::string(name)] = v; }
  Vector4 GetVector(std::string_view name) const;
  /// Textures belong to whoever loaded them (the resource cache); the material only points at them.
  void SetTexture(std::string_view name, const Texture2D* t) { textures_[std::string(name)] = MaterialTexture{t, nullptr}; }
  void SetTexture(std::string_view name, RenderTexture* t) { textures_[std::string(name)] = MaterialTexture{nullptr, t}; }
  /// Empty when never set.
  MaterialTexture GetTexture(std::string_view name) const;
  /// "baseMap".
  const Texture2D* mainTexture() const { return GetTexture(MaterialProperty::kBaseMap).texture; }
  void SetMainTexture(const Texture2D* t) { SetTexture(MaterialProperty::kBaseMap, t); }
  Vector2 mainTextureScale() const;
  void SetMainTextureScale(Vector2 s);
  /// True when the property was set on this material (or copied from one that had it).
  bool HasProperty(std::string_view name) const;

  void EnableKeyword(std::string_view keyword) { keywords_.emplace(keyword); }
  void DisableKeyword(std::string_view keyword);
  bool IsKeywordEnabled(std::string_view keyword) const { return keywords_.count(keyword) > 0; }
  const std::set<std::string, std::less<>>& shaderKeywords() const { return keywords_; }

  /// Tags say how a material wants to be treated ("RenderType", "WATERMODE").
  void SetOverrideTag(std::string_view tag, std::string_view value) { tags_[std::string(tag)] = std::string(value); }
  std::string GetTag(std::string_view tag, bool searchFallbacks = false, std::string_view defaultValue = "") const;

  /// The draw order; the shader's when never set (-1).
  int renderQueue() const { return renderQueue_ >= 0 ? renderQueue_ : (shader_ ? shader_->renderQueue() : 2000); }
  void SetRenderQueue(int q) { renderQueue_ = q; }

  /// Copies every property from another material, keeping this one's shader.
  void CopyPropertiesFromMaterial(const Material& other);

  const std::map<std::string, Color, std::less<>>& colors() const { return colors_; }
  const std::map<std::string, float, std::less<>>& floats() const { return floats_; }
  const std::map<std::string, Vector4, std::less<>>& vectors() const { return vectors_; }
  const std::map<std::string, MaterialTexture, std::less<>>& textures() const { return textures_; }

 private:
  std::string name_;
  Shader* shader_ = nullptr;
  int renderQueue_ = -1;
  std::map<std::string, Color, std::less<>> colors_;
  std::map<std::string, float, std::less<>> floats_;
  std::map<std::string, Vector4, std::less<>> vectors_;
  std::map<std::string, MaterialTexture, std::less<>> textures_;
  std::set<std::string, std::less<>> keywords_;
  std::map<std::string, std::string, std::less<>> tags_;
};
