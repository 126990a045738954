// Hovering with the button up: a body or terminal shows half transparent while
// the cursor is on it; a bend handle grows to full size and turns opaque, and
// shrinks back to 70 % at 70 % transparency when the cursor leaves.
#include "window_fixture.h"

namespace {

TEST_F(WindowTest, HoveredObjectsChangeTransparencyAndBendHandlesTheirSize) {
  Component& source = Place("单选框_电源", QPoint(150, 240));
  Component& bulb = Place("单选框_电灯", QPoint(450, 400));
  Wire(source.GetTerminal1(), bulb.GetTerminal1());
  const ::Wire& wire = *S().gWires.At(1);
  struct Look {
    int transparency;
    int zoom;
  };
  struct Case {
    const char* name;
    int32_t object;
    Look entered;
    Look left;
  };
  const Case cases[] = {
      {"body", bulb.GetBody(), {50, 1000}, {0, 1000}},
      {"terminal", source.GetTerminal2(), {50, 1000}, {0, 1000}},
      {"bend handle 1", wire.GetHandle(1), {0, 1000}, {70, 700}},
      {"bend handle 2", wire.GetHandle(2), {0, 1000}, {70, 700}},
  };
  const QPoint empty(650, 100);
  for (const Case& hovered : cases) {
    SCOPED_TRACE(hovered.name);
    MoveTo(empty);
    MoveTo(PointOn(hovered.object));
    const BoardObject& object = *Board().FindObject(hovered.object);
    EXPECT_EQ(object.transparency, hovered.entered.transparency);
    EXPECT_EQ(object.zoom, hovered.entered.zoom);
    MoveTo(empty);
    EXPECT_EQ(object.transparency, hovered.left.transparency);
    EXPECT_EQ(object.zoom, hovered.left.zoom);
  }
}

}  // namespace
