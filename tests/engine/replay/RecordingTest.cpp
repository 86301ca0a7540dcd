// Recordings are files anyone may hand the program: they come back exactly as written, and a broken one
// is refused naming the file, the place and what was expected.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "engine/core/Failure.h"
#include "engine/replay/Recording.h"

namespace pelorin::engine {
namespace {

// Both tests work from this one recording. The refusal cases search its JSON for exact fragments,
// so a value changed here needs its fragment changed there too.
Recording Sample() {
  Recording r;
  r.content = "0123456789abcdef";
  // 0xfffffffe is 4294967294, which fits 32 bits but not a signed int. The case "a seed too large"
  // replaces it with 4294967296, one past the largest 32-bit value.
  r.seed = 0xfffffffeu;
  r.scene = "Level_2";
  r.window = true;
  r.screen = {540.0f, 960.0f};
  // Two parts mean two hashes in each frame; the case "a hash too few" relies on this count.
  r.parts = {"time", "bodies"};
  // An int, a float, a string and a bool, spread over both tables. The quotes and the line break
  // in the string must be escaped in JSON and come back unescaped.
  r.stores = {{SaveDatabase::Table::SaveFile, "PassedLevels", std::int32_t{-3}},
              {SaveDatabase::Table::SaveFile, "Ratio", 0.1f},
              {SaveDatabase::Table::Preferences, "Name", std::string("a \"quoted\"\nname")},
              {SaveDatabase::Table::Preferences, "VibrationsEnabled", true}};
  RecordedFrame first;
  // Frame times as a window measures them: no short decimal holds them.
  first.frameTime = 1.0f / 60.0f;
  // Both ends of the 64-bit range. Together with 0x8000000000000001 below, they would expose
  // hashes passed through a double, whose 53 bits can't hold them. In the file a hash is 16 hex
  // digits, so 42 reads 000000000000002a.
  first.hashes = {0, std::numeric_limits<std::uint64_t>::max()};
  RecordedFrame second;
  second.frameTime = 0.0371234f;
  second.screen = Vector2(1080.0f, 1920.0f);
  // Five kinds of event. 1.0f / 3.0f widens to 0.3333333432674408 in the text, which the case "an
  // event cut short" looks for, and -0.0f checks that the sign is kept.
  second.events = {{InputEvent::KeyChange, Key::Space, 0, true, {}},
                   {InputEvent::Move, Key::None, 0, false, {1.0f / 3.0f, -0.0f}},
                   {InputEvent::Button, Key::None, 2, false, {270.25f, 480.0f}},
                   {InputEvent::TouchChange, Key::None, 3, true, {1e-7f, 959.999f}},
                   {InputEvent::TouchMove, Key::None, 3, false, {12.0f, 13.0f}}};
  second.hashes = {0x8000000000000001ull, 42};
  r.frames = {first, second};
  return r;
}

TEST(RecordingTest, ComesBackExactlyAsWritten) {
  const Recording written = Sample();
  const Recording read = Recording::Parse(written.ToJson(), "sample.json");
  EXPECT_EQ(read.content, written.content);
  EXPECT_EQ(read.seed, written.seed);
  EXPECT_EQ(read.scene, written.scene);
  EXPECT_EQ(read.window, written.window);
  EXPECT_EQ(read.screen, written.screen);
  EXPECT_EQ(read.parts, written.parts);
  ASSERT_EQ(read.stores.size(), written.stores.size());
  for (std::size_t i = 0; i < read.stores.size(); ++i) {
    SCOPED_TRACE(written.stores[i].key);
    EXPECT_EQ(read.stores[i].table, written.stores[i].table);
    EXPECT_EQ(read.stores[i].key, written.stores[i].key);
    EXPECT_EQ(read.stores[i].value, written.stores[i].value) << "the same kind and the same bits";
  }
  // Stops the test on a wrong count, because the loop and the last check index the frames
  // directly.
  ASSERT_EQ(read.frames.size(), 2u);
  for (std::size_t i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    // Bit for bit: a replay runs its frames for exactly the recorded times.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(read.frames[i].frameTime),
              std::bit_cast<std::uint32_t>(written.frames[i].frameTime));
    EXPECT_EQ(read.frames[i].screen, written.frames[i].screen);
    EXPECT_EQ(read.frames[i].events, written.frames[i].events);
    EXPECT_EQ(read.frames[i].hashes, written.frames[i].hashes);
  }
  // Compares bits because -0.0f == 0.0f is true: the comparison of events can't notice a lost
  // sign.
  EXPECT_EQ(std::bit_cast<std::uint32_t>(read.frames[1].events[1].position.y), 0x80000000u) << "-0 stays -0";
}

TEST(RecordingTest, RefusesBrokenFilesNamingThePlaceAndWhatWasExpected) {
  const std::string good = Sample().ToJson();
  // Returns a copy of the good text with the first match of `from` replaced. A fragment that is
  // not found fails the test at once, so a case can't go on unnoticed with an unbroken file.
  const auto replaced = [&good](const std::string& from, const std::string& to) {
    std::string text = good;
    const auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
  };
  struct Case {
    const char* name;
    std::string text;
    const char* message;
  };
  // Apart from the first two, each text is the good file with a single edit, so the refusal must
  // come from that edit. Some values are just past a limit: 2147483648 is one more than an int32
  // holds, and 1e300 is a valid double but far beyond a float.
  const Case cases[] = {
      {"not JSON", "{\"format\": ", "rec.json:1: not JSON"},
      {"not an object", "[1, 2]", "rec.json: expected a recording"},
      {"another format", replaced("pelorin-replay", "other"), "not a recording of this game"},
      {"a later version", replaced("\"version\":1", "\"version\":2"), "version 2, which this program does not read"},
      {"no content hash", replaced("\"content\":", "\"contents\":"), "expected \"content\""},
      {"a seed too large", replaced("4294967294", "4294967296"), "expected the seed as a whole number from 0 to"},
      {"an empty scene", replaced("\"Level_2\"", "\"\""), "expected the scene's name"},
      {"a screen of no size", replaced("\"screen\":[540.0,960.0]", "\"screen\":[0,960]"), "the screen size"},
      {"a value of an unknown kind", replaced("\"int\",-3", "\"long\",-3"), "stored value 0: unknown type"},
      {"an int too large", replaced("\"int\",-3", "\"int\",2147483648"), "stored value 0: expected the value"},
      {"frames out of order", replaced("\"frame\":1", "\"frame\":3"), "frame 1: expected the frames in order"},
      {"a negative frame time", replaced("\"dt\":0.0371", "\"dt\":-0.0371"), "frame 1: expected the frame time"},
      {"an unknown key", replaced("\"Space\"", "\"Hyper\""), "frame 1: unknown key \"Hyper\""},
      {"a mouse button past the third", replaced("[\"button\",2", "[\"button\",3"),
       "frame 1: expected the mouse button"},
      {"finger 0 is the pointer's", replaced("[\"touch\",3", "[\"touch\",0"), "frame 1: expected the finger"},
      {"a position out of any screen", replaced("12.0,13.0", "1e300,13.0"), "frame 1: expected a position"},
      {"an event cut short", replaced("[\"move\",0.3333333432674408,-0.0]", "[\"move\",1]"),
       "frame 1: expected a move event of 3 values"},
      {"an unknown event", replaced("\"touchMove\"", "\"swipe\""), "frame 1: unknown event kind \"swipe\""},
      {"a hash too few", replaced(",\"000000000000002a\"", ""), "frame 1: expected 2 hashes, one per part, found 1"},
      {"a hash not hex", replaced("000000000000002a", "00000000000000zz"), "frame 1: expected a hash of 16"},
      {"no parts", replaced("\"parts\":[\"time\",\"bodies\"]", "\"parts\":[]"), "found none"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      Recording::Parse(c.text, "rec.json");
      // Reached only when Parse returns instead of throwing.
      ADD_FAILURE() << "read without a complaint";
    } catch (const Failure& failure) {
      EXPECT_NE(std::string(failure.what()).find(c.message), std::string::npos) << failure.what();
      // rfind with position 0 can match only at the very start, so a result of 0 means the message
      // begins with the file's name.
      EXPECT_EQ(std::string(failure.what()).rfind("rec.json", 0), 0u) << "names the file first: " << failure.what();
    }
  }
}

}  // namespace
}  // namespace pelorin::engine
