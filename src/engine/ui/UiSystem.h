#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/core/EngineModule.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Texture.h"
#include "engine/render/DrawList2D.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Rect.h"
#include "engine/ui/TextLayout.h"

namespace pelorin::engine {

class Canvas;
class Entity;
class Font;
class Graphic;
class RectTransform;

/// The interface system: lays out every canvas, runs the pointer's events over the graphics and fills
/// the draw list the renderer draws after the scene.
///
/// In the frame: at FrameStage::Input (after the input is applied) it lays out and runs events, so
/// handlers see elements where they were drawn last frame; at FrameStage::LateTick (after every late
/// tick) it lays out again, builds the draw list and hands it to the engine's Renderer, if it has one. Draw order:
/// world-space canvases, then screen-space canvases by sorting order, each in hierarchy order, then this frame's
/// immediate labels.
class UiSystem : public EngineModule {
 public:
  ModuleOrder Order() const override { return ModuleOrder::Interface; }
  /// Turns a world point into a screen point (pixels from the bottom-left), or nothing when it is
  /// behind the camera. The main camera's projection unless set; without either, world canvases take
  /// no pointer.
  using WorldToScreen = std::function<std::optional<Vector2>(const Vector3&)>;

  UiSystem();
  ~UiSystem() override;

  /// The engine's interface system, or nullptr when it runs without one.
  static UiSystem* Of(Engine& engine);

  void OnStage(FrameStage stage, Engine& engine) override;

  /// What to draw this frame (valid after LateTick until the next frame's LateTick).
  const DrawList2D& GetDrawList() const { return _drawList; }

  /// Places every element of every active canvas for the engine's screen size.
  void Layout(Engine& engine);
  /// Layout, then the draw list.
  void Build(Engine& engine);

  /// The raycast-target graphics under a screen point as of the last layout, topmost first.
  std::vector<Ref<Graphic>> RaycastAll(Vector2 screen) const;
  /// The topmost one, or empty.
  Ref<Graphic> Raycast(Vector2 screen) const;
  /// Whether the pointer is over an interface element (as of this frame's input stage).
  bool IsPointerOverElement() const { return _events.IsPointerOverElement(); }
  EventSystem& Events() { return _events; }
  const EventSystem& Events() const { return _events; }

  /// The part of the screen clear of cut-outs and rounded corners, pixels; the full screen unless set.
  Rect GetSafeArea() const { return _safeArea.value_or(Rect{Vector2(0.0f), _screenSize}); }
  void SetSafeArea(const Rect& area) { _safeArea = area; }
  void ResetSafeArea() { _safeArea.reset(); }
  /// The screen size the last layout used, pixels.
  Vector2 GetScreenSize() const { return _screenSize; }

  void SetWorldToScreen(WorldToScreen worldToScreen) { _worldToScreen = std::move(worldToScreen); }

  /// DejaVu Sans, loaded on first use.
  Font& DefaultFont();
  /// A font of the resources by name, loaded once and shared by every text that names it; nullptr (with
  /// one error in the log) when it can't be loaded.
  std::shared_ptr<Font> FindFont(const std::string& name);
  /// An image of the resources by name, loaded once and shared; nullptr (with one error in the log) when
  /// it can't be loaded.
  TexturePtr FindTexture(const std::string& name);

  /// Draws a label this frame only, over everything else: immediate-mode text for debug readouts.
  /// The rect is in screen pixels from the bottom-left; size is in pixels.
  void DrawLabel(const Rect& rect, std::string text, float size, Color color,
                 TextAnchor anchor = TextAnchor::UpperLeft);

  /// Canvases tell the system when they are enabled and disabled, so the layout need not search.
  void AddCanvas(Canvas& canvas);
  void RemoveCanvas(Canvas& canvas);

  /// Elements laid out by the last layout that carry a graphic.
  std::size_t DrawnGraphicCount() const { return _drawn.size(); }

 private:
  struct Drawn {
    Ref<Graphic> graphic;
    Rect local;
    float alpha;
    bool onScreen;
    bool blocks;
    Rect screen;              ///< screen canvases: bounds in pixels
    Vector3 worldCorners[4];  ///< world canvases: corners, counter-clockwise from bottom-left
    bool masked = false;      ///< drawn and hit only inside `mask` (screen pixels)
    Rect mask{};
  };
  struct Label {
    Rect rect;
    std::string text;
    float size;
    Color color;
    TextAnchor anchor;
  };
  struct Walk {
    bool onScreen;
    float alpha;
    bool blocks;
    /// The rect masks above leave graphics only inside this one (screen pixels), when masked.
    bool masked = false;
    Rect mask{};
  };

  void LayoutCanvas(Canvas& canvas);
  void LayoutElement(Entity& entity, const Rect& rect, Walk walk);
  void LayoutChildren(Entity& entity, const Rect& rect, const Walk& walk);
  bool Hits(const Drawn& d, Vector2 screen) const;
  void BuildLabels();

  DrawList2D _drawList;
  std::vector<Drawn> _drawn;
  std::vector<Ref<Canvas>> _enabledCanvases;
  bool _searchedCanvases = false;
  std::vector<Canvas*> _canvases;
  std::vector<Label> _labels;
  EventSystem _events;
  Vector2 _screenSize{0.0f};
  std::optional<Rect> _safeArea;
  WorldToScreen _worldToScreen;
  Ref<Camera> _camera;
  std::shared_ptr<Font> _defaultFont;
  // A name that failed stays here as nullptr, so a broken file is reported once, not every frame.
  std::unordered_map<std::string, std::shared_ptr<Font>> _fonts;
  std::unordered_map<std::string, TexturePtr> _textures;
};

}  // namespace pelorin::engine
