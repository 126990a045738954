#pragma once
// The lab's one main window.
#include <QWidget>

class CartoonBox;

class MainWindow : public QWidget {
  Q_OBJECT
 public:
  explicit MainWindow(QWidget* parent = nullptr);

  CartoonBox& Board() { return *board_; }

 private:
  CartoonBox* board_;
};
