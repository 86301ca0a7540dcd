#pragma once
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "framework/SmartScript.h"
#include "presentation/FXRenderTexture.h"
#include "presentation/FXRenderTextureParticle.h"
#include "presentation/FXRenderTextureType.h"

namespace pelorin::game {

/// An effect camera: a camera that draws its particle effects (FXRenderTextureParticle below it) into
/// a render texture, shown on the interface by the FXRenderTexture images of the same types.
///
/// At its start it hands its texture to every image of a type it plays (inactive ones too) and switches
/// the images and its particles off. Playing a type switches the first image and the first particle of
/// that type off and on again (the effect starts over) and off once `lifetime` seconds have passed
/// since the type's latest start.
class FXCamera : public SmartScript {
 public:
  static constexpr const char* kUnsupportedType = "FXCamera does not contain type: ";
  static constexpr const char* kNotPrepared = "Some objects of this fx type was not prepared!";

  bool HasType(const FXRenderTextureTypeRef& type) const;
  /// Plays an effect. Writes "Start" to the log, then fails with kUnsupportedType followed by the type's
  /// name for a type none of its particles plays, or with kNotPrepared when the image or the particle
  /// of that type is gone. Returns the routine that switches the effect off after its lifetime.
  engine::Routine PlayFX(const FXRenderTextureTypeRef& type);
  /// Plays one of the supported types at random; fails when there is none.
  engine::Routine PlayRandom();

  /// The types of its particles, in order (a type twice is twice as likely to come out of PlayRandom).
  const std::vector<FXRenderTextureTypeRef>& SupportedTypes() const { return _supportedTypes; }
  /// Scaled seconds since start at which a type last started, if it did.
  const std::unordered_map<std::string, double>& LastTimeUsages() const { return _lastTimeUsages; }

  void OnStart() override;

 private:
  engine::Routine SwitchOffAfter(FXRenderTextureTypeRef type, engine::Ref<engine::Entity> image,
                                 engine::Ref<engine::Entity> particle, float lifetime);
  float LifetimeOf(const FXRenderTextureTypeRef& type);

  std::vector<engine::Ref<FXRenderTexture>> _textures;
  std::vector<engine::Ref<FXRenderTextureParticle>> _particles;
  /// By type name: the type's last start, scaled seconds since start.
  std::unordered_map<std::string, double> _lastTimeUsages;
  std::vector<FXRenderTextureTypeRef> _supportedTypes;
  /// By type name: the type asset's lifetime, read once.
  std::unordered_map<std::string, float> _lifetimes;
};

}  // namespace pelorin::game

PELORIN_CONTENT_NAME(pelorin::game::FXCamera, "FXCamera");
