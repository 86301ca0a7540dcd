#include "engine/render/GLRenderBackend.h"

#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
#else
#include <epoxy/gl.h>
#endif

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <stdexcept>
#include <string_view>
#include <unordered_map>

#include "engine/core/Failure.h"
#include "engine/core/Log.h"
#include "engine/render/GLShaders.h"

namespace pelorin::engine {

namespace {

// The shaders are written once, for desktop GL 3.3 core. WebGL 2 reads the same text as GLSL ES 3.00 once
// its own version line and the default precisions it asks for stand in for the desktop's version line.
#ifdef __EMSCRIPTEN__
constexpr std::string_view kVersionLine =
    "#version 300 es\n"
    "precision highp float;\n"
    "precision highp int;\n"
    "precision highp sampler2D;\n"
    "precision highp sampler2DShadow;\n";
#else
constexpr std::string_view kVersionLine = "#version 330 core\n";
#endif

std::string ForThisGL(std::string_view source) {
  constexpr std::string_view written = "#version 330 core\n";
  if (source.substr(0, written.size()) == written) source.remove_prefix(written.size());
  return std::string(kVersionLine) + std::string(source);
}

GLuint Compile(GLenum kind, const char* written) {
  const std::string text = ForThisGL(written);
  const char* source = text.c_str();
  GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[2048];
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    glDeleteShader(shader);
    throw Failure(std::string("Shader did not compile: ") + log);
  }
  return shader;
}

GLuint Link(const char* vertex, const char* fragment) {
  const GLuint vs = Compile(GL_VERTEX_SHADER, vertex), fs = Compile(GL_FRAGMENT_SHADER, fragment);
  GLuint program = glCreateProgram();
  glAttachShader(program, vs);
  glAttachShader(program, fs);
  glLinkProgram(program);
  // Deleting an attached shader only marks it; GL keeps it until the program goes, so the program
  // becomes the single thing to free.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (!ok) {
    char log[2048];
    glGetProgramInfoLog(program, sizeof log, nullptr, log);
    glDeleteProgram(program);
    throw Failure(std::string("Shader program did not link: ") + log);
  }
  return program;
}

// A program with its uniform locations looked up once.
struct Program {
  GLuint id = 0;
  std::unordered_map<std::string, GLint> uniforms;
  // Looks a location up on first use and keeps it, so id must hold the linked program before the
  // first call. A name the program does not use gives -1, which is remembered too, and GL ignores
  // uniform calls on -1.
  GLint operator[](const char* name) {
    auto it = uniforms.find(name);
    if (it == uniforms.end()) it = uniforms.emplace(name, glGetUniformLocation(id, name)).first;
    return it->second;
  }
};

// One corner of an interface quad: 19 floats, 76 bytes. The field order and sizes are repeated in
// the attribute table of the constructor and in the locations of kInterfaceVertex, so the three
// must change together. local, half and radii stay in the quad's own units even when position has
// been moved by a matrix. flags holds textured, then alpha-mask, as 0 or 1.
struct InterfaceVertex {
  float position[3];
  float uv[2];
  float color[4];
  float local[2];
  float half[2];
  float radii[4];
  float flags[2];
};

// A framebuffer with a colour texture and a depth attachment (a texture when it must be sampled).
struct Target {
  GLuint fbo = 0, color = 0, depth = 0;
  int width = 0, height = 0;
  bool depthTexture = false;

  void Make(int w, int h, bool wantsDepthTexture) {
    Free();
    width = w;
    height = h;
    depthTexture = wantsDepthTexture;
    glGenFramebuffers(1, &fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glGenTextures(1, &color);
    glBindTexture(GL_TEXTURE_2D, color);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color, 0);
    if (wantsDepthTexture) {
      glGenTextures(1, &depth);
      glBindTexture(GL_TEXTURE_2D, depth);
      glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, w, h, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
      glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth, 0);
    } else {
      glGenRenderbuffers(1, &depth);
      glBindRenderbuffer(GL_RENDERBUFFER, depth);
      glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, w, h);
      glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
    }
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
      LogError("Render target of " + std::to_string(w) + "x" + std::to_string(h) + " is incomplete");
  }
  void Free() {
    if (!fbo) return;
    glDeleteFramebuffers(1, &fbo);
    glDeleteTextures(1, &color);
    if (depthTexture) glDeleteTextures(1, &depth);
    else glDeleteRenderbuffers(1, &depth);
    fbo = color = depth = 0;
  }
};

