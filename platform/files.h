#pragma once
// Files by number, as the program's document code opens, reads and writes them.
// Paths are the bytes the file system holds, whatever their encoding. Only
// regular files are read or written, and opening never waits: a pipe, a
// device or a folder fails to open at once.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/bytes.h"

enum FileMode : int {
  kFileWrite = 0,   // open for writing (created when missing), kept as it is
  kFileRead = 1,    // open an existing file for reading
  kFileCreate = 4,  // write a new file in place of the path: see FileCommit
};

// A file number of 1 or more; 0 when the file cannot be opened.
int FileOpen(const std::string& path, int mode = kFileWrite);
// -1 for a number that names no open file (one that failed to open).
int64_t FileLength(int file);
// Up to count bytes from the current position; empty for such a number.
Bytes FileReadBytes(int file, int64_t count);
// Writes the pieces in order; false when anything was not written.
bool FileWriteBytesList(int file, std::initializer_list<std::string_view> pieces);
template <typename... Pieces>
bool FileWriteBytes(int file, const Pieces&... pieces) {
  return FileWriteBytesList(file, {std::string_view(pieces)...});
}
// A kFileCreate file is written beside its path, which keeps the earlier file
// until the commit puts every byte in its place (keeping its permissions).
// False when a write failed or the bytes could not be put there; the earlier
// file is then as it was. Other files are only flushed.
bool FileCommit(int file);
// Closing a kFileCreate file that was not committed discards what it wrote.
void FileClose(int file);

// The directory of the executable, without a trailing separator.
std::string GetProgramDirectory();
std::string GetWorkingDirectory();
