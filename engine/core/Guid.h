#pragma once
#include <string>
#include <string_view>

/// A fresh random identifier as lower-case "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx" text.
/// Drawn from the system's entropy, never from the game's seeded Random, so replays with the
/// same seed still get distinct identifiers.
std::string NewGuid();

/// True for 32 hex digits in 8-4-4-4-12 groups, either case.
bool IsGuid(std::string_view text);