// The GL copy of a mesh. The weak reference does not keep the mesh alive; once it expires the
// buffers may be deleted. count is in vertices, as glDrawArrays wants it.
struct CachedMesh {
  std::weak_ptr<const Mesh> owner;
  GLuint vao = 0, vbo = 0;
  GLsizei count = 0;
};

// The GL copy of a texture. For a render target, id is only a second name for target.color, so the
// two must not both be deleted. version is the texture version last uploaded and is used for
// ordinary textures alone.
struct CachedTexture {
  std::weak_ptr<Texture> owner;
  GLuint id = 0;
  std::uint64_t version = 0;
  Target target;  // render targets only
};

}  // namespace

struct GLRenderBackend::State {
  bool offscreen = false;
  bool released = false;
  Target screen;
  int width = 0, height = 0;

  Program lit, shadow, sky, unlit, interface;
  GLuint emptyVao = 0;
  GLuint unlitVao = 0, unlitVbo = 0;
  GLuint interfaceVao = 0, interfaceVbo = 0, interfaceIbo = 0;
  // Counted in indices, not bytes. It grows with the longest list drawn so far and does not
  // shrink.
  std::size_t interfaceIndexCapacity = 0;

  GLuint shadowFbo = 0, shadowMap = 0;
  int shadowSize = 2048;

  // The raw pointers are keys for lookup; whether the object behind one is still alive is asked of
  // the weak owner in the entry.
  std::unordered_map<const Mesh*, CachedMesh> meshes;
  std::unordered_map<const Texture*, CachedTexture> textures;
  std::vector<InterfaceVertex> interfaceVertices;
  std::int64_t frame = 0;

  // Framebuffer 0 is the window's own. Off-screen there is none to use, so the screen target made
  // in BeginFrame takes its place.
  GLuint ScreenFbo() const { return offscreen ? screen.fbo : 0; }

