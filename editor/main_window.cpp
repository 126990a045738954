/*
 * Builds the lab's form in code and passes its controls' events to the class's handlers. The
 * constructor makes the controls first, then the application state around the finished board, then
 * binds the board's callbacks, and only after that runs the start-up and layout handlers, which
 * can rely on all of it. The current mode lives in the check states of the component tool bar and
 * is read back through Checked. The event overrides at the end hold the outer size fixed and run
 * the layout only when the client size has changed.
 */
#include "editor/main_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "assets/assets.h"
#include "editor/window_texts.h"
#include "model/components/kind.h"
#include "platform/cartoon_box.h"
#include "platform/picture_decoder.h"
#include "platform/status_bar.h"
#include "platform/tool_bar_view.h"
#include "platform/unit.h"

namespace {

// The size with the window frame included. QWidget::resize takes the size without it, so
// resizeEvent and showEvent subtract the frame first.
constexpr QSize kOuterSize(898, 668);

// The object name is what Unit looks a control up by, so it must stay unique within the form. The
// rectangle is in the parent's coordinates.
QLabel* AddLabel(QWidget* parent, const char* name, QRect rect, const char* text) {
  auto* label = new QLabel(QString::fromUtf8(text), parent);
  label->setObjectName(QString::fromUtf8(name));
  label->setGeometry(rect);
  return label;
}

QFrame* AddPicBox(QWidget* parent, const char* name, QRect rect) {
  auto* box = new QFrame(parent);
  box->setObjectName(QString::fromUtf8(name));
  box->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  box->setGeometry(rect);
  return box;
}

// The radio boxes show their picture alone, sunken while chosen, as graphical
// radio buttons do.
constexpr const char* kRadioStyle =
    "QRadioButton { padding: 0 0 0 2px; spacing: 0; border: 1px solid transparent; }"
    "QRadioButton::indicator { width: 0; height: 0; border: none; image: none; }"
    "QRadioButton:checked { border: 1px solid #5a6f8a; background: #d4dcea; }"
    "QRadioButton:hover { border: 1px solid #8aa0c0; }";

}  // namespace

// The order matters: AppState is built on *board_, which is null until BuildForm has run, and the
// board's callbacks lead to handlers that use state_.
MainWindow::MainWindow(QWidget* parent) : QWidget(parent) {
  BuildForm();
  state_ = std::make_unique<AppState>(*board_);
  BindBoardEvents();
  OnMainWindowCreated();
  resize(kOuterSize);
  // Noted before the layout runs, so that a later resize event carrying this same size does not
  // lay the form out a second time.
  laidOutSize_ = size();
  OnMainWindowResized();
}

MainWindow::~MainWindow() {
  // The view lets go of its bar as it goes, and the bar is a member: by the time
  // QWidget deletes the children, it is gone.
  delete fileToolBarView_;
  // The board is a child widget, deleted by QWidget's destructor after this class's members,
  // state_ among them, are gone. Its callbacks capture this, so each one bound in BindBoardEvents
  // is cleared here; one added there needs a line here too.
  board_->onLeftButtonDown = nullptr;
  board_->onLeftButtonUp = nullptr;
  board_->onObjectPressed = nullptr;
  board_->onObjectDoubleClicked = nullptr;
  board_->onObjectEntered = nullptr;
  board_->onObjectLeft = nullptr;
  board_->onMouseMoved = nullptr;
}

// Creation order is also stacking order among sibling widgets. The settings panel at (102, 66)
// lies within the board's rectangle, so it has to be built after the board to appear on top of it.
void MainWindow::BuildForm() {
  setObjectName("MainWindow");
  setWindowTitle(QString::fromUtf8(texts::kInitialTitle));
  setWindowIcon(QPixmap::fromImage(DecodePicture(assets::WindowIcon())));
  // Without a primary screen the position is left to the window system. On a free area of 1920 by
  // 1040 at the origin the centre is (959, 519), and taking off (449, 334) puts the window at
  // (510, 185).
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->availableGeometry();
    move(area.center() - QPoint(kOuterSize.width() / 2, kOuterSize.height() / 2));
  }
  BuildFileToolBar();
  BuildComponentToolBar();
  BuildToolBoxes();
  BuildBoard();
  BuildSettingsPanel();
  BuildStatusBar();
}

