// The settings panel: the selected component's three ratings chosen or typed,
// applied at once, logged, solved and shown.
#include <QComboBox>

#include "editor/main_window.h"
#include "editor/operation_log.h"
#include "editor/records.h"
#include "editor/separator_nudge.h"
#include "editor/tool_buttons.h"
#include "model/circuit/solver.h"
#include "model/components/component.h"
#include "model/components/kind.h"
#include "platform/text.h"
#include "platform/unit.h"

namespace {

// Byte offsets of the three ratings in a SetRatingsRecord.
constexpr std::size_t kRatedVoltageOffset = 1;
constexpr std::size_t kRatedResistanceOffset = 5;
constexpr std::size_t kMaxCurrentOffset = 9;

Bytes RatingsRecordOf(const Component& component) {
  return SetRatingsRecord(component.GetRatedVoltage(), component.GetRatedResistance(),
                          component.GetMaxCurrent(), component.GetId());
}

}  // namespace

Component* MainWindow::SelectedComponent() {
  if (state_->gSelectedComponent == 0) return nullptr;
  return state_->gComponents.At(state_->gSelectedComponent).get();
}

void MainWindow::ApplyRating(const char* boxName, void (Component::*setter)(float)) {
  Component& component = *SelectedComponent();
  if (setter) {
    (component.*setter)(ToFloat(UnitContent(Unit(boxName))));
    const std::size_t offset = setter == &Component::SetRatedVoltage      ? kRatedVoltageOffset
                               : setter == &Component::SetRatedResistance ? kRatedResistanceOffset
                                                                          : kMaxCurrentOffset;
    Bytes record = RatingsRecordOf(component);
    (component.*setter)(NearestSeparatorFreeFloat(record, offset));
  }
  AppendRecord(*state_, RatingsRecordOf(component));
  // A rating is an edit like any other: quitting must ask before it is lost.
  state_->gModified = 1;
  SolveCircuit(*state_);
  RedrawBoard();
}

void MainWindow::OnRatedVoltageSelected() {
  if (!SelectedComponent()) return;
  ApplyRating("组合框_额定电压", &Component::SetRatedVoltage);
}

void MainWindow::OnRatedVoltageChanged() { OnRatedVoltageSelected(); }

// A power source's maximum current is not applied, but still logged and shown.
void MainWindow::OnMaxCurrentSelected() {
  Component* component = SelectedComponent();
  if (!component) return;
  ApplyRating("组合框_最大电流",
              IsKind(*component, kind::kPowerSource) ? nullptr : &Component::SetMaxCurrent);
}

void MainWindow::OnMaxCurrentChanged() { OnMaxCurrentSelected(); }

void MainWindow::OnRatedResistanceSelected() {
  Component* component = SelectedComponent();
  if (!component) return;
  for (std::string_view refused :
       {kind::kPowerSource, kind::kVoltmeter, kind::kAmmeter, kind::kSwitch})
    if (IsKind(*component, refused)) return;
  ApplyRating("组合框_额定电阻", &Component::SetRatedResistance);
}

void MainWindow::OnRatedResistanceChanged() { OnRatedResistanceSelected(); }

void MainWindow::OnHidePanelClicked() {
  SetUnitVisible(*settingsPanel_, false);
  ToolBarClearButtonState(componentToolBar_, button::kSettings, kButtonChecked);
}

void MainWindow::OnSettingsPanelMouseDown(int /*x*/, int /*y*/, int /*keyState*/) {
  UnitSendMessage(*settingsPanel_, kWmNcLButtonDown, kHtCaption, 0);
}