  void MakeShadowMap() {
    if (shadowMap) glDeleteTextures(1, &shadowMap);
    if (!shadowFbo) glGenFramebuffers(1, &shadowFbo);
    glGenTextures(1, &shadowMap);
    glBindTexture(GL_TEXTURE_2D, shadowMap);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, shadowSize, shadowSize, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT,
                 nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowMap, 0);
    // Depth only. (glDrawBuffers, not glDrawBuffer: GL ES and WebGL have only the former.)
    const GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
  }

  // Uploads the vertices the first time a mesh is drawn and reuses the buffer afterwards. The
  // returned reference outlives later insertions, because unordered_map does not move its
  // elements, but not a Sweep that erases the entry.
  const CachedMesh& MeshFor(const MeshPtr& mesh) {
    auto [it, fresh] = meshes.try_emplace(mesh.get());
    CachedMesh& cached = it->second;
    // The address may have been reused by a new mesh since the old one died.
    if (!fresh && cached.owner.expired()) {
      glDeleteBuffers(1, &cached.vbo);
      glDeleteVertexArrays(1, &cached.vao);
      cached = CachedMesh{};
      fresh = true;
    }
    if (fresh) {
      cached.owner = mesh;
      glGenVertexArrays(1, &cached.vao);
      glGenBuffers(1, &cached.vbo);
      glBindVertexArray(cached.vao);
      glBindBuffer(GL_ARRAY_BUFFER, cached.vbo);
      const auto& vertices = mesh->Vertices();
      glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Mesh::Vertex)), vertices.data(),
                   GL_STATIC_DRAW);
      glEnableVertexAttribArray(0);
      glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Mesh::Vertex),
                            reinterpret_cast<void*>(offsetof(Mesh::Vertex, position)));
      glEnableVertexAttribArray(1);
      glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Mesh::Vertex),
                            reinterpret_cast<void*>(offsetof(Mesh::Vertex, normal)));
      cached.count = static_cast<GLsizei>(vertices.size());
    }
    return cached;
  }

  // Gives the GL texture for a texture object, brought up to date first. A render target is remade
  // when its size or depth setting has changed; an ordinary texture is uploaded again when its
  // version differs from the last one sent. The call can change the bound texture and framebuffer,
  // so bindings the caller relies on must be set after it.
  CachedTexture& TextureFor(const TexturePtr& texture) {
    auto [it, fresh] = textures.try_emplace(texture.get());
    CachedTexture& cached = it->second;
    // The address may have been reused by a new texture since the old one died.
    if (!fresh && cached.owner.expired()) {
      FreeTexture(cached);
      cached = CachedTexture{};
      fresh = true;
    }
    cached.owner = texture;
    if (texture->IsRenderTarget()) {
      if (!cached.target.fbo || cached.target.width != texture->Width() || cached.target.height != texture->Height() ||
          cached.target.depthTexture != texture->HasDepth())
        cached.target.Make(texture->Width(), texture->Height(), texture->HasDepth());
      cached.id = cached.target.color;
      return cached;
    }
    if (!cached.id) {
      glGenTextures(1, &cached.id);
      glBindTexture(GL_TEXTURE_2D, cached.id);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
    if (cached.version != texture->Version()) {
      glBindTexture(GL_TEXTURE_2D, cached.id);
      // Tells GL that the rows follow each other without padding.
      glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
      glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture->Width(), texture->Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                   texture->Pixels().data());
      cached.version = texture->Version();
    }
    return cached;
  }

  static void FreeTexture(CachedTexture& cached) {
    // A render target's id is its target's colour texture, which Free already deletes, hence the
    // either-or.
    if (cached.target.fbo) cached.target.Free();
    else if (cached.id) glDeleteTextures(1, &cached.id);
    cached.id = 0;
  }

  // Meshes and textures whose owners are gone give their GL objects back now and then.
  void Sweep() {
    for (auto it = meshes.begin(); it != meshes.end();) {
      if (it->second.owner.expired()) {
        glDeleteBuffers(1, &it->second.vbo);
        glDeleteVertexArrays(1, &it->second.vao);
        // erase returns the entry after the removed one, so the loop advances in only one of its
        // two branches.
        it = meshes.erase(it);
      } else {
        ++it;
      }
    }
    for (auto it = textures.begin(); it != textures.end();) {
      if (it->second.owner.expired()) {
        FreeTexture(it->second);
        it = textures.erase(it);
      } else {
        ++it;
      }
    }
  }
};

