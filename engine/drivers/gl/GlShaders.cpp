/*
 * Turns GLSL text into linked GL programs and holds the sources for surfaces, sky, billboards and
 * UI. Build puts the Prelude text before both stages, compiles each, then links them; 0 means
 * failure, with the driver's log sent to Debug. The sources carry no #version line and choose
 * their features with #ifdef, so one pair of strings yields many programs depending on the define
 * list. Uniform names, attribute slots and array sizes in the strings form a contract with the C++
 * code that fills them.
 */
#include "engine/drivers/gl/GlShaders.h"

#include <vector>

#include "engine/core/Debug.h"

namespace GlShaders {

// Splits `defines` at spaces and gives each word the value 1: "FOG FOG_EXP" becomes "#define FOG
// 1" and "#define FOG_EXP 1", each on its own line. An empty list leaves just the header.
std::string Prelude(bool gles, std::string_view defines) {
  // GLSL wants #version ahead of everything else, so this text must stay first. ES fragment
  // shaders have no default float precision and would not compile without the precision lines.
  std::string s = gles ? "#version 300 es\nprecision highp float;\nprecision highp int;\nprecision mediump sampler2D;\n"
                       : "#version 330 core\n";
  std::size_t start = 0;
  while (start < defines.size()) {
    std::size_t end = defines.find(' ', start);
    if (end == std::string_view::npos) end = defines.size();
    // Leading or doubled spaces give an empty word, where end equals start; skipping it avoids a
    // #define without a name.
    if (end > start) s += "#define " + std::string(defines.substr(start, end - start)) + " 1\n";
    start = end + 1;
  }
  return s;
}

namespace {
// Returns a shader the caller must delete, or 0 after logging the driver's message under `name`.
GLuint Compile(std::string_view name, GLenum type, const std::string& src) {
  GLuint sh = glCreateShader(type);
  const char* p = src.c_str();
  glShaderSource(sh, 1, &p, nullptr);
  glCompileShader(sh);
  GLint ok = 0;
  glGetShaderiv(sh, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    GLint len = 0;
    glGetShaderiv(sh, GL_INFO_LOG_LENGTH, &len);
    // The vector starts zeroed and holds at least one char, so log.data() is a terminated string
    // even when the driver reports no log.
    std::vector<char> log(static_cast<std::size_t>(len > 1 ? len : 1));
    glGetShaderInfoLog(sh, len, nullptr, log.data());
    Debug::LogError("GL: shader '" + std::string(name) + "' does not compile: " + log.data());
    glDeleteShader(sh);
    return 0;
  }
  return sh;
}
}  // namespace

// Both stages get the same prelude, so a define that adds a varying in one is seen by the other
// too. Both are compiled before either result is tested, so one call can log errors from both. The
// caller owns the returned program.
GLuint Build(std::string_view name, bool gles, std::string_view defines, std::string_view vertex,
             std::string_view fragment) {
  const std::string pre = Prelude(gles, defines);
  GLuint vs = Compile(name, GL_VERTEX_SHADER, pre + std::string(vertex));
  GLuint fs = Compile(name, GL_FRAGMENT_SHADER, pre + std::string(fragment));
  if (!vs || !fs) return 0;
  GLuint prog = glCreateProgram();
  glAttachShader(prog, vs);
  glAttachShader(prog, fs);
  // Bindings take effect only at link time, so they must come before glLinkProgram. They repeat
  // the slots of the layout qualifiers in the vertex sources; change both together, along with the
  // vertex arrays.
  glBindAttribLocation(prog, 0, "aPosition");
  glBindAttribLocation(prog, 1, "aNormal");
  glBindAttribLocation(prog, 2, "aUv");
  glBindAttribLocation(prog, 3, "aColor");
  glLinkProgram(prog);
  // An attached shader is only marked for deletion here; GL frees it when the program goes.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(prog, GL_LINK_STATUS, &ok);
  if (!ok) {
    // A longer log is cut to fit, still with its terminator.
    char log[2048] = {};
    glGetProgramInfoLog(prog, sizeof log, nullptr, log);
    Debug::LogError("GL: program '" + std::string(name) + "' does not link: " + log);
    glDeleteProgram(prog);
    return 0;
  }
  return prog;
}

// Fog shared by every 3D program: the same three formulas as RenderSettings::FogFactor. The mode
// is a define rather than a uniform: a software rasteriser runs every branch of a uniform switch.
#define LD_FOG_GLSL                                                                          \
  "uniform vec4 uFogColor;\n"                                                               \
  "uniform vec3 uFogParams;\n" /* start, end, density */                                    \
  "float fogFactor(float d) {\n"                                                            \
  "#if defined(FOG_LINEAR)\n"                                                               \
  "  return clamp((uFogParams.y - d) / max(uFogParams.y - uFogParams.x, 1e-4), 0.0, 1.0);\n" \
  "#elif defined(FOG_EXP)\n"                                                                \
  "  return clamp(exp(-uFogParams.z * d), 0.0, 1.0);\n"                                     \
  "#elif defined(FOG_EXP2)\n"                                                               \
  "  float x = uFogParams.z * d;\n"                                                         \
  "  return clamp(exp(-x * x), 0.0, 1.0);\n"                                                \
  "#else\n"                                                                                 \
  "  return 1.0;\n"                                                                         \
  "#endif\n"                                                                                \
  "}\n"

// With INSTANCED the matrices come from attributes: a mat4 fills slots 4 to 7 and a mat3 slots 8
// to 10, in the order GlScenePass packs them, 16 floats then 9. The two macros let main() serve
// both cases. vClip repeats gl_Position because the fragment stage needs the undivided clip
// position to find its place on the screen.
const char* const kSurfaceVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
#ifdef INSTANCED
// Many copies of one mesh and material go in one draw, each with its own matrices.
layout(location = 4) in mat4 aModel;
layout(location = 8) in mat3 aNormalMatrix;
#define uModel aModel
#define uNormalMatrix aNormalMatrix
#else
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
#endif
uniform mat4 uViewProj;
uniform vec4 uBaseMapTiling;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
out vec4 vClip;
void main() {
  vec4 w = uModel * vec4(aPosition, 1.0);
  vWorld = w.xyz;
  vNormal = normalize(uNormalMatrix * aNormal);
  vUv = aUv * uBaseMapTiling.xy + uBaseMapTiling.zw;
  vColor = aColor;
  gl_Position = uViewProj * w;
  vClip = gl_Position;
}
)";

