#pragma once
#include <string>
#include <string_view>

#include <epoxy/gl.h>

/// Compiling the renderer's programs. Every source is written once in the GLSL that GL 3.3 core
/// and GLES 3.0 share; a prelude picks the version line and precision for the context.
namespace GlShaders {

/// The version line, precision statements and the given defines ("FOG", "TERRAIN"...).
std::string Prelude(bool gles, std::string_view defines);
/// A linked program from vertex and fragment bodies, or 0 with an error line naming it.
GLuint Build(std::string_view name, bool gles, std::string_view defines, std::string_view vertex,
             std::string_view fragment);

/// Meshes: lighting, fog, terrain bands, water and the underwater caustics, chosen by defines.
extern const char* const kSurfaceVertex;
extern const char* const kSurfaceFragment;
/// The sky: one full-screen triangle shaded from zenith to horizon.
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;
/// Particles and lines from the stream buffer, soft dots or textured.
extern const char* const kBillboardVertex;
extern const char* const kBillboardFragment;
/// UI quads and text in screen pixels, with the hole mask as a define.
extern const char* const kUiVertex;
extern const char* const kUiFragment;

}  // namespace GlShaders