// Builds everything that does not depend on the scene or the picture size. A shader that does not
// compile or link throws Failure from here, before a frame is begun.
GLRenderBackend::GLRenderBackend(bool offscreen) : _gl(std::make_unique<State>()) {
  State& s = *_gl;
  s.offscreen = offscreen;
  s.lit.id = Link(kLitVertex, kLitFragment);
  s.shadow.id = Link(kShadowVertex, kShadowFragment);
  s.sky.id = Link(kSkyVertex, kSkyFragment);
  s.unlit.id = Link(kUnlitVertex, kUnlitFragment);
  s.interface.id = Link(kInterfaceVertex, kInterfaceFragment);
  // The core profile refuses to draw without a vertex array bound, even when the shader reads no
  // attributes, as for the sky.
  glGenVertexArrays(1, &s.emptyVao);

  glGenVertexArrays(1, &s.unlitVao);
  glGenBuffers(1, &s.unlitVbo);
  glBindVertexArray(s.unlitVao);
  glBindBuffer(GL_ARRAY_BUFFER, s.unlitVbo);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(UnlitVertex),
                        reinterpret_cast<void*>(offsetof(UnlitVertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, sizeof(UnlitVertex),
                        reinterpret_cast<void*>(offsetof(UnlitVertex, color)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(UnlitVertex),
                        reinterpret_cast<void*>(offsetof(UnlitVertex, corner)));

  glGenVertexArrays(1, &s.interfaceVao);
  glGenBuffers(1, &s.interfaceVbo);
  glGenBuffers(1, &s.interfaceIbo);
  glBindVertexArray(s.interfaceVao);
  glBindBuffer(GL_ARRAY_BUFFER, s.interfaceVbo);
  // The index buffer binding is stored in the bound vertex array, so it has to follow
  // glBindVertexArray. The vertex buffer is instead remembered by each glVertexAttribPointer call
  // below, which therefore needs interfaceVbo bound.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, s.interfaceIbo);
  const struct {
    GLint size;
    std::size_t offset;
  } attributes[] = {{3, offsetof(InterfaceVertex, position)}, {2, offsetof(InterfaceVertex, uv)},
                    {4, offsetof(InterfaceVertex, color)},    {2, offsetof(InterfaceVertex, local)},
                    {2, offsetof(InterfaceVertex, half)},     {4, offsetof(InterfaceVertex, radii)},
                    {2, offsetof(InterfaceVertex, flags)}};
  // The position in the table is the shader location: entry 0 is aPosition and entry 6 is aFlags.
  for (GLuint i = 0; i < 7; ++i) {
    glEnableVertexAttribArray(i);
    glVertexAttribPointer(i, attributes[i].size, GL_FLOAT, GL_FALSE, sizeof(InterfaceVertex),
                          reinterpret_cast<void*>(attributes[i].offset));
  }
  glBindVertexArray(0);
  s.MakeShadowMap();
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

GLRenderBackend::~GLRenderBackend() { Release(); }

bool GLRenderBackend::IsReleased() const { return _gl->released; }

void GLRenderBackend::Release() {
  State& s = *_gl;
  if (s.released) return;
  // Setting the flag first makes a second call return at once, so the destructor is harmless after
  // an explicit Release. The context must still be current when the first call comes.
  s.released = true;
  for (auto& [mesh, cached] : s.meshes) {
    glDeleteBuffers(1, &cached.vbo);
    glDeleteVertexArrays(1, &cached.vao);
  }
  for (auto& [texture, cached] : s.textures) State::FreeTexture(cached);
  s.screen.Free();
  for (Program* p : {&s.lit, &s.shadow, &s.sky, &s.unlit, &s.interface}) glDeleteProgram(p->id);
  const GLuint vaos[] = {s.emptyVao, s.unlitVao, s.interfaceVao};
  glDeleteVertexArrays(3, vaos);
  const GLuint buffers[] = {s.unlitVbo, s.interfaceVbo, s.interfaceIbo};
  glDeleteBuffers(3, buffers);
  glDeleteTextures(1, &s.shadowMap);
  glDeleteFramebuffers(1, &s.shadowFbo);
  s.meshes.clear();
  s.textures.clear();
}

void GLRenderBackend::Finish() {
  if (!_gl->released) glFinish();
}

void GLRenderBackend::SetShadowMapSize(int size) {
  if (_gl->released) return;
  // Sizes are held between 256 and 8192, so 100 becomes 256. DrawView works out its texel size
  // from shadowSize, so the next view follows the new map without further steps.
  _gl->shadowSize = std::clamp(size, 256, 8192);
  _gl->MakeShadowMap();
}

void GLRenderBackend::BeginFrame(int width, int height) {
  State& s = *_gl;
  if (s.released) return;
  // A picture of zero size, as from a minimised window, becomes 1 by 1, which keeps the target
  // allocation and the interface's projection valid.
  s.width = std::max(width, 1);
  s.height = std::max(height, 1);
  if (s.offscreen && (s.screen.width != s.width || s.screen.height != s.height))
    s.screen.Make(s.width, s.height, false);
}

void GLRenderBackend::DrawView(const RenderView& view) {
  State& s = *_gl;
  if (s.released) return;
  const Matrix4 viewProjection = view.projection * view.view;

  // Shadow pass: an orthographic box around the part of the world in front of the camera. The box is
  // moved in whole texels so shadow edges do not crawl as the camera glides.
  Matrix4 lightViewProjection(1.0f);
  const bool shadows = view.shadows && !view.opaque.empty();
  if (shadows) {
    const float extent = view.shadowDistance * 0.5f;
    const Vector3 focus = view.cameraPosition + view.cameraForward * extent;
    const Vector3 dir = glm::normalize(view.lightDirection);
    const Vector3 up = std::abs(dir.y) > 0.99f ? Vector3(0, 0, 1) : Vector3(0, 1, 0);
    Matrix4 lightView = glm::lookAt(focus - dir * view.shadowDistance * 2.0f, focus, up);
    const float texel = 2.0f * extent / static_cast<float>(s.shadowSize);
    Vector4 origin = lightView * Vector4(focus, 1.0f);
    const Vector2 snapped = glm::floor(Vector2(origin) / texel) * texel;
    lightView = glm::translate(Matrix4(1.0f), Vector3(snapped - Vector2(origin), 0.0f)) * lightView;
    const Matrix4 lightProjection = glm::ortho(-extent, extent, -extent, extent, 0.1f, view.shadowDistance * 4.0f);
    lightViewProjection = lightProjection * lightView;

    glBindFramebuffer(GL_FRAMEBUFFER, s.shadowFbo);
    glViewport(0, 0, s.shadowSize, s.shadowSize);
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.5f, 3.0f);
    glDisable(GL_CULL_FACE);
    glUseProgram(s.shadow.id);
    const GLint matrix = s.shadow["uMatrix"];
    for (const MeshDraw& d : view.opaque) {
      if (!d.castShadows) continue;
      const CachedMesh& mesh = s.MeshFor(d.mesh);
      glUniformMatrix4fv(matrix, 1, GL_FALSE, glm::value_ptr(lightViewProjection * d.model));
      glBindVertexArray(mesh.vao);
      glDrawArrays(GL_TRIANGLES, 0, mesh.count);
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
  }

  // The picture.
  GLuint fbo = s.ScreenFbo();
  int width = s.width, height = s.height;
  if (view.target) {
    const CachedTexture& target = s.TextureFor(view.target);
    fbo = target.target.fbo;
    width = target.target.width;
    height = target.target.height;
  }
  glBindFramebuffer(GL_FRAMEBUFFER, fbo);
  glViewport(0, 0, width, height);
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glClearColor(0, 0, 0, 0);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glDisable(GL_BLEND);

  // Fog start, 1 / (end - start) and strength, as both the lit and the sky programs take it.
  const bool fogged = view.fogEnd > view.fogStart && view.fogStrength > 0.0f;
  const Vector3 fog =
      fogged ? Vector3(view.fogStart, 1.0f / (view.fogEnd - view.fogStart), view.fogStrength) : Vector3(0.0f);
  const Vector3 eye = view.cameraPosition;

  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  glFrontFace(GL_CCW);
  Program& lit = s.lit;
  glUseProgram(lit.id);
  glUniformMatrix4fv(lit["uViewProjection"], 1, GL_FALSE, glm::value_ptr(viewProjection));
  glUniformMatrix4fv(lit["uLightViewProjection"], 1, GL_FALSE, glm::value_ptr(lightViewProjection));
  const Vector3 dir = glm::normalize(view.lightDirection);
  glUniform3f(lit["uLightDirection"], dir.x, dir.y, dir.z);
  glUniform3f(lit["uLightColor"], view.lightColor.r, view.lightColor.g, view.lightColor.b);
  glUniform3f(lit["uSkyTop"], view.skyTop.r, view.skyTop.g, view.skyTop.b);
  glUniform3f(lit["uSkyGround"], view.skyGround.r, view.skyGround.g, view.skyGround.b);
  glUniform1f(lit["uAmbient"], view.ambient);
  glUniform1f(lit["uShadowStrength"], shadows ? view.shadowStrength : 0.0f);
  glUniform1f(lit["uTexel"], 1.0f / static_cast<float>(s.shadowSize));
  glUniform1i(lit["uShadowMap"], 0);
  glUniform3f(lit["uEye"], eye.x, eye.y, eye.z);
  glUniform3f(lit["uHorizon"], view.skyHorizon.r, view.skyHorizon.g, view.skyHorizon.b);
  glUniform3f(lit["uFog"], fog.x, fog.y, fog.z);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, s.shadowMap);
  const GLint model = lit["uModel"], normalMatrix = lit["uNormalMatrix"], color = lit["uColor"],
              receive = lit["uReceiveShadows"];
  auto draw = [&](const MeshDraw& d) {
    const CachedMesh& mesh = s.MeshFor(d.mesh);
    glUniformMatrix4fv(model, 1, GL_FALSE, glm::value_ptr(d.model));
    const glm::mat3 normals = glm::transpose(glm::inverse(glm::mat3(d.model)));
    glUniformMatrix3fv(normalMatrix, 1, GL_FALSE, glm::value_ptr(normals));
    glUniform4f(color, d.color.r, d.color.g, d.color.b, d.color.a);
    glUniform1i(receive, shadows && d.receiveShadows ? 1 : 0);
    // A mirrored scale turns the winding inside out.
    glFrontFace(glm::determinant(glm::mat3(d.model)) < 0.0f ? GL_CW : GL_CCW);
    glBindVertexArray(mesh.vao);
    glDrawArrays(GL_TRIANGLES, 0, mesh.count);
  };
  for (const MeshDraw& d : view.opaque) draw(d);

  // The sky goes in after the solid meshes, at the far plane: only the pixels they left open run its
  // shader, which is the dearest of the frame on a software rasteriser. Off-screen cameras (effects
  // shown on the interface) stay see-through and draw none.
  if (!view.target) {
    glDisable(GL_CULL_FACE);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    Program& sky = s.sky;
    glUseProgram(sky.id);
    glUniformMatrix4fv(sky["uInverseViewProjection"], 1, GL_FALSE, glm::value_ptr(glm::inverse(viewProjection)));
    glUniform3f(sky["uEye"], eye.x, eye.y, eye.z);
    glUniform3f(sky["uTop"], view.skyTop.r, view.skyTop.g, view.skyTop.b);
    glUniform3f(sky["uHorizon"], view.skyHorizon.r, view.skyHorizon.g, view.skyHorizon.b);
    glUniform3f(sky["uGround"], view.skyGround.r, view.skyGround.g, view.skyGround.b);
    glUniform3f(sky["uFog"], fog.x, fog.y, fog.z);
    glUniform3f(sky["uBackdrop"], view.backdropColor.r, view.backdropColor.g, view.backdropColor.b);
    glUniform1i(sky["uLayers"], std::clamp(view.backdropLayers, 0, 3));
    glUniform1f(sky["uBackdropDistance"], view.backdropDistance);
    glUniform1f(sky["uBackdropHeight"], view.backdropHeight);
    glBindVertexArray(s.emptyVao);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glDepthFunc(GL_LESS);
    glEnable(GL_CULL_FACE);
    glUseProgram(lit.id);
  }

  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_FALSE);
  for (const MeshDraw& d : view.transparent) draw(d);
  glFrontFace(GL_CCW);

  if (!view.unlit.empty()) {
    glDisable(GL_CULL_FACE);
    glUseProgram(s.unlit.id);
    glUniformMatrix4fv(s.unlit["uViewProjection"], 1, GL_FALSE, glm::value_ptr(viewProjection));
    glBindVertexArray(s.unlitVao);
    glBindBuffer(GL_ARRAY_BUFFER, s.unlitVbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(view.unlit.size() * sizeof(UnlitVertex)), view.unlit.data(),
                 GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(view.unlit.size()));
  }
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glBindVertexArray(0);
}

// Turns the list into four vertices a quad, uploads them in one go and draws them in batches, in
// list order. World quads are tested against the depth DrawView left on the screen framebuffer, so
// the screen's view has to be drawn first.
void GLRenderBackend::DrawInterface(const DrawList2D& list, const Matrix4& worldViewProjection) {
  State& s = *_gl;
  if (s.released || list.quads.empty()) return;

  // One vertex run for the whole list; batches break where the texture, clip, or space changes.
  auto& vertices = s.interfaceVertices;
  vertices.clear();
  vertices.reserve(list.quads.size() * 4);
  for (const Quad2D& q : list.quads) {
    const Vector2 half = glm::abs(q.max - q.min) * 0.5f;
    const Vector2 centre = (q.min + q.max) * 0.5f;
    // A radius cannot exceed half the shorter side: a 100 by 20 quad asking for 50 gets 10, which
    // makes its ends half circles.
    const float limit = std::min(half.x, half.y);
    const Vector4 radii = glm::clamp(q.radii, Vector4(0.0f), Vector4(limit));
    const float textured = q.texture ? 1.0f : 0.0f, mask = q.alphaMask ? 1.0f : 0.0f;
    // Corners run anticlockwise from min, and the uvs below follow the same order, so uvMin
    // belongs to min.
    const Vector2 corners[4] = {{q.min.x, q.min.y}, {q.max.x, q.min.y}, {q.max.x, q.max.y}, {q.min.x, q.max.y}};
    const Vector2 uvs[4] = {
        {q.uvMin.x, q.uvMin.y}, {q.uvMax.x, q.uvMin.y}, {q.uvMax.x, q.uvMax.y}, {q.uvMin.x, q.uvMax.y}};
    for (int i = 0; i < 4; ++i) {
      Vector3 p(corners[i], 0.0f);
      // Only x, y and z are kept, so world must be a matrix without perspective. A turned quad
      // comes out in screen pixels and uses the same projection as plain screen quads, which is
      // why turned does not break a batch.
      if (q.inWorld || q.turned) p = Vector3(q.world * Vector4(p, 1.0f));
      // Taken from the corner before the matrix, so rounding is worked out in the quad's own
      // units, however it is turned or scaled.
      const Vector2 local = corners[i] - centre;
      vertices.push_back({{p.x, p.y, p.z},
                          {uvs[i].x, uvs[i].y},
                          {q.color.r, q.color.g, q.color.b, q.color.a},
                          {local.x, local.y},
                          {half.x, half.y},
                          {radii.x, radii.y, radii.z, radii.w},
                          {textured, mask}});
    }
  }
  const std::size_t indexCount = list.quads.size() * 6;
  glBindVertexArray(s.interfaceVao);
  glBindBuffer(GL_ARRAY_BUFFER, s.interfaceVbo);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(InterfaceVertex)), vertices.data(),
               GL_STREAM_DRAW);
  // The indices depend only on the quad's place in the list: quad 2 uses 8, 9, 10 and 8, 10, 11. A
  // buffer built for a long list therefore serves shorter ones, and it is rebuilt only when a
  // longer list arrives.
  if (indexCount > s.interfaceIndexCapacity) {
    std::vector<std::uint32_t> indices;
    indices.reserve(indexCount);
    for (std::uint32_t i = 0; i < list.quads.size(); ++i)
      for (std::uint32_t k : {0u, 1u, 2u, 0u, 2u, 3u}) indices.push_back(i * 4 + k);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, s.interfaceIbo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
                 indices.data(), GL_STATIC_DRAW);
    s.interfaceIndexCapacity = indexCount;
  }

  glBindFramebuffer(GL_FRAMEBUFFER, s.ScreenFbo());
  glViewport(0, 0, s.width, s.height);
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDisable(GL_CULL_FACE);
  // The interface does not write depth, so world quads that overlap are layered by list order
  // alone.
  glDepthMask(GL_FALSE);
  glUseProgram(s.interface.id);
  glUniform1i(s.interface["uTexture"], 0);
  glActiveTexture(GL_TEXTURE0);
  const GLint matrix = s.interface["uMatrix"];
  // Maps pixels to the screen with (0,0) at the bottom left, matching the units of Quad2D.
  const Matrix4 screenMatrix =
      glm::ortho(0.0f, static_cast<float>(s.width), 0.0f, static_cast<float>(s.height), -1.0f, 1.0f);

  std::size_t begin = 0;
  while (begin < list.quads.size()) {
    const Quad2D& first = list.quads[begin];
    std::size_t end = begin + 1;
    // Only neighbours are joined, which preserves the drawing order: textures A, A, B, A make
    // three batches. Colour, radii and the mask flag travel in the vertices and so need no break.
    auto sameBatch = [&](const Quad2D& q) {
      return q.texture == first.texture && q.inWorld == first.inWorld && q.clipMin == first.clipMin &&
             q.clipMax == first.clipMax;
    };
    while (end < list.quads.size() && sameBatch(list.quads[end])) ++end;

    if (first.inWorld) {
      glEnable(GL_DEPTH_TEST);
      glUniformMatrix4fv(matrix, 1, GL_FALSE, glm::value_ptr(worldViewProjection));
    } else {
      glDisable(GL_DEPTH_TEST);
      glUniformMatrix4fv(matrix, 1, GL_FALSE, glm::value_ptr(screenMatrix));
    }
    if (first.clipMax.x > first.clipMin.x && first.clipMax.y > first.clipMin.y) {
      glEnable(GL_SCISSOR_TEST);
      // Rounded outwards so that partly covered pixels stay visible: a clip from 10.3 to 20.6
      // becomes 10 to 21, 11 pixels wide.
      const Vector2 lo = glm::floor(first.clipMin), hi = glm::ceil(first.clipMax);
      glScissor(static_cast<GLint>(lo.x), static_cast<GLint>(lo.y), static_cast<GLsizei>(hi.x - lo.x),
                static_cast<GLsizei>(hi.y - lo.y));
    } else {
      glDisable(GL_SCISSOR_TEST);
    }
    // A batch without a texture may leave the previous one bound; its textured flag of 0 keeps the
    // shader from sampling it.
    if (first.texture) glBindTexture(GL_TEXTURE_2D, s.TextureFor(first.texture).id);
    // TextureFor may bind other buffers when it makes a render target; the run's own stay on the VAO.
    glBindFramebuffer(GL_FRAMEBUFFER, s.ScreenFbo());
    glBindVertexArray(s.interfaceVao);
    // The last argument is an offset in bytes into the index buffer: a batch starting at quad 3
    // begins at 3 * 6 * 4 = 72.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>((end - begin) * 6), GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(begin * 6 * sizeof(std::uint32_t)));
    begin = end;
  }
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
  glBindVertexArray(0);
}

