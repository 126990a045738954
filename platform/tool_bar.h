#pragma once
// A tool bar's buttons and their check states. Buttons are numbered from 0
// with the separators counted; a ToolBarView shows a bar that is not hidden.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/bytes.h"

// State flags of a button; a button counts as checked only when its flags are
// exactly kButtonChecked.
enum ToolBarStateFlags : int { kButtonChecked = 1 };

struct ToolBarButton {
  std::string text;
  std::string hint;  // shown as the tooltip
  Bytes image;       // a 24 x 24 picture file, or empty
  bool separator = false;
  bool visible = true;
  bool enabled = true;
  // Neighbouring check-group buttons keep at most one of them checked.
  bool checkGroup = false;
  int state = 0;
};

class ToolBar {
 public:
  explicit ToolBar(std::string name) : name_(std::move(name)) {}

  const std::string& Name() const { return name_; }
  int AddButton(ToolBarButton button);  // answers the new button's index
  int AddSeparator();
  int ButtonCount() const { return static_cast<int>(buttons_.size()); }
  const ToolBarButton* Button(int index) const;  // nullptr outside the bar

  int State(int index) const;  // 0 outside the bar
  // Setting the checked flag of a check-group button un-checks the other
  // buttons of its unbroken run of check-group buttons.
  void SetState(int index, int flags);
  void ClearState(int index, int flags);

  // A person clicked the button: raises onButtonClicked with its index.
  void Click(int index);

  std::function<void(int index)> onButtonClicked;  // ButtonClicked
  std::function<void()> onStatesChanged;           // for the view

 private:
  ToolBarButton* Find(int index);
  void ChangeState(int index, int state);

  std::string name_;
  std::vector<ToolBarButton> buttons_;
};

int ToolBarGetButtonState(const ToolBar& bar, int button);
void ToolBarSetButtonState(ToolBar& bar, int button, int flags);
void ToolBarClearButtonState(ToolBar& bar, int button, int flags);
