#pragma once
// The properties the program reads and writes on its controls ("units"):
// positions and outer sizes in pixels, standard pointer numbers, texts as UTF-8.
#include <cstdint>
#include <optional>
#include <string>

#include "platform/bytes.h"

class QWidget;

// Outer geometry: a window's frame included, a child's within its parent.
int UnitLeft(const QWidget& unit);
int UnitTop(const QWidget& unit);
int UnitWidth(const QWidget& unit);
int UnitHeight(const QWidget& unit);
// Moves and sizes the unit, keeping every value that is omitted.
void UnitMove(QWidget& unit, std::optional<int> left, std::optional<int> top = std::nullopt,
              std::optional<int> width = std::nullopt, std::optional<int> height = std::nullopt);

// The unit's own visibility (a child of a hidden window can still be visible).
bool UnitVisible(const QWidget& unit);
void SetUnitVisible(QWidget& unit, bool visible);

// Standard pointer numbers, as the runtime's table gives them.
enum StandardPointer : int {
  kPointerDefault = 0,
  kPointerArrow = 1,
  kPointerCross = 2,
  kPointerTextEdit = 3,
  kPointerWait = 4,
  kPointerArrowQuestion = 5,
  kPointerArrowWait = 6,
  kPointerForbidden = 7,
  kPointerMoveAll = 8,
  kPointerSizeNeSw = 9,
  kPointerSizeNS = 10,
  kPointerSizeNwSe = 11,
  kPointerSizeWE = 12,
  kPointerUpArrow = 13,
  kPointerHand = 14,
};
int UnitMousePointer(const QWidget& unit);
void SetUnitMousePointer(QWidget& unit, int number);

// Title: a window's caption. Caption: a label's, button's or frame's text.
// Content: the text of a combo box's or edit's text part (a label's text).
std::string UnitTitle(const QWidget& unit);
void SetUnitTitle(QWidget& unit, const std::string& title);
std::string UnitCaption(const QWidget& unit);
void SetUnitCaption(QWidget& unit, const std::string& caption);
std::string UnitContent(const QWidget& unit);
void SetUnitContent(QWidget& unit, const std::string& content);
// picture: a whole BMP, GIF or JPEG file shown by a label or a button.
void SetUnitPicture(QWidget& unit, const Bytes& file);

// Windows messages the program sends to its units.
inline constexpr int kWmNcLButtonDown = 0xA1;
inline constexpr intptr_t kHtCaption = 2;
// Only kWmNcLButtonDown with kHtCaption is understood: the unit then follows
// the mouse, as a window dragged by its title bar, until the button is released.
void UnitSendMessage(QWidget& unit, int message, intptr_t wParam, intptr_t lParam);
