/*
 * Shows a Dear ImGui window with the engine's live state, rebuilt from scratch on each visible
 * frame. Log lines arrive through a sink registered in the constructor and gather in a bounded
 * queue even while the window is hidden; the rest is read from the engine or asked of the game's
 * sections at draw time. Events reach ImGui through ProcessEvent, and Draw then opens a frame,
 * runs the panel methods in order and renders the result. ImGui's push and pop calls must balance
 * on every path through those panels.
 */
#include "engine/platform/DebugOverlay.h"

#include <SDL2/SDL.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/ContentValues.h"
#include "engine/core/Engine.h"
#include "engine/core/TypeName.h"

namespace pelorin::engine {

DebugOverlay::DebugOverlay(Engine& engine, void* window, void* glContext) : _engine(engine) {
  IMGUI_CHECKVERSION();
  ImGui::CreateContext();
  ImGui::GetIO().IniFilename = nullptr;  // no imgui.ini left in the working folder
  ImGui::StyleColorsDark();
  ImGui_ImplSDL2_InitForOpenGL(static_cast<SDL_Window*>(window), glContext);
  ImGui_ImplOpenGL3_Init("#version 330 core");
  // The sink captures this, so the destructor removes it before anything else is torn down.
  // Trimming follows the push: the 201st line drops the oldest.
  _sink = _engine.GetLog().AddSink([this](const LogLine& line) {
    _lines.push_back(line);
    if (_lines.size() > kLogLines) _lines.pop_front();
  });
}

DebugOverlay::~DebugOverlay() {
  _engine.GetLog().RemoveSink(_sink);
  ImGui_ImplOpenGL3_Shutdown();
  ImGui_ImplSDL2_Shutdown();
  ImGui::DestroyContext();
}

bool DebugOverlay::ProcessEvent(const void* sdlEvent) {
  ImGui_ImplSDL2_ProcessEvent(static_cast<const SDL_Event*>(sdlEvent));
  // ImGui refreshes WantCaptureMouse in NewFrame, which a hidden overlay doesn't reach, so a stale
  // true must not withhold the pointer from the game.
  return _visible && ImGui::GetIO().WantCaptureMouse;
}

void DebugOverlay::Draw() {
  // Runs before the early return so that hiding the overlay also withdraws its profiling request;
  // SetProfiling is called only when visibility has changed.
  if (_askedProfiling != _visible) {
    _askedProfiling = _visible;
    _engine.SetProfiling(_visible);
  }
  if (!_visible) return;
  ImGui_ImplOpenGL3_NewFrame();
  ImGui_ImplSDL2_NewFrame();
  ImGui::NewFrame();
  ImGui::SetNextWindowPos(ImVec2(8, 8), ImGuiCond_FirstUseEver);
  ImGui::SetNextWindowSize(ImVec2(380, 520), ImGuiCond_FirstUseEver);
  if (ImGui::Begin("Pelorin (F1)")) {
    DrawProfile();
    DrawSections();
    DrawEntities();
    DrawLog();
  }
  // ImGui requires End even when Begin returned false for a collapsed window.
  ImGui::End();
  ImGui::Render();
  ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

void DebugOverlay::DrawProfile() {
  const FrameProfile& profile = _engine.Profile();
  const double ms = profile.Total() / 1000.0;
  // The first sample seeds the average; later ones weigh a tenth, so 10 ms followed by a 20 ms
  // frame shows 11 ms.
  _smoothedFrameMs = _smoothedFrameMs <= 0.0 ? ms : _smoothedFrameMs * 0.9 + ms * 0.1;
  const float real = _engine.GetTime().UnscaledDeltaTime();
  ImGui::Text("frame %.2f ms of work, %.1f fps", _smoothedFrameMs, real > 0.0f ? 1.0f / real : 0.0f);
  if (ImGui::CollapsingHeader("Stages")) {
    for (int i = 0; i < FrameProfile::kStages; ++i)
      ImGui::Text("%-13s %8.3f ms", ProfileStageName(static_cast<ProfileStage>(i)),
                  profile.micros[static_cast<std::size_t>(i)] / 1000.0);
  }
}

namespace {
/// A component's name, and when it is registered, its reflected fields as they would be written to a file.
void DrawComponent(Component& component) {
  const std::string name = SimpleTypeName(typeid(component));
  const ComponentType* type = ComponentRegistry::Instance().Of(component);
  if (!type || type->info->Fields().empty()) {
    ImGui::BulletText("%s", name.c_str());
    return;
  }
  // The component's address serves as the ImGui id, so two components of the same type on one
  // entity open separately.
  if (!ImGui::TreeNode(&component, "%s", name.c_str())) return;
  const Json fields = WriteFields(*type->info, type->self(component), WriteIds{});
  for (const auto& [field, value] : fields.items()) {
    std::string text = value.dump();
    // A dump of 97 bytes becomes 93 plus the dots, 96 in all.
    if (text.size() > 96) text = text.substr(0, 93) + "...";
    ImGui::Text("%s: %s", field.c_str(), text.c_str());
  }
  ImGui::TreePop();
}
}  // namespace

void DebugOverlay::DrawSections() {
  for (const DebugSection& section : _sections) {
    // A closed header skips the callback, so its lines cost nothing to build.
    if (!section.lines || !ImGui::CollapsingHeader(section.title.c_str(), ImGuiTreeNodeFlags_DefaultOpen)) continue;
    for (const std::string& line : section.lines()) ImGui::TextUnformatted(line.c_str());
  }
}

void DebugOverlay::DrawEntities() {
  // The lambda receives itself as an argument because it has no name to call inside its own body.
  if (!ImGui::CollapsingHeader("Entities", ImGuiTreeNodeFlags_DefaultOpen)) return;
  // Recursion over the transform tree; ids are instance ids, so equal names stay apart.
  auto drawEntity = [](auto& self, const Entity& entity) -> void {
    ImGui::PushID(static_cast<int>(entity.GetInstanceId()));
    const Transform& t = entity.GetTransform();
    const ImGuiTreeNodeFlags flags = t.ChildCount() == 0 ? ImGuiTreeNodeFlags_Leaf : 0;
    if (!entity.IsActiveInHierarchy()) ImGui::PushStyleColor(ImGuiCol_Text, ImVec4(0.6f, 0.6f, 0.6f, 1.0f));
    const bool open = ImGui::TreeNodeEx("entity", flags, "%s", entity.GetName().c_str());
    // Popped before the children are drawn, so grey covers this label only and each descendant
    // chooses its own colour.
    if (!entity.IsActiveInHierarchy()) ImGui::PopStyleColor();
    if (open) {
      for (const auto& component : entity.Components())
        if (component && component.get() != &t) DrawComponent(*component);
      for (const Transform* child : t.Children()) self(self, child->GetEntity());
      ImGui::TreePop();
    }
    ImGui::PopID();
  };
  for (Scene* scene : _engine.Scenes().Loaded()) {
    if (!ImGui::TreeNode(scene, "%s (%zu)", scene->GetName().c_str(), scene->EntityCount())) continue;
    for (const Entity* root : scene->Roots()) drawEntity(drawEntity, *root);
    ImGui::TreePop();
  }
}

void DebugOverlay::DrawLog() {
  if (!ImGui::CollapsingHeader("Log", ImGuiTreeNodeFlags_DefaultOpen)) return;
  ImGui::BeginChild("log", ImVec2(0, 160), true);
  for (const LogLine& line : _lines) {
    if (line.level == LogLevel::Error) ImGui::TextColored(ImVec4(1.0f, 0.45f, 0.4f, 1.0f), "%s", line.text.c_str());
    else ImGui::TextUnformatted(line.text.c_str());
  }
  // Follows new lines only if the view was already at the bottom, leaving a reader who scrolled up
  // in place.
  if (ImGui::GetScrollY() >= ImGui::GetScrollMaxY()) ImGui::SetScrollHereY(1.0f);
  ImGui::EndChild();
}

}  // namespace pelorin::engine
