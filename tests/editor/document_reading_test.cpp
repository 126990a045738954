// Reading documents over a circuit in the window: a damaged document shows "文件已损坏!" and
// changes nothing; a tolerated framing or odd records still give a circuit.
#include <optional>
#include <vector>

#include "document_fixture.h"
#include "platform/text.h"

namespace {

// The pieces the cases build documents from: "##" stands between header, records and end marker,
// and "$$" after each record. The texts are turned into GBK first, so that they can be joined to
// raw record bytes.
const Bytes kHeader = EncodeGbk("Ostrel2011年国庆节夕制作完成!");
const Bytes kEnd = EncodeGbk("已经到文件尾");
const Bytes kBulb = AddComponentRecord(200, 200, "灯泡1");

class ReadingTest : public DocumentTest {
 protected:
  // A working circuit stands in the window before each test, so that a refused document has
  // something it could spoil. Messages are cleared last, so that only boxes from the reading are
  // counted.
  void SetUp() override {
    DocumentTest::SetUp();
    BuildLitBulb();
    messages.clear();
  }
};

TEST_F(ReadingTest, ADamagedDocumentShowsItsMessageAndChangesNothing) {
  struct Case {
    const char* what;
    std::optional<Bytes> bytes;  // nullopt: no such file
  };
  // The cases lack a piece or spoil the end marker. A zero byte before the marker is refused,
  // while the next test accepts one after it. Bytes(1, '\0') is needed because a string literal
  // would end at the zero and add nothing.
  const Case cases[] = {
      {"missing file", std::nullopt},
      {"empty file", Bytes()},
      {"no separator", kHeader + kBulb + kEnd},
      {"two pieces", kHeader + "##" + kBulb + "$$"},
      {"two pieces and a separator", kHeader + "##" + kBulb + "$$##"},
      {"wrong end marker", kHeader + "##" + kBulb + "$$##" + EncodeGbk("已经到文件头") + "##"},
      {"end marker cut short", kHeader + "##" + kBulb + "$$##" + EncodeGbk("已经到文件") + "##"},
      {"end marker after a zero byte", kHeader + "##" + kBulb + "$$##" + Bytes(1, '\0') + kEnd},
  };
  // Describe does not cover the selection, so it is set here and checked separately in each round.
  S().gSelectedComponent = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Taken anew for each case; it covers the circuit, the log with its position and limit, the
    // modified flag and the serials.
    const std::string before = Describe();
    messages.clear();
    const std::string path = c.bytes ? WriteFile("damaged.sy", *c.bytes) : PathOf("none.sy");
    EXPECT_FALSE(W().ReadDocument(path));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, "文件已损坏!");
    EXPECT_EQ(messages[0].flags, kMbOk);
    EXPECT_EQ(messages[0].caption, "信息：");
    EXPECT_EQ(Describe(), before);
    EXPECT_EQ(S().gSelectedComponent, 1);
  }
}

TEST_F(ReadingTest, ToleratedFramingsLoadTheirRecords) {
  const Bytes body = kBulb + "$$";
  struct Case {
    const char* what;
    Bytes bytes;
  };
  // The header may hold other text or none, and whatever follows the end marker, behind a zero
  // byte or a further separator, does not matter.
  const Case cases[] = {
      {"another header", EncodeGbk("别的软件") + "##" + body + "##" + kEnd + "##"},
      {"empty header", "##" + body + "##" + kEnd + "##"},
      {"end marker, a zero byte and more", kHeader + "##" + body + "##" + kEnd + '\0' + "xyz##"},
      {"pieces after the end marker", kHeader + "##" + body + "##" + kEnd + "##more##pieces"},
      {"no separator after the end marker", kHeader + "##" + body + "##" + kEnd},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    messages.clear();
    EXPECT_TRUE(Read(c.bytes));
    EXPECT_TRUE(messages.empty());
    // The circuit from SetUp had two components, so a count of one shows that the document
    // replaced it instead of adding to it.
    ASSERT_EQ(S().gComponents.Count(), 1);
    EXPECT_EQ(C(1).GetName(), "灯泡1");
    EXPECT_EQ(BoardGetObjectLeft(Board(), C(1).GetBody()), 200);
    // The four records of the old circuit are gone as well: the log holds just the document's
    // record, with position and limit at 1.
    EXPECT_EQ(S().gLog.Items(), std::vector<Bytes>{kBulb});
    EXPECT_EQ(S().gLogCount, 1);
    EXPECT_EQ(S().gLogLimit, 1);
  }
}

