#include "platform/board_operations.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

#include "platform/board_area.h"
#include "platform/span_union.h"
#include "platform/straight_run.h"

int BoardCreateObject(CartoonBox& board, const CartoonObject& from, int x, int y) {
  return board.CreateObject(from, x, y);
}

void BoardDestroyObjects(CartoonBox& board, std::initializer_list<int> ids) {
  for (int id : ids)
    if (id != 0) board.DestroyObject(id);
}

void BoardLoadContent(CartoonBox& board, const Bytes&) { board.RemoveAll(); }

void BoardMoveObject(CartoonBox& board, int id, int x, int y) { board.MoveObject(id, x, y); }

namespace {
// A query of an object the board does not hold answers 0.
template <typename Read>
int ReadObject(const CartoonBox& board, int id, Read read) {
  const BoardObject* object = board.FindObject(id);
  return object ? read(*object) : 0;
}
}  // namespace

int BoardGetObjectLeft(const CartoonBox& board, int id) {
  return ReadObject(board, id, [](const BoardObject& object) { return object.x; });
}

int BoardGetObjectTop(const CartoonBox& board, int id) {
  return ReadObject(board, id, [](const BoardObject& object) { return object.y; });
}

// The picture's own size: zoom and angle change how it is drawn, not its size.
int BoardGetObjectWidth(const CartoonBox& board, int id) {
  return ReadObject(board, id, [](const BoardObject& object) { return object.image.width(); });
}

int BoardGetObjectHeight(const CartoonBox& board, int id) {
  return ReadObject(board, id, [](const BoardObject& object) { return object.image.height(); });
}

void BoardSetObjectPicture(CartoonBox& board, int id, const Bytes& file, int transparent) {
  board.SetObjectPicture(id, file, transparent);
}

void BoardSetObjectText(CartoonBox& board, int id, const std::string& text) {
  board.SetObjectText(id, text);
}

void BoardSetObjectTransparency(CartoonBox& board, int id, int percent) {
  board.SetObjectTransparency(id, percent);
}

void BoardSetObjectZoom(CartoonBox& board, int id, int thousandths) {
  board.SetObjectZoom(id, thousandths);
}

void BoardSetObjectRotatable(CartoonBox& board, int id, bool rotatable) {
  board.SetObjectRotatable(id, rotatable);
}

void BoardSetObjectAngle(CartoonBox& board, int id, int degrees) {
  board.SetObjectAngle(id, degrees);
}

void BoardStartRotation(CartoonBox& board, int id, int degreesPerStep, int intervalMs) {
  board.StartRotation(id, degreesPerStep, intervalMs);
}

void BoardStopRotation(CartoonBox& board, int id) { board.StopRotation(id); }

// ---- canvas ----------------------------------------------------------------

namespace {

constexpr int kInvertingRop = 5;

// A painter on the canvas with the board's pen: round ends as a wide pen has,
// no antialiasing so an inverting figure drawn twice cancels exactly.
class CanvasPainter : public QPainter {
 public:
  explicit CanvasPainter(CartoonBox& board) : QPainter(&board.Canvas()) {
    setRenderHint(QPainter::Antialiasing, false);
    setPen(QPen(WindowsColour(board.penColor), std::max(board.penWidth, 1), Qt::SolidLine,
                Qt::RoundCap, Qt::RoundJoin));
    if (board.drawRop2 == kInvertingRop) setCompositionMode(QPainter::RasterOp_NotDestination);
  }
};

// A straight run across or down costs a fill, as `fill` takes its spans; any
// other line is stroked (in double: x2 - x1 may not fit an int). `spans` is
// room for the run's spans, kept from line to line.
template <typename Fill>
void DrawLine(QPainter& painter, int x1, int y1, int x2, int y2, std::vector<PixelSpan>& spans,
              Fill fill) {
  spans.clear();
  if (!StraightRunSpans(painter, x1, y1, x2, y2, spans)) {
    painter.drawLine(QLineF(x1, y1, x2, y2));
    return;
  }
  for (const PixelSpan& span : spans) fill(span);
}

// The canvas area a figure between two points touches, with the pen around it.
QRect TouchedArea(const CartoonBox& board, int x1, int y1, int x2, int y2) {
  const double margin = std::max(board.penWidth, 1) + 1.0;
  return BoardArea(QRectF(QPointF(std::min(x1, x2), std::min(y1, y2)),
                          QPointF(std::max(x1, x2) + 1.0, std::max(y1, y2) + 1.0))
                       .adjusted(-margin, -margin, margin, margin));
}

}  // namespace

