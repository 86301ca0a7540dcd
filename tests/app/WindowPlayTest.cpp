// The real program in its window, played as a person plays it: a virtual X server, the pointer moved and
// pressed with X input events (xdotool), the screen read from what the program prints with
// --print-screen-positions. Skipped where Xvfb or xdotool are missing.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/store/Stores.h"
#include "support/Testing.h"

extern char** environ;

namespace pelorin::testing {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

/// The full path of a program on $PATH, or empty.
std::string OnPath(const std::string& name) {
  const char* path = std::getenv("PATH");
  std::stringstream dirs(path ? path : "");
  for (std::string dir; std::getline(dirs, dir, ':');) {
    const std::filesystem::path candidate = std::filesystem::path(dir) / name;
    if (!dir.empty() && ::access(candidate.c_str(), X_OK) == 0) return candidate.string();
  }
  return {};
}

/// A child program, started without a shell; ended (SIGTERM, then SIGKILL) when dropped.
class Child {
 public:
  /// `stdoutFd` and `extraFd` (dup'd to the child's fd 3) are pipe ends handed over to the child; -1
  /// for none. The child's stderr goes to `errFile` when given.
  Child(const std::vector<std::string>& argv, const std::vector<std::string>& env, int stdoutFd, int extraFd,
        const std::string& errFile = {}) {
    std::vector<std::string> environment = env;
    for (char** e = environ; *e; ++e) environment.emplace_back(*e);
    std::vector<char*> args, envp;
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    for (const auto& e : environment) envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (stdoutFd >= 0) posix_spawn_file_actions_adddup2(&actions, stdoutFd, 1);
    if (extraFd >= 0) posix_spawn_file_actions_adddup2(&actions, extraFd, 3);
    posix_spawn_file_actions_addopen(&actions, 2, errFile.empty() ? "/dev/null" : errFile.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (posix_spawn(&_pid, args[0], &actions, nullptr, args.data(), envp.data()) != 0) _pid = -1;
    posix_spawn_file_actions_destroy(&actions);
  }
  ~Child() {
    if (_pid <= 0 || _status) return;
    ::kill(_pid, SIGTERM);
    if (!Wait(Seconds(3))) {
      ::kill(_pid, SIGKILL);
      Wait(Seconds(3));
    }
  }
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;

  bool Started() const { return _pid > 0; }
  /// The exit status once the child has ended within `timeout`; none if it still runs.
  std::optional<int> Wait(Seconds timeout) {
    const auto until = Clock::now() + timeout;
    while (!_status) {
      int status = 0;
      const pid_t done = ::waitpid(_pid, &status, WNOHANG);
      if (done == _pid) _status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
      else if (Clock::now() >= until) break;
      else std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return _status;
  }

 private:
  pid_t _pid = -1;
  std::optional<int> _status;
};

/// What the program printed about its screen, read on a thread of its own and waited on by the test.
class Screen {
 public:
  explicit Screen(int fd) : _fd(fd), _reader([this] { Read(); }) {}
  ~Screen() {
    ::close(_fd);
    _reader.join();
  }

  struct View {
    std::string scene;
    /// Scenes started so far, reloads included.
    int scenes = 0;
    std::vector<std::string> states;  // of the current scene
    double time = 0.0;
    std::map<std::string, std::pair<int, int>> at;
    /// Each change of a hand's cable in this scene: its state and what it holds.
    std::vector<std::pair<std::string, std::string>> hooks;
    bool ended = false;
  };

  /// Waits until `ready` holds for what was printed; false after `timeout` (or when the program ended).
  bool WaitFor(const std::function<bool(const View&)>& ready, Seconds timeout) {
    std::unique_lock lock(_mutex);
    const auto until = Clock::now() + std::chrono::duration_cast<Clock::duration>(timeout);
    return _changed.wait_until(lock, until, [&] { return ready(_view) || _view.ended; }) && ready(_view);
  }
  View Now() {
    std::lock_guard lock(_mutex);
    return _view;
  }
  /// Adds a line of the test's own (what it did) among the program's.
  void Note(const std::string& line) {
    std::lock_guard lock(_mutex);
    _tail.push_back(line);
    if (_tail.size() > 40) _tail.pop_front();
  }
  /// The last lines printed, for a failure's message.
  std::string Tail() {
    std::lock_guard lock(_mutex);
    std::string text;
    for (const auto& line : _tail) text += "  " + line + "\n";
    text += "  at " + std::to_string(_view.time) + " s of play, on the screen:";
    for (const auto& [path, at] : _view.at)
      text += " " + path + " (" + std::to_string(at.first) + ", " + std::to_string(at.second) + ")";
    return text + "\n";
  }

 private:
  void Read() {
    std::string pending;
    char buffer[4096];
    for (;;) {
      const ssize_t n = ::read(_fd, buffer, sizeof buffer);
      if (n <= 0) break;
      pending.append(buffer, static_cast<std::size_t>(n));
      for (std::size_t end; (end = pending.find('\n')) != std::string::npos; pending.erase(0, end + 1))
        Take(pending.substr(0, end));
    }
    std::lock_guard lock(_mutex);
    _view.ended = true;
    _changed.notify_all();
  }
  void Take(const std::string& line) {
    std::istringstream words(line);
    std::string screen, kind;
    words >> screen >> kind;
    if (screen != "screen") return;
    std::lock_guard lock(_mutex);
    if (kind == "state" || kind == "scene" || kind == "gone" || kind == "hook") {
      _tail.push_back(line);
      if (_tail.size() > 40) _tail.pop_front();
    }
    if (kind == "scene") {
      words >> _view.scene;
      ++_view.scenes;
      _view.states.clear();
      _view.at.clear();
      _view.hooks.clear();
    } else if (kind == "state") {
      std::string state;
      words >> state;
      _view.states.push_back(state);
    } else if (kind == "time") {
      words >> _view.time;
    } else if (kind == "at") {
      std::string path;
      int x = 0, y = 0;
      words >> path >> x >> y;
      _view.at[path] = {x, y};
    } else if (kind == "hook") {
      std::string hand, state, target;
      words >> hand >> state >> target;
      _view.hooks.emplace_back(state, target);
    } else if (kind == "gone") {
      std::string path;
      words >> path;
      _view.at.erase(path);
    }
    _changed.notify_all();
  }

  int _fd;
  std::mutex _mutex;
  std::condition_variable _changed;
  View _view;
  std::deque<std::string> _tail;
  std::thread _reader;
};

std::string ReadAll(const std::string& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

/// Runs a program to its end and gives what it printed; empty when it failed.
std::string Capture(const std::vector<std::string>& argv, const std::vector<std::string>& env) {
  int out[2];
  if (::pipe(out) != 0) return {};
  std::string text;
  {
    Child child(argv, env, out[1], -1);
    ::close(out[1]);
    char buffer[256];
    for (ssize_t n; (n = ::read(out[0], buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<std::size_t>(n));
    ::close(out[0]);
    if (child.Wait(Seconds(10)) != 0) return {};
  }
  return text;
}

class WindowPlayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    xvfb = OnPath("Xvfb");
    xdotool = OnPath("xdotool");
    if (xvfb.empty() || xdotool.empty())
      GTEST_SKIP() << "the window test needs Xvfb and xdotool (tools/bootstrap.sh tests installs them)";
    data = std::filesystem::temp_directory_path() / ("pelorin-window-" + std::to_string(::getpid()));
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);
  }
  void TearDown() override {
    if (!data.empty()) std::filesystem::remove_all(data);
  }

  /// Starts a virtual X server on a free display; false when it would not start.
  bool StartServer() {
    int ready[2];
    if (::pipe(ready) != 0) return false;
    server.emplace(std::vector<std::string>{xvfb, "-displayfd", "3", "-screen", "0", "720x900x24", "-nolisten", "tcp"},
                   std::vector<std::string>{}, -1, ready[1]);
    ::close(ready[1]);
    std::string number;
    char c = 0;
    while (::read(ready[0], &c, 1) == 1 && c != '\n') number += c;
    ::close(ready[0]);
    if (number.empty()) return false;
    display = "DISPLAY=:" + number;
    return true;
  }

  std::vector<std::string> Env() const { return {display}; }
  /// The game's own environment: the display, and no leak report at its end. The system's GL driver and
  /// D-Bus keep a few allocations past the program's end that a sanitizer build would count against
  /// it; the headless tests check the game's own memory.
  std::vector<std::string> GameEnv() const { return {display, "ASAN_OPTIONS=detect_leaks=0"}; }
  bool XDo(std::vector<std::string> args) {
    args.insert(args.begin(), xdotool);
    Child child(args, Env(), -1, -1);
    return child.Wait(Seconds(10)) == 0;
  }

  std::string xvfb, xdotool, display;
  std::filesystem::path data;
  std::optional<Child> server;
};

TEST_F(WindowPlayTest, APlayerClicksPlaySwingsThroughLevelOneThrowsTheEnemyWinsAndClaimsTheMoneyIsSaved) {
  ASSERT_TRUE(StartServer()) << "Xvfb did not start";
  int out[2];
  ASSERT_EQ(::pipe(out), 0);
  const std::string errors = (data / "stderr.txt").string();
  Child game({PELORIN_PROGRAM, "--data-dir", data.string(), "--quiet", "play", "--width", "270", "--height", "480",
              "--print-screen-positions"},
             GameEnv(), out[1], -1, errors);
  ::close(out[1]);
  ASSERT_TRUE(game.Started());
  Screen screen(out[0]);
  using View = Screen::View;
  const Seconds kLong(30);
  auto failed = [&](const std::string& what) {
    return what + "; the program's last lines:\n" + screen.Tail() + "its errors:\n" + ReadAll(errors);
  };
  auto onScreen = [](const std::string& path) { return [path](const View& v) { return v.at.contains(path); }; };
  auto inScene = [](const std::string& name) { return [name](const View& v) { return v.scene == name; }; };
  auto heard = [](const std::string& state) {
    return [state](const View& v) { return std::find(v.states.begin(), v.states.end(), state) != v.states.end(); };
  };
  // Waits for `seconds` of the game's own time (a slow machine plays slowly, and so must the player).
  auto play = [&](double seconds) {
    const double from = screen.Now().time;
    return screen.WaitFor([&](const View& v) { return v.time >= from + seconds; }, kLong);
  };

  ASSERT_TRUE(screen.WaitFor(onScreen("StartInterface/Play"), kLong)) << failed("no start screen");
  const std::string window = Capture({xdotool, "search", "--sync", "--name", "^Pelorin$"}, Env());
  ASSERT_FALSE(window.empty()) << "xdotool found no window";
  const std::string id = window.substr(0, window.find('\n'));

  auto move = [&](int x, int y, const char* button) {
    return XDo({"mousemove", "--window", id, std::to_string(x), std::to_string(y), button, "1"});
  };
  // A finger's tap: pressed where the thing is drawn, held four frames, released where it then is. Each tap
  // comes `after` seconds of game time after the press of the one before, as a player keeps a rhythm; a
  // thing that does not come into view within `within` seconds of play is not tapped.
  double lastPress = 0.0;
  auto tap = [&](const std::string& path, double after, double within = 30.0) {
    const double from = screen.Now().time;
    if (!screen.WaitFor(
            [&](const View& v) {
              return (v.time >= lastPress + after && v.at.contains(path)) || v.time > from + after + within;
            },
            kLong)) {
      return false;
    }
    const View now = screen.Now();
    if (!now.at.contains(path)) {
      screen.Note("test: " + path + " did not come into view");
      return false;
    }
    const auto [x, y] = now.at.at(path);
    lastPress = now.time;
    screen.Note("test: pressed on " + path + " at " + std::to_string(now.time) + " s, (" + std::to_string(x) + ", " +
                std::to_string(y) + ")");
    if (!move(x, y, "mousedown") || !play(4.0 / 60.0)) return false;
    const View later = screen.Now();
    const auto [rx, ry] = later.at.contains(path) ? later.at.at(path) : std::make_pair(x, y);
    return move(rx, ry, "mouseup");
  };
  auto tapPoint = [&](int x, int y) {
    lastPress = screen.Now().time;
    return move(x, y, "mousedown") && play(4.0 / 60.0) && move(x, y, "mouseup");
  };
  // A shot at a hook target, taken again (as a player would) when its cable did not catch: true once a
  // hand reels the agent in to it or reels it in to the hand (the states in `caught`).
  auto shoot = [&](const std::string& path, double after, const std::vector<std::string>& caught) {
    for (int attempt = 0; attempt < 4; ++attempt) {
      const std::size_t before = screen.Now().hooks.size();
      if (!tap(path, attempt == 0 ? after : 0.1, 4.0)) return false;
      const bool hooked = screen.WaitFor(
          [&](const View& v) {
            for (std::size_t i = before; i < v.hooks.size(); ++i)
              if (v.hooks[i].second == path &&
                  std::find(caught.begin(), caught.end(), v.hooks[i].first) != caught.end())
                return true;
            return false;
          },
          Seconds(1.0));
      if (hooked) return true;
      screen.Note("test: the cable did not catch " + path);
    }
    return false;
  };
  const std::vector<std::string> pulls{"Move"}, reels{"DragProp", "DropProp"};
  // One try at the level from its start: true once it is won. A swing that loses its way (the next anchor
  // out of view, the agent hanging) is a try lost, as it would be for a player.
  auto playLevel = [&](std::string& lost) {
    if (!(play(0.15) && tapPoint(135, 80) && screen.WaitFor(heard("RunningState"), kLong))) {
      lost = "the tutorial's tap did not start play";
      return false;
    }
    // Hand over hand along the first anchors, a shot each time the swing has carried the agent on.
    for (int anchor = 1; anchor <= 5; ++anchor) {
      if (!shoot("Anchors/Anchor_" + std::to_string(anchor), anchor == 1 ? 0.33 : 0.67, pulls)) {
        lost = "anchor " + std::to_string(anchor);
        return false;
      }
    }
    // The enemy: its arm reeled to the hand, then thrown at the anchor behind it.
    if (!shoot("Enemy_1/ArmL", 1.33, reels) || !screen.WaitFor(heard("HookProp"), Seconds(5))) {
      lost = "the enemy's arm";
      return false;
    }
    if (!tap("Anchors/Anchor_4", 1.4, 4.0) || !screen.WaitFor(heard("UnhookProp"), Seconds(5))) {
      lost = "the throw";
      return false;
    }
    // Through the open door to the finish.
    const std::pair<const char*, double> rest[] = {
        {"Anchors/Anchor_6", 2.5}, {"Anchors/Anchor_7", 1.0}, {"Anchors/Anchor_8", 1.33}};
    for (const auto& [anchor, after] : rest) {
      if (!shoot(anchor, after, pulls)) {
        lost = anchor;
        return false;
      }
    }
    if (!screen.WaitFor(heard("WinState"), Seconds(10))) {
      lost = "the finish";
      return false;
    }
    return true;
  };

  ASSERT_TRUE(tap("StartInterface/Play", 0.0));
  ASSERT_TRUE(screen.WaitFor(inScene("Level_1"), kLong)) << failed("the play button loaded no level");
  std::string lost;
  bool won = false;
  int tries = 0;
  for (int attempt = 1; attempt <= 3 && !won; ++attempt) {
    tries = attempt;
    if (attempt > 1) {
      // R starts the level again (the reload key of every build).
      screen.Note("test: lost at " + lost + "; the level again");
      const int scenes = screen.Now().scenes;
      ASSERT_TRUE(XDo({"key", "--window", id, "r"}));
      ASSERT_TRUE(screen.WaitFor([&](const View& v) { return v.scenes > scenes; }, kLong))
          << failed("R reloaded nothing");
    }
    won = playLevel(lost);
  }
  ASSERT_TRUE(won) << failed("three tries at Level_1 lost, the last at " + lost);
  RecordProperty("tries", tries);
  if (tries > 1) std::printf("Level_1 won at try %d; lost before at: %s\n", tries, lost.c_str());
  ASSERT_TRUE(tap("LevelInterface/WinWindow/Panel/Claim", 0.0)) << failed("no claim button");
  ASSERT_TRUE(screen.WaitFor(inScene("Level_2"), kLong)) << failed("the claim did not go on to level 2");

  // Escape saves and quits.
  ASSERT_TRUE(XDo({"key", "--window", id, "Escape"}));
  const auto status = game.Wait(kLong);
  ASSERT_TRUE(status.has_value()) << "Escape did not end the program";
  EXPECT_EQ(*status, 0) << ReadAll(errors);

  engine::Stores stores;
  stores.OpenFile(data / engine::Stores::kFileName);
  EXPECT_GT(stores.GetPreferences().GetInt("Money", 0), 0) << "the claimed reward is saved";
  EXPECT_EQ(stores.GetSaveFile().LoadInt("PassedLevels", 0), 1);
  EXPECT_EQ(stores.GetSaveFile().LoadInt("LastSceneNumber", 0), 2);
}

}  // namespace
}  // namespace pelorin::testing
