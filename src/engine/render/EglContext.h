#pragma once
#include <memory>
#include <string>

namespace pelorin::engine {

/// An OpenGL 3.3 core context without any window or display (EGL on Mesa's surfaceless platform, which
/// falls back to the llvmpipe software renderer). It has no default framebuffer: draw into your own.
class EglContext {
 public:
  /// A current context, or nullptr with the reason in `whyNot` when this machine cannot make one.
  static std::unique_ptr<EglContext> Create(std::string* whyNot = nullptr);
  ~EglContext();
  EglContext(const EglContext&) = delete;
  EglContext& operator=(const EglContext&) = delete;

  void MakeCurrent();
  /// "llvmpipe (LLVM 15...)" and the like.
  std::string RendererName() const;

 private:
  EglContext() = default;
  void* _display = nullptr;
  void* _context = nullptr;
};

}  // namespace pelorin::engine
