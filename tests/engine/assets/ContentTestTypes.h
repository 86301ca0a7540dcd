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
#include "support/Testing.h"

namespace pelorin::testing {

enum class Mood { Calm = 0, Angry = 1, Sleepy = 5 };

/// Everything that happened to Probe components, in order: "OnValidate A", "OnCreate A", "Bump A" ...
std::vector<std::string>& Journal();

struct Stats {
  std::int32_t hp = 0;
  float speed = 0.0f;
  std::vector<Stats> parts;
  static void Reflect(TypeBuilder<Stats>& t) {
    PELORIN_FIELD(t, hp);
    PELORIN_FIELD(t, speed);
    PELORIN_FIELD(t, parts);
  }
};

struct TestSettings {
  std::string title = "untitled";
  std::int32_t count = 1;
  Mood mood = Mood::Calm;
  FloatRange range{0.0f, 1.0f};
  std::vector<std::int32_t> list;
  Stats stats;
  static void Reflect(TypeBuilder<TestSettings>& t) {
    PELORIN_FIELD(t, title);
    PELORIN_FIELD(t, count);
    PELORIN_FIELD(t, mood);
    PELORIN_FIELD(t, range);
    PELORIN_FIELD(t, list);
    PELORIN_FIELD(t, stats);
  }
};

/// Records its lifecycle and the calls it receives in the journal, under its entity's name.
class Probe : public Behaviour {
 public:
  static int alive;
  Probe() { ++alive; }
  ~Probe() override { --alive; }

  std::int32_t value = 0;
  Ref<Entity> other;
  Ref<Probe> peer;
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

  static void Reflect(TypeBuilder<Probe>& t) {
    PELORIN_FIELD(t, value);
    PELORIN_FIELD(t, other);
    PELORIN_FIELD(t, peer);
    t.Method("Bump", &Probe::Bump).Method("Add", &Probe::Add).Method("Label", &Probe::Label);
  }
};

/// Fails each time it is enabled, as a component with nothing to work on does.
class FailsOnEnable : public Behaviour {
 public:
  void OnEnable() override;
  static void Reflect(TypeBuilder<FailsOnEnable>&) {}
};

/// A subclass: its reflection takes the base's fields and adds one.
class LoudProbe : public Probe {
 public:
  float volume = 0.0f;
  static void Reflect(TypeBuilder<LoudProbe>& t) {
    t.Base<Probe>();
    PELORIN_FIELD(t, volume);
  }
};

/// One field of every kind the files support.
class Everything : public Component {
 public:
  bool flag = false;
  std::int32_t count = 0;
  std::uint32_t mask = 0;
  float speed = 0.0f;
  std::string label;
  Mood mood = Mood::Calm;
  Mood numberedMood = Mood::Calm;
  Vector2 v2{0.0f};
  Vector3 v3{0.0f};
  Quaternion rotation = IdentityRotation();
  Color color;
  FloatRange floatRange;
  IntRange intRange;
  Ref<Entity> target;
  Ref<Probe> probe;
  Ref<Probe> secondProbe;
  Ref<Transform> transform;
  AssetRef<TestSettings> settings;
  TemplateRef prefab;
  std::vector<std::int32_t> numbers;
  std::vector<Ref<Entity>> targets;
  std::array<Vector3, 2> points{};
  Stats stats;
  std::vector<Stats> statsList;
  PersistentEvent<> onHit;
  PersistentEvent<int> onScore;

  static void Reflect(TypeBuilder<Everything>& t) {
    PELORIN_FIELD(t, flag);
    PELORIN_FIELD(t, count);
    PELORIN_FIELD(t, mask);
    PELORIN_FIELD(t, speed);
    PELORIN_FIELD(t, label);
    PELORIN_FIELD(t, mood);
    PELORIN_FIELD(t, numberedMood);
    PELORIN_FIELD(t, v2);
    PELORIN_FIELD(t, v3);
    PELORIN_FIELD(t, rotation);
    PELORIN_FIELD(t, color);
    PELORIN_FIELD(t, floatRange);
    PELORIN_FIELD(t, intRange);
    PELORIN_FIELD(t, target);
    PELORIN_FIELD(t, probe);
    PELORIN_FIELD(t, secondProbe);
    PELORIN_FIELD(t, transform);
    PELORIN_FIELD(t, settings);
    PELORIN_FIELD(t, prefab);
    PELORIN_FIELD(t, numbers);
    PELORIN_FIELD(t, targets);
    PELORIN_FIELD(t, points);
    PELORIN_FIELD(t, stats);
    PELORIN_FIELD(t, statsList);
    PELORIN_FIELD(t, onHit);
    PELORIN_FIELD(t, onScore);
  }
};

/// Points PELORIN_RESOURCES at a fresh folder for the test's life and puts it back afterwards.
/// A throwaway resource folder (see pelorin::testing::ScratchResources) that also starts a fresh journal.
class ContentScratch : public ::pelorin::testing::ScratchResources {
 public:
  ContentScratch();
};

/// The 1-based line of the first occurrence of marker in text.
int LineOf(const std::string& text, const std::string& marker);

/// An array holding an array holding ... `depth` arrays in all: "[[[]]]".
std::string NestedArrays(int depth);
/// An entity whose only child has an only child ... `depth` entities in all, the innermost named "Leaf".
std::string NestedChildren(int depth);

/// A value that makes the file holding it fail as JSON, with a fragment of the problem's message.
struct MalformedValue {
  const char* what;
  std::string value;
  const char* message;
  bool cut = false;  ///< the file ends with the value
};
/// Too deep, a number too large for a double, a file cut short.
std::vector<MalformedValue> MalformedValues();
/// The text of a file of the form `before` value `after`, as the case says.
std::string FileWith(const MalformedValue& value, const std::string& before, const std::string& after);

}  // namespace pelorin::testing

PELORIN_ENUM_NAMES(pelorin::testing::Mood, "Tests.Mood", {{"Calm", 0}, {"Angry", 1}, {"Sleepy", 5}});

PELORIN_CONTENT_NAME(pelorin::testing::Everything, "Tests.Everything");
PELORIN_CONTENT_NAME(pelorin::testing::FailsOnEnable, "Tests.FailsOnEnable");
PELORIN_CONTENT_NAME(pelorin::testing::LoudProbe, "Tests.LoudProbe");
PELORIN_CONTENT_NAME(pelorin::testing::Probe, "Tests.Probe");
PELORIN_CONTENT_NAME(pelorin::testing::TestSettings, "Tests.TestSettings");