// Point light fades with the square of the remaining range: at half range att is 0.5, so a quarter
// is left. The 4 in the arrays and loop must match kMaxPointLights. WATER replaces the lit colour:
// at dot(n, viewDir) = 0.5 fresnel is 0.125, so the reflection weighs 0.25 + 0.6 * 0.125 = 0.325.
// A point on the mirror plane is its own mirror image, so its screen position finds its
// reflection. Fog comes last and leaves alpha alone.
const char* const kSurfaceFragment = LD_FOG_GLSL R"(
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
in vec4 vClip;
out vec4 fragColor;
uniform vec4 uColor;
uniform sampler2D uBaseMap;
uniform vec3 uCameraPos;
uniform vec3 uAmbient;
uniform vec3 uLightDir;      // towards the light
uniform vec3 uLightColor;
uniform int uPointCount;
uniform vec4 uPointPos[4];   // xyz, range
uniform vec3 uPointColor[4];
uniform float uGloss;
uniform float uTime;
uniform vec4 uClipPlane;     // planar reflections drop what lies below the mirror
uniform vec4 uBands;         // terrain: sand top, grass top, rock top, world base height
uniform vec4 uSandColor;
uniform vec4 uGrassColor;
uniform vec4 uRockColor;
uniform vec4 uHorizonColor;
uniform sampler2D uReflection;
uniform vec4 uUnderwaterTint;

#if defined(UNDERWATER) || defined(REFLECTION)
vec3 waveSin(vec3 x) {
  // A parabola per half wave, bent once more: within a thousandth of sin at a fraction of the
  // cost a software rasteriser pays for the real one, and the caustics and ripples run on every
  // pixel.
  vec3 t = fract(x * 0.15915494 + 0.5) * 2.0 - 1.0;
  vec3 s = 4.0 * t * (1.0 - abs(t));
  return s + 0.225 * (s * abs(s) - s);
}
vec4 waveSin(vec4 x) {
  vec4 t = fract(x * 0.15915494 + 0.5) * 2.0 - 1.0;
  vec4 s = 4.0 * t * (1.0 - abs(t));
  return s + 0.225 * (s * abs(s) - s);
}
#endif

#ifdef UNDERWATER

float caustics(vec2 p, float t) {
  // Two drifting interference patterns; their product makes the bright cells of light under waves.
  float a = dot(waveSin(vec3(p.x * 1.7 + t * 1.3, p.y * 1.9 - t * 1.1, (p.x + p.y) * 1.3 + t * 0.7)), vec3(1.0));
  float b = dot(waveSin(vec3(p.x * 2.3 - t * 0.9, p.y * 2.1 + t * 1.7, (p.x - p.y) * 1.6 - t * 1.2)), vec3(1.0));
  float c = clamp((a * b) / 9.0, 0.0, 1.0);
  return c * sqrt(c);
}
#endif

