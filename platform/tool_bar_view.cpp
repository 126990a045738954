/*
 * Builds one QAction per entry of the bar and keeps both in step. A click travels from the action
 * to ToolBar::Click, and state changes come back through onStatesChanged to ShowStates. The
 * actions are made once, in the constructor, so buttons added to the bar later do not appear.
 */
#include "platform/tool_bar_view.h"

#include <QAction>
#include <QIcon>
#include <QPixmap>

#include "platform/picture_decoder.h"
#include "platform/tool_bar.h"

ToolBarView::ToolBarView(ToolBar& bar, QWidget* parent) : QToolBar(parent), bar_(bar) {
  setObjectName(QString::fromStdString(bar.Name()));
  setMovable(false);
  setFloatable(false);
  setIconSize(QSize(24, 24));
  setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  for (int index = 0; index < bar.ButtonCount(); ++index) {
    const ToolBarButton& button = *bar.Button(index);
    if (button.separator) {
      // Separators take a place in actions_ too, so that a position there equals the bar's index.
      actions_.push_back(addSeparator());
      continue;
    }
    QAction* action = addAction(QString::fromStdString(button.text));
    action->setToolTip(QString::fromStdString(button.hint));
    if (!button.image.empty()) {
      action->setIcon(QIcon(QPixmap::fromImage(DecodePicture(button.image))));
    }
    action->setVisible(button.visible);
    action->setEnabled(button.enabled);
    action->setCheckable(button.checkGroup);
    connect(action, &QAction::triggered, this, [this, index] {
      bar_.Click(index);
      // Qt toggled a checkable action on its own; the bar's states decide.
      ShowStates();
    });
    actions_.push_back(action);
  }
  ShowStates();
  bar_.onStatesChanged = [this] { ShowStates(); };
}

// The callback holds this view's address, so it must go before the view does.
ToolBarView::~ToolBarView() { bar_.onStatesChanged = nullptr; }

QAction* ToolBarView::ButtonAction(int index) const {
  if (index < 0 || index >= static_cast<int>(actions_.size()) || actions_[index]->isSeparator()) {
    return nullptr;
  }
  return actions_[static_cast<size_t>(index)];
}

void ToolBarView::ShowStates() {
  for (int index = 0; index < static_cast<int>(actions_.size()); ++index) {
    QAction* action = actions_[static_cast<size_t>(index)];
    if (action->isCheckable()) {
      // setChecked emits toggled but not triggered, so showing the states does not cause another
      // Click.
      action->setChecked(bar_.State(index) == kButtonChecked);
    }
  }
}
