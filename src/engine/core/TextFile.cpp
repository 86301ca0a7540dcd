/*
 * Reads whole files and replaces them by way of a temporary file. Replace creates the temporary
 * beside the target, gives it its permissions, writes, flushes, checks its size, closes it and
 * only then renames it. Errors surface as Failure, and those after the temporary exists first
 * remove it.
 */
#include "engine/core/TextFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <vector>

#include "engine/core/Failure.h"

namespace pelorin::engine {

namespace {

[[noreturn]] void FailWrite(const std::filesystem::path& path, const std::string& step, int error) {
  throw Failure("Can't write '" + path.string() + "': " + step + ": " + std::strerror(error));
}

}  // namespace

std::string TextFile::Read(const std::filesystem::path& path) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) {
    if (std::filesystem::is_directory(path, error)) throw Failure("Can't read '" + path.string() + "': it is a folder");
    throw Failure("Could not find file '" + path.string() + "'.");
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) throw Failure("Can't read '" + path.string() + "': " + std::strerror(errno));
  std::ostringstream text;
  // An empty file inserts nothing, which sets the fail bit on text and not on in, so the result is
  // an empty string.
  text << in.rdbuf();
  if (in.bad()) throw Failure("Can't read '" + path.string() + "': the read broke off");
  return std::move(text).str();
}

void TextFile::Replace(const std::filesystem::path& path, std::string_view text) {
  const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
  // The temporary file must be in the same folder: a rename is only atomic within one file system.
  std::string pattern = (folder / ("." + path.filename().string() + ".XXXXXX")).string();
  // mkstemp overwrites the X characters in place, so it needs a writable, null-terminated buffer.
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  const int fd = ::mkstemp(name.data());
  if (fd < 0) FailWrite(path, "no temporary file in '" + folder.string() + "'", errno);
  const std::string temporary(name.data());

  // Never returns, because FailWrite throws. The error number is passed by value, so close and
  // unlink can't overwrite the errno being reported.
  const auto abandon = [&](const std::string& step, int error) {
    ::close(fd);
    ::unlink(temporary.c_str());
    FailWrite(path, step, error);
  };

  struct stat existing {};
  // mkstemp makes the file private to its owner, so the mode must be set. The mask drops the file
  // type: 0100640 becomes 0640. A new file gets 0644.
  const mode_t mode = ::stat(path.c_str(), &existing) == 0 ? (existing.st_mode & 07777) : 0644;
  if (::fchmod(fd, mode) != 0) abandon("setting permissions", errno);

  std::size_t written = 0;
  while (written < text.size()) {
    // A write may take only part of the text: if 4096 of 10000 bytes go out, the next call starts
    // at 4096 with 5904 left.
    const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
    if (n < 0) {
      if (errno == EINTR) continue;
      abandon("writing", errno);
    }
    written += static_cast<std::size_t>(n);
  }
  // Flushed before the rename, so the target's name doesn't come to point at data that has not
  // reached the disk.
  if (::fsync(fd) != 0) abandon("flushing", errno);
  // What the file system says it holds, not what the writes said they took, decides.
  struct stat made {};
  if (::fstat(fd, &made) != 0) abandon("checking its size", errno);
  if (static_cast<std::size_t>(made.st_size) != text.size()) abandon("checking its size", EIO);
  // From here abandon is no longer usable, as it would close the descriptor a second time.
  if (::close(fd) != 0) {
    const int error = errno;
    ::unlink(temporary.c_str());
    FailWrite(path, "closing", error);
  }
  if (::rename(temporary.c_str(), path.c_str()) != 0) {
    const int error = errno;
    ::unlink(temporary.c_str());
    FailWrite(path, "replacing the file", error);
  }
}

}  // namespace pelorin::engine
