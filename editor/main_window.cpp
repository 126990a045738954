#include "editor/main_window.h"

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>

#include "assets/assets.h"
#include "platform/cartoon_box.h"

namespace {
constexpr int kWindowWidth = 898;
constexpr int kWindowHeight = 668;
}  // namespace

MainWindow::MainWindow(QWidget* parent) : QWidget(parent), board_(new CartoonBox(this)) {
  setObjectName("MainWindow");
  setWindowTitle(QStringLiteral("Vantoril  1.0 2026-12-21"));
  const Bytes& icon = assets::WindowIcon();
  QImage iconImage =
      QImage::fromData(reinterpret_cast<const uchar*>(icon.data()), static_cast<int>(icon.size()));
  setWindowIcon(QPixmap::fromImage(iconImage));
  setFixedSize(kWindowWidth, kWindowHeight);
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->availableGeometry();
    move(area.center() - QPoint(kWindowWidth / 2, kWindowHeight / 2));
  }

  board_->setObjectName(QStringLiteral("动画框1"));
  board_->setGeometry(99, 51, 790, 562);
  assets::LoadTemplatePictures(*board_);
}
