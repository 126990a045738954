#include "platform/unit_drag.h"

#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>

namespace {

// Watches every mouse event of the application, since the moves go to
// whichever widget took the press, not necessarily the one being dragged.
class UnitDrag : public QObject {
 public:
  explicit UnitDrag(QWidget& unit)
      : unit_(&unit), startPosition_(unit.pos()), startCursor_(QCursor::pos()) {
    qApp->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::MouseMove || event->type() == QEvent::MouseButtonRelease) {
      const auto* mouse = static_cast<QMouseEvent*>(event);
      // The release, or a move after a release that went elsewhere, ends it.
      if (!unit_ || !(mouse->buttons() & Qt::LeftButton)) {
        Finish();
      } else if (event->type() == QEvent::MouseMove) {
        unit_->move(startPosition_ + mouse->globalPosition().toPoint() - startCursor_);
      }
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  void Finish() {
    qApp->removeEventFilter(this);
    deleteLater();
  }

  QPointer<QWidget> unit_;
  QPoint startPosition_;
  QPoint startCursor_;
};

QPointer<UnitDrag>& CurrentDrag() {
  static QPointer<UnitDrag> drag;
  return drag;
}

}  // namespace

void StartUnitDrag(QWidget& unit) {
  delete CurrentDrag().data();
  // As with a window's title bar, the drag needs the button held.
  if (QGuiApplication::mouseButtons() & Qt::LeftButton) {
    CurrentDrag() = new UnitDrag(unit);
  }
}
