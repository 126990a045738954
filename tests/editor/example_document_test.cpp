// The example document start-up opens: every kind at work, nothing overloaded, every
// reading in range, and its switch opens the loop.
#include <set>

#include "assets/assets.h"
#include "document_fixture.h"
#include "model/components/component_text.h"
#include "model/components/kind.h"
#include "platform/text.h"

namespace {

class ExampleDocumentTest : public DocumentTest {
 protected:
  // Returns the first component in list order whose kind matches, so with two bulbs on the board
  // only the earlier one is looked at. A miss is recorded as a non-fatal failure and component 1
  // is handed back, because a reference has to be returned; the checks that follow then run on the
  // wrong part.
  Component& Of(std::string_view kindWord) {
    for (const auto& component : S().gComponents)
      if (IsKind(*component, kindWord)) return *component;
    ADD_FAILURE() << "no " << kindWord;
    return C(1);
  }
  // The object number must be one that is on the board: the lookup yields a null pointer
  // otherwise, and it is dereferenced here.
  const BoardObject& Shown(int object) { return *Board().FindObject(object); }
};

TEST_F(ExampleDocumentTest, EveryKindWorksAndNothingIsOverloaded) {
  ASSERT_TRUE(W().ReadDocument(EXAMPLE_DOCUMENT));
  EXPECT_TRUE(messages.empty());
  // Count and limit both equal the number of records, so every record is in force and there is no
  // redo tail after opening.
  EXPECT_EQ(S().gLogCount, S().gLog.Count());
  EXPECT_EQ(S().gLogLimit, S().gLog.Count());
  EXPECT_EQ(S().gModified, 0);

  std::set<std::string> kinds;
  for (const auto& component : S().gComponents) {
    SCOPED_TRACE(component->GetName());
    // Parts that differ only in the number after the kind word share this prefix and fill one
    // place in the set.
    kinds.insert(TextLeft(component->GetName(), 4));
    EXPECT_EQ(NameLabelText(*component), component->GetName());  // no damage mark
    EXPECT_NE(component->GetNode1(), 0);
    EXPECT_NE(component->GetNode2(), 0);
    // The whole circuit lies on the board, below the settings panel's place.
    EXPECT_GE(BoardGetObjectTop(Board(), component->GetBody()), 90);
    // Left edge plus width gives the right edge, which may reach 788, the width of the board.
    EXPECT_LE(BoardGetObjectLeft(Board(), component->GetBody()) +
                  BoardGetObjectWidth(Board(), component->GetBody()),
              788);
  }
  EXPECT_EQ(kinds.size(), 9u);

  const Bytes& bulbPicture = Shown(Of(kind::kBulb).GetBody()).PictureFile();
  // How bright the bulb burns is left open; only the dark picture, which the open switch brings,
  // is ruled out.
  EXPECT_TRUE(bulbPicture == assets::DimBulbPicture() ||
              bulbPicture == assets::MediumBulbPicture() ||
              bulbPicture == assets::BrightBulbPicture());
  EXPECT_TRUE(Shown(Of(kind::kMotor).GetRotor()).rotating);
  for (const std::string_view meter : {kind::kAmmeter, kind::kVoltmeter}) {
    SCOPED_TRACE(meter);
    const double angle = Shown(Of(meter).GetNeedle()).angle;
    // An angle above 10 tells a real reading from a needle at rest, which the next test expects
    // below 1.
    EXPECT_GT(angle, 10);
    EXPECT_LE(angle, 90);
  }
  // The whole list is compared, so a second ring fails as surely as a different sound.
  EXPECT_EQ(sounds, std::vector<Bytes>{assets::BellSound()});  // the bell rings, nothing burns
  EXPECT_EQ(Shown(Of(kind::kResistor).GetBody()).PictureFile(), assets::ResistorPicture());
  EXPECT_EQ(Of(kind::kSwitch).IsOpen(), 0);
  EXPECT_GT(Of(kind::kRheostat).GetCurrent(), 0.0f);
}

TEST_F(ExampleDocumentTest, OpeningTheSwitchStopsEverything) {
  ASSERT_TRUE(W().ReadDocument(EXAMPLE_DOCUMENT));
  DoubleClick(PointOn(Of(kind::kSwitch).GetBody()));
  // Everything below depends on the loop being open, so the test stops here if the double click
  // did not turn the switch.
  ASSERT_EQ(Of(kind::kSwitch).IsOpen(), 1);
  EXPECT_EQ(Shown(Of(kind::kBulb).GetBody()).PictureFile(), assets::DarkBulbPicture());
  EXPECT_FALSE(Shown(Of(kind::kMotor).GetRotor()).rotating);
  EXPECT_LT(Shown(Of(kind::kAmmeter).GetNeedle()).angle, 1);
  EXPECT_LT(Of(kind::kBell).GetCurrent(), 1e-6f);
}

}  // namespace