void GLRenderBackend::EndFrame() {
  State& s = *_gl;
  if (s.released) return;
  // Sweeps on frames 120, 240 and so on, so the walk through both caches is not paid on each
  // frame.
  if (++s.frame % 120 == 0) s.Sweep();
  glBindFramebuffer(GL_FRAMEBUFFER, s.ScreenFbo());
}

// Reads the screen picture as four bytes a pixel, bottom row first, and sets width and height to
// its size. It returns false, leaving the outputs alone, after Release or before the first
// BeginFrame, when the size is still 0.
bool GLRenderBackend::ReadPixels(std::vector<std::uint8_t>& rgba, int& width, int& height) {
  State& s = *_gl;
  if (s.released || s.width <= 0 || s.height <= 0) return false;
  width = s.width;
  height = s.height;
  // The cast comes first so that the whole product is computed in size_t rather than int.
  rgba.resize(static_cast<std::size_t>(width) * height * 4);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, s.ScreenFbo());
  // A window's picture is read from the back buffer, so the call belongs before the buffers are
  // swapped. An off-screen target reads its colour attachment by default.
  if (!s.offscreen) glReadBuffer(GL_BACK);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
  glBindFramebuffer(GL_FRAMEBUFFER, s.ScreenFbo());
  return true;
}

}  // namespace pelorin::engine
