#include "platform/cartoon_box.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <set>
#include <unordered_map>

#include "platform/board_area.h"
#include "platform/board_hit_grid.h"
#include "platform/board_object_store.h"
#include "platform/fatal_error.h"
#include "platform/picture_decoder.h"
#include "platform/transformed_pictures.h"
#include "platform/unit.h"

namespace {

constexpr int kRotationTickMs = 5;

// Windows key-state flags of a mouse event.
int KeyState(const QMouseEvent* event) {
  int keys = 0;
  if (event->buttons() & Qt::LeftButton) keys |= 0x01;
  if (event->buttons() & Qt::RightButton) keys |= 0x02;
  if (event->modifiers() & Qt::ShiftModifier) keys |= 0x04;
  if (event->modifiers() & Qt::ControlModifier) keys |= 0x08;
  if (event->buttons() & Qt::MiddleButton) keys |= 0x10;
  return keys;
}

QImage RenderText(const std::string& text, const QFont& font) {
  const QString shown = QString::fromStdString(text);
  const int flags = Qt::AlignLeft | Qt::AlignTop;
  const QRect area = QFontMetrics(font).boundingRect(QRect(0, 0, 1 << 16, 1 << 16), flags, shown);
  if (area.isEmpty()) return QImage();
  QImage image(area.size(), QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setFont(font);
  painter.setPen(Qt::black);
  painter.drawText(QRect(QPoint(0, 0), area.size()), flags, shown);
  return image;
}

// Range labels show the same few texts over and over: each is laid out once
// per font. Rated ranges can make many texts, so a full cache starts afresh.
class TextImages {
 public:
  QImage Of(const std::string& text, const QFont& font) {
    constexpr size_t kMaxTexts = 256;
    if (!(font == font_) || images_.size() >= kMaxTexts) {
      images_.clear();
      font_ = font;
    }
    auto found = images_.find(text);
    if (found != images_.end()) return found->second;
    return images_.emplace(text, RenderText(text, font)).first->second;
  }

 private:
  QFont font_;
  std::unordered_map<std::string, QImage> images_;
};

}  // namespace

struct CartoonBox::Impl {
  BoardObjectStore objects;
  BoardHitGrid hits;
  TextImages texts;
  TransformedPictures transformed;
  std::set<int> turning;  // the rotating objects, oldest first
  int pressed = 0;
  int lastEntered = 0;
  bool receivesTheMouse = false;  // from a press on the board until all buttons are up
  QPoint lastReported;            // the point of the last press or move reported
  bool releasedOffTheBoard = false;
  QTimer rotationTimer;
  QElapsedTimer clock;
};

CartoonBox::CartoonBox(QWidget* parent) : QWidget(parent), impl_(std::make_unique<Impl>()) {
  setObjectName(QStringLiteral("动画框1"));
  setMouseTracking(true);
  setAttribute(Qt::WA_OpaquePaintEvent);
  for (size_t i = 0; i < templates_.size(); ++i)
    templates_[i] = std::make_unique<CartoonObject>("动画物体" + std::to_string(i + 1));
  impl_->clock.start();
  impl_->rotationTimer.setInterval(kRotationTickMs);
  connect(&impl_->rotationTimer, &QTimer::timeout, this, [this] { StepRotations(); });
  GrowCanvas(size());
  // Moves while another widget holds the mouse go to that widget only; the
  // board watches them to report those over itself.
  if (QCoreApplication::instance()) QCoreApplication::instance()->installEventFilter(this);
}

CartoonBox::~CartoonBox() = default;

CartoonObject& CartoonBox::Template(int number) {
  if (number < 1 || number > int(templates_.size()))
    FatalError("no board template " + std::to_string(number));
  return *templates_[size_t(number - 1)];
}

// ---- object store ----------------------------------------------------------

int CartoonBox::CreateObject(const CartoonObject& from, int x, int y) {
  BoardObject& object = impl_->objects.Create();
  object.x = x;
  object.y = y;
  object.picture = from.Shared();
  if (object.picture) object.image = MaskedPicture(*object.picture, kNoTransparentColour);
  impl_->hits.Touch(object.id);
  RepaintObject(object);
  return object.id;
}

void CartoonBox::DestroyObject(int id) {
  const BoardObject* object = FindObject(id);
  if (!object) return;
  RepaintObject(*object);
  impl_->objects.Destroy(id);
  impl_->hits.Touch(id);
  impl_->turning.erase(id);
  if (impl_->pressed == id) impl_->pressed = -1;
  // Forgotten silently: a later left event must not name an id that may be reused.
  if (impl_->lastEntered == id) impl_->lastEntered = 0;
}

void CartoonBox::RemoveAll() {
  impl_->objects.Clear();
  impl_->hits.Clear();
  impl_->turning.clear();
  if (impl_->pressed > 0) impl_->pressed = -1;
  impl_->lastEntered = 0;
  impl_->rotationTimer.stop();
  RepaintAll();
}

const BoardObject* CartoonBox::FindObject(int id) const { return impl_->objects.Find(id); }

BoardObject* CartoonBox::FindObject(int id) { return impl_->objects.Find(id); }

int CartoonBox::PressedObject() const { return impl_->pressed; }

bool CartoonBox::ReleasedOffTheBoard() const { return impl_->releasedOffTheBoard; }

// ---- geometry and hit test -------------------------------------------------

// Zoom and angle both act about the object's centre, so a shrunken or turned
// object stays centred where its full-size picture would be.
QTransform CartoonBox::ObjectTransform(const BoardObject& object) const {
  return ObjectTransformAt(object, object.x, object.y);
}

// The object's transform as if its top-left were at (x, y).
QTransform CartoonBox::ObjectTransformAt(const BoardObject& object, int x, int y) const {
  const double halfWidth = object.image.width() / 2.0;
  const double halfHeight = object.image.height() / 2.0;
  const double scale = std::max(object.zoom, 0) / 1000.0;
  QTransform transform;
  transform.translate(x + halfWidth, y + halfHeight);
  if (object.rotatable) transform.rotate(object.angle);
  transform.scale(scale, scale);
  transform.translate(-halfWidth, -halfHeight);
  return transform;
}

QRect CartoonBox::ObjectBounds(const BoardObject& object) const {
  if (object.image.isNull()) return QRect();
  return BoardArea(
      ObjectTransform(object).mapRect(QRectF(object.image.rect())).adjusted(-1, -1, 1, 1));
}

// Transparent pixels do not hit; a text hits anywhere in its rectangle.
bool CartoonBox::Hits(const BoardObject& object, int x, int y) const {
  if (object.image.isNull() || !ObjectBounds(object).contains(x, y)) return false;
  bool invertible = false;
  const QTransform inverse = ObjectTransform(object).inverted(&invertible);
  if (!invertible) return false;
  const QPointF local = inverse.map(QPointF(x + 0.5, y + 0.5));
  // Compared before the conversion: far off the picture, the double may not fit an int.
  if (!(local.x() >= 0 && local.y() >= 0 && local.x() < object.image.width() &&
        local.y() < object.image.height()))
    return false;
  if (object.showsText) return true;
  const int px = int(local.x());
  const int py = int(local.y());
  return qAlpha(reinterpret_cast<const QRgb*>(object.image.constScanLine(py))[px]) != 0;
}

// What the grid files for an object.
std::function<QRect(int)> CartoonBox::BoundsOf() const {
  return [this](int id) {
    const BoardObject* object = FindObject(id);
    return object ? ObjectBounds(*object) : QRect();
  };
}

// The grid names the objects whose bounds hold the point, newest first; the
// first that the point hits is the topmost.
int CartoonBox::ObjectAt(int x, int y) const {
  for (int id : impl_->hits.At(x, y, BoundsOf()))
    if (Hits(*FindObject(id), x, y)) return id;
  return 0;
}

// ---- object properties -----------------------------------------------------

void CartoonBox::RepaintAll() {
  allDue_ = true;
  update();
}

void CartoonBox::RepaintObject(const BoardObject& object) {
  if (allDue_) return;
  const QRect bounds = ObjectBounds(object);
  if (!bounds.isEmpty()) update(bounds);
}

// The object's place, size or turn changed: the hit test files it again, and
// its new area is repainted.
void CartoonBox::Reshaped(const BoardObject& object) {
  impl_->hits.Touch(object.id);
  RepaintObject(object);
}

void CartoonBox::MoveObject(int id, int x, int y) {
  BoardObject* object = FindObject(id);
  if (!object || (object->x == x && object->y == y)) return;
  RepaintObject(*object);
  object->x = x;
  object->y = y;
  Reshaped(*object);
}

void CartoonBox::SetObjectPicture(int id, const Bytes& file, int transparentColour) {
  BoardObject* object = FindObject(id);
  if (!object) return;
  // A redraw sets every picture again; an unchanged one costs a look-up only.
  const SharedPicture& picture = SharePicture(file);
  if (!object->showsText && object->transparentColour == transparentColour &&
      object->picture == &picture)
    return;
  RepaintObject(*object);
  object->picture = &picture;
  object->transparentColour = transparentColour;
  object->showsText = false;
  object->text.clear();
  object->image = MaskedPicture(picture, transparentColour);
  Reshaped(*object);
}

void CartoonBox::SetObjectText(int id, const std::string& text) {
  BoardObject* object = FindObject(id);
  if (!object || (object->showsText && object->text == text)) return;
  RepaintObject(*object);
  object->text = text;
  object->showsText = true;
  object->image = impl_->texts.Of(text, font());
  Reshaped(*object);
}

void CartoonBox::SetObjectTransparency(int id, int percent) {
  BoardObject* object = FindObject(id);
  if (!object || object->transparency == percent) return;
  object->transparency = percent;
  RepaintObject(*object);
}

void CartoonBox::SetObjectZoom(int id, int thousandths) {
  BoardObject* object = FindObject(id);
  if (!object || object->zoom == thousandths) return;
  RepaintObject(*object);
  object->zoom = thousandths;
  Reshaped(*object);
}

void CartoonBox::SetObjectRotatable(int id, bool rotatable) {
  BoardObject* object = FindObject(id);
  if (!object || object->rotatable == rotatable) return;
  RepaintObject(*object);
  object->rotatable = rotatable;
  Reshaped(*object);
}

// The angle is kept for every object but turns only a rotatable one.
void CartoonBox::SetObjectAngle(int id, double degrees) {
  BoardObject* object = FindObject(id);
  if (!object || object->angle == degrees) return;
  RepaintObject(*object);
  object->angle = degrees;
  Reshaped(*object);
}

// A rotation turns its object whether or not it was made rotatable before:
// the motor starts its rotor without that step. Starting the rotation that
// already runs keeps its phase, since every redraw starts it again, and a
// redraw can come more often than the rotor steps.
void CartoonBox::StartRotation(int id, int degreesPerStep, int intervalMs) {
  BoardObject* object = FindObject(id);
  if (!object) return;
  if (object->rotating && object->rotatable && object->stepDegrees == degreesPerStep &&
      object->stepInterval == intervalMs)
    return;
  RepaintObject(*object);
  object->rotatable = true;
  object->rotating = true;
  impl_->turning.insert(id);
  object->stepDegrees = degreesPerStep;
  object->stepInterval = intervalMs;
  object->nextStepAt = impl_->clock.elapsed() + std::max(intervalMs, 0);
  Reshaped(*object);
  if (!impl_->rotationTimer.isActive()) impl_->rotationTimer.start();
}

void CartoonBox::StopRotation(int id) {
  BoardObject* object = FindObject(id);
  if (!object) return;
  object->rotating = false;
  impl_->turning.erase(id);
}

void CartoonBox::StepRotations() {
  const int64_t now = impl_->clock.elapsed();
  for (int id : impl_->turning) {
    BoardObject& object = *FindObject(id);
    if (now < object.nextStepAt) continue;
    // Steps missed while the loop was busy are caught up at once, so the
    // speed does not depend on how often the timer gets through.
    const int64_t interval = std::max(object.stepInterval, 1);
    const int64_t steps = (now - object.nextStepAt) / interval + 1;
    RepaintObject(object);
    object.angle = std::fmod(object.angle + double(steps) * object.stepDegrees, 360.0);
    object.nextStepAt += steps * interval;
    Reshaped(object);
  }
  if (impl_->turning.empty()) impl_->rotationTimer.stop();
}

// ---- board properties ------------------------------------------------------

// Setting the background clears the canvas to it, as emptying a board and
// whitening it must not leave the old drawing behind.
void CartoonBox::SetBackColor(uint32_t colour) {
  backColor_ = colour;
  canvas_.fill(WindowsColour(colour));
  RepaintAll();
}

void CartoonBox::SetMousePointer(int number) { SetUnitMousePointer(*this, number); }

int CartoonBox::MousePointer() const { return UnitMousePointer(*this); }

QImage& CartoonBox::Canvas() {
  GrowCanvas(size());
  return canvas_;
}

void CartoonBox::GrowCanvas(QSize size) {
  const QSize grown = canvas_.size().expandedTo(size);
  if (grown == canvas_.size()) return;
  QImage canvas(grown, QImage::Format_RGB32);
  canvas.fill(WindowsColour(backColor_));
  if (!canvas_.isNull()) {
    QPainter painter(&canvas);
    painter.drawImage(0, 0, canvas_);
  }
  canvas_ = std::move(canvas);
}

// ---- painting --------------------------------------------------------------

void CartoonBox::paintEvent(QPaintEvent* event) {
  allDue_ = false;
  GrowCanvas(size());
  const QRect dirty = event->rect();
  QPainter painter(this);
  painter.drawImage(dirty.topLeft(), canvas_, dirty);
  // A kept picture stands in for one wholly inside a plain rectangle of paint.
  const QRect plainArea = event->region().rectCount() == 1 ? dirty : QRect();
  // The grid names the objects that show in the area, in creation order.
  for (int id : impl_->hits.Meeting(dirty, BoundsOf())) {
    const BoardObject& object = *FindObject(id);
    if (object.transparency >= 100) continue;
    const double opacity = 1.0 - std::max(object.transparency, 0) / 100.0;
    const QTransform transform = ObjectTransform(object);
    const bool transformed = transform.type() > QTransform::TxTranslate;
    // Zoomed or turned, an object shows the same pixels at every whole-pixel
    // place; one that turns by itself would only churn the kept pictures.
    if (transformed && !object.rotating &&
        impl_->transformed.Draw(painter, object.image, ObjectTransformAt(object, 0, 0), opacity,
                                QPoint(object.x, object.y), plainArea))
      continue;
    painter.setTransform(transform);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, transformed);
    painter.setOpacity(opacity);
    painter.drawImage(0, 0, object.image);
  }
}

