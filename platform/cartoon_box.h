#pragma once
// The drawing board 动画框1: picture objects held by integer id over a canvas.
#include <QColor>
#include <QImage>
#include <QTransform>
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/bytes.h"
#include "platform/cartoon_object.h"

// Transparent colour arguments of BoardSetObjectPicture.
inline constexpr int kNoTransparentColour = -1;
inline constexpr int kTopLeftTransparent = -2;

// What the board holds for one object; tests read it to see what is shown.
struct BoardObject {
  int id = 0;
  int x = 0, y = 0;                        // top-left corner
  const SharedPicture* picture = nullptr;  // the whole file last set; none yet when null
  int transparentColour = kNoTransparentColour;
  std::string text;  // shown in place of the picture when not empty
  bool showsText = false;
  int transparency = 0;  // percent
  int zoom = 1000;       // thousandths
  bool rotatable = false;
  double angle = 0;  // degrees, clockwise
  bool rotating = false;
  int stepDegrees = 0;
  int stepInterval = 0;    // ms
  int64_t nextStepAt = 0;  // board clock (ms) of the next rotation step
  QImage image;            // picture ready to paint, or the rendered text

  // The file last set, empty when none was.
  const Bytes& PictureFile() const { return picture ? picture->File() : kNone; }

 private:
  static inline const Bytes kNone;
};

// A Windows colour value (red in the low byte) as a Qt colour.
inline QColor WindowsColour(uint32_t value) {
  return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

class CartoonBox : public QWidget {
  Q_OBJECT
 public:
  explicit CartoonBox(QWidget* parent = nullptr);
  ~CartoonBox() override;

  // 动画物体1 … 动画物体7.
  CartoonObject& Template(int number);

  // Object store (the Board… operations below call these).
  int CreateObject(const CartoonObject& from, int x, int y);
  void DestroyObject(int id);
  void RemoveAll();
  const BoardObject* FindObject(int id) const;
  BoardObject* FindObject(int id);
  int ObjectAt(int x, int y) const;  // topmost hit, 0 for none
  // The hit rule for one object: a pixel of its picture that is not
  // transparent, or anywhere on its text.
  bool Hits(const BoardObject& object, int x, int y) const;

  // Object properties; an unknown id is ignored. Each repaints what it changed.
  void MoveObject(int id, int x, int y);
  void SetObjectPicture(int id, const Bytes& file, int transparentColour);
  void SetObjectText(int id, const std::string& text);
  void SetObjectTransparency(int id, int percent);
  void SetObjectZoom(int id, int thousandths);
  void SetObjectRotatable(int id, bool rotatable);
  void SetObjectAngle(int id, double degrees);
  void StartRotation(int id, int degreesPerStep, int intervalMs);
  void StopRotation(int id);

  // Where an object is drawn: picture pixels to board pixels.
  QTransform ObjectTransform(const BoardObject& object) const;
  QTransform ObjectTransformAt(const BoardObject& object, int x, int y) const;
  QRect ObjectBounds(const BoardObject& object) const;

  // The object pressed while the left button is down: an id, -1 when the
  // press hit nothing or the object is gone, 0 while the button is up.
  int PressedObject() const;
  // True during a LeftButtonUp for a press on the board whose button came up
  // elsewhere; that release is reported at the last point reported over the board.
  bool ReleasedOffTheBoard() const;

  // Drawing properties (Windows colour values, red in the low byte).
  int penWidth = 1;
  uint32_t penColor = 0;
  int drawRop2 = 12;   // 12 plain copy, 5 inverting
  int brushStyle = 0;  // 0 hollow
  uint32_t textColor = 0;
  uint32_t textBackColor = 0xFFFFFF;
  void SetBackColor(uint32_t colour);
  uint32_t BackColor() const { return backColor_; }
  // The unit property MousePointer (a StandardPointer of unit.h), kept in one
  // place whether it is written here or as a unit property.
  void SetMousePointer(int number);
  int MousePointer() const;

  // Repaints the whole board at the next paint; until then no object needs
  // its own repaint, which spares a replay the area of every object it makes.
  void RepaintAll();

  // At least the board's size; grows with the board, keeping what is drawn.
  QImage& Canvas();
  const QImage& Canvas() const { return canvas_; }

  // Events, raised in the order the handlers rely on.
  std::function<void(int x, int y, int keyState)> onLeftButtonDown;  // LeftButtonDown
  std::function<void(int x, int y, int keyState)> onLeftButtonUp;    // LeftButtonUp
  std::function<void(int object)> onObjectPressed;                   // 物体左键被按下
  std::function<void(int object)> onObjectDoubleClicked;             // 双击物体
  std::function<void(int object, int pressed)> onObjectEntered;      // 进入物体
  std::function<void(int object, int pressed)> onObjectLeft;         // 离开物体
  std::function<void(int x, int y, int pressed)> onMouseMoved;       // 动画框鼠标位置改变

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void RepaintObject(const BoardObject& object);
  void Reshaped(const BoardObject& object);
  std::function<QRect(int)> BoundsOf() const;
  void GrowCanvas(QSize size);
  bool IsUnderCursor(QPointF global) const;
  void FollowCursor(QPointF global);
  void RaiseMoveEvents(int x, int y);
  void LeaveEnteredObject();
  void StepRotations();

  struct Impl;
  std::unique_ptr<Impl> impl_;
  std::array<std::unique_ptr<CartoonObject>, 7> templates_;
  QImage canvas_;
  uint32_t backColor_ = 0xFFFFFF;
  bool allDue_ = false;  // RepaintAll has asked for a paint that has not come yet
};
