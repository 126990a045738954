#pragma once
// Shows a ToolBar as a row of 24 x 24 picture buttons with their texts under
// them and their hints as tooltips; clicks go back to the bar.
#include <QToolBar>
#include <vector>

class QAction;
class ToolBar;

class ToolBarView : public QToolBar {
  Q_OBJECT
 public:
  // The bar must outlive the view.
  explicit ToolBarView(ToolBar& bar, QWidget* parent = nullptr);
  ~ToolBarView() override;

  // The action showing a button, nullptr for a separator or an index outside the bar.
  QAction* ButtonAction(int index) const;

 private:
  void ShowStates();

  ToolBar& bar_;
  std::vector<QAction*> actions_;  // by button index; separators too
};
