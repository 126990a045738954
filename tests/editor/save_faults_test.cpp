// Saves that cannot be completed leave the earlier document byte for byte, nothing
// beside it, the circuit as it was and the work marked unsaved; files that are not
// regular files never make the program wait; any name the file system holds works.
#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>

#include "document_fixture.h"

namespace {

class SaveFaultTest : public DocumentTest {
 protected:
  // The lit bulb, saved as the earlier document at `path`, then one more placement.
  Bytes SaveEarlier(const std::string& path) {
    messages.clear();
    BuildLitBulb();
    SaveAs(path);
    EXPECT_EQ(Texts(), std::vector<std::string>{"保存成功！"});
    Place("单选框_电阻", QPoint(300, 400));
    EXPECT_EQ(S().gModified, 1);
    messages.clear();
    return ReadFile(path);
  }

  // Records in force that the replay passes over (they name no component) but that
  // the document must hold: the log grows without changing the circuit.
  void AppendMoves(int first, int count) {
    for (int id = first; id < first + count; ++id) S().gLog.Append(MoveComponentRecord(5, 5, id));
    S().gLogCount = S().gLogLimit = S().gLog.Count();
  }

  // The refused save: its message, the earlier bytes alone in their folder, the work
  // still unsaved, and the circuit and its log as they were.
  void ExpectRefused(const std::string& path, const Bytes& earlier, const std::string& before) {
    EXPECT_EQ(Texts(), std::vector<std::string>{"保存文件失败!"});
    EXPECT_EQ(ReadFile(path), earlier);
    EXPECT_EQ(FolderOf(path), std::vector<std::string>{std::filesystem::path(path).filename()});
    EXPECT_EQ(S().gModified, 1);
    EXPECT_EQ(Describe(), before);
  }

  static std::vector<std::string> FolderOf(const std::string& path) {
    std::vector<std::string> names;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::path(path).parent_path()))
      names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
  }
};

// A folder that holds 64 KiB: a small tmpfs where this process may mount one, else the
// same limit as the largest file this process may write.
class SmallDisk {
 public:
  explicit SmallDisk(const std::string& folder) : folder_(folder) {
    std::filesystem::create_directory(folder);
    mounted_ = mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=64k") == 0;
  }
  ~SmallDisk() {
    if (mounted_) umount2(folder_.c_str(), MNT_DETACH);
    Unlimit();
  }
  // From here on the disk is full past 64 KiB.
  void Fill() {
    if (mounted_) return;
    getrlimit(RLIMIT_FSIZE, &saved_);
    rlimit limit = saved_;
    limit.rlim_cur = 64 * 1024;
    signal(SIGXFSZ, SIG_IGN);  // the write then fails with EFBIG
    limited_ = setrlimit(RLIMIT_FSIZE, &limit) == 0;
  }
  void Unlimit() {
    if (limited_) setrlimit(RLIMIT_FSIZE, &saved_);
    limited_ = false;
  }
  bool Usable() const { return mounted_ || limited_; }

 private:
  std::string folder_;
  bool mounted_ = false;
  bool limited_ = false;
  rlimit saved_{};
};

TEST_F(SaveFaultTest, AFullDiskKeepsTheEarlierDocument) {
  SmallDisk disk(PathOf("small"));
  const std::string path = PathOf("small/circuit.sy");
  const Bytes earlier = SaveEarlier(path);
  AppendMoves(100, 5000);  // some 75 KB
  disk.Fill();
  if (!disk.Usable()) GTEST_SKIP() << "neither a tmpfs nor a file size limit can be set";
  const std::string before = Describe();
  SaveAs(path);
  disk.Unlimit();
  ExpectRefused(path, earlier, before);
}

// Ids 8995 and 9252 are the bytes "##" and "$$": a record naming them would cut the
// document apart, so the save writes nothing rather than a file that cannot be read.
TEST_F(SaveFaultTest, ARecordHoldingASeparatorIsNotSaved) {
  for (const int id : {0x2323, 0x2424}) {
    SCOPED_TRACE(id);
    const std::string path = PathOf("circuit.sy");
    const Bytes earlier = SaveEarlier(path);
    AppendMoves(id, 1);
    const std::string before = Describe();
    SaveAs(path);
    ExpectRefused(path, earlier, before);
    answers.push_back(kAnswerNo);  // New, without saving
    W().OnFileToolbarClicked(1);
  }
}

TEST_F(SaveFaultTest, APipeOrAFolderIsNeitherReadNorReplaced) {
  const std::string pipe = PathOf("pipe.sy");
  ASSERT_EQ(mkfifo(pipe.c_str(), 0644), 0);
  const std::string folder = PathOf("folder.sy");
  ASSERT_TRUE(std::filesystem::create_directory(folder));
  BuildLitBulb();
  for (const std::string& path : {pipe, folder}) {
    SCOPED_TRACE(path);
    const std::string before = Describe();
    const std::string circuit = DescribeCircuit();
    messages.clear();
    SaveAs(path);
    EXPECT_EQ(Texts(), std::vector<std::string>{"保存文件失败!"});
    EXPECT_EQ(S().gModified, 1);
    EXPECT_EQ(Describe(), before);

    messages.clear();
    answers.push_back(kAnswerNo);  // the question to save first
    paths.push_back(path);
    W().OnFileToolbarClicked(2);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"请先保存原文档!", "文件已损坏!"}));
    EXPECT_EQ(DescribeCircuit(), circuit);
    EXPECT_EQ(S().gLogCount, 4);
    S().gModified = 1;
  }
  EXPECT_TRUE(std::filesystem::is_fifo(pipe));
  EXPECT_TRUE(std::filesystem::is_directory(folder));
  EXPECT_EQ(FolderOf(pipe), (std::vector<std::string>{"folder.sy", "pipe.sy"}));
}

TEST_F(SaveFaultTest, ANameThatIsNotUtf8SavesAndOpensUnderItsOwnBytes) {
  const std::string latin1 = "caf\xe9.sy";
  BuildLitBulb();
  const std::string circuit = DescribeCircuit();
  SaveAs(PathOf(latin1));
  EXPECT_EQ(Texts(), std::vector<std::string>{"保存成功！"});
  EXPECT_EQ(S().gModified, 0);
  EXPECT_EQ(FolderOf(PathOf(latin1)), std::vector<std::string>{latin1});

  W().OnFileToolbarClicked(1);  // New
  ASSERT_TRUE(S().gComponents.Empty());
  paths.push_back(PathOf(latin1));
  W().OnFileToolbarClicked(2);
  EXPECT_EQ(Texts(), std::vector<std::string>{"保存成功！"});
  EXPECT_EQ(DescribeCircuit(), circuit);
  EXPECT_EQ(S().gModified, 0);
  std::filesystem::remove(PathOf(latin1));  // the temporary folder's clean-up cannot name it
}

}  // namespace
