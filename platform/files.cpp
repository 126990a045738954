/*
 * Keeps open files in a process-wide table under integer numbers, and finds the program's and the
 * working directory. FileOpen adds an entry, the length, read and write functions look it up by
 * number, and FileClose removes it. Those lookups turn a number that is not in the table into a
 * failure value or an empty result.
 */
#include "platform/files.h"

#include <QFile>
#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <system_error>

namespace {

struct OpenFiles {
  std::map<int, std::unique_ptr<QFile>> byNumber;
  // Counts up and is not lowered by a close, so a stale number does not reach a file opened later.
  int lastNumber = 0;
};

OpenFiles& Files() {
  static OpenFiles files;
  return files;
}

QFile* Find(int file) {
  const auto found = Files().byNumber.find(file);
  return found == Files().byNumber.end() ? nullptr : found->second.get();
}

bool OpenModeOf(int mode, QIODevice::OpenMode& openMode) {
  switch (mode) {
    case kFileRead:
      openMode = QIODevice::ReadOnly;
      return true;
    case kFileCreate:
      openMode = QIODevice::WriteOnly | QIODevice::Truncate;
      return true;
    // WriteOnly alone would make QFile truncate the file; ReadWrite keeps its bytes, and writing
    // starts over them at position 0.
    case kFileWrite:
      openMode = QIODevice::ReadWrite;
      return true;
    default:
      return false;
  }
}

}  // namespace

int FileOpen(const std::string& path, int mode) {
  QIODevice::OpenMode openMode;
  if (!OpenModeOf(mode, openMode)) {
    return 0;
  }
  auto file = std::make_unique<QFile>(QString::fromStdString(path));
  if (!file->open(openMode)) {
    return 0;
  }
  // Incremented only after a successful open and before use, so the first number is 1 and 0 stays
  // free to mean failure.
  const int number = ++Files().lastNumber;
  Files().byNumber.emplace(number, std::move(file));
  return number;
}

int64_t FileLength(int file) {
  const QFile* open = Find(file);
  return open ? open->size() : -1;
}

Bytes FileReadBytes(int file, int64_t count) {
  QFile* open = Find(file);
  if (!open || !open->isReadable() || count <= 0) {
    return {};
  }
  // Never ask for more than the file holds: the count may come from a length.
  const QByteArray bytes = open->read(std::min<int64_t>(count, open->size() - open->pos()));
  return Bytes(bytes.constData(), static_cast<size_t>(bytes.size()));
}

bool FileWriteBytesList(int file, std::initializer_list<std::string_view> pieces) {
  QFile* open = Find(file);
  if (!open || !open->isWritable()) {
    return false;
  }
  for (const std::string_view piece : pieces) {
    if (open->write(piece.data(), static_cast<qint64>(piece.size())) !=
        static_cast<qint64>(piece.size())) {
      return false;
    }
  }
  // QFile buffers writes, so an error may show up only when the buffer is handed to the system;
  // flushing here lets the result include it.
  return open->flush();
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
