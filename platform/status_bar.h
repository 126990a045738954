#pragma once
// A status bar of parts side by side, numbered from 0, each with a width, a
// text and a tooltip.
#include <QWidget>
#include <string>
#include <vector>

class QLabel;

class StatusBar : public QWidget {
  Q_OBJECT
 public:
  // A part of width kRestOfBar fills what the parts before it leave.
  static constexpr int kRestOfBar = -1;

  explicit StatusBar(QWidget* parent = nullptr);

  // Replaces the parts; all start with empty texts and tooltips.
  void SetParts(const std::vector<int>& widths);
  int PartCount() const { return static_cast<int>(parts_.size()); }
  // Parts outside the bar are ignored (read as empty).
  void SetPartText(int part, const std::string& text);
  std::string PartText(int part) const;
  void SetPartTip(int part, const std::string& tip);
  std::string PartTip(int part) const;
  QRect PartRect(int part) const;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  QLabel* Part(int part) const;
  void LayOutParts();

  std::vector<int> widths_;
  std::vector<QLabel*> parts_;
};

void StatusBarSetPartText(StatusBar& bar, int part, const std::string& text);