void main() {
#ifdef CLIP_PLANE
  // Only the mirrored pass clips: a shader that may discard loses the early depth test.
  if (dot(vec4(vWorld, 1.0), uClipPlane) < 0.0) discard;
#endif
  vec3 n = normalize(vNormal);
  if (!gl_FrontFacing) n = -n;
  vec4 base = uColor * vColor;
#ifdef TEXTURED
  base *= texture(uBaseMap, vUv);
#endif
#ifdef TERRAIN
  float h = vWorld.y - uBands.w;
  vec3 band = h < uBands.x ? uSandColor.rgb : (h < uBands.y ? mix(uSandColor.rgb, uGrassColor.rgb, smoothstep(uBands.x, uBands.x + 2.0, h))
                                                           : mix(uGrassColor.rgb, uRockColor.rgb, smoothstep(uBands.y, uBands.z, h)));
  // Steep slopes show rock whatever their height.
  band = mix(band, uRockColor.rgb, smoothstep(0.6, 0.35, n.y));
  base.rgb *= band;
#endif
  vec3 viewDir = normalize(uCameraPos - vWorld);
  vec3 color;
#ifdef UNLIT
  color = base.rgb;
#else
  float ndl = max(dot(n, uLightDir), 0.0);
  vec3 light = uAmbient + uLightColor * ndl;
  vec3 highlight = vec3(0.0);
#ifdef GLOSS
  vec3 hv = normalize(uLightDir + viewDir);
  highlight = uLightColor * pow(max(dot(n, hv), 0.0), 8.0 + uGloss * 120.0) * uGloss * step(0.0, ndl);
#endif
#ifdef POINT_LIGHTS
  for (int i = 0; i < 4; ++i) {
    if (i >= uPointCount) break;
    vec3 d = uPointPos[i].xyz - vWorld;
    float dist = length(d);
    float att = clamp(1.0 - dist / uPointPos[i].w, 0.0, 1.0);
    light += uPointColor[i] * max(dot(n, d / max(dist, 1e-4)), 0.0) * att * att;
  }
#endif
  color = base.rgb * light + highlight;
#endif
#ifdef WATER
  // Fresnel: looking down through the water shows its depth colour, grazing views the horizon's.
  float grazing = 1.0 - clamp(dot(n, viewDir), 0.0, 1.0);
  float fresnel = grazing * grazing * grazing;
  vec3 surface = mix(uColor.rgb, uHorizonColor.rgb, fresnel);
#ifdef REFLECTION
  // cos(x) is sin(x + pi/2).
  vec4 w = waveSin(vec4(vWorld.x * 0.35 + uTime * 1.1, vWorld.z * 0.5 - uTime * 0.8,
                        vWorld.z * 0.4 + uTime * 0.9 + 1.5707963, vWorld.x * 0.3 - uTime * 1.3 + 1.5707963));
  vec2 ripple = vec2(w.x + w.y, w.z + w.w) * 0.01;
  vec2 screen = vClip.xy / vClip.w * 0.5 + 0.5;
  vec3 refl = texture(uReflection, vec2(screen.x, screen.y) + ripple).rgb;
  surface = mix(surface, refl, 0.25 + 0.6 * fresnel);
#endif
  vec3 hv2 = normalize(uLightDir + viewDir);
  surface += uLightColor * pow(max(dot(n, hv2), 0.0), 200.0) * 0.8;
  color = surface * (uAmbient + uLightColor * 0.7);
  base.a = mix(uColor.a, 1.0, fresnel);
#endif
#ifdef UNDERWATER
  color += uLightColor * caustics(vWorld.xz * 0.6, uTime) * 0.35 * max(n.y, 0.0);
  color = mix(color, color * uUnderwaterTint.rgb, uUnderwaterTint.a);
#endif
  float f = fogFactor(length(uCameraPos - vWorld));
  fragColor = vec4(mix(uFogColor.rgb, color, f), base.a);
}
)";

