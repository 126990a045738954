#pragma once
// The nine kinds as the editor makes them: by the tool-box button that places
// one, or by the kind word a record names.
#include <array>
#include <memory>
#include <string_view>

class CartoonBox;
class Component;

struct PlacedKind {
  int button;  // of 工具条_元件操作
  std::string_view word;
  int dx, dy;  // creation offset: the body's top-left is the press point less this
  std::unique_ptr<Component> (*make)(CartoonBox& board);
};

// In the order a press tests the buttons.
extern const std::array<PlacedKind, 9> kPlacedKinds;

// The kind whose word begins with the two characters given, tested in the
// replay's order; nullptr for none.
std::unique_ptr<Component> MakeComponentOfKind(std::string_view prefix, CartoonBox& board);