void CartoonBox::resizeEvent(QResizeEvent* event) {
  GrowCanvas(size());
  QWidget::resizeEvent(event);
}

// ---- mouse events ----------------------------------------------------------
// Handlers may create and destroy objects, so nothing is held across a call.
// The board does not capture the mouse: Qt keeps sending it the moves and the
// release of a press made on it, but it reports moves only while the cursor is
// over it, and it reports moves over it during a drag that began elsewhere.

void CartoonBox::mousePressEvent(QMouseEvent* event) {
  impl_->receivesTheMouse = true;
  if (event->button() != Qt::LeftButton) return;
  const QPoint point = event->position().toPoint();
  impl_->pressed = -1;
  impl_->lastReported = point;
  if (onLeftButtonDown) onLeftButtonDown(point.x(), point.y(), KeyState(event));
  // Looked up after the handler: a body it placed under the point is pressed.
  const int hit = ObjectAt(point.x(), point.y());
  impl_->pressed = hit ? hit : -1;
  if (onObjectPressed) onObjectPressed(hit);
}

// Qt delivers the second press of a double-click here instead of to
// mousePressEvent; the button is down again, so the pressed object is set.
void CartoonBox::mouseDoubleClickEvent(QMouseEvent* event) {
  impl_->receivesTheMouse = true;
  if (event->button() != Qt::LeftButton) return;
  const QPoint point = event->position().toPoint();
  impl_->lastReported = point;
  const int hit = ObjectAt(point.x(), point.y());
  impl_->pressed = hit ? hit : -1;
  if (onObjectDoubleClicked) onObjectDoubleClicked(hit);
}