// Needs no vertex buffer: gl_VertexID 0, 1 and 2 give (-1,-1), (3,-1) and (-1,3), which cover the
// screen. With z equal to w the depth is exactly 1, so the depth test must be GL_LEQUAL to pass
// against a cleared buffer.
const char* const kSkyVertex = R"(
uniform mat4 uInvViewProj;
// The near and far points of the pixel's ray, still homogeneous: they are linear across the
// screen, so the rasteriser interpolates them exactly and no pixel pays for the matrix.
out vec4 vNear;
out vec4 vFar;
void main() {
  // One triangle over the whole screen.
  vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
  vNear = uInvViewProj * vec4(p, -1.0, 1.0);
  vFar = uInvViewProj * vec4(p, 1.0, 1.0);
  gl_Position = vec4(p, 1.0, 1.0);
}
)";

// Fog needs FOG as well as a mode define. At the horizon the result is pure fog colour; from up =
// 0.25 the sky keeps its full share, fogFactor at half the fog's end. Linear fog from 0 to 100
// gives 0.5 there.
const char* const kSkyFragment = LD_FOG_GLSL R"(
in vec4 vNear;
in vec4 vFar;
out vec4 fragColor;
uniform vec4 uZenith;
uniform vec4 uHorizon;
void main() {
  vec3 dir = normalize(vFar.xyz / vFar.w - vNear.xyz / vNear.w);
  float up = clamp(dir.y, 0.0, 1.0);
  vec3 c = mix(uHorizon.rgb, uZenith.rgb, pow(up, 0.6));
  if (dir.y < 0.0) c = uHorizon.rgb * 0.9;
  // The sky sits beyond the fog's end, so a fogged world fades into the fog colour, not the sky.
#ifdef FOG
  c = mix(uFogColor.rgb, c, clamp(up * 4.0, 0.0, 1.0) * fogFactor(uFogParams.y * 0.5));
#endif
  fragColor = vec4(c, 1.0);
}
)";

// Positions arrive already in world space, so there is no model matrix, and slot 1 stays unused as
// billboards are unlit.
const char* const kBillboardVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uViewProj;
out vec2 vUv;
out vec4 vColor;
out vec3 vWorld;
void main() {
  vUv = aUv;
  vColor = aColor;
  vWorld = aPosition;
  gl_Position = uViewProj * vec4(aPosition, 1.0);
}
)";

// SOFT_DOT rounds a quad by its UVs: full alpha at the centre, 0.75 halfway to an edge, 0 at the
// edge and in the corners. The discard drops pixels whose alpha is under one step of eight bits.
const char* const kBillboardFragment = LD_FOG_GLSL R"(
in vec2 vUv;
in vec4 vColor;
in vec3 vWorld;
out vec4 fragColor;
uniform vec4 uColor;
uniform sampler2D uBaseMap;
uniform vec3 uCameraPos;
void main() {
  vec4 c = uColor * vColor;
#ifdef TEXTURED
  c *= texture(uBaseMap, vUv);
#endif
#ifdef SOFT_DOT
  vec2 d = vUv * 2.0 - 1.0;
  c.a *= clamp(1.0 - dot(d, d), 0.0, 1.0);
#endif
  if (c.a <= 0.003) discard;
  float f = fogFactor(length(uCameraPos - vWorld));
  fragColor = vec4(mix(uFogColor.rgb, c.rgb, f), c.a);
}
)";

// Positions are pixels from the bottom-left: on an 800 by 600 screen, (400, 300) lands at the
// centre, (0, 0). The incoming z is ignored, so depth cannot order UI elements.
const char* const kUiVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
out vec2 vPixel;
void main() {
  vUv = aUv;
  vColor = aColor;
  vPixel = aPosition.xy;
  gl_Position = vec4(aPosition.xy / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// A hole of 200 by 100 has radii 100 and 50; alpha is 0 up to d = 1 and full again at 1 + 8/50 =
// 1.16, which is 8 pixels out on the short axis and 16 on the long one. The minimum radius of 1
// prevents division by zero, but a zero-sized hole still fades a small spot; only leaving HOLE
// undefined removes it.
const char* const kUiFragment = R"(
in vec2 vUv;
in vec4 vColor;
in vec2 vPixel;
out vec4 fragColor;
uniform sampler2D uBaseMap;
uniform vec4 uHoleCenter;  // pixels from the bottom-left
uniform vec4 uHoleSize;    // full width and height of the hole, in pixels
void main() {
  vec4 c = vColor * texture(uBaseMap, vUv);
#ifdef HOLE
  // A dark overlay with a soft-edged round hole that shows what lies beneath.
  vec2 r = max(uHoleSize.xy * 0.5, vec2(1.0));
  float d = length((vPixel - uHoleCenter.xy) / r);
  c.a *= smoothstep(1.0, 1.0 + 8.0 / min(r.x, r.y), d);
#endif
  fragColor = c;
}
)";

}  // namespace GlShaders
