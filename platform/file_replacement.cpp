#include "platform/file_replacement.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <random>

namespace {

std::string DirectoryOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// The file a path names, through any links; the path itself for a new file.
std::string ResolvedTarget(const std::string& path) {
  char resolved[PATH_MAX];
  return realpath(path.c_str(), resolved) ? std::string(resolved) : path;
}

// A hidden name beside the target that no file holds yet, as a try.
std::string TemporaryName(const std::string& target) {
  static std::mt19937_64 random{std::random_device{}()};
  const std::string name = target.substr(target.rfind('/') + 1);
  return DirectoryOf(target) + "/." + name + "." + std::to_string(random() % 1000000000) + ".tmp";
}

// Tries fresh temporary names until `make` succeeds with one; the name, or none when
// `make` fails for another reason than the name being taken, or every try was taken.
template <typename Make>
std::string FreshTemporary(const std::string& target, Make make) {
  constexpr int kAttempts = 100;
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    const std::string name = TemporaryName(target);
    if (make(name)) return name;
    if (errno != EEXIST) return {};
  }
  return {};
}

}  // namespace

FileReplacement::FileReplacement(const std::string& path) : target_(ResolvedTarget(path)) {
  struct stat earlier {};
  if (stat(target_.c_str(), &earlier) == 0) {
    if (!S_ISREG(earlier.st_mode)) return;
    permissions_ = static_cast<int>(earlier.st_mode & 07777);
  } else if (errno != ENOENT) {
    return;
  }
  // An unnamed file in the target's folder (so that the rename stays on one disk)
  // vanishes by itself if the process dies before the rename.
  fd_ = open(DirectoryOf(target_).c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
  if (fd_ < 0 && (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL)) {
    OpenNamedTemporary();
  }
}

FileReplacement::~FileReplacement() {
  if (fd_ >= 0) close(fd_);
  if (!committed_ && !temporary_.empty()) unlink(temporary_.c_str());
}

bool FileReplacement::OpenNamedTemporary() {
  temporary_ = FreshTemporary(target_, [this](const std::string& name) {
    fd_ = open(name.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0666);
    return fd_ >= 0;
  });
  return !temporary_.empty();
}

// Gives an unnamed temporary file a name, so that it can be renamed over the target.
bool FileReplacement::NameTemporary() {
  if (!temporary_.empty()) return true;
  const std::string self = "/proc/self/fd/" + std::to_string(fd_);
  temporary_ = FreshTemporary(target_, [&self](const std::string& name) {
    return linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0;
  });
  return !temporary_.empty();
}

bool FileReplacement::Commit() {
  if (fd_ < 0 || committed_) return false;
  if (permissions_ >= 0 && fchmod(fd_, static_cast<mode_t>(permissions_)) != 0) return false;
  if (fsync(fd_) != 0 || !NameTemporary()) return false;
  if (rename(temporary_.c_str(), target_.c_str()) != 0) return false;
  committed_ = true;
  return true;
}