void CartoonBox::mouseMoveEvent(QMouseEvent* event) { FollowCursor(event->globalPosition()); }

// A press on the board ends with one LeftButtonUp wherever the button comes
// up: over another window or control it is reported where the board last saw
// the mouse and marked as off the board, so the gesture ends as it was shown.
void CartoonBox::mouseReleaseEvent(QMouseEvent* event) {
  if (event->buttons() == Qt::NoButton) impl_->receivesTheMouse = false;
  if (event->button() != Qt::LeftButton) return;
  impl_->releasedOffTheBoard = !IsUnderCursor(event->globalPosition());
  const QPoint point =
      impl_->releasedOffTheBoard ? impl_->lastReported : event->position().toPoint();
  if (onLeftButtonUp) onLeftButtonUp(point.x(), point.y(), KeyState(event));
  impl_->releasedOffTheBoard = false;
  impl_->pressed = 0;
}

void CartoonBox::leaveEvent(QEvent* event) {
  LeaveEnteredObject();
  QWidget::leaveEvent(event);
}

// Each move reaches a window once, before the window hands it to a widget;
// those the board receives itself are left to mouseMoveEvent.
bool CartoonBox::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseMove && watched->isWindowType()) {
    const auto* move = static_cast<const QMouseEvent*>(event);
    const bool anotherWidgetHoldsTheMouse =
        move->buttons() != Qt::NoButton && !impl_->receivesTheMouse;
    if (anotherWidgetHoldsTheMouse) FollowCursor(move->globalPosition());
  }
  return false;
}

// Not where another widget or window covers the board.
bool CartoonBox::IsUnderCursor(QPointF global) const {
  return QApplication::widgetAt(global.toPoint()) == this;
}

void CartoonBox::FollowCursor(QPointF global) {
  if (!IsUnderCursor(global)) {
    LeaveEnteredObject();
    return;
  }
  const QPoint point = mapFromGlobal(global).toPoint();
  RaiseMoveEvents(point.x(), point.y());
}

void CartoonBox::RaiseMoveEvents(int x, int y) {
  impl_->lastReported = QPoint(x, y);
  const int hit = ObjectAt(x, y);
  if (impl_->lastEntered != hit) LeaveEnteredObject();
  if (hit != 0 && hit != impl_->lastEntered && FindObject(hit)) {
    impl_->lastEntered = hit;
    if (onObjectEntered) onObjectEntered(hit, impl_->pressed);
  }
  if (onMouseMoved) onMouseMoved(x, y, impl_->pressed);
}

void CartoonBox::LeaveEnteredObject() {
  if (impl_->lastEntered == 0) return;
  const int left = impl_->lastEntered;
  impl_->lastEntered = 0;
  if (onObjectLeft) onObjectLeft(left, impl_->pressed);
}
