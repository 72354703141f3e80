#pragma once
#include <charconv>

/// A float as a double with the digits it was written with (1.1f gives 1.1, not
/// 1.100000023841858), so that the services show the figure the game meant.
inline double FloatAsWritten(float f) {
  char buf[32];
  const auto r = std::to_chars(buf, buf + sizeof buf, f);
  double d = f;
  std::from_chars(buf, r.ptr, d);
  return d;
}
