// Places one component of each kind on a board, wires a few of them, gives them
// potentials as a solve would, draws the board as a redraw does and saves it as a
// PNG: board_snapshot out.png (run with QT_QPA_PLATFORM=offscreen).
#include <QApplication>
#include <QPixmap>
#include <QTimer>
#include <cstdio>
#include <memory>
#include <vector>

#include "assets/assets.h"
#include "model/circuit/wire.h"
#include "model/components/ammeter.h"
#include "model/components/bell.h"
#include "model/components/bulb.h"
#include "model/components/motor.h"
#include "model/components/power_source.h"
#include "model/components/resistor.h"
#include "model/components/rheostat.h"
#include "model/components/switch.h"
#include "model/components/voltmeter.h"
#include "platform/board_operations.h"
#include "platform/cartoon_box.h"

namespace {

struct Board {
  explicit Board(CartoonBox& board) : board(board) {}

  template <typename Kind>
  Kind& Place(int x, int y, float potential1, float potential2) {
    auto component = std::make_unique<Kind>(board);
    Kind& placed = *component;
    component->SetId(static_cast<int>(components.size()) + 1);
    component->Place(x, y);
    component->SetPotential1(potential1);
    component->SetPotential2(potential2);
    components.push_back(std::move(component));
    return placed;
  }

  void Wire(Component& a, int terminalNoA, Component& b, int terminalNoB) {
    auto wire = std::make_unique<::Wire>(board);
    wire->SetTerminalObjectA(terminalNoA == 1 ? a.GetTerminal1() : a.GetTerminal2());
    wire->SetTerminalObjectB(terminalNoB == 1 ? b.GetTerminal1() : b.GetTerminal2());
    wire->SetComponentA(a.GetId());
    wire->SetComponentB(b.GetId());
    wire->SetTerminalNoA(terminalNoA);
    wire->SetTerminalNoB(terminalNoB);
    wire->CreateHandles();
    wire->SetId(static_cast<int>(wires.size()) + 1);
    wires.push_back(std::move(wire));
  }

  // As the redraw does it, with the settings mode on and `selected` pressed.
  void Redraw(Component& selected) {
    BoardClearCanvas(board);
    board.textBackColor = 0xFFFFFF;
    board.drawRop2 = 12;
    board.brushStyle = 0;
    board.penWidth = 4;
    board.penColor = 0;
    for (const auto& wire : wires) {
      const auto points = wire->LinePoints();
      for (std::size_t i = 0; i + 1 < points.size(); ++i)
        BoardDrawLine(board, points[i].x, points[i].y, points[i + 1].x, points[i + 1].y);
    }
    for (const auto& component : components) {
      component->Refresh();
      component->DrawNameLabel();
      component->DrawReading();
    }
    board.penWidth = 1;
    board.penColor = 0xFF;
    selected.DrawNameLabel();
    selected.DrawReading();
    selected.DrawFrame();
  }

  CartoonBox& board;
  std::vector<std::unique_ptr<Component>> components;
  std::vector<std::unique_ptr<::Wire>> wires;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s out.png\n", argv[0]);
    return 2;
  }
  CartoonBox cartoonBox;
  cartoonBox.resize(790, 562);
  assets::LoadTemplatePictures(cartoonBox);
  Board board(cartoonBox);

  // One series loop: source, switch, bulb and ammeter; the voltmeter across the source.
  auto& source = board.Place<PowerSource>(40, 60, 6, 0);
  auto& closed = board.Place<Switch>(270, 40, 6, 5.9f);
  auto& bulb = board.Place<Bulb>(420, 40, 5.9f, 0.8f);
  auto& ammeter = board.Place<Ammeter>(590, 30, 0.1f, 0);
  auto& voltmeter = board.Place<Voltmeter>(40, 300, 6, 0);
  // The rest stand alone, each shown working.
  auto& resistor = board.Place<Resistor>(260, 140, 6, 0);  // 0.6 A: above its 0.5 A
  board.Place<Motor>(540, 250, 5, 0);
  auto& rheostat = board.Place<Rheostat>(260, 330, 3, 0);
  board.Place<Bell>(600, 420, 2, 0);
  rheostat.MoveTo(rheostat.GetSlider(), 260 + 120, 0);

  board.Wire(source, 1, closed, 2);
  board.Wire(closed, 1, bulb, 1);
  board.Wire(bulb, 2, ammeter, 1);
  board.Wire(ammeter, 2, source, 2);
  board.Wire(voltmeter, 1, source, 1);
  board.Wire(voltmeter, 2, source, 2);

  board.Redraw(resistor);
  // Let the board's own timer turn the motor's rotor a few steps.
  QTimer::singleShot(150, &app, &QApplication::quit);
  app.exec();
  if (!cartoonBox.grab().save(QString::fromLocal8Bit(argv[1]))) {
    std::fprintf(stderr, "cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
