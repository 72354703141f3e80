#pragma once

/// Builds objects in one go: hooks of everything created inside run when the scope ends.
class BuildScope {
 public:
  /// Opens a scope on the current engine (scopes nest; the outermost one decides).
  BuildScope();
  /// Closes it: Awake and OnEnable of what was built run once the outermost scope closes.
  ~BuildScope();
  BuildScope(const BuildScope&) = delete;
  BuildScope& operator=(const BuildScope&) = delete;
};
