/*
 * Makes a windowless GL context current through EGL. Create opens a display, then tries desktop GL
 * 3.3 core and after it GLES 3.0, and returns the first context that can be made current. The
 * object owns the display from before the first attempt, while context and surface pass to it only
 * on success. Its destructor therefore cleans up after a complete failure as well.
 */
#include "engine/drivers/gl/GlOffscreenContext.h"

#include <epoxy/egl.h>

#include <string>

#include "engine/core/Debug.h"

namespace {
// Returns a display that is already initialised, or EGL_NO_DISPLAY. The default display is tried
// when the surfaceless platform is absent or does not initialise.
EGLDisplay OpenDisplay() {
  // Mesa's surfaceless platform needs no X server and no GPU device node.
  if (epoxy_has_egl_extension(EGL_NO_DISPLAY, "EGL_MESA_platform_surfaceless")) {
    EGLDisplay d = eglGetPlatformDisplayEXT(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    EGLint major = 0, minor = 0;
    if (d != EGL_NO_DISPLAY && eglInitialize(d, &major, &minor)) return d;
  }
  EGLDisplay d = eglGetDisplay(EGL_DEFAULT_DISPLAY);
  EGLint major = 0, minor = 0;
  if (d != EGL_NO_DISPLAY && eglInitialize(d, &major, &minor)) return d;
  return EGL_NO_DISPLAY;
}
}  // namespace

std::unique_ptr<GlOffscreenContext> GlOffscreenContext::Create() {
  EGLDisplay dpy = OpenDisplay();
  if (dpy == EGL_NO_DISPLAY) {
    Debug::LogError("Offscreen GL: no EGL display can be opened");
    return nullptr;
  }
  // Taking the display here means that returning null at the end still terminates it.
  std::unique_ptr<GlOffscreenContext> c(new GlOffscreenContext());
  c->display_ = dpy;
  struct Api {
    EGLenum api;
    EGLint renderable;
    bool gles;
  };
  for (const Api a : {Api{EGL_OPENGL_API, EGL_OPENGL_BIT, false}, Api{EGL_OPENGL_ES_API, EGL_OPENGL_ES3_BIT, true}}) {
    // Context creation follows the API bound on this thread, so binding has to come first in each
    // round.
    if (!eglBindAPI(a.api)) continue;
    const EGLint cfgAttrs[] = {EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, a.renderable, EGL_RED_SIZE, 8,
                               EGL_GREEN_SIZE, 8, EGL_BLUE_SIZE, 8, EGL_DEPTH_SIZE, 24, EGL_NONE};
    const EGLint anyAttrs[] = {EGL_RENDERABLE_TYPE, a.renderable, EGL_NONE};
    EGLConfig cfg = nullptr;
    EGLint n = 0;
    bool pbuffer = eglChooseConfig(dpy, cfgAttrs, &cfg, 1, &n) && n > 0;
    // Without a pbuffer config, any config that can render with this API will do; the context must
    // then become current without a surface.
    if (!pbuffer && !(eglChooseConfig(dpy, anyAttrs, &cfg, 1, &n) && n > 0)) continue;
    const EGLint glAttrs[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 3, EGL_CONTEXT_OPENGL_PROFILE_MASK,
                              EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT, EGL_NONE};
    const EGLint esAttrs[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 0, EGL_NONE};
    EGLContext ctx = eglCreateContext(dpy, cfg, EGL_NO_CONTEXT, a.gles ? esAttrs : glAttrs);
    if (ctx == EGL_NO_CONTEXT) continue;
    EGLSurface surf = EGL_NO_SURFACE;
    // The 16x16 pbuffer merely gives the context something to be current on where surfaceless
    // contexts are unsupported.
    if (!epoxy_has_egl_extension(dpy, "EGL_KHR_surfaceless_context") && pbuffer) {
      const EGLint pb[] = {EGL_WIDTH, 16, EGL_HEIGHT, 16, EGL_NONE};
      surf = eglCreatePbufferSurface(dpy, cfg, pb);
    }
    if (!eglMakeCurrent(dpy, surf, surf, ctx)) {
      // This attempt's surface and context are not yet held by the object, so they are destroyed
      // here before the next API is tried.
      if (surf != EGL_NO_SURFACE) eglDestroySurface(dpy, surf);
      eglDestroyContext(dpy, ctx);
      continue;
    }
    c->context_ = ctx;
    c->surface_ = surf;
    c->gles_ = a.gles;
    return c;
  }
  Debug::LogError("Offscreen GL: EGL gives no GL 3.3 or GLES 3.0 context");
  return nullptr;
}

GlOffscreenContext::~GlOffscreenContext() {
  auto dpy = static_cast<EGLDisplay>(display_);
  if (!dpy) return;
  // A context that is still current is only marked for destruction, so it is released first; the
  // display goes last, because the other calls need it.
  eglMakeCurrent(dpy, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
  if (surface_) eglDestroySurface(dpy, static_cast<EGLSurface>(surface_));
  if (context_) eglDestroyContext(dpy, static_cast<EGLContext>(context_));
  eglTerminate(dpy);
}
