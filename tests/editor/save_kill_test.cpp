// A save killed at any moment leaves the earlier document or the whole new one.
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <chrono>
#include <filesystem>
#include <random>
#include <thread>

#include "document_fixture.h"

extern char** environ;

namespace {

// Some 1.5 MB of records that the replay passes over, so the child starts at once.
Bytes LargeDocument() {
  Bytes body;
  for (int id = 100; id < 100100; ++id) {
    const Bytes record = MoveComponentRecord(5, 5, id);
    if (!HoldsSeparator(record)) body += record + "$$";
  }
  return DocumentBytes(body);
}

pid_t StartSaveLoop(const std::string& source, const std::string& target,
                    const std::string& ready) {
  const std::string program = SAVE_LOOP;
  char* argv[] = {const_cast<char*>(program.c_str()), const_cast<char*>(source.c_str()),
                  const_cast<char*>(target.c_str()), const_cast<char*>(ready.c_str()), nullptr};
  pid_t child = 0;
  return posix_spawn(&child, program.c_str(), nullptr, nullptr, argv, environ) == 0 ? child : 0;
}

bool WaitFor(const std::string& path, pid_t child) {
  for (int waited = 0; waited < 120000; ++waited) {
    if (std::filesystem::exists(path)) return true;
    if (waitpid(child, nullptr, WNOHANG) == child) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return false;
}

TEST_F(DocumentTest, AKilledSaveLeavesTheEarlierOrTheWholeNewDocument) {
  const Bytes large = LargeDocument();
  const std::string source = WriteFile("large.sy", large);
  std::filesystem::create_directory(PathOf("target"));
  const std::string target = PathOf("target/circuit.sy");
  const Bytes earlier = Document({AddComponentRecord(100, 100, "灯泡1")});
  const std::string ready = PathOf("ready");

  // How long one save takes here, so that the kills fall before, in and after it.
  ASSERT_TRUE(W().ReadDocument(source));
  QElapsedTimer timer;
  timer.start();
  SaveAs(PathOf("measured.sy"));
  const auto save = std::chrono::nanoseconds(timer.nsecsElapsed());
  ASSERT_EQ(ReadFile(PathOf("measured.sy")), large);

  std::mt19937 random(16);
  std::uniform_int_distribution<int64_t> moment(0, 3 * save.count());
  int keptEarlier = 0, wholeNew = 0, leftTemporary = 0;
  for (int run = 0; run < 40; ++run) {
    SCOPED_TRACE(run);
    WriteFile("target/circuit.sy", earlier);
    std::filesystem::remove(ready);
    const pid_t child = StartSaveLoop(source, target, ready);
    ASSERT_GT(child, 0);
    const bool started = WaitFor(ready, child);
    if (started) std::this_thread::sleep_for(std::chrono::nanoseconds(moment(random)));
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    ASSERT_TRUE(started) << "the child ended before it saved";

    const Bytes found = ReadFile(target);
    EXPECT_TRUE(found == earlier || found == large) << found.size() << " bytes";
    keptEarlier += found == earlier;
    wholeNew += found == large;
    // Only the instant between naming the temporary file and renaming it can leave it.
    for (const auto& entry : std::filesystem::directory_iterator(PathOf("target"))) {
      const std::string name = entry.path().filename();
      if (name == "circuit.sy") continue;
      EXPECT_TRUE(name.starts_with(".circuit.sy.") && name.ends_with(".tmp")) << name;
      leftTemporary += 1;
      std::filesystem::remove(entry.path());
    }
  }
  RecordProperty("kept_earlier", keptEarlier);
  RecordProperty("whole_new", wholeNew);
  RecordProperty("left_temporary", leftTemporary);
  // Both outcomes show that the kills fell inside saves.
  EXPECT_GT(keptEarlier, 0);
  EXPECT_GT(wholeNew, 0);
}

}  // namespace
