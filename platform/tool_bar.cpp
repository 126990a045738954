/*
 * Keeps the buttons in one vector and funnels changes of their flags through ChangeState, which
 * raises onStatesChanged when a value really differs. Click updates the state first and raises
 * onButtonClicked after it, so a handler already reads the new state. An index outside the bar
 * becomes nullptr in Button, and the methods built on it then do nothing or answer 0.
 */
#include "platform/tool_bar.h"

#include <utility>

int ToolBar::AddButton(ToolBarButton button) {
  buttons_.push_back(std::move(button));
  return ButtonCount() - 1;
}

int ToolBar::AddSeparator() {
  ToolBarButton separator;
  separator.separator = true;
  return AddButton(std::move(separator));
}

const ToolBarButton* ToolBar::Button(int index) const {
  return index >= 0 && index < ButtonCount() ? &buttons_[static_cast<size_t>(index)] : nullptr;
}

ToolBarButton* ToolBar::Find(int index) {
  return const_cast<ToolBarButton*>(std::as_const(*this).Button(index));
}

int ToolBar::State(int index) const {
  const ToolBarButton* button = Button(index);
  return button ? button->state : 0;
}

void ToolBar::SetState(int index, int flags) {
  const ToolBarButton* button = Button(index);
  if (!button || button->separator) {
    return;
  }
  if ((flags & kButtonChecked) && button->checkGroup) {
    auto inRun = [this](int i) {
      const ToolBarButton* b = Button(i);
      return b && b->checkGroup && !b->separator;
    };
    int first = index;
    // With check-group buttons at 2, 3 and 4 and index 4, first walks back to 2, and the loop
    // below un-checks 2 and 3. Button answers nullptr past either end, which stops both walks.
    while (inRun(first - 1)) {
      --first;
    }
    for (int i = first; inRun(i); ++i) {
      if (i != index) {
        ChangeState(i, State(i) & ~kButtonChecked);
      }
    }
  }
  ChangeState(index, State(index) | flags);
}

void ToolBar::ClearState(int index, int flags) {
  const ToolBarButton* button = Button(index);
  if (button && !button->separator) {
    ChangeState(index, button->state & ~flags);
  }
}

void ToolBar::ChangeState(int index, int state) {
  ToolBarButton* button = Find(index);
  // The index must be valid here, as Find's result is used unchecked; SetState and ClearState test
  // it beforehand.
  if (button->state == state) {
    return;
  }
  button->state = state;
  if (onStatesChanged) {
    onStatesChanged();
  }
}

void ToolBar::Click(int index) {
  const ToolBarButton* button = Button(index);
  if (!button || button->separator || !button->enabled || !button->visible) {
    return;
  }
  if (button->checkGroup) {
    SetState(index, kButtonChecked);
  }
  if (onButtonClicked) {
    onButtonClicked(index);
  }
}

int ToolBarGetButtonState(const ToolBar& bar, int button) { return bar.State(button); }

void ToolBarSetButtonState(ToolBar& bar, int button, int flags) { bar.SetState(button, flags); }

void ToolBarClearButtonState(ToolBar& bar, int button, int flags) { bar.ClearState(button, flags); }