void BoardClearCanvas(CartoonBox& board) {
  board.Canvas().fill(WindowsColour(board.BackColor()));
  board.RepaintAll();
}

void BoardDrawLine(CartoonBox& board, int x1, int y1, int x2, int y2) {
  {
    CanvasPainter painter(board);
    const QColor colour = painter.pen().color();
    std::vector<PixelSpan> spans;
    DrawLine(painter, x1, y1, x2, y2, spans,
             [&](const PixelSpan& span) { FillSpan(painter, span, colour); });
  }
  board.update(TouchedArea(board, x1, y1, x2, y2));
}

void BoardDrawLines(CartoonBox& board, const std::vector<BoardLine>& lines) {
  const QRect canvas = board.Canvas().rect();
  QRect touched;
  {
    CanvasPainter painter(board);
    const QColor colour = painter.pen().color();
    // Drawn over what is there, the spans of one colour leave their union, which
    // fills each pixel once however many wires run over it. Inverting, each
    // span must invert its pixels itself.
    const bool inverting = board.drawRop2 == kInvertingRop;
    SpanUnion overlaid(canvas.size());
    std::vector<PixelSpan> spans;
    for (const BoardLine& line : lines) {
      const QRect area = TouchedArea(board, line.x1, line.y1, line.x2, line.y2);
      if (!area.intersects(canvas)) continue;
      DrawLine(painter, line.x1, line.y1, line.x2, line.y2, spans, [&](const PixelSpan& span) {
        if (inverting)
          FillSpan(painter, span, colour);
        else
          overlaid.Add(span);
      });
      touched |= area;
    }
    overlaid.Fill(painter, colour);
  }
  if (!touched.isEmpty()) board.update(touched);
}

// BrushStyle 0 leaves the inside alone; any other style fills it with the pen colour.
void BoardDrawRectangle(CartoonBox& board, int x1, int y1, int x2, int y2) {
  {
    CanvasPainter painter(board);
    if (board.brushStyle != 0) painter.setBrush(WindowsColour(board.penColor));
    painter.drawRect(QRectF(QPointF(std::min(x1, x2), std::min(y1, y2)),
                            QPointF(std::max(x1, x2), std::max(y1, y2))));
  }
  board.update(TouchedArea(board, x1, y1, x2, y2));
}

// The text's top-left at (x, y), on a box of the text background colour. The
// box is measured at the origin and moved in double, as x and y may be near
// the int limits.
void BoardDrawText(CartoonBox& board, int x, int y, const std::string& text) {
  const QString shown = QString::fromStdString(text);
  const int flags = Qt::AlignLeft | Qt::AlignTop;
  const QRect box =
      QFontMetrics(board.font()).boundingRect(QRect(0, 0, 1 << 16, 1 << 16), flags, shown);
  const QRect area = BoardArea(QRectF(box).translated(x, y));
  if (area.isEmpty()) return;
  {
    QPainter painter(&board.Canvas());
    painter.translate(x, y);
    painter.setFont(board.font());
    painter.fillRect(box, WindowsColour(board.textBackColor));
    painter.setPen(WindowsColour(board.textColor));
    painter.drawText(box, flags, shown);
  }
  board.update(area);
}
