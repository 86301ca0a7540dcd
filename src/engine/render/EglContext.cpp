/*
 * Opens an OpenGL 3.3 core context through EGL with no window or surface behind it. Create works
 * through extension check, display, API, context and make-current in that order, stops at the
 * first step that fails and stores its reason. The object is built only after the last step, and
 * from then on it owns the context, which its destructor destroys.
 */
#include "engine/render/EglContext.h"

#include <epoxy/egl.h>
#include <epoxy/gl.h>

namespace pelorin::engine {

namespace {
bool Fail(std::string* whyNot, const std::string& reason) {
  if (whyNot) *whyNot = reason;
  return false;
}

bool HasExtension(const char* list, const std::string& name) {
  if (!list) return false;
  // The spaces around list and name make the search match whole names, so a name that is only the
  // start of a longer one does not count.
  const std::string all = std::string(" ") + list + " ";
  return all.find(" " + name + " ") != std::string::npos;
}
}  // namespace

std::unique_ptr<EglContext> EglContext::Create(std::string* whyNot) {
  const char* clientExtensions = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
  if (!HasExtension(clientExtensions, "EGL_MESA_platform_surfaceless")) {
    Fail(whyNot, "EGL has no surfaceless platform (EGL_MESA_platform_surfaceless)");
    return nullptr;
  }
  EGLDisplay display = eglGetPlatformDisplayEXT(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
  EGLint major = 0, minor = 0;
  if (display == EGL_NO_DISPLAY || !eglInitialize(display, &major, &minor)) {
    Fail(whyNot, "EGL could not open the surfaceless display");
    return nullptr;
  }
  // eglCreateContext makes a context for the API bound at that moment, and EGL starts out with
  // OpenGL ES bound, so this comes first.
  if (!eglBindAPI(EGL_OPENGL_API)) {
    Fail(whyNot, "EGL has no desktop OpenGL");
    return nullptr;
  }
  const EGLint contextAttributes[] = {
      EGL_CONTEXT_MAJOR_VERSION,           3,       EGL_CONTEXT_MINOR_VERSION, 3, EGL_CONTEXT_OPENGL_PROFILE_MASK,
      EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT, EGL_NONE};
  EGLContext context = eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, contextAttributes);
  if (context == EGL_NO_CONTEXT) {
    Fail(whyNot, "EGL could not make an OpenGL 3.3 core context");
    return nullptr;
  }
  if (!eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context)) {
    // No EglContext owns the handle yet, so it is destroyed by hand.
    eglDestroyContext(display, context);
    Fail(whyNot, "EGL could not make the context current without a surface");
    return nullptr;
  }
  std::unique_ptr<EglContext> made(new EglContext());
  made->_display = display;
  made->_context = context;
  return made;
}

EglContext::~EglContext() {
  // The display is shared by every context of the process, so it is left initialised.
  if (eglGetCurrentContext() == _context) eglMakeCurrent(_display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
  eglDestroyContext(_display, _context);
}

void EglContext::MakeCurrent() { eglMakeCurrent(_display, EGL_NO_SURFACE, EGL_NO_SURFACE, _context); }

std::string EglContext::RendererName() const {
  const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  return name ? name : "";
}

}  // namespace pelorin::engine
