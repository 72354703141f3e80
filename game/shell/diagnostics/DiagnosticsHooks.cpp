/*
 * Hands out one set of hooks, created empty on the first call and shared by its callers.
 */
#include "game/shell/diagnostics/DiagnosticsHooks.h"

DiagnosticsHooks& Diagnostics() {
  static DiagnosticsHooks hooks;
  return hooks;
}
