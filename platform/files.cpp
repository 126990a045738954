#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <system_error>

#include "platform/file_replacement.h"

namespace {

class OpenFile {
 public:
  OpenFile(int fd, bool readable, bool writable)
      : fd_(fd), readable_(readable), writable_(writable) {}
  explicit OpenFile(std::unique_ptr<FileReplacement> replacement)
      : fd_(replacement->Descriptor()), writable_(true), replacement_(std::move(replacement)) {}
  ~OpenFile() {
    if (!replacement_) close(fd_);
  }
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;

  int64_t Length() const {
    struct stat status {};
    return fstat(fd_, &status) == 0 ? status.st_size : -1;
  }

  Bytes Read(int64_t count) {
    if (!readable_ || count <= 0) return {};
    // Never ask for more than the file holds: the count may come from a length.
    const off_t position = lseek(fd_, 0, SEEK_CUR);
    Bytes bytes(static_cast<size_t>(std::clamp<int64_t>(Length() - position, 0, count)), '\0');
    size_t done = 0;
    while (done < bytes.size()) {
      const ssize_t got = read(fd_, bytes.data() + done, bytes.size() - done);
      if (got < 0 && errno == EINTR) continue;
      if (got <= 0) break;
      done += static_cast<size_t>(got);
    }
    bytes.resize(done);
    return bytes;
  }

  bool Write(std::string_view piece) {
    if (!writable_ || failed_) return false;
    while (!piece.empty()) {
      const ssize_t put = write(fd_, piece.data(), piece.size());
      if (put < 0 && errno == EINTR) continue;
      if (put <= 0) {
        failed_ = true;
        return false;
      }
      piece.remove_prefix(static_cast<size_t>(put));
    }
    return true;
  }

  bool Commit() {
    if (failed_) return false;
    return replacement_ ? replacement_->Commit() : fsync(fd_) == 0;
  }

 private:
  int fd_;
  bool readable_ = false;
  bool writable_ = false;
  bool failed_ = false;  // a write went wrong: committing would keep a cut-off file
  std::unique_ptr<FileReplacement> replacement_;
};

struct OpenFiles {
  std::map<int, std::unique_ptr<OpenFile>> byNumber;
  // Counts up and is not lowered by a close, so a stale number does not reach a file opened later.
  int lastNumber = 0;
};

OpenFiles& Files() {
  static OpenFiles files;
  return files;
}

OpenFile* Find(int file) {
  const auto found = Files().byNumber.find(file);
  return found == Files().byNumber.end() ? nullptr : found->second.get();
}

// Opens without waiting (a pipe would wait for its other end) and keeps the
// descriptor only for a regular file.
std::optional<int> OpenRegular(const std::string& path, int flags) {
  const int fd = open(path.c_str(), flags | O_NONBLOCK | O_CLOEXEC, 0666);
  if (fd < 0) return std::nullopt;
  struct stat status {};
  if (fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
    close(fd);
    return std::nullopt;
  }
  fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  return fd;
}

std::unique_ptr<OpenFile> Open(const std::string& path, int mode) {
  switch (mode) {
    case kFileRead:
      if (const std::optional<int> fd = OpenRegular(path, O_RDONLY)) {
        return std::make_unique<OpenFile>(*fd, true, false);
      }
      return nullptr;
    case kFileWrite:
      if (const std::optional<int> fd = OpenRegular(path, O_RDWR | O_CREAT)) {
        return std::make_unique<OpenFile>(*fd, true, true);
      }
      return nullptr;
    case kFileCreate: {
      auto replacement = std::make_unique<FileReplacement>(path);
      if (replacement->Descriptor() < 0) return nullptr;
      return std::make_unique<OpenFile>(std::move(replacement));
    }
    default:
      return nullptr;
  }
}

}  // namespace

int FileOpen(const std::string& path, int mode) {
  std::unique_ptr<OpenFile> file = Open(path, mode);
  if (!file) return 0;
  const int number = ++Files().lastNumber;
  Files().byNumber.emplace(number, std::move(file));
  return number;
}

int64_t FileLength(int file) {
  const OpenFile* open = Find(file);
  return open ? open->Length() : -1;
}

Bytes FileReadBytes(int file, int64_t count) {
  OpenFile* open = Find(file);
  return open ? open->Read(count) : Bytes();
}

bool FileWriteBytesList(int file, std::initializer_list<std::string_view> pieces) {
  OpenFile* open = Find(file);
  if (!open) return false;
  for (const std::string_view piece : pieces) {
    if (!open->Write(piece)) return false;
  }
  return true;
}

bool FileCommit(int file) {
  OpenFile* open = Find(file);
  return open && open->Commit();
}

// Erasing the entry destroys its QFile, which closes the file; an unknown number changes nothing.
void FileClose(int file) { Files().byNumber.erase(file); }

std::string GetProgramDirectory() {
  std::error_code error;
  // On Linux this link names the running executable; if it cannot be read, the working directory
  // stands in.
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) {
    return GetWorkingDirectory();
  }
  return program.parent_path().string();
}

std::string GetWorkingDirectory() {
  std::error_code error;
  const std::filesystem::path directory = std::filesystem::current_path(error);
  return error ? std::string() : directory.string();
}
