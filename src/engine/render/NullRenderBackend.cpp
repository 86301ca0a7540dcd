/*
 * Records draw requests instead of carrying them out. BeginFrame must open each frame, since it
 * clears the views and quad count; the opaque draws stay until the next DrawView replaces them.
 */
#include "engine/render/NullRenderBackend.h"

namespace pelorin::engine {

void NullRenderBackend::BeginFrame(int width, int height) {
  _width = width;
  _height = height;
  _views.clear();
  _quads = 0;
}

void NullRenderBackend::DrawView(const RenderView& view) {
  _views.push_back({!view.target, view.width, view.height, view.opaque.size(), view.transparent.size(),
                    view.unlit.size(), view.projection * view.view});
  _lastOpaque = view.opaque;
}

void NullRenderBackend::DrawInterface(const DrawList2D& list, const Matrix4&) { _quads = list.quads.size(); }

}  // namespace pelorin::engine
