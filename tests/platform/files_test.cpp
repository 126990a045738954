/*
 * Exercises the file functions on real files in a temporary directory that each fixture owns and
 * removes, and checks the program and working directories. Handles above zero are open files; a
 * failed open gives zero or less, and the other calls must accept that value.
 */
#include "platform/files.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <filesystem>

namespace {

using namespace std::string_literals;

class FilesTest : public ::testing::Test {
 protected:
  std::string PathOf(const char* name) const {
    return (dir_.path() + "/" + QString::fromUtf8(name)).toStdString();
  }
  QTemporaryDir dir_;
};

TEST_F(FilesTest, WritesPiecesInOrderAndReadsThemBack) {
  const std::string path = PathOf("电路.sy");
  const int out = FileOpen(path, kFileCreate);
  ASSERT_GT(out, 0);
  EXPECT_TRUE(FileWriteBytes(out, "head##"s, "\0body$$"s, "##"));
  FileClose(out);

  const int in = FileOpen(path, kFileRead);
  ASSERT_GT(in, 0);
  // The pieces are joined with nothing between them, and the zero byte counts: 6 for head##, 7 for
  // the body and 2 for the last ## make 15.
  EXPECT_EQ(FileLength(in), 15);
  EXPECT_EQ(FileReadBytes(in, FileLength(in)), "head##\0body$$##"s);
  EXPECT_EQ(FileReadBytes(in, 10), "");    // at the end
  EXPECT_FALSE(FileWriteBytes(in, "x"s));  // opened for reading
  FileClose(in);

  const int again = FileOpen(path, kFileCreate);  // empties the file
  FileClose(again);
  EXPECT_EQ(std::filesystem::file_size(path), 0u);
}

TEST_F(FilesTest, AFileThatFailedToOpenHasNoLengthAndNoBytes) {
  const int missing = FileOpen(PathOf("missing.sy"), kFileRead);
  EXPECT_LE(missing, 0);
  EXPECT_EQ(FileLength(missing), -1);
  EXPECT_EQ(FileReadBytes(missing, 47), "");
  EXPECT_FALSE(FileWriteBytes(missing, "x"s));
  // Creating a file does not create the directories above it.
  EXPECT_LE(FileOpen(PathOf("no/such/dir.sy"), kFileCreate), 0);
  FileClose(missing);
}

TEST(Directories, HaveNoTrailingSeparator) {
  const std::string program = GetProgramDirectory();
  EXPECT_TRUE(std::filesystem::is_directory(program));
  EXPECT_NE(program.back(), '/');
  EXPECT_EQ(GetWorkingDirectory(), std::filesystem::current_path().string());
}

}  // namespace