// Records the editor never writes are passed over; the "+" and "-" ones still use up their
// ids, so the records after them find the components and wires they name.
TEST_F(ReadingTest, OddRecordsArePassedOverAndKeepTheIdsOfTheRecordsAfterThem) {
  struct Case {
    const char* what;
    Bytes odd;
    // How many ids the odd record takes although it adds nothing, which shifts the ids of
    // everything after it.
    int componentIdsUsed;
    int wireIdsUsed;
  };
  // Pairings 0 and 5 lie just outside the 1 and 4 that the good wire records below use.
  const Case cases[] = {
      {"a name of no kind", AddComponentRecord(10, 10, "未知1"), 1, 0},
      {"a name cut short", Bytes("+") + ToBytes(int32_t{10}), 1, 0},
      {"a wire to a missing component", AddWireRecord(1, 1, 9), 0, 1},
      {"a wire from component 0", AddWireRecord(1, 0, 1), 0, 1},
      {"a wire from a component to itself", AddWireRecord(1, 1, 1), 0, 1},
      {"pairing 0", AddWireRecord(0, 1, 2), 0, 1},
      {"pairing 5", AddWireRecord(5, 1, 2), 0, 1},
      {"a wire record cut short", Bytes("-") + char(1), 0, 1},
      {"a move cut short", Bytes("/") + ToBytes(int32_t{50}), 0, 0},
      {"ratings cut short", Bytes(",\x01\x02", 3), 0, 0},
      {"a handle drag cut short", Bytes("*") + char(1), 0, 0},
      {"an unknown kind byte", Bytes("X") + ToBytes(int32_t{1}), 0, 0},
      {"an empty record", Bytes(), 0, 0},
      {"a blank record", kBlankRecord, 0, 0},
      {"a deletion naming nothing", DeleteComponentRecord(7), 0, 0},
      {"a wire deletion naming nothing", DeleteWireRecord(7), 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The good component takes id 1, so the bulb gets 2, or 3 after an odd "+" record. For "a name
    // of no kind" the bulb is 3 and the wires are 1 and 2; for "pairing 0" the bulb is 2 and the
    // wires are 2 and 3.
    const int32_t bulb = 2 + c.componentIdsUsed;
    const int32_t firstWire = 1 + c.wireIdsUsed;
    // The odd record stands after one good component, so that a wire record can name it.
    ASSERT_TRUE(Read(
        Document({AddComponentRecord(100, 300, "电源1"), c.odd,
                  AddComponentRecord(400, 300, "灯泡" + ToText(bulb)), AddWireRecord(1, 1, bulb),
                  AddWireRecord(4, 1, bulb), MoveWireHandleRecord(1, 250, 200, firstWire)})));
    // Two components and two wires in every case: the odd record adds nothing and does not stop
    // the reading of those behind it.
    ASSERT_EQ(S().gComponents.Count(), 2);
    EXPECT_EQ(C(1).GetId(), 1);
    EXPECT_EQ(C(2).GetId(), bulb);
    EXPECT_EQ(C(2).GetName(), "灯泡" + ToText(bulb));
    ASSERT_EQ(S().gWires.Count(), 2);
    EXPECT_EQ(S().gWires.At(1)->GetId(), firstWire);
    EXPECT_EQ(S().gWires.At(2)->GetId(), firstWire + 1);
    EXPECT_GT(C(2).GetCurrent(), 0.0f);  // the wires found the bulb: it is lit
    // The record moves the handle to y 200 and its top edge lands at 195, which shows that the
    // move reached the first good wire under its shifted id.
    EXPECT_EQ(BoardGetObjectTop(Board(), S().gWires.At(1)->GetHandle(1)), 195);
  }
}

}  // namespace
