#pragma once
#include <set>
#include <string>
#include <string_view>
#include <vector>

/// A named shading program. The model only knows the names; the GL driver holds the programs.
class Shader {
 public:
  /// The shader of that name, or null when no backend knows it.
  static Shader* Find(std::string_view name);
  /// Every name Find accepts.
  static std::vector<std::string> knownNames();

  const std::string& name() const { return name_; }
  /// Queue a material with this shader draws in unless it says otherwise
  /// (2000 opaque, 2450 alpha-tested, 3000 transparent).
  int renderQueue() const { return renderQueue_; }

  /// Keywords on for every material (the underwater look, say).
  static void EnableKeyword(std::string_view keyword);
  static void DisableKeyword(std::string_view keyword);
  static bool IsKeywordEnabled(std::string_view keyword);
  static const std::set<std::string, std::less<>>& globalKeywords();

  Shader(std::string name, int queue) : name_(std::move(name)), renderQueue_(queue) {}

 private:
  std::string name_;
  int renderQueue_;
};
