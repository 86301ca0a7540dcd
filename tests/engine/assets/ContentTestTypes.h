#pragma once
#include "support/ScratchResources.h"
// Small component and data classes the content tests load and write, and a scratch resource folder.
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/assets/Reflection.h"
#include "engine/core/Component.h"

namespace Tests {

enum class Mood { Calm = 0, Angry = 1, Sleepy = 5 };

/// Everything that happened to Probe components, in order: "OnValidate A", "OnCreate A", "Bump A" ...
std::vector<std::string>& Journal();

struct Stats {
  std::int32_t hp = 0;
  float speed = 0.0f;
  std::vector<Stats> parts;
  static void Reflect(Pelorin::TypeBuilder<Stats>& t) { t.Field("hp", &Stats::hp).Field("speed", &Stats::speed).Field("parts", &Stats::parts); }
};

struct TestSettings {
  std::string title = "untitled";
  std::int32_t count = 1;
  Mood mood = Mood::Calm;
  Pelorin::FloatRange range{0.0f, 1.0f};
  std::vector<std::int32_t> list;
  Stats stats;
  static void Reflect(Pelorin::TypeBuilder<TestSettings>& t) {
    t.Field("title", &TestSettings::title).Field("count", &TestSettings::count).Field("mood", &TestSettings::mood);
    t.Field("range", &TestSettings::range).Field("list", &TestSettings::list).Field("stats", &TestSettings::stats);
  }
};

/// Records its lifecycle and the calls it receives in the journal, under its entity's name.
class Probe : public Pelorin::Behaviour {
 public:
  static int alive;
  Probe() { ++alive; }
  ~Probe() override { --alive; }

  std::int32_t value = 0;
  Pelorin::Ref<Pelorin::Entity> other;
  Pelorin::Ref<Probe> peer;
  /// Value seen when OnCreate ran, to show fields were applied before.
  std::int32_t valueAtCreate = -1;

  void OnValidate() override { Journal().push_back("OnValidate " + GetEntity().GetName()); }
  void OnCreate() override {
    valueAtCreate = value;
    Journal().push_back("OnCreate " + GetEntity().GetName());
  }
  void Bump() { Journal().push_back("Bump " + GetEntity().GetName()); }
  void Add(int amount) { Journal().push_back("Add " + std::to_string(amount) + " " + GetEntity().GetName()); }
  void Label(const std::string& text) { Journal().push_back("Label " + text); }

  static void Reflect(Pelorin::TypeBuilder<Probe>& t) {
    t.Field("value", &Probe::value).Field("other", &Probe::other).Field("peer", &Probe::peer);
    t.Method("Bump", &Probe::Bump).Method("Add", &Probe::Add).Method("Label", &Probe::Label);
  }
};

/// Fails each time it is enabled, as a component with nothing to work on does.
class FailsOnEnable : public Pelorin::Behaviour {
 public:
  void OnEnable() override;
  static void Reflect(Pelorin::TypeBuilder<FailsOnEnable>&) {}
};

/// A subclass: its reflection takes the base's fields and adds one.
class LoudProbe : public Probe {
 public:
  float volume = 0.0f;
  static void Reflect(Pelorin::TypeBuilder<LoudProbe>& t) {
    t.Base<Probe>();
    t.Field("volume", &LoudProbe::volume);
  }
};

/// One field of every kind the files support.
class Everything : public Pelorin::Component {
 public:
  bool flag = false;
  std::int32_t count = 0;
  std::uint32_t mask = 0;
  float speed = 0.0f;
  std::string label;
  Mood mood = Mood::Calm;
  Mood numberedMood = Mood::Calm;
  Pelorin::Vector2 v2{0.0f};
  Pelorin::Vector3 v3{0.0f};
  Pelorin::Quaternion rotation = Pelorin::IdentityRotation();
  Pelorin::Color color;
  Pelorin::FloatRange floatRange;
  Pelorin::IntRange intRange;
  Pelorin::Ref<Pelorin::Entity> target;
  Pelorin::Ref<Probe> probe;
  Pelorin::Ref<Probe> secondProbe;
  Pelorin::Ref<Pelorin::Transform> transform;
  Pelorin::AssetRef<TestSettings> settings;
  Pelorin::TemplateRef prefab;
  std::vector<std::int32_t> numbers;
  std::vector<Pelorin::Ref<Pelorin::Entity>> targets;
  std::array<Pelorin::Vector3, 2> points{};
  Stats stats;
  std::vector<Stats> statsList;
  Pelorin::PersistentEvent<> onHit;
  Pelorin::PersistentEvent<int> onScore;

  static void Reflect(Pelorin::TypeBuilder<Everything>& t) {
    t.Field("flag", &Everything::flag).Field("count", &Everything::count).Field("mask", &Everything::mask);
    t.Field("speed", &Everything::speed).Field("label", &Everything::label).Field("mood", &Everything::mood);
    t.Field("numberedMood", &Everything::numberedMood).Field("v2", &Everything::v2).Field("v3", &Everything::v3);
    t.Field("rotation", &Everything::rotation).Field("color", &Everything::color);
    t.Field("floatRange", &Everything::floatRange).Field("intRange", &Everything::intRange);
    t.Field("target", &Everything::target).Field("probe", &Everything::probe).Field("secondProbe", &Everything::secondProbe);
    t.Field("transform", &Everything::transform).Field("settings", &Everything::settings).Field("prefab", &Everything::prefab);
    t.Field("numbers", &Everything::numbers).Field("targets", &Everything::targets).Field("points", &Everything::points);
    t.Field("stats", &Everything::stats).Field("statsList", &Everything::statsList);
    t.Field("onHit", &Everything::onHit).Field("onScore", &Everything::onScore);
  }
};

/// Points PELORIN_RESOURCES at a fresh folder for the test's life and puts it back afterwards.
/// A throwaway resource folder (see Pelorin::Testing::ScratchResources) that also starts a fresh journal.
class ScratchResources : public ::Pelorin::Testing::ScratchResources {
 public:
  ScratchResources();
};

/// The 1-based line of the first occurrence of marker in text.
int LineOf(const std::string& text, const std::string& marker);

}  // namespace Tests

PELORIN_ENUM_NAMES(Tests::Mood, {{"Calm", 0}, {"Angry", 1}, {"Sleepy", 5}});
