// The tool box: each radio box checks one button of the hidden component tool
// bar, which keeps at most one mode or kind checked.
#include "editor/main_window.h"
#include "editor/tool_buttons.h"
#include "platform/cartoon_box.h"
#include "platform/unit.h"

// The select radio stands for the settings mode. While that button is checked, RedrawBoard labels
// every component and ShowComponentInfo opens the panel, but nothing is redrawn here, so the
// labels wait for the next redraw.
void MainWindow::OnSelectRadioClicked() {
  ToolBarSetButtonState(componentToolBar_, button::kSettings, kButtonChecked);
  UpdateBoardCursor(button::kSettings);
}

void MainWindow::OnMoveRadioClicked() {
  // The button must be checked before the pointer is updated, because UpdateBoardCursor reads the
  // tool bar's state and ignores its argument.
  ToolBarSetButtonState(componentToolBar_, button::kMove, kButtonChecked);
  UpdateBoardCursor(button::kMove);
}

void MainWindow::OnDeleteRadioClicked() {
  ToolBarSetButtonState(componentToolBar_, button::kDelete, kButtonChecked);
  UpdateBoardCursor(button::kDelete);
}

void MainWindow::OnWireRadioClicked() {
  ToolBarSetButtonState(componentToolBar_, button::kWire, kButtonChecked);
  UpdateBoardCursor(button::kWire);
}

// Choosing a kind of component, here and in the handlers below, only checks its button; the board
// pointer is left as it was.
void MainWindow::OnPowerSourceRadioClicked() {
  ToolBarSetButtonState(componentToolBar_, button::kPowerSource, kButtonChecked);
}

void MainWindow::OnSwitchRadioClicked() {
  ToolBarSetButtonState(componentToolBar_, button::kSwitch, kButtonChecked);
}

void MainWindow::OnBulbRadioClicked() {
  ToolBarSetButtonState(componentToolBar_, button::kBulb, kButtonChecked);
}

void MainWindow::OnResistorRadioClicked() {
  ToolBarSetButtonState(componentToolBar_, button::kResistor, kButtonChecked);
}

void MainWindow::OnRheostatRadioClicked() {
  ToolBarSetButtonState(componentToolBar_, button::kRheostat, kButtonChecked);
}

void MainWindow::OnMotorRadioClicked() {
  ToolBarSetButtonState(componentToolBar_, button::kMotor, kButtonChecked);
}

void MainWindow::OnAmmeterRadioClicked() {
  ToolBarSetButtonState(componentToolBar_, button::kAmmeter, kButtonChecked);
}

void MainWindow::OnVoltmeterRadioClicked() {
  ToolBarSetButtonState(componentToolBar_, button::kVoltmeter, kButtonChecked);
}

void MainWindow::OnBellRadioClicked() {
  ToolBarSetButtonState(componentToolBar_, button::kBell, kButtonChecked);
}

// The first checked mode of 画线, 移动, 设置, 删除 decides the pointer.
void MainWindow::UpdateBoardCursor(int /*button*/) {
  // Table order is priority: the search stops at the first checked entry, so with both kWire and
  // kDelete checked the cross would win.
  static constexpr struct {
    int button;
    int pointer;
  } kPointers[] = {{button::kWire, kPointerCross},
                   {button::kMove, kPointerDefault},
                   {button::kSettings, kPointerHand},
                   {button::kDelete, kPointerArrowQuestion}};
  // Stays in force when no mode is checked, as when kBulb is the checked button.
  int pointer = kPointerDefault;
  for (const auto& entry : kPointers) {
    if (Checked(entry.button)) {
      pointer = entry.pointer;
      break;
    }
  }
  SetUnitMousePointer(*board_, pointer);
}
