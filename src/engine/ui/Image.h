#pragma once
#include <array>
#include <string>

#include "engine/assets/AssetRef.h"
#include "engine/assets/Reflection.h"
#include "engine/core/Texture.h"
#include "engine/ui/Graphic.h"

namespace pelorin::engine {

/// How much of an image is shown.
enum class ImageFillMethod {
  None,        ///< the whole image
  Horizontal,  ///< a part of the width, from the left (origin 0) or the right (origin 1)
  Vertical,    ///< a part of the height, from the bottom (origin 0) or the top (origin 1)
};

/// A rectangle of solid colour or of a texture region, optionally cut by a fill amount, with four
/// corner radii for rounded shapes. With a border the texture is nine-sliced: its corners keep their
/// size, its edges stretch along one axis and its middle along both, so one small panel image makes a
/// window of any size.
class Image : public Graphic {
 public:
  /// A texture set in code; none draws the sprite, or a solid colour without one.
  const TexturePtr& GetTexture() const { return _texture; }
  void SetTexture(TexturePtr texture) { _texture = std::move(texture); }
  /// The image of the resources that files name (resources/images/<name>.png).
  const AssetRef<Texture>& GetSprite() const { return _sprite; }
  void SetSprite(AssetRef<Texture> sprite) { _sprite = std::move(sprite); }
  /// The texture drawn: the one set in code, else the sprite's (loaded once through the interface
  /// system), else none.
  TexturePtr DrawnTexture();

  /// Nine-slice border in texture pixels: left, bottom, right, top. All zero draws the texture stretched.
  std::array<float, 4> GetBorder() const { return _border; }
  void SetBorder(std::array<float, 4> border) { _border = border; }
  /// Canvas units a border pixel takes (2 draws a 24-pixel corner 48 units wide).
  float GetBorderScale() const { return _borderScale; }
  void SetBorderScale(float scale) { _borderScale = scale; }
  /// The part of the texture shown, in texture fractions (a sprite inside an atlas).
  Vector2 GetUvMin() const { return _uvMin; }
  Vector2 GetUvMax() const { return _uvMax; }
  void SetUvRect(Vector2 min, Vector2 max) {
    _uvMin = min;
    _uvMax = max;
  }

  ImageFillMethod GetFillMethod() const { return _fillMethod; }
  void SetFillMethod(ImageFillMethod method) { _fillMethod = method; }
  /// 0 (empty) to 1 (full); values outside are clamped.
  float GetFillAmount() const { return _fillAmount; }
  void SetFillAmount(float amount);
  /// 0 fills from the left or bottom, 1 from the right or top.
  int GetFillOrigin() const { return _fillOrigin; }
  void SetFillOrigin(int origin) { _fillOrigin = origin; }

  /// Corner radii in canvas units: top-left, top-right, bottom-right, bottom-left.
  Vector4 GetCornerRadii() const { return {_radii[0], _radii[1], _radii[2], _radii[3]}; }
  void SetCornerRadii(Vector4 radii) { _radii = {radii.x, radii.y, radii.z, radii.w}; }
  void SetCornerRadius(float radius) { _radii = {radius, radius, radius, radius}; }

  /// The part of the local rect the fill leaves visible.
  Rect FilledRect(const Rect& rect) const;

  void Populate(UiDrawContext& context, const Rect& rect) override;

  /// Clamps a file's fill amount, as SetFillAmount does.
  void OnValidate() override;
  static void Reflect(TypeBuilder<Image>& t);

 private:
  void AddSliced(UiDrawContext& context, const Rect& rect, const Rect& shown, const TexturePtr& texture);

  TexturePtr _texture;
  AssetRef<Texture> _sprite;
  /// Texture pixels: left, bottom, right, top.
  std::array<float, 4> _border{};
  /// Canvas units per border pixel.
  float _borderScale = 1.0f;
  TexturePtr _spriteTexture;
  std::string _spriteLoaded;
  /// Texture fractions.
  Vector2 _uvMin{0.0f};
  Vector2 _uvMax{1.0f};
  ImageFillMethod _fillMethod = ImageFillMethod::None;
  /// 0..1.
  float _fillAmount = 1.0f;
  /// 0 fills from the left or bottom, 1 from the right or top.
  int _fillOrigin = 0;
  /// Canvas units: top-left, top-right, bottom-right, bottom-left.
  std::array<float, 4> _radii{};
};

}  // namespace pelorin::engine

PELORIN_ENUM_NAMES(pelorin::engine::ImageFillMethod, "Pelorin.ImageFillMethod",
                   {{"None", 0}, {"Horizontal", 1}, {"Vertical", 2}});

PELORIN_CONTENT_NAME(pelorin::engine::Image, "Pelorin.Image");
