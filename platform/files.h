#pragma once
// Files by number, as the program's document code opens, reads and writes them.
// Paths are UTF-8.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/bytes.h"

enum FileMode : int {
  kFileWrite = 0,   // open for writing (created when missing), kept as it is
  kFileRead = 1,    // open an existing file for reading
  kFileCreate = 4,  // create, or empty an existing file, for writing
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
void FileClose(int file);

// The directory of the executable, without a trailing separator.
std::string GetProgramDirectory();
std::string GetWorkingDirectory();
