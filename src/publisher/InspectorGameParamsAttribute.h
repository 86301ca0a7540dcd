#pragma once
#include <string>
#include <utility>

#include "publisher/VTEditorComponentType.h"
#include "publisher/VTEditorPlatformType.h"
#include "publisher/VTReleaseAreaType.h"

namespace pelorin::game {

/// What the publisher's settings editor shows for one parameter: where it applies, the section, its
/// label and tip, and the SDK parameter it sets. Data for the editor; nothing reads it at run time.
struct InspectorGameParamsAttribute {
  InspectorGameParamsAttribute(VTEditorPlatformType platformType, VTReleaseAreaType releasePlatformType,
                               VTEditorComponentType componentType, std::string inspectorPropertyLabel,
                               std::string targetPlatformParameterKey, bool isControllerSwitch, std::string tip)
      : PlatformType(platformType),
        ReleasePlatformType(releasePlatformType),
        ComponentType(componentType),
        InspectorPropertyLabel(std::move(inspectorPropertyLabel)),
        TargetPlatformParameterKey(std::move(targetPlatformParameterKey)),
        IsControllerSwitch(isControllerSwitch),
        Tip(std::move(tip)) {}

  VTEditorPlatformType PlatformType;
  VTReleaseAreaType ReleasePlatformType;
  VTEditorComponentType ComponentType;
  std::string InspectorPropertyLabel;
  std::string TargetPlatformParameterKey;
  /// Whether the parameter switches a part of the SDK on and off.
  bool IsControllerSwitch;
  std::string Tip;
};

}  // namespace pelorin::game