void MainWindow::BuildFileToolBar() {
  struct Entry {
    const char* text;
    const char* hint;
    int image;
    bool visible;
  };
  // clang-format off
  static constexpr Entry kButtons[] = {
      {"新建", "新建仿真电路", 2, true},   {"打开", "打开仿真文件", 0, true},
      {"保存", "保存仿真文件", 6, true},   {"模拟图", "保存为图片文件", 7, false},
      {nullptr, nullptr, 0, true},
      {"撤销", "回到上一步操作", 13, true}, {"重复", "继续下一步操作", 14, true},
      {"帮助", "详细使用帮助", 5, true},   {"关于", "", 9, true},
      {"退出", "关闭仿真程序", 4, true},
  };
  // clang-format on
  fileToolBar_.AddSeparator();
  // Separators and hidden buttons take up an index as well, and OnFileToolbarClicked depends on
  // it. Counting from 0, the leading separator is 0, 新建 is 1, the hidden 模拟图 is 4, the null entry
  // is 5 and 撤销 is 6. Inserting or removing an entry shifts the cases of that switch.
  for (const Entry& entry : kButtons) {
    if (!entry.text) {
      fileToolBar_.AddSeparator();
      continue;
    }
    ToolBarButton button;
    button.text = entry.text;
    button.hint = entry.hint;
    button.image = assets::FileToolBarImage(entry.image);
    button.visible = entry.visible;
    fileToolBar_.AddButton(std::move(button));
  }
  fileToolBar_.onButtonClicked = [this](int index) { OnFileToolbarClicked(index); };
  fileToolBarView_ = new ToolBarView(fileToolBar_, this);
  fileToolBarView_->setGeometry(4, 0, 276, 48);
  // Eight buttons share 276 pixels, as the form lays them out.
  fileToolBarView_->setStyleSheet(
      "QToolBar { spacing: 0px; padding: 0px; border: none; }"
      "QToolBar::separator { width: 5px; }"
      "QToolButton { padding: 0px; margin: 0px; font-size: 11px; }");
  // Eight visible buttons of 30 pixels take 240, and two separators of 5 bring that to 250, which
  // fits the view's 276.
  for (QAction* action : fileToolBarView_->actions())
    if (QWidget* shown = fileToolBarView_->widgetForAction(action); shown && !action->isSeparator())
      shown->setFixedWidth(30);
}

// Never shown: its check states hold the chosen mode or component kind.
void MainWindow::BuildComponentToolBar() {
  std::vector<std::pair<std::string, std::string>> buttons = {
      {"删除", "按下后可删除元件和导线"},
      {"设置", "按下后单击元件设置其参数"},
      {"移动", "按下后可移动元件"},
      {"画线", "按下后可画导线连接电路"},
      {"", ""},
  };
  // The kind buttons follow in the order of kind::kWords, so reordering that table renumbers them.
  for (const std::string_view word : kind::kWords)
    buttons.emplace_back(word, "按下后创建" + std::string(word));
  componentToolBar_.AddSeparator();
  for (auto& [text, hint] : buttons) {
    ToolBarButton button;
    // The entry with empty text is a disabled placeholder that keeps its index. With the separator
    // added above as 0, the four modes are 1 to 4, the placeholder is 5 and the kinds start at 6.
    button.enabled = !text.empty();
    button.text = std::move(text);
    button.hint = std::move(hint);
    button.checkGroup = true;
    componentToolBar_.AddButton(std::move(button));
  }
  componentToolBar_.onButtonClicked = [this](int index) { UpdateBoardCursor(index); };
}

