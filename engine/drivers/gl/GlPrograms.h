#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>

#include <epoxy/gl.h>

class Material;
struct FogItem;

/// The renderer's linked programs, one per kind ("surface", "sky", "billboard", "ui") and set of
/// defines, built on first use and kept for the renderer's life.
class GlPrograms {
 public:
  /// Uniforms of the surface program, looked up once per program instead of by name per draw.
  enum SurfaceSlot : int {
    kSlotModel, kSlotViewProj, kSlotNormalMatrix, kSlotBaseMapTiling, kSlotColor, kSlotBaseMap, kSlotHorizonColor,
    kSlotReflection, kSlotSandColor, kSlotGrassColor, kSlotRockColor, kSlotBands, kSlotCameraPos, kSlotAmbient,
    kSlotLightDir, kSlotLightColor, kSlotPointCount, kSlotPointPos, kSlotPointColor, kSlotGloss, kSlotTime,
    kSlotClipPlane, kSlotUnderwaterTint, kSlotFogColor, kSlotFogParams, kSlotCount
  };
  /// What selects a variant of the surface program; the fog mode takes the two bits from kFogShift.
  enum SurfaceFeature : std::uint32_t {
    kUnlit = 1u << 0,
    kTextured = 1u << 1,
    kTerrain = 1u << 2,
    kWater = 1u << 3,
    kUnderwater = 1u << 4,
    kClipPlane = 1u << 5,
    kInstanced = 1u << 6,
    kGloss = 1u << 7,
    kPointLights = 1u << 8,
    kReflection = 1u << 9,
  };
  /// Where the fog mode sits in a feature set.
  static constexpr int kFogShift = 10;

  /// A linked program with its uniform locations.
  struct Program {
    /// The GL program; 0 when it did not build.
    GLuint id = 0;
    /// Locations looked up by name, cached.
    std::unordered_map<std::string, GLint> uniforms;
    /// The location of a uniform, looked up once.
    GLint U(const char* name);
    /// Surface programs: the locations of the SurfaceSlot uniforms.
    std::array<GLint, kSlotCount> slot{};
    /// The scene pass whose values the program's pass uniforms hold now.
    std::uint64_t pass = 0;
    /// The material whose values the program's material uniforms hold now.
    const Material* material = nullptr;
  };

  /// Programs in the GLSL dialect of the context (GLES 3.0 or GL 3.3 core).
  explicit GlPrograms(bool gles);
  /// Deletes every program.
  ~GlPrograms();
  GlPrograms(const GlPrograms&) = delete;
  GlPrograms& operator=(const GlPrograms&) = delete;

  /// The program of a kind with space-separated defines; null when it does not build.
  Program* Get(const std::string& kind, const std::string& defines);
  /// The surface program for a set of SurfaceFeature bits, with its slots looked up.
  Program* Surface(std::uint32_t features);

  /// 0 without fog, else 1 linear, 2 exponential, 3 exponential squared.
  static int FogModeIndex(const FogItem& fog);
  /// The fog mode as defines for a program.
  static const char* FogDefines(const FogItem& fog);
  /// Sets a program's fog colour and parameters by name.
  static void SetFog(Program& p, const FogItem& fog);

 private:
  bool gles_;
  std::unordered_map<std::string, Program> programs_;
  std::unordered_map<std::uint32_t, Program*> surfacePrograms_;
};
