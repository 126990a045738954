// Renders the real main window to a PNG: a small circuit placed and wired
// through the window's own handlers, one component selected with the settings
// mode on. window_snapshot out.png (run with QT_QPA_PLATFORM=offscreen).
#include <QApplication>
#include <QPixmap>
#include <QRadioButton>
#include <QTimer>
#include <cstdio>

#include "editor/main_window.h"
#include "editor/tool_buttons.h"
#include "model/components/component.h"
#include "platform/board_operations.h"
#include "platform/message_box.h"

namespace {

// A press and release at one point, as a click on the board gives them.
void Click(MainWindow& window, int x, int y) {
  window.OnBoardMouseDown(x, y, 0);
  window.OnBoardObjectPressed(window.Board().ObjectAt(x, y));
  window.OnBoardMouseUp(x, y, 0);
}

void Place(MainWindow& window, int button, int x, int y) {
  ToolBarSetButtonState(window.ComponentToolBar(), button, kButtonChecked);
  Click(window, x, y);
}

// A drag from one terminal into another, as the board reports it.
void DrawWire(MainWindow& window, int32_t from, int32_t to) {
  CartoonBox& board = window.Board();
  const int x = BoardGetObjectLeft(board, from) + 4, y = BoardGetObjectTop(board, from) + 4;
  window.OnBoardMouseDown(x, y, 0);
  window.OnBoardObjectPressed(from);
  window.OnBoardObjectEnter(to, from);
  window.OnBoardMouseUp(BoardGetObjectLeft(board, to) + 4, BoardGetObjectTop(board, to) + 4, 0);
}

Component& At(MainWindow& window, int index) { return *window.State().gComponents.At(index); }

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s out.png\n", argv[0]);
    return 2;
  }
  SetMessageBoxResponder([](const MessageBoxCall&) { return int(kAnswerCancel); });
  MainWindow window;
  Place(window, button::kPowerSource, 160, 120);
  Place(window, button::kSwitch, 330, 120);
  Place(window, button::kBulb, 480, 120);
  Place(window, button::kAmmeter, 480, 330);
  Place(window, button::kVoltmeter, 160, 330);
  Place(window, button::kMotor, 650, 330);
  DrawWire(window, At(window, 1).GetTerminal1(), At(window, 2).GetTerminal1());
  DrawWire(window, At(window, 2).GetTerminal2(), At(window, 3).GetTerminal1());
  DrawWire(window, At(window, 3).GetTerminal2(), At(window, 4).GetTerminal1());
  DrawWire(window, At(window, 4).GetTerminal2(), At(window, 1).GetTerminal2());
  DrawWire(window, At(window, 5).GetTerminal1(), At(window, 1).GetTerminal1());
  DrawWire(window, At(window, 5).GetTerminal2(), At(window, 1).GetTerminal2());
  window.Unit<QRadioButton>("单选框_选择").click();
  const Component& bulb = At(window, 3);
  Click(window, BoardGetObjectLeft(window.Board(), bulb.GetBody()) + 20,
        BoardGetObjectTop(window.Board(), bulb.GetBody()) + 20);
  window.show();
  QTimer::singleShot(200, &app, [] { QCoreApplication::exit(0); });
  app.exec();
  if (!window.grab().save(QString::fromLocal8Bit(argv[1]))) {
    std::fprintf(stderr, "cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
