#pragma once
// A wire from one terminal of component A to one of component B, drawn as
// three segments through its two bend handles. The virtual functions are the
// wire operation table, declared in its fixed order.
#include <array>
#include <cstdint>
#include <memory>

class CartoonBox;

struct BoardPoint {
  int32_t x = 0;
  int32_t y = 0;
  bool operator==(const BoardPoint&) const = default;
};

class Wire {
 public:
  explicit Wire(CartoonBox& board) : board_(&board) {}
  virtual ~Wire() = default;

  virtual void ReleaseMembers() { handles = {0, 0}; }
  virtual std::unique_ptr<Wire> Clone() const { return std::unique_ptr<Wire>(new Wire(*this)); }
  virtual void CreateHandles();
  virtual void RouteHandles();
  virtual void DragHandle(int32_t n, int32_t x, int32_t y);
  virtual int32_t GetHandle(int32_t n) const { return n == 1 ? handles[0] : handles[1]; }
  virtual void SetTerminalObjectA(int32_t object) { terminalObjectA = object; }
  virtual void SetTerminalObjectB(int32_t object) { terminalObjectB = object; }
  virtual void SetComponentA(int32_t value) { componentA = value; }
  virtual void SetComponentB(int32_t value) { componentB = value; }
  virtual int32_t GetComponentA() const { return componentA; }
  virtual int32_t GetComponentB() const { return componentB; }
  virtual int32_t GetTerminalObjectA() const { return terminalObjectA; }
  virtual int32_t GetTerminalObjectB() const { return terminalObjectB; }
  virtual void SetDeleted(int32_t flag) { deleted = flag; }
  virtual int32_t GetDeleted() const { return deleted; }
  virtual void SetHandleDragged(int32_t flag) { handleDragged = flag; }
  virtual int32_t GetHandleDragged() const { return handleDragged; }
  virtual void SetAbsorbedNode(int32_t node) { absorbedNode = node; }
  virtual int32_t GetAbsorbedNode() const { return absorbedNode; }
  virtual void SetMergedInto(int32_t node) { mergedInto = node; }
  virtual int32_t GetMergedInto() const { return mergedInto; }
  virtual void SetNode(int32_t value) { node = value; }
  virtual int32_t GetNode() const { return node; }
  virtual void SetId(int32_t value) { id = value; }
  virtual int32_t GetId() const { return id; }
  virtual void SetTerminalNoA(int32_t n) { terminalNoA = n; }
  virtual int32_t GetTerminalNoA() const { return terminalNoA; }
  virtual void SetTerminalNoB(int32_t n) { terminalNoB = n; }
  virtual int32_t GetTerminalNoB() const { return terminalNoB; }

  // Cached end points, in the handles' frame (terminal left, terminal top + 5).
  BoardPoint EndA() const { return endA; }
  BoardPoint EndB() const { return endB; }
  // The line's corners as the board has them now: terminal A's line point, handle 1's,
  // handle 2's and terminal B's; the redraw joins them with three segments.
  std::array<BoardPoint, 4> LinePoints() const;
  CartoonBox& Board() const { return *board_; }

 protected:
  Wire(const Wire&) = default;
  Wire& operator=(const Wire&) = default;

 private:
  BoardPoint endA;
  BoardPoint endB;
  int32_t deleted = 0;
  int32_t handleDragged = 0;
  int32_t absorbedNode = 0;
  int32_t node = 0;
  int32_t mergedInto = 0;
  int32_t id = 0;
  int32_t terminalObjectA = 0;
  int32_t terminalObjectB = 0;
  int32_t componentA = 0;
  int32_t componentB = 0;
  int32_t terminalNoA = 0;
  int32_t terminalNoB = 0;
  std::array<int32_t, 2> handles{0, 0};

  CartoonBox* board_;  // 动画框1
};
