// The program's main road, as a pupil takes it: a power source and a bulb are
// placed from the tool box and wired with two drags; every record, node and
// reading is checked on the way. The bulb stays dark after the first wire,
// since a part gets potentials only with both terminals wired, and is lit
// after the second.
#include "assets/assets.h"
#include "platform/status_bar.h"
#include "platform/tool_bar.h"
#include "window_fixture.h"

namespace {

// A record field as the log holds it: four bytes, least significant first.
Bytes Int32(uint32_t value) {
  Bytes bytes;
  for (int shift = 0; shift < 32; shift += 8) bytes += char((value >> shift) & 0xFF);
  return bytes;
}

const Bytes& PictureOf(CartoonBox& board, int32_t object) {
  return board.FindObject(object)->PictureFile();
}

TEST_F(WindowTest, OneRequestsRoadFromTheToolBoxToALitBulb) {
  const Bytes kPowerSource1 =
      "\xB5\xE7\xD4\xB4"
      "1";  // 电源1 in GBK
  const Bytes kBulb2 =
      "\xB5\xC6\xC5\xDD"
      "2";  // 灯泡2 in GBK

  Choose("单选框_电源");
  Click(QPoint(150, 240));
  ASSERT_EQ(S().gComponents.Count(), 1);
  Component& source = C(1);
  EXPECT_EQ(S().gLog.At(1), "+" + Int32(70) + Int32(225) + kPowerSource1 + Int32(0));

  // The bulb's radio box checks the bulb button of the hidden tool bar; the press
  // places and logs, the release solves and redraws.
  Choose("单选框_电灯");
  EXPECT_EQ(ToolBarGetButtonState(W().ComponentToolBar(), button::kBulb), kButtonChecked);
  Press(QPoint(450, 240));
  ASSERT_EQ(S().gComponents.Count(), 2);
  Component& bulb = C(2);
  EXPECT_EQ(S().gLog.Count(), 2);
  EXPECT_EQ(S().gLog.At(2), "+" + Int32(420) + Int32(200) + kBulb2 + Int32(0));
  EXPECT_EQ(ToolBarGetButtonState(W().ComponentToolBar(), button::kBulb), 0);
  EXPECT_EQ(S().gSelectedComponent, 2) << "the new body lies under the press";
  Release(QPoint(450, 240));
  EXPECT_EQ(W().Status().PartText(2), "灯泡2");
  EXPECT_EQ(PictureOf(Board(), bulb.GetBody()), assets::DarkBulbPicture());
  EXPECT_TRUE(S().gNodes.Items().empty());

  // First wire, plus pole to the bulb's terminal 1: both terminals are picked while
  // the button is held, and the release logs the wire before it joins a new node.
  Press(Centre(source.GetTerminal1()));
  for (int i = 1; i <= 8; ++i)
    MoveTo(Centre(source.GetTerminal1()) +
           (Centre(bulb.GetTerminal1()) - Centre(source.GetTerminal1())) * i / 8);
  EXPECT_EQ(S().gPickStart, source.GetTerminal1());
  EXPECT_EQ(S().gPickEnd, bulb.GetTerminal1());
  Release(Centre(bulb.GetTerminal1()));
  ASSERT_EQ(S().gLog.Count(), 3);
  EXPECT_EQ(S().gLog.At(3), "-" + Bytes(1, '\x01') + Int32(1) + Int32(2));
  ASSERT_EQ(S().gWires.Count(), 1);
  EXPECT_EQ(S().gWires.At(1)->GetId(), 1);
  ASSERT_EQ(S().gNodes.Count(), 1);
  EXPECT_EQ(S().gNodes.At(1).id, 1);
  EXPECT_EQ(source.GetNode1(), 1);
  EXPECT_EQ(bulb.GetNode1(), 1);
  EXPECT_EQ(source.GetNode2(), 0);
  EXPECT_EQ(bulb.GetNode2(), 0);
  EXPECT_FLOAT_EQ(bulb.GetPotential1(), 0.0f);
  EXPECT_FLOAT_EQ(bulb.GetPotential2(), 0.0f);
  EXPECT_FLOAT_EQ(bulb.GetCurrent(), 0.0f);
  EXPECT_EQ(PictureOf(Board(), bulb.GetBody()), assets::DarkBulbPicture());

  // Second wire, minus pole to the bulb's terminal 2: the circuit closes.
  Wire(source.GetTerminal2(), bulb.GetTerminal2());
  ASSERT_EQ(S().gLog.Count(), 4);
  EXPECT_EQ(S().gLog.At(4), "-" + Bytes(1, '\x04') + Int32(1) + Int32(2));
  ASSERT_EQ(S().gWires.Count(), 2);
  EXPECT_EQ(S().gWires.At(2)->GetId(), 2);
  ASSERT_EQ(S().gNodes.Count(), 2);
  EXPECT_EQ(S().gNodes.At(2).id, 2);
  EXPECT_EQ(source.GetNode2(), 2);
  EXPECT_EQ(bulb.GetNode2(), 2);
  EXPECT_EQ(bulb.GetNode1(), 1);
  EXPECT_FLOAT_EQ(source.GetPotential1(), 6.0f);
  EXPECT_FLOAT_EQ(source.GetPotential2(), 0.0f);
  EXPECT_FLOAT_EQ(bulb.GetPotential1(), 6.0f);
  EXPECT_FLOAT_EQ(bulb.GetPotential2(), 0.0f);
  EXPECT_NEAR(bulb.GetCurrent(), 0.6f, 1e-6);
  EXPECT_EQ(PictureOf(Board(), bulb.GetBody()), assets::BrightBulbPicture());
  EXPECT_EQ(S().gLogCount, 4);
  EXPECT_EQ(S().gModified, 1);
  EXPECT_TRUE(messages.empty());
}

}  // namespace