// The name serves twice, as object name and as the key of the radio's picture in the assets, so
// renaming a radio means renaming its picture's key as well.
QRadioButton* MainWindow::AddRadio(QWidget* box, const char* name, int top,
                                   void (MainWindow::*handler)()) {
  auto* radio = new QRadioButton(box);
  radio->setObjectName(QString::fromUtf8(name));
  radio->setGeometry(5, top, 77, 24);
  radio->setStyleSheet(kRadioStyle);
  radio->setIcon(QPixmap::fromImage(DecodePicture(assets::ToolBoxPicture(name))));
  radio->setIconSize(QSize(71, 23));
  // Reachable with the Tab key, but a mouse click does not move the keyboard focus here.
  radio->setFocusPolicy(Qt::TabFocus);
  // The clicked signal comes from the user's click and not from setChecked, so code can change the
  // choice without running the handler.
  connect(radio, &QRadioButton::clicked, this, handler);
  return radio;
}

// Qt makes radio buttons exclusive among those with the same parent. With two frames there are two
// independent groups, so choosing a kind does not by itself release the chosen tool. Rows are 24
// pixels apart, the height of one radio.
void MainWindow::BuildToolBoxes() {
  QFrame* tools = AddPicBox(this, "图片框1", QRect(5, 51, 90, 136));
  AddLabel(tools, "标签_工具箱1", QRect(5, 3, 77, 24), "工具箱")->setAlignment(Qt::AlignCenter);
  AddRadio(tools, "单选框_选择", 31, &MainWindow::OnSelectRadioClicked);
  AddRadio(tools, "单选框_移动", 55, &MainWindow::OnMoveRadioClicked);
  AddRadio(tools, "单选框_删除", 79, &MainWindow::OnDeleteRadioClicked);
  AddRadio(tools, "单选框_导线", 103, &MainWindow::OnWireRadioClicked);

  QFrame* kinds = AddPicBox(this, "图片框2", QRect(5, 189, 90, 260));
  AddLabel(kinds, "标签_元件箱", QRect(5, 8, 77, 24), "\n元件箱")->setAlignment(Qt::AlignCenter);
  AddRadio(kinds, "单选框_电源", 35, &MainWindow::OnPowerSourceRadioClicked);
  AddRadio(kinds, "单选框_开关", 59, &MainWindow::OnSwitchRadioClicked);
  AddRadio(kinds, "单选框_电灯", 83, &MainWindow::OnBulbRadioClicked);
  AddRadio(kinds, "单选框_电阻", 107, &MainWindow::OnResistorRadioClicked);
  AddRadio(kinds, "单选框_变阻器", 131, &MainWindow::OnRheostatRadioClicked);
  AddRadio(kinds, "单选框_电动机", 155, &MainWindow::OnMotorRadioClicked);
  AddRadio(kinds, "单选框_电流器", 179, &MainWindow::OnAmmeterRadioClicked);
  AddRadio(kinds, "单选框_电压器", 203, &MainWindow::OnVoltmeterRadioClicked);
  AddRadio(kinds, "单选框_电压器1", 227, &MainWindow::OnBellRadioClicked);
}

void MainWindow::BuildBoard() {
  board_ = new CartoonBox(this);
  board_->setGeometry(99, 51, 790, 562);
  board_->SetBackColor(0xFFFFFF);
  SetUnitMousePointer(*board_, kPointerDefault);
  assets::LoadTemplatePictures(*board_);
}

// Needs settingsPanel_ to be set already, since the box is created as its child. The items are one
// string split at white space, so no item can contain a space.
QComboBox* MainWindow::AddComboBox(const char* name, int left, const char* items,
                                   void (MainWindow::*selected)(), void (MainWindow::*changed)()) {
  auto* box = new QComboBox(settingsPanel_);
  box->setObjectName(QString::fromUtf8(name));
  box->setGeometry(left, 40, 90, 20);
  box->setEditable(true);
  // Pressing Enter on a typed value leaves the list as it is.
  box->setInsertPolicy(QComboBox::NoInsert);
  box->setMaxVisibleItems(20);
  std::istringstream list(items);
  for (std::string item; list >> item;) box->addItem(QString::fromStdString(item));
  // Adding the first item to an empty box selects it; this undoes that, so the box starts blank
  // instead of showing the lowest rating.
  box->setCurrentIndex(-1);
  box->setEditText(QString());
  // Chosen from the list: the text already stands in the box. Typed: every change.
  connect(box, &QComboBox::activated, this, selected);
  // textEdited reports the user's typing alone. Text put into the box by code does not raise it,
  // so showing a component's rating does not count as changing it.
  connect(box->lineEdit(), &QLineEdit::textEdited, this, changed);
  // Leaving the text part would count a typed item's text as chosen from the
  // list, applying it twice, and also while the window is being torn down.
  disconnect(box->lineEdit(), &QLineEdit::editingFinished, box, nullptr);
  return box;
}

