/*
 * Finds or adds the Stores of an engine, works out the data folder and opens the database in it.
 * OpenUserDatabase first tries to take an exclusive lock on a file in that folder, and falls back
 * to memory if another holder has it. The open descriptor in _folderLock carries the claim until
 * the folder changes or the Stores are destroyed.
 */
#include "engine/store/Stores.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "engine/core/Engine.h"
#include "engine/core/Failure.h"
#include "engine/core/Log.h"

namespace pelorin::engine {

Stores& Stores::Of(Engine& engine) {
  if (auto* stores = engine.GetModule<Stores>()) return *stores;
  return engine.AddModule<Stores>();
}

Stores& Stores::Current() {
  Engine* engine = Engine::Current();
  PELORIN_ASSERT(engine, "the stores belong to an engine; create one first");
  return Of(*engine);
}

std::filesystem::path Stores::DataDirectory() const {
  if (_directoryOverride && !_directoryOverride->empty()) return *_directoryOverride;
  auto env = [](const char* name) -> std::string {
    const char* v = std::getenv(name);
    return v ? v : "";
  };
  // An empty variable counts as unset, so the search moves on to the next one.
  if (const std::string dir = env("PELORIN_DATA_DIR"); !dir.empty()) return dir;
  if (const std::string xdg = env("XDG_DATA_HOME"); !xdg.empty()) return std::filesystem::path(xdg) / "pelorin";
  if (const std::string home = env("HOME"); !home.empty())
    return std::filesystem::path(home) / ".local" / "share" / "pelorin";
  return std::filesystem::current_path() / "pelorin-data";
}

Stores::~Stores() {
  if (_folderLock >= 0) close(_folderLock);
}

bool Stores::OpenUserDatabase() {
  const std::filesystem::path folder = DataDirectory();
  _refusal.clear();
  // A folder already claimed is not locked again: flock treats a second open of the same file as a
  // rival, so reopening would refuse our own claim.
  if (_folderLock < 0 || folder != _claimedFolder) {
    if (_folderLock >= 0) close(_folderLock);
    _folderLock = -1;
    _claimedFolder.clear();
    std::error_code ec;
    // The error code keeps a failure from throwing; if the folder is missing, the open below fails
    // instead.
    std::filesystem::create_directories(folder, ec);
    const std::filesystem::path lockPath = folder / (std::string(kFileName) + ".lock");
    const int fd = open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    // A folder where no lock file can be made (read-only) cannot be written by anyone either: nothing
    // to protect, and its progress can still be shown.
    if (fd >= 0) {
      if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // errno is read before close, which may overwrite it.
        const bool taken = errno == EWOULDBLOCK;
        close(fd);
        if (taken) {
          _refusal = "Another Pelorin is already running with the data folder " + folder.string() +
                     "; quit it first, or give this one another folder with --data-dir";
          LogError(_refusal);
          _database.OpenInMemory();
          return false;
        }
      } else {
        _folderLock = fd;
        _claimedFolder = folder;
      }
    }
  }
  _database.OpenFile(folder / kFileName);
  return true;
}

}  // namespace pelorin::engine
