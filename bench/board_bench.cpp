// A board redraw of a large circuit: the canvas cleared and its wires drawn,
// every object given its picture again, then one paint of the whole board.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <cstdlib>
#include <vector>

#include "platform/board_operations.h"
#include "platform/cartoon_box.h"

namespace {

// Builds a BMP file in memory: a filled rectangle inside a white border two pixels wide, so the
// top-left pixel differs from the middle.
Bytes Picture(int width, int height, QColor colour) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(Qt::white);
  // The temporary painter ends with this statement, so it has let go of the image before save
  // reads it.
  QPainter(&image).fillRect(2, 2, width - 4, height - 4, colour);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "BMP");
  return Bytes(bytes.constData(), size_t(bytes.size()));
}

// Component i owns bodies[i] and the entries 2i and 2i + 1 of both terminals and handles. Redraw
// relies on that order.
struct LargeCircuit {
  static constexpr int kComponents = 200;
  LargeCircuit() {
    board.resize(790, 562);
    board.Template(1).SetPicture(body);
    board.Template(2).SetPicture(terminal);
    for (int i = 0; i < kComponents; ++i) {
      // Scatters the components without repeating an x, as 37 and 700 share no factor: i = 20
      // gives x = 740 % 700 = 40 and y = 1060 % 480 = 100.
      const int x = (i * 37) % 700, y = (i * 53) % 480;
      bodies.push_back(BoardCreateObject(board, board.Template(1), x, y));
      terminals.push_back(BoardCreateObject(board, board.Template(2), x, y + 40));
      terminals.push_back(BoardCreateObject(board, board.Template(2), x + 50, y + 40));
      handles.push_back(BoardCreateObject(board, board.Template(2), x + 20, y + 60));
      handles.push_back(BoardCreateObject(board, board.Template(2), x + 30, y + 60));
    }
    // The same zoom and transparency that the editor gives a wire's handle when the pointer leaves
    // it.
    for (int handle : handles) {
      BoardSetObjectZoom(board, handle, 700);
      BoardSetObjectTransparency(board, handle, 70);
    }
  }

  void Redraw() {
    BoardClearCanvas(board);
    board.penWidth = 4;
    // Each step draws one component's wire in three pieces, terminal to handle to handle to
    // terminal, so a redraw makes 600 line calls.
    for (size_t i = 0; i + 1 < terminals.size(); i += 2) {
      const int a = terminals[i], b = terminals[i + 1];
      BoardDrawLine(board, BoardGetObjectLeft(board, a) + 5, BoardGetObjectTop(board, a) + 7,
                    BoardGetObjectLeft(board, handles[i]) + 5,
                    BoardGetObjectTop(board, handles[i]) + 2);
      BoardDrawLine(board, BoardGetObjectLeft(board, handles[i]) + 5,
                    BoardGetObjectTop(board, handles[i]) + 2,
                    BoardGetObjectLeft(board, handles[i + 1]) + 5,
                    BoardGetObjectTop(board, handles[i + 1]) + 2);
      BoardDrawLine(board, BoardGetObjectLeft(board, handles[i + 1]) + 5,
                    BoardGetObjectTop(board, handles[i + 1]) + 2, BoardGetObjectLeft(board, b) + 5,
                    BoardGetObjectTop(board, b) + 7);
    }
    for (int id : bodies) BoardSetObjectPicture(board, id, body, kTopLeftTransparent);
    board.penWidth = 1;
    board.textColor = 0x80;
    for (int id : bodies)
      BoardDrawText(board, BoardGetObjectLeft(board, id) + 20, BoardGetObjectTop(board, id) - 25,
                    "灯泡" + std::to_string(id));
    // Rendering into an image puts the paint inside the timed call instead of leaving it to the
    // event loop.
    board.render(&frame);
  }

  Bytes body = Picture(60, 50, Qt::darkYellow);
  Bytes terminal = Picture(10, 10, Qt::red);
  CartoonBox board;
  // Kept between redraws so that its allocation is not timed; the size matches the board's.
  QImage frame{790, 562, QImage::Format_ARGB32_Premultiplied};
  std::vector<int> bodies, terminals, handles;
};

void BM_RedrawLargeCircuit(benchmark::State& state) {
  LargeCircuit circuit;
  // An untimed redraw first, to keep one-time costs out of the measurement.
  circuit.Redraw();
  for (auto _ : state) circuit.Redraw();
  state.counters["objects"] = double(LargeCircuit::kComponents * 5);
}
BENCHMARK(BM_RedrawLargeCircuit)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // Must come before QApplication, which reads it; the 0 keeps a platform already set in the
  // environment.
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