void MainWindow::BuildSettingsPanel() {
  auto* panel = new QFrame(this);
  // Set before any AddComboBox call below, which uses it as the parent.
  settingsPanel_ = panel;
  // The style sheet below selects the panel by this name. Labels are QFrames too, and without the
  // name in the selector they would each get the border and background.
  panel->setObjectName(QString::fromUtf8("外形框_设置栏"));
  panel->setGeometry(102, 66, 784, 71);
  panel->setFrameStyle(QFrame::Box | QFrame::Plain);
  panel->setAutoFillBackground(true);
  // The captions before the rating boxes have 71 to 73 pixels; an 11-pixel
  // font keeps their closing colons clear of the boxes.
  panel->setStyleSheet(
      "QFrame#外形框_设置栏 { background: #eef3f9; border: 1px solid #5a6f8a; }"
      "QFrame#外形框_设置栏 QWidget { font-size: 11px; }");
  panel->setCursor(Qt::SizeAllCursor);
  // Presses on the panel go through eventFilter, as a plain QFrame has no signal for them.
  panel->installEventFilter(this);

  QLabel* heading = AddLabel(panel, "标签2", QRect(5, 4, 774, 28), "当前元件参数设置面板");
  heading->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  heading->setStyleSheet("font-weight: bold;");
  AddLabel(panel, "标签3", QRect(23, 7, 219, 24), texts::kProductLine)->setAlignment(Qt::AlignTop);
  AddLabel(panel, "标签10", QRect(511, 6, 257, 24), texts::kCredits)
      ->setAlignment(Qt::AlignRight | Qt::AlignTop);
  AddLabel(panel, "标签1", QRect(16, 36, 53, 26), "元件名称:");
  // Empty until ShowComponentInfo writes the component's name into it in settings mode.
  shownName_ = AddLabel(panel, "显示名称", QRect(73, 39, 88, 20), "");
  shownName_->setStyleSheet("color: #a00000;");
  AddLabel(panel, "标签7", QRect(178, 36, 77, 26), "额定电压(伏):");
  AddComboBox("组合框_额定电压", 251, "1.2 1.5 2.4 3 4.5 4.8 6 9 12 15 18 24 36 110 120 220 300",
              &MainWindow::OnRatedVoltageSelected, &MainWindow::OnRatedVoltageChanged);
  AddLabel(panel, "标签8", QRect(351, 36, 79, 26), "最大电流(安):");
  AddComboBox("组合框_最大电流", 422,
              "0.1 0.15 0.2 0.25 0.3 0.4 0.5 0.6 0.8 1 1.5 2 3 6 9 12 15 20 30",
              &MainWindow::OnMaxCurrentSelected, &MainWindow::OnMaxCurrentChanged);
  AddLabel(panel, "标签6", QRect(521, 36, 79, 26), "额定电阻(欧):");
  AddComboBox("组合框_额定电阻", 594,
              "1 2 5 10 20 50 100 200 500 1000 2000 5000 10000 20000 50000 100000",
              &MainWindow::OnRatedResistanceSelected, &MainWindow::OnRatedResistanceChanged);
  auto* hide = new QPushButton(QString::fromUtf8("隐藏面板"), panel);
  hide->setObjectName(QString::fromUtf8("按钮1_隐藏"));
  hide->setGeometry(701, 39, 64, 24);
  hide->setCursor(Qt::ArrowCursor);
  connect(hide, &QPushButton::clicked, this, &MainWindow::OnHidePanelClicked);
  // Children without a cursor of their own inherit the panel's. The combo boxes get the arrow
  // back, as the button did above, while the captions keep the panel's cursor.
  for (QWidget* child : panel->findChildren<QWidget*>())
    if (qobject_cast<QComboBox*>(child)) child->setCursor(Qt::ArrowCursor);
}

