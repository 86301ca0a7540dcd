#pragma once
#include <sys/resource.h>

#include <csignal>

namespace pelorin::testing {

/// While it lives, no file of this process may grow past `bytes`: writes beyond fail with EFBIG instead of
/// raising SIGXFSZ, as a full disk would make them fail. Shows what a write does when the disk gives out
/// (a full disk can't be made on purpose, and root ignores folder permissions).
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    _previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    ::getrlimit(RLIMIT_FSIZE, &_previous);
    rlimit limited = _previous;
    limited.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limited);
  }
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &_previous);
    std::signal(SIGXFSZ, _previousHandler);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit _previous{};
  void (*_previousHandler)(int) = nullptr;
};

}  // namespace pelorin::testing
