#pragma once
#include <cstdint>

#include "engine/core/Math.h"

/// Small conversions the GL passes share.
namespace GlCommon {
/// A matrix as the column-major floats GL reads.
inline const float* Ptr(const Matrix4x4& m) { return &m.m[0][0]; }
/// A colour channel in 0..1 as a byte, rounded.
inline std::uint8_t Byte(float v) { return static_cast<std::uint8_t>(Mathf::Clamp01(v) * 255.0f + 0.5f); }
}  // namespace GlCommon