void MainWindow::BuildStatusBar() {
  statusBar_ = new StatusBar(this);
  statusBar_->setObjectName(QString::fromUtf8("状态条1"));
  statusBar_->setGeometry(112, 616, 982, 20);
  // Counting from 0, part 0 is a narrow margin, the odd parts 1 to 11 hold captions, the even
  // parts 2 to 12 hold the values beside them, and part 13 takes what is left. ShowComponentInfo
  // and ResetStatusBar write by these numbers.
  statusBar_->SetParts({11, 55, 60, 55, 60, 55, 60, 55, 60, 55, 60, 55, 70, StatusBar::kRestOfBar});
  static constexpr const char* kCaptions[] = {"元件名称", "额定电压", "最大电流",
                                              "额定电阻", "两端电压", "流经电流"};
  for (int i = 0; i < 6; ++i) statusBar_->SetPartText(2 * i + 1, kCaptions[i]);
  statusBar_->SetPartTip(13, "工作状态");
}

void MainWindow::BindBoardEvents() {
  board_->onLeftButtonDown = [this](int x, int y, int keys) { OnBoardMouseDown(x, y, keys); };
  board_->onObjectPressed = [this](int object) { OnBoardObjectPressed(object); };
  board_->onObjectEntered = [this](int object, int pressed) {
    OnBoardObjectEnter(object, pressed);
  };
  board_->onObjectLeft = [this](int object, int pressed) { OnBoardObjectLeave(object, pressed); };
  board_->onMouseMoved = [this](int x, int y, int pressed) { OnBoardMouseMove(x, y, pressed); };
  board_->onObjectDoubleClicked = [this](int object) { OnBoardObjectDoubleClick(object); };
  board_->onLeftButtonUp = [this](int x, int y, int keys) { OnBoardMouseUp(x, y, keys); };
}

// True only for the exact state kButtonChecked. The redraw uses it to tell whether settings mode
// is on.
bool MainWindow::Checked(int button) const {
  return ToolBarGetButtonState(componentToolBar_, button) == kButtonChecked;
}

// ---- window events -----------------------------------------------------------

// The border is fixed: only maximising and restoring change the size, so any
// other size the window system hands out goes back to the form's.
void MainWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // Before the window is visible its frame is not yet known, so the correction waits for
  // showEvent.
  if (!(windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) && isVisible()) {
    const QSize frame = frameGeometry().size() - size();
    if (frameGeometry().size() != kOuterSize) {
      // With a frame of 16 by 39, say, the client area becomes 882 by 629. The change of size
      // raises a new resize event, and that one does the layout, hence the return.
      resize(kOuterSize - frame);
      return;
    }
  }
  if (size() == laidOutSize_) return;
  laidOutSize_ = size();
  OnMainWindowResized();
}

void MainWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  const QSize frame = frameGeometry().size() - size();
  // The constructor gave the client area the whole outer size, as no frame existed then; here the
  // frame's share is taken off.
  if (!(windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) &&
      frameGeometry().size() != kOuterSize)
    resize(kOuterSize - frame);
}

void MainWindow::closeEvent(QCloseEvent* event) {
  // An ignored close event leaves the window open, so a refusal from the query keeps the program
  // running.
  if (OnMainWindowCloseQuery())
    event->accept();
  else
    event->ignore();
}

void MainWindow::mouseDoubleClickEvent(QMouseEvent* event) {
  const QPoint point = event->position().toPoint();
  OnMainWindowDoubleClick(point.x(), point.y(), 0);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == settingsPanel_ && event->type() == QEvent::MouseButtonPress) {
    auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() == Qt::LeftButton) {
      const QPoint point = mouse->position().toPoint();
      OnSettingsPanelMouseDown(point.x(), point.y(), 1);
    }
  }
  // The press is observed, not consumed: the base class answers false, and the panel still
  // receives it.
  return QWidget::eventFilter(watched, event);
}
