// Thousands of random gestures on the real window, over fixed seeds, some of them let go
// off the board. After each one the circuit must be sound: its lists, board objects and
// nodes keep what every circuit keeps (fuzz/circuit_invariants.h), a replay of the log in
// force on a fresh board and of the document Save would write both rebuild the same
// circuit, the readings are numbers wherever the ratings are, the currents the parts show
// obey Kirchhoff's current law, an edit marks the document modified, no mark of the gesture
// is left, and a document just saved reads back as the same circuit. A failure prints the
// script of gestures that led to it.
#include <QApplication>
#include <fstream>
#include <iterator>

#include "assets/assets.h"
#include "editor/documents.h"
#include "editor/replay.h"
#include "fuzz/circuit_invariants.h"
#include "tests/editor/circuit_description.h"
#include "tests/editor/gesture_fixture.h"
#include "tests/editor/kirchhoff_check.h"
#include "tests/editor/saved_document_check.h"

namespace {

constexpr int kGesturesPerSeed = 2000;

void Append(std::vector<std::string>& faults, std::vector<std::string> more) {
  for (std::string& fault : more) faults.push_back(std::move(fault));
}

class RandomGestureTest : public GestureTest, public ::testing::WithParamInterface<unsigned> {
 protected:
  void SetUp() override {
    GestureTest::SetUp();
    assets::LoadTemplatePictures(replayBoard_);
    Seed(GetParam());
  }

  std::vector<std::string> Faults(std::string_view gesture, int32_t logCountBefore) {
    std::vector<std::string> faults = CircuitFaults(S());
    Append(faults, ReadingFaults(S()));
    Append(faults, KirchhoffFaults(S()));
    if (S().gButtonDown != 0 || S().gHitObject != 0 || S().gHitWireHandle != 0)
      faults.push_back("the gesture left its marks: gButtonDown " +
                       std::to_string(S().gButtonDown) + ", gHitObject " +
                       std::to_string(S().gHitObject) + ", gHitWireHandle " +
                       std::to_string(S().gHitWireHandle));
    if (S().gLogCount < 0 || S().gLogCount > S().gLog.Count())
      faults.push_back("gLogCount " + std::to_string(S().gLogCount) + " of " +
                       std::to_string(S().gLog.Count()) + " records");
    if (S().gSelectedComponent < 0 || S().gSelectedComponent > S().gComponents.Count())
      faults.push_back("gSelectedComponent " + std::to_string(S().gSelectedComponent) + " of " +
                       std::to_string(S().gComponents.Count()) + " components");
    // Redo and Open bring records in without an edit; every other way in is an edit.
    if (gesture != "redo" && gesture != "open" && S().gLogCount > logCountBefore &&
        S().gModified != 1)
      faults.push_back("records were appended, but the document is not marked modified");
    for (const MessageBoxCall& call : messages)
      if (call.text == "文件已损坏!" || call.text == "保存文件失败!")
        faults.push_back("the document could not be saved or read back: " + call.text);
    if (!faults.empty()) return faults;

    Append(faults, ReplayFaults("the replay of the log", S().gLog, S().gLogCount));
    if (const std::optional<List<Bytes>> saved =
            SavedRecords(S().gLog, S().gLogCount, replayBoard_))
      Append(faults, ReplayFaults("the document Save would write", *saved, saved->Count()));
    else
      faults.push_back("the document Save would write does not parse");
    if (gesture == "save" && S().gModified == 0) {
      std::ifstream file(DocumentPath(), std::ios::binary);
      const std::optional<List<Bytes>> records =
          ParseDocument(Bytes(std::istreambuf_iterator<char>(file), {}));
      if (records)
        Append(faults, ReplayFaults("the saved document", *records, records->Count()));
      else
        faults.push_back("the document just saved does not parse");
    }
    return faults;
  }

  // Replays records 1 to count on a fresh board and compares with the live circuit.
  std::vector<std::string> ReplayFaults(const std::string& what, const List<Bytes>& log,
                                        int32_t count) {
    AppState replay(replayBoard_);
    replay.gLog = log;
    replay.gLogCount = count;
    ReplayOperationLog(replay, replay.gLog);
    const std::vector<std::string> live = DescribeCircuit(S());
    const std::vector<std::string> replayed = DescribeCircuit(replay);
    if (live == replayed) return {};
    std::vector<std::string> faults{what + " differs from the live circuit:"};
    Append(faults, DifferingLines(live, replayed));
    if (faults.size() == 1) faults.push_back("the same lines in another order");
    return faults;
  }

  CartoonBox replayBoard_;
};

TEST_P(RandomGestureTest, EveryGestureLeavesASoundCircuitThatTheLogRebuilds) {
  // The hand's area is the board's own even while the settings panel shows.
  W().SettingsPanel().show();
  for (const QPoint corner :
       {area.topLeft(), area.topRight(), area.bottomLeft(), area.bottomRight()})
    ASSERT_EQ(QApplication::widgetAt(Board().mapToGlobal(corner)), &Board());
  W().SettingsPanel().hide();

  for (int number = 1; number <= kGesturesPerSeed; ++number) {
    const int32_t logCountBefore = S().gLogCount;
    const std::string_view gesture = RandomGesture();
    const std::vector<std::string> faults = Faults(gesture, logCountBefore);
    if (faults.empty()) continue;
    std::string report;
    for (const std::string& fault : faults) report += "  " + fault + "\n";
    report += "circuit:\n";
    for (const std::string& line : DescribeCircuit(S())) report += "  " + line + "\n";
    ADD_FAILURE() << "seed " << GetParam() << ", after gesture " << number << ":\n"
                  << report << "gestures:\n"
                  << ScriptText();
    return;
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomGestureTest, ::testing::Values(1u, 2u, 3u));

}  // namespace
