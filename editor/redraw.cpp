// The board redraw and the status bar: the whole display of the circuit's
// state beyond the board objects themselves.
#include <QLabel>

#include "editor/main_window.h"
#include "editor/tool_buttons.h"
#include "editor/window_texts.h"
#include "model/components/component.h"
#include "model/components/component_text.h"
#include "platform/board_operations.h"
#include "platform/cartoon_box.h"
#include "platform/status_bar.h"
#include "platform/text.h"
#include "platform/unit.h"

// Draws the wires first, then the components, then the marks of the one whose body is gHitObject.
// When none matches, for instance with gHitObject at 0 after EmptyCircuit, ShowComponentInfo is
// not called, and the status bar and settings panel stay as they were.
void MainWindow::RedrawBoard() {
  AppState& s = *state_;
  BoardClearCanvas(*board_);
  board_->textBackColor = 0xFFFFFF;
  board_->drawRop2 = 12;
  board_->brushStyle = 0;
  board_->penWidth = 4;
  board_->penColor = 0;
  std::vector<BoardLine> lines;
  lines.reserve(3 * static_cast<std::size_t>(s.gWires.Count()));
  for (const auto& wire : s.gWires) {
    const auto points = wire->LinePoints();
    // A wire of n points gives n - 1 lines, so four points give three. Writing i + 1 on the left
    // keeps an empty list from wrapping the unsigned size.
    for (std::size_t i = 0; i + 1 < points.size(); ++i)
      lines.push_back({points[i].x, points[i].y, points[i + 1].x, points[i + 1].y});
  }
  BoardDrawLines(*board_, lines);
  for (const auto& component : s.gComponents) {
    component->Refresh();
    if (Checked(button::kSettings)) {
      component->DrawNameLabel();
      component->DrawReading();
    }
  }
  // Set after the wires are drawn, so the thinner pen and other colour apply to the marks below
  // only.
  board_->penWidth = 1;
  board_->penColor = 0xFF;
  for (const auto& component : s.gComponents) {
    if (component->GetBody() != s.gHitObject) continue;
    component->DrawNameLabel();
    component->DrawReading();
    component->DrawFrame();
    ShowComponentInfo(*component);
    break;
  }
}

void MainWindow::ShowComponentInfo(Component& component) {
  StatusBar& bar = *statusBar_;
  StatusBarSetPartText(bar, 2, component.GetName());
  StatusBarSetPartText(bar, 4, ToText(ShownNumber(component.GetRatedVoltage())) + "伏");
  StatusBarSetPartText(bar, 6, ToText(ShownNumber(component.GetMaxCurrent())) + "安");
  StatusBarSetPartText(bar, 8, ToText(ShownNumber(component.GetRatedResistance())) + "欧");
  // Widened to double before subtracting, and the sign is kept at this step: potentials of 3 and
  // 4.5 give -1.5.
  const double across = double(component.GetPotential1()) - double(component.GetPotential2());
  StatusBarSetPartText(bar, 10, ToText(RoundValue(ShownNumber(across), 1)) + "伏");
  StatusBarSetPartText(bar, 12, ToText(RoundValue(ShownNumber(component.GetCurrent()), 2)) + "安");
  StatusBarSetPartText(bar, 13, texts::kSlogan);
  if (Checked(button::kSettings)) {
    SetUnitVisible(*settingsPanel_, true);
    // The panel returns to this place on each call in settings mode, wherever it stood before.
    UnitMove(*settingsPanel_, std::nullopt, 55);
    UnitMove(*settingsPanel_, 100);
    SetUnitCaption(*shownName_, component.GetName());
  } else {
    SetUnitVisible(*settingsPanel_, false);
  }
}

// Clears the value parts only; the captions in the odd parts stay, and the settings panel is not
// touched.
void MainWindow::ResetStatusBar() {
  StatusBar& bar = *statusBar_;
  StatusBarSetPartText(bar, 2, "未选择");
  for (int part : {4, 6, 8, 10, 12}) StatusBarSetPartText(bar, part, "");
  StatusBarSetPartText(bar, 13, texts::kSlogan);
}
