#include "platform/files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QTemporaryDir>
#include <filesystem>

namespace {

using namespace std::string_literals;

class FilesTest : public ::testing::Test {
 protected:
  std::string PathOf(const std::string& name) const {
    return QFile::encodeName(dir_.path()).toStdString() + "/" + name;
  }
  // Every name the folder holds, as its bytes.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir_.path().toStdString()))
      names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
  static bool Replace(const std::string& path, const Bytes& bytes) {
    const int file = FileOpen(path, kFileCreate);
    const bool written = file > 0 && FileWriteBytes(file, bytes) && FileCommit(file);
    FileClose(file);
    return written;
  }
  static Bytes Read(const std::string& path) {
    const int file = FileOpen(path, kFileRead);
    Bytes bytes = FileReadBytes(file, FileLength(file));
    FileClose(file);
    return bytes;
  }
  QTemporaryDir dir_;
};

TEST_F(FilesTest, WritesPiecesInOrderAndReadsThemBack) {
  const std::string path = PathOf("电路.sy");
  const int out = FileOpen(path, kFileCreate);
  ASSERT_GT(out, 0);
  EXPECT_TRUE(FileWriteBytes(out, "head##"s, "\0body$$"s, "##"));
  EXPECT_TRUE(FileCommit(out));
  FileClose(out);

  const int in = FileOpen(path, kFileRead);
  ASSERT_GT(in, 0);
  EXPECT_EQ(FileLength(in), 15);
  EXPECT_EQ(FileReadBytes(in, FileLength(in)), "head##\0body$$##"s);
  EXPECT_EQ(FileReadBytes(in, 10), "");    // at the end
  EXPECT_FALSE(FileWriteBytes(in, "x"s));  // opened for reading
  FileClose(in);
  EXPECT_EQ(Names(), std::vector<std::string>{"电路.sy"});
}

// The earlier file stays as it was, with nothing beside it, until the commit; the
// commit keeps its permissions, and a link keeps pointing at the file it names.
TEST_F(FilesTest, AReplacementTouchesTheEarlierFileOnlyWhenCommitted) {
  const std::string path = PathOf("doc.sy");
  ASSERT_TRUE(Replace(path, "earlier"));
  ASSERT_EQ(chmod(path.c_str(), 0640), 0);

  const int dropped = FileOpen(path, kFileCreate);
  ASSERT_GT(dropped, 0);
  EXPECT_TRUE(FileWriteBytes(dropped, "never committed"s));
  EXPECT_EQ(Read(path), "earlier");
  FileClose(dropped);
  EXPECT_EQ(Read(path), "earlier");
  EXPECT_EQ(Names(), std::vector<std::string>{"doc.sy"});

  ASSERT_TRUE(Replace(path, "new"));
  EXPECT_EQ(Read(path), "new");
  EXPECT_EQ(std::filesystem::status(path).permissions(), std::filesystem::perms(0640));

  const std::string link = PathOf("link.sy");
  std::filesystem::create_symlink(path, link);
  ASSERT_TRUE(Replace(link, "through the link"));
  EXPECT_TRUE(std::filesystem::is_symlink(link));
  EXPECT_EQ(Read(path), "through the link");
  EXPECT_EQ(Names(), (std::vector<std::string>{"doc.sy", "link.sy"}));
}

TEST_F(FilesTest, AFileThatFailedToOpenHasNoLengthAndNoBytes) {
  const int missing = FileOpen(PathOf("missing.sy"), kFileRead);
  EXPECT_LE(missing, 0);
  EXPECT_EQ(FileLength(missing), -1);
  EXPECT_EQ(FileReadBytes(missing, 47), "");
  EXPECT_FALSE(FileWriteBytes(missing, "x"s));
  EXPECT_FALSE(FileCommit(missing));
  EXPECT_LE(FileOpen(PathOf("no/such/dir.sy"), kFileCreate), 0);
  FileClose(missing);
}

// A pipe would wait for a writer or a reader for ever: nothing but a regular file
// opens, and nothing waits.
TEST_F(FilesTest, OnlyRegularFilesOpen) {
  const std::string pipe = PathOf("pipe.sy");
  ASSERT_EQ(mkfifo(pipe.c_str(), 0644), 0);
  const std::string folder = PathOf("folder.sy");
  ASSERT_TRUE(std::filesystem::create_directory(folder));
  for (const std::string& path : {pipe, folder, "/dev/null"s}) {
    SCOPED_TRACE(path);
    for (const int mode : {kFileRead, kFileCreate, kFileWrite}) {
      EXPECT_EQ(FileOpen(path, mode), 0) << mode;
    }
  }
  EXPECT_TRUE(std::filesystem::is_fifo(pipe));
  EXPECT_TRUE(std::filesystem::is_directory(folder));
  EXPECT_EQ(Names(), (std::vector<std::string>{"folder.sy", "pipe.sy"}));
}

// A name is the bytes the file system holds, valid UTF-8 or not.
TEST_F(FilesTest, ANameThatIsNotUtf8IsKeptByteForByte) {
  const std::string latin1 = "caf\xe9.sy";
  ASSERT_TRUE(Replace(PathOf(latin1), "bytes"));
  EXPECT_EQ(Names(), std::vector<std::string>{latin1});
  EXPECT_EQ(Read(PathOf(latin1)), "bytes");
  std::filesystem::remove(PathOf(latin1));  // the temporary folder's clean-up cannot name it
}

TEST(Directories, HaveNoTrailingSeparator) {
  const std::string program = GetProgramDirectory();
  EXPECT_TRUE(std::filesystem::is_directory(program));
  EXPECT_NE(program.back(), '/');
  EXPECT_EQ(GetWorkingDirectory(), std::filesystem::current_path().string());
}

}  // namespace
