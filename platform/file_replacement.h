#pragma once
// Writing a file anew without touching it until every byte is on disk: the
// bytes go to a temporary file beside it, which is renamed over it at the end.
// A full disk, a failed write or a killed process leaves the earlier file whole.
#include <string>

class FileReplacement {
 public:
  // Only a regular file (or a missing one) is replaced; anything else, or a
  // folder where no temporary file can be made, leaves Descriptor() at -1.
  explicit FileReplacement(const std::string& path);
  ~FileReplacement();  // an uncommitted replacement leaves nothing behind
  FileReplacement(const FileReplacement&) = delete;
  FileReplacement& operator=(const FileReplacement&) = delete;

  int Descriptor() const { return fd_; }
  // Flushes the bytes to disk, gives them the earlier file's permissions and
  // renames them over it; false when any step fails, the target then as it was.
  bool Commit();

 private:
  bool NameTemporary();
  bool OpenNamedTemporary();

  std::string target_;     // the file itself when the path is a link to it
  std::string temporary_;  // the temporary file's name once it has one
  int fd_ = -1;
  int permissions_ = -1;  // the earlier file's, -1 for a new file
  bool committed_ = false;
};
