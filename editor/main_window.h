#pragma once
// The lab's one main window: the form's controls, the application state, and
// every handler bound to the controls' events. The handlers are grouped by
// concern across the editor's files (tool_box, board_press, board_release,
// delete_mode, redraw, settings_panel, file_toolbar, startup).
#include <QWidget>
#include <memory>
#include <string>

#include "editor/app_state.h"
#include "platform/common_dialog.h"
#include "platform/fatal_error.h"
#include "platform/tool_bar.h"

class CartoonBox;
class Component;
class QComboBox;
class QLabel;
class QRadioButton;
class StatusBar;
class ToolBarView;

class MainWindow : public QWidget {
  Q_OBJECT
 public:
  // Builds the form hidden, raises Created, then Resized, as the runtime does.
  explicit MainWindow(QWidget* parent = nullptr);
  ~MainWindow() override;

  AppState& State() { return *state_; }
  CartoonBox& Board() { return *board_; }
  ToolBar& FileToolBar() { return fileToolBar_; }
  ToolBar& ComponentToolBar() { return componentToolBar_; }
  StatusBar& Status() { return *statusBar_; }
  QWidget& SettingsPanel() { return *settingsPanel_; }
  CommonDialog& Dialog() { return dialog_; }
  // A control of the form by its objectName; a name the form lacks is a fatal error.
  template <typename Control = QWidget>
  Control& Unit(const char* name) {
    Control* control = findChild<Control*>(QString::fromUtf8(name));
    if (!control) FatalError(std::string("the form has no control ") + name);
    return *control;
  }

  // Tool box.
  void OnSelectRadioClicked();
  void OnMoveRadioClicked();
  void OnDeleteRadioClicked();
  void OnWireRadioClicked();
  void OnPowerSourceRadioClicked();
  void OnSwitchRadioClicked();
  void OnBulbRadioClicked();
  void OnResistorRadioClicked();
  void OnRheostatRadioClicked();
  void OnMotorRadioClicked();
  void OnAmmeterRadioClicked();
  void OnVoltmeterRadioClicked();
  void OnBellRadioClicked();
  void UpdateBoardCursor(int button);

  // Board press, drag, hover and double-click.
  void OnBoardMouseDown(int x, int y, int keyState);
  void OnBoardObjectPressed(int object);
  void OnBoardObjectEnter(int object, int pressed);
  void OnBoardObjectLeave(int object, int pressed);
  void OnBoardMouseMove(int x, int y, int pressed);
  void OnBoardObjectDoubleClick(int object);

  // Board release, wiring and delete mode.
  void OnBoardMouseUp(int x, int y, int keyState);
  void HandleDeleteMode();

  // Redraw and status bar.
  void RedrawBoard();
  void ShowComponentInfo(Component& component);
  void ResetStatusBar();

  // Settings panel.
  void OnRatedVoltageSelected();
  void OnRatedVoltageChanged();
  void OnMaxCurrentSelected();
  void OnMaxCurrentChanged();
  void OnRatedResistanceSelected();
  void OnRatedResistanceChanged();
  void OnHidePanelClicked();
  void OnSettingsPanelMouseDown(int x, int y, int keyState);

  // Undo, redo and documents.
  void UndoOperation();
  void RedoOperation();
  bool SaveDocument();
  // False when the document was damaged or unreadable; nothing then changes.
  bool ReadDocument(const std::string& path);
  // The same for a document's bytes: loads, replays, solves and redraws.
  bool LoadDocument(const Bytes& document);
  // Puts a sound document's records in force, replays, solves and redraws.
  void LoadLog(List<Bytes> records);

  // File tool bar.
  void OnFileToolbarClicked(int index);
  void NewDocument();
  void OpenDocument();
  void OpenManual();
  void ShowAboutBox();
  void ExitProgram();

  // Start-up, layout and closing.
  void OnMainWindowCreated();
  void OnMainWindowResized();
  bool OnMainWindowCloseQuery();
  void OnMainWindowDoubleClick(int x, int y, int keyState);

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildForm();
  void BuildFileToolBar();
  void BuildComponentToolBar();
  void BuildToolBoxes();
  void BuildBoard();
  void BuildSettingsPanel();
  void BuildStatusBar();
  void BindBoardEvents();
  QRadioButton* AddRadio(QWidget* box, const char* name, int top, void (MainWindow::*handler)());
  QComboBox* AddComboBox(const char* name, int left, const char* items,
                         void (MainWindow::*selected)(), void (MainWindow::*changed)());
  bool Checked(int button) const;
  bool ConfirmEnd();
  int AskWebQuestion();
  void OpenChosenPage(int webAnswer);
  Component* SelectedComponent();
  void ApplyRating(const char* boxName, void (Component::*setter)(float));

  ToolBar fileToolBar_{"工具条_文件操作"};
  ToolBar componentToolBar_{"工具条_元件操作"};
  ToolBarView* fileToolBarView_ = nullptr;
  CartoonBox* board_ = nullptr;
  QWidget* settingsPanel_ = nullptr;
  QLabel* shownName_ = nullptr;  // 显示名称, written on every redraw in settings mode
  StatusBar* statusBar_ = nullptr;
  CommonDialog dialog_;  // 通用对话框1
  std::unique_ptr<AppState> state_;
  QSize laidOutSize_;
};
