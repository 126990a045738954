/*
 * Shows a row of labels as the parts of a status bar. SetParts rebuilds labels and widths
 * together, so both lists have the same length, and LayOutParts places the labels from left to
 * right, then and at each resize. Texts and tooltips live in the labels; access goes through Part,
 * whose null for a bad index makes writes do nothing and reads come back empty.
 */
#include "platform/status_bar.h"

#include <QLabel>
#include <algorithm>

StatusBar::StatusBar(QWidget* parent) : QWidget(parent) {}

void StatusBar::SetParts(const std::vector<int>& widths) {
  for (QLabel* part : parts_) {
    // Deleting a child also takes it out of its parent, so Qt does not delete it a second time.
    delete part;
  }
  parts_.clear();
  widths_ = widths;
  for (size_t i = 0; i < widths_.size(); ++i) {
    auto* part = new QLabel(this);
    part->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    part->setTextFormat(Qt::PlainText);
    part->setIndent(2);
    // A child added to an already visible parent stays hidden until it is shown.
    part->show();
    parts_.push_back(part);
  }
  LayOutParts();
}

QLabel* StatusBar::Part(int part) const {
  return part >= 0 && part < PartCount() ? parts_[static_cast<size_t>(part)] : nullptr;
}

void StatusBar::SetPartText(int part, const std::string& text) {
  if (QLabel* label = Part(part)) {
    label->setText(QString::fromStdString(text));
  }
}

std::string StatusBar::PartText(int part) const {
  const QLabel* label = Part(part);
  return label ? label->text().toStdString() : std::string();
}

void StatusBar::SetPartTip(int part, const std::string& tip) {
  if (QLabel* label = Part(part)) {
    label->setToolTip(QString::fromStdString(tip));
  }
}

std::string StatusBar::PartTip(int part) const {
  const QLabel* label = Part(part);
  return label ? label->toolTip().toStdString() : std::string();
}

QRect StatusBar::PartRect(int part) const {
  const QLabel* label = Part(part);
  return label ? label->geometry() : QRect();
}

void StatusBar::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  LayOutParts();
}

void StatusBar::LayOutParts() {
  int left = 0;
  for (size_t i = 0; i < parts_.size(); ++i) {
    // In a bar 300 wide, widths 100, 80 and kRestOfBar give the last part 120; at 150 wide the
    // remainder is -30 and becomes 0.
    const int width = widths_[i] == kRestOfBar ? std::max(0, this->width() - left) : widths_[i];
    parts_[i]->setGeometry(left, 0, width, height());
    left += width;
  }
}

void StatusBarSetPartText(StatusBar& bar, int part, const std::string& text) {
  bar.SetPartText(part, text);
}
