// Registers the marker components and the scene context, which live in headers only, so scene files
// can name them.
#include "engine/assets/Reflection.h"
#include "framework/MainCameraMark.h"
#include "framework/MainCanvasMark.h"
#include "framework/MoneyBarMark.h"
#include "framework/OculaneMark.h"
#include "framework/PlayerCameraMark.h"
#include "framework/PlayerColliderMark.h"
#include "framework/Samples.h"
#include "framework/SceneContext.h"
#include "framework/Tag1.h"
#include "framework/Tag2.h"
#include "framework/Tag3.h"
#include "framework/Tag4.h"

PELORIN_REGISTER_COMPONENT(pelorin::game::Tag1);
PELORIN_REGISTER_COMPONENT(pelorin::game::Tag2);
PELORIN_REGISTER_COMPONENT(pelorin::game::Tag3);
PELORIN_REGISTER_COMPONENT(pelorin::game::Tag4);
PELORIN_REGISTER_COMPONENT(pelorin::game::MainCameraMark);
PELORIN_REGISTER_COMPONENT(pelorin::game::MainCanvasMark);
// The content name set in this mark's header carries a prefix, Qorra.MoneyBarMark, so it differs
// from the C++ class name.
PELORIN_REGISTER_COMPONENT(pelorin::game::MoneyBarMark);
// This mark derives directly from engine::Behaviour, while the money bar and virtual camera marks
// derive from SmartScript; registration takes both kinds.
PELORIN_REGISTER_COMPONENT(pelorin::game::PlayerCameraMark);
PELORIN_REGISTER_COMPONENT(pelorin::game::OculaneMark);
// This mark also carries a reference: GetPlayer returns what SetPlayer stored, so registering the
// type does not by itself link a collider to its player.
PELORIN_REGISTER_COMPONENT(pelorin::game::PlayerColliderMark);
PELORIN_REGISTER_COMPONENT(pelorin::game::Samples);
PELORIN_REGISTER_COMPONENT(pelorin::game::SceneContext);
