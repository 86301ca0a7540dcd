/*
 * Lays out canvases into one flat list of placed graphics, `_drawn`, which both drawing and
 * pointer tests read. Layout walks the root canvases depth first, handing alpha, pointer blocking
 * and the mask down the tree, and appends graphics in paint order. Build lays out again, goes
 * through the list from its start to fill the draw list and adds the labels last. Ray casts go
 * through it from its end, so the topmost graphic comes first; they answer from the last Layout,
 * which therefore has to run before events are processed.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Failure.h"
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Font.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextureFile.h"
#include "engine/ui/UiDrawContext.h"
#include "engine/ui/Utf8.h"

namespace pelorin::engine {

namespace {

// The search starts at the parent, so a canvas doesn't count itself. A disabled canvas above
// doesn't count either: an enabled one below it is laid out as a root.
bool HasCanvasAbove(const Entity& e) {
  for (const Transform* t = e.GetTransform().GetParent(); t; t = t->GetParent())
    if (const Canvas* c = t->GetEntity().GetComponent<Canvas>(); c && c->IsActiveAndEnabled()) return true;
  return false;
}

// Same-side test against each edge of a convex quad, whichever way it winds on screen.
bool InsideConvexQuad(const Vector2 (&q)[4], Vector2 p) {
  int sign = 0;
  for (int i = 0; i < 4; ++i) {
    const Vector2 a = q[i], b = q[(i + 1) % 4];
    // For the square (0,0), (2,0), (2,2), (0,2), the point (3,1) gives +4 - 2 = +2 on the first
    // edge and -2 on the second, so it is outside. A point on an edge's line gives zero and leaves
    // the decision to the other edges.
    const float cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
    if (cross == 0.0f) continue;
    const int s = cross > 0.0f ? 1 : -1;
    if (sign == 0) sign = s;
    else if (s != sign) return false;
  }
  return true;
}

}  // namespace

UiSystem::UiSystem() = default;
UiSystem::~UiSystem() = default;

UiSystem* UiSystem::Of(Engine& engine) { return engine.GetModule<UiSystem>(); }

Font& UiSystem::DefaultFont() {
  if (!_defaultFont) _defaultFont = Font::LoadDefault();
  return *_defaultFont;
}

namespace {

// T must default to an empty pointer: that is what a failed load stores and returns. Only a
// Failure is remembered this way; any other exception passes through and leaves the name uncached.
template <class T, class LoadFn>
T FindCached(std::unordered_map<std::string, T>& cache, const std::string& name, LoadFn load) {
  if (auto it = cache.find(name); it != cache.end()) return it->second;
  T loaded;
  try {
    loaded = load(name);
  } catch (const Failure& failure) {
    LogError(failure.what());
  }
  cache.emplace(name, loaded);
  return loaded;
}

}  // namespace

std::shared_ptr<Font> UiSystem::FindFont(const std::string& name) {
  return FindCached(_fonts, name, [](const std::string& n) { return Font::LoadByName(n); });
}

TexturePtr UiSystem::FindTexture(const std::string& name) {
  return FindCached(_textures, name, [](const std::string& n) { return TextureFile::LoadByName(n); });
}

// Events need fresh positions, so Layout comes first at Input. Changes made between the two stages
// are picked up by the second layout, inside Build.
void UiSystem::OnStage(FrameStage stage, Engine& engine) {
  if (stage == FrameStage::Input) {
    Layout(engine);
    _events.Process(engine.GetInput(), *this);
  } else if (stage == FrameStage::LateTick) {
    Build(engine);
    if (auto* renderer = engine.GetModule<Renderer>()) renderer->SubmitInterface(_drawList);
  }
}

// ---------------------------------------------------------------------------------------------------
// Layout.

void UiSystem::Layout(Engine& engine) {
  _screenSize = engine.GetInput().ScreenSize();
  // Kept for Hits, which projects the corners of world-space graphics after the layout is done.
  _camera = Camera::Main(engine);
  _drawn.clear();
  _canvases.clear();
  if (!_searchedCanvases) {
    // Canvases enabled before the system was added could not announce themselves.
    _searchedCanvases = true;
    for (Canvas* c : engine.Finds<Canvas>())
      if (c->IsActiveAndEnabled()) AddCanvas(*c);
  }
  // Must come before the loop below, which dereferences each ref without testing it.
  std::erase_if(_enabledCanvases, [](const Ref<Canvas>& c) { return !c || !c->IsActiveAndEnabled(); });
  for (const Ref<Canvas>& c : _enabledCanvases)
    if (!HasCanvasAbove(c->GetEntity())) _canvases.push_back(c.Get());
  // Sorting orders are compared only within the same render mode. The sort is stable, so canvases
  // with equal orders stay in the order they were added, and the later one is drawn on top.
  std::stable_sort(_canvases.begin(), _canvases.end(), [](const Canvas* a, const Canvas* b) {
    const bool aWorld = a->GetRenderMode() == CanvasRenderMode::WorldSpace;
    const bool bWorld = b->GetRenderMode() == CanvasRenderMode::WorldSpace;
    if (aWorld != bWorld) return aWorld;
    return a->GetSortingOrder() < b->GetSortingOrder();
  });
  for (Canvas* c : _canvases) LayoutCanvas(*c);
}

// Adding a canvas twice has no effect, so the initial search can meet canvases that have already
// announced themselves.
void UiSystem::AddCanvas(Canvas& canvas) {
  const Ref<Canvas> ref(&canvas);
  if (std::find(_enabledCanvases.begin(), _enabledCanvases.end(), ref) == _enabledCanvases.end())
    _enabledCanvases.push_back(ref);
}

void UiSystem::RemoveCanvas(Canvas& canvas) { std::erase(_enabledCanvases, Ref<Canvas>(&canvas)); }

void UiSystem::LayoutCanvas(Canvas& canvas) {
  Entity& entity = canvas.GetEntity();
  RectTransform* rt = entity.GetComponent<RectTransform>();
  if (!rt) return;
  const bool onScreen = canvas.GetRenderMode() == CanvasRenderMode::ScreenSpace;
  if (onScreen) {
    // World space is screen pixels: the canvas sits at its pivot's pixel, scaled to pixels per unit.
    const float scale = canvas.ScaleFactorFor(_screenSize);
    // On a 1920 x 1080 screen with a scale of 2 the root is 960 x 540 units. A pivot of (0.5, 0.5)
    // puts it at pixel (960, 540), so local x = -480 lands on pixel 0 when no parent adds a scale.
    rt->SetRootSize(_screenSize / scale, true);
    Transform& t = entity.GetTransform();
    const Vector3 position(_screenSize * rt->GetPivot(), 0.0f);
    if (t.GetPosition() != position) t.SetPosition(position);
    if (t.GetRotation() != IdentityRotation()) t.SetRotation(IdentityRotation());
    const Vector3 localScale(scale, scale, 1.0f);
    if (t.GetLocalScale() != localScale) t.SetLocalScale(localScale);
  } else {
    // A world canvas keeps its own transform; its size comes from its size delta, not from the
    // screen.
    rt->SetRootSize(rt->GetSizeDelta(), false);
  }
  LayoutElement(entity, rt->GetRect(), Walk{onScreen, 1.0f, true, false, {}});
}

// The walk is taken by value, so what this element changes reaches its own graphics and its
// descendants but not its siblings.
void UiSystem::LayoutElement(Entity& entity, const Rect& rect, Walk walk) {
  // One pass over the components finds everything the walk needs from this element.
  Graphic* graphics[8];
  // At most eight graphics of one element are placed; further ones are neither drawn nor hit.
  int graphicCount = 0;
  bool masks = false;
  for (const auto& c : entity.Components()) {
    if (!c || !c->IsActiveAndEnabled()) continue;
    if (dynamic_cast<RectMask2D*>(c.get())) {
      masks = true;
    } else if (auto* group = dynamic_cast<CanvasGroup*>(c.get())) {
      // Alphas multiply down the tree: 0.5 inside 0.5 leaves 0.25. Once a group stops blocking, no
      // group below it can turn blocking back on.
      walk.alpha *= group->GetAlpha();
      walk.blocks = walk.blocks && group->IsBlockingRaycasts();
    } else if (auto* graphic = dynamic_cast<Graphic*>(c.get()); graphic && graphicCount < 8) {
      graphics[graphicCount++] = graphic;
    }
  }
  if (graphicCount > 0) {
    const Matrix4& m = entity.GetTransform().LocalToWorld();
    // The corners go round the perimeter, as InsideConvexQuad needs; a crossed order would break
    // its edge test.
    const Vector3 corners[4] = {
        Vector3(m * Vector4(rect.min, 0, 1)), Vector3(m * Vector4(rect.max.x, rect.min.y, 0, 1)),
        Vector3(m * Vector4(rect.max, 0, 1)), Vector3(m * Vector4(rect.min.x, rect.max.y, 0, 1))};
    Rect screen;
    if (walk.onScreen) {
      // All four corners are needed because a rotated element's extremes may lie on any of them.
      // The result is its bounding box, which is also what on-screen pointer tests use.
      screen.min = glm::min(glm::min(Vector2(corners[0]), Vector2(corners[1])),
                            glm::min(Vector2(corners[2]), Vector2(corners[3])));
      screen.max = glm::max(glm::max(Vector2(corners[0]), Vector2(corners[1])),
                            glm::max(Vector2(corners[2]), Vector2(corners[3])));
      if (RectTransform* rt = graphics[0]->GetRectTransform()) rt->SetScreenRect(screen);
    }
    // Wholly outside its masks an element is left out; partly inside, it is cut at their edge.
    const bool masked = walk.onScreen && walk.masked;
    // Merely touching the mask's edge counts as outside. Only this element's graphics are left
    // out; its children are still walked, since they may lie inside the mask.
    const bool outside = masked && (walk.mask.Width() <= 0.0f || walk.mask.Height() <= 0.0f ||
                                    screen.max.x <= walk.mask.min.x || screen.max.y <= walk.mask.min.y ||
                                    screen.min.x >= walk.mask.max.x || screen.min.y >= walk.mask.max.y);
    for (int i = 0; i < graphicCount && !outside; ++i)
      _drawn.push_back({Ref<Graphic>(graphics[i]),
                        rect,
                        walk.alpha,
                        walk.onScreen,
                        walk.blocks,
                        screen,
                        {corners[0], corners[1], corners[2], corners[3]},
                        masked,
                        walk.mask});
  }
  // Done after the element's own graphics are placed, so a mask cuts its descendants but not
  // itself. Masks have no effect on world-space canvases.
  if (masks && walk.onScreen) {
    const Matrix4& m = entity.GetTransform().LocalToWorld();
    const Vector2 a(m * Vector4(rect.min, 0, 1)), b(m * Vector4(rect.max, 0, 1));
    Rect own{glm::min(a, b), glm::max(a, b)};
    // Nested masks intersect. Spans of 0 to 100 and 150 to 200 give a minimum of 150 and a maximum
    // of 100, a negative width that the test above treats as hiding everything.
    if (walk.masked) own = {glm::max(own.min, walk.mask.min), glm::min(own.max, walk.mask.max)};
    walk.masked = true;
    walk.mask = own;
  }
  LayoutChildren(entity, rect, walk);
}

void UiSystem::LayoutChildren(Entity& entity, const Rect& rect, const Walk& walk) {
  for (Transform* child : entity.GetTransform().Children()) {
    Entity& e = child->GetEntity();
    // Skips the whole subtree, not just this element.
    if (!e.IsActiveInHierarchy()) continue;
    Rect childRect;  // an element without a rect transform is a point at its origin
    if (RectTransform* rt = e.GetComponent<RectTransform>()) {
      // The parent's rect has to be final by now, and this call must come before the child's rect
      // and matrix are read.
      rt->Layout(rect, walk.onScreen);
      childRect = rt->GetRect();
      if (walk.onScreen) {
        const Matrix4& m = e.GetTransform().LocalToWorld();
        const Vector2 a(m * Vector4(childRect.min, 0, 1)), b(m * Vector4(childRect.max, 0, 1));
        rt->SetScreenRect({glm::min(a, b), glm::max(a, b)});
      }
    }
    LayoutElement(e, childRect, walk);
  }
}

// ---------------------------------------------------------------------------------------------------
// Drawing.

void UiSystem::Build(Engine& engine) {
  Layout(engine);
  _drawList.Clear();
  for (const Drawn& d : _drawn) {
    Graphic* g = d.graphic.Get();
    if (!g) continue;
    UiDrawContext context(_drawList, g->GetTransform().LocalToWorld(), d.onScreen, d.alpha);
    // Populate may add any number of quads; those from this index on belong to this graphic and
    // get its mask. An index stays valid when the vector grows, where a pointer might not.
    const std::size_t first = _drawList.quads.size();
    g->Populate(context, d.local);
    if (d.masked)
      for (std::size_t i = first; i < _drawList.quads.size(); ++i) {
        _drawList.quads[i].clipMin = d.mask.min;
        _drawList.quads[i].clipMax = d.mask.max;
      }
  }
  BuildLabels();
}

void UiSystem::DrawLabel(const Rect& rect, std::string text, float size, Color color, TextAnchor anchor) {
  _labels.push_back({rect, std::move(text), size, color, anchor});
}

void UiSystem::BuildLabels() {
  // Returning early also keeps the default font from being loaded before a label needs it.
  if (_labels.empty()) return;
  Font& font = DefaultFont();
  const Matrix4 identity(1.0f);
  // Label rects are already in screen pixels, so the identity matrix leaves them where they are.
  UiDrawContext context(_drawList, identity, true, 1.0f);
  for (const Label& label : _labels) {
    TextLayout::Settings settings;
    settings.size = label.size;
    settings.anchor = label.anchor;
    const TextLayout layout = TextLayout::Build(font, DecodeUtf8(label.text), label.rect, settings);
    // Glyphs are fetched at a whole pixel size from 1 to 256 and scaled to the size asked for. A
    // size of 20.4 uses 20 and a factor of 1.02; a size of 320 uses 256 and 1.25.
    const int pixelSize = std::clamp(static_cast<int>(std::lround(label.size)), 1, 256);
    const float unitsPerPixel = label.size / static_cast<float>(pixelSize);
    for (const PlacedGlyph& p : layout.Glyphs()) {
      const Glyph& g = font.GetGlyph(p.codepoint, pixelSize);
      if (g.slot.page)
        context.AddQuad({p.pen + g.boxMin * unitsPerPixel, p.pen + g.boxMax * unitsPerPixel}, label.color, g.slot.page,
                        g.slot.uvMin, g.slot.uvMax, Vector4(0.0f), true);
    }
  }
  // Labels last for one build, so a lasting readout has to be submitted again each frame.
  _labels.clear();
}

// ---------------------------------------------------------------------------------------------------
// Pointer ray cast.

bool UiSystem::Hits(const Drawn& d, Vector2 screen) const {
  if (d.onScreen) return d.screen.Contains(screen) && (!d.masked || d.mask.Contains(screen));
  const Camera* camera = _camera.Get();
  if (!_worldToScreen && !camera) return false;
  Vector2 projected[4];
  for (int i = 0; i < 4; ++i) {
    // A projection that was set takes precedence over the camera. With either, one corner behind
    // the viewpoint makes the whole graphic miss.
    if (_worldToScreen) {
      const std::optional<Vector2> p = _worldToScreen(d.worldCorners[i]);
      if (!p) return false;
      projected[i] = *p;
    } else {
      const Vector3 p = camera->WorldToScreenPoint(d.worldCorners[i]);
      if (p.z <= 0.0f) return false;
      projected[i] = Vector2(p);
    }
  }
  return InsideConvexQuad(projected, screen);
}

std::vector<Ref<Graphic>> UiSystem::RaycastAll(Vector2 screen) const {
  std::vector<Ref<Graphic>> hits;
  for (auto it = _drawn.rbegin(); it != _drawn.rend(); ++it) {
    const Graphic* g = it->graphic.Get();
    // The list may be older than the graphics' state, so destroyed and disabled ones are filtered
    // again here.
    if (!g || !g->IsActiveAndEnabled() || !g->IsRaycastTarget() || !it->blocks) continue;
    if (Hits(*it, screen)) hits.push_back(it->graphic);
  }
  return hits;
}

// Applies the same tests as RaycastAll but stops at the first hit and builds no list.
Ref<Graphic> UiSystem::Raycast(Vector2 screen) const {
  for (auto it = _drawn.rbegin(); it != _drawn.rend(); ++it) {
    const Graphic* g = it->graphic.Get();
    if (g && g->IsActiveAndEnabled() && g->IsRaycastTarget() && it->blocks && Hits(*it, screen)) return it->graphic;
  }
  return {};
}

}  // namespace pelorin::engine
