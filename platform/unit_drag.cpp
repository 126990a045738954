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
    if (event->type() == QEvent::MouseMove && unit_) {
      const QPoint cursor = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
      unit_->move(startPosition_ + cursor - startCursor_);
    } else if ((event->type() == QEvent::MouseButtonRelease &&
                static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) ||
               !unit_) {
      Finish();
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
  CurrentDrag() = new UnitDrag(unit);
}
