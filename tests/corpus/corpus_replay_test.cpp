// Every document of the fuzzer's corpus goes down the road the fuzzer drives:
// the seeds, and every input that once broke the program. The road aborts on
// a crash or a broken invariant; the test adds that each seed is what its name
// says: circuit_ seeds load, damaged_ seeds are refused.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "fuzz/document_road.h"

namespace {

namespace fs = std::filesystem;

Bytes ReadWhole(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::vector<fs::path> CorpusFiles() {
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(FUZZ_CORPUS_DIR))
    if (entry.is_regular_file()) files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  return files;
}

bool StartsWith(const fs::path& path, const char* prefix) {
  return path.filename().string().rfind(prefix, 0) == 0;
}

TEST(FuzzCorpus, EveryDocumentTakesTheRoad) {
  const std::vector<fs::path> files = CorpusFiles();
  ASSERT_FALSE(files.empty());
  for (const fs::path& file : files) {
    SCOPED_TRACE(file.filename().string());
    const bool loaded = DriveDocument(ReadWhole(file));
    if (StartsWith(file, "circuit_")) {
      EXPECT_TRUE(loaded);
    } else if (StartsWith(file, "damaged_")) {
      EXPECT_FALSE(loaded);
    }
  }
}

}  // namespace
