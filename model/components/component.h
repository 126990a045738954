/*
 * Holds the state shared by the component kinds: board object numbers, electrical values and
 * circuit nodes. A kind's Place creates the objects and sets the ratings; potentials and nodes are
 * then set from outside, and Refresh turns the potentials into a current and a picture. Parts that
 * only some kinds have are reached through defaults that return 0 or do nothing, so callers need
 * not know the kind.
 */
#pragma once
// Base class of the nine component kinds. The virtual functions below are the
// component operation table, declared in its fixed order.
#include <cstdint>
#include <memory>
#include <string>

#include "model/components/placement.h"
#include "platform/bytes.h"

class CartoonBox;

class Component {
 public:
  explicit Component(CartoonBox& board) : board_(&board) {}
  virtual ~Component() = default;

  // Clears only the name; the board objects and the other fields are left as they are.
  virtual void ReleaseMembers() { name.clear(); }
  // The kinds implement this with their copy constructor, so a clone carries the same id and the
  // same object numbers, and moving it moves the original's objects until those are replaced.
  virtual std::unique_ptr<Component> Clone() const = 0;
  virtual void Place(int32_t x, int32_t y) { (void)x, (void)y; }
  virtual void Refresh() {}
  virtual void MoveTo(int32_t object, int32_t x, int32_t y) { (void)object, (void)x, (void)y; }
  virtual void DrawFrame();
  virtual void DrawNameLabel();
  virtual void DrawReading();
  virtual float GetRatedResistance() const { return ratedResistance; }
  virtual void SetRatedResistance(float ohms) { ratedResistance = ohms; }
  virtual int32_t GetMoved() const { return moved; }
  virtual void SetMoved(int32_t flag) { moved = flag; }
  // Not const, unlike the other getters, because it refreshes the stored coordinate from the
  // board.
  virtual int32_t GetBodyX();
  virtual void SetBodyX(int32_t x) { bodyX = x; }
  virtual int32_t GetBodyY();
  virtual void SetBodyY(int32_t y) { bodyY = y; }
  virtual std::string GetName() const { return name; }
  virtual void SetName(const std::string& text) { name = text; }
  virtual void SetNode1(int32_t node) { node1 = node; }
  virtual int32_t GetNode1() const { return node1; }
  virtual void SetNode2(int32_t node) { node2 = node; }
  virtual int32_t GetNode2() const { return node2; }
  virtual void SetId(int32_t value) { id = value; }
  virtual int32_t GetId() const { return id; }
  virtual void SetBody(int32_t object) { body = object; }
  virtual int32_t GetBody() const { return body; }
  virtual void SetTerminal1(int32_t object) { terminal1 = object; }
  virtual void SetTerminal2(int32_t object) { terminal2 = object; }
  virtual int32_t GetTerminal1() const { return terminal1; }
  virtual int32_t GetTerminal2() const { return terminal2; }
  virtual void SetPotential1(float volts) { potential1 = volts; }
  virtual void SetPotential2(float volts) { potential2 = volts; }
  virtual float GetPotential1() const { return potential1; }
  virtual float GetPotential2() const { return potential2; }
  virtual float GetRatedVoltage() const { return ratedVoltage; }
  virtual void SetRatedVoltage(float volts) { ratedVoltage = volts; }
  virtual float GetMaxCurrent() const { return maxCurrent; }
  virtual void SetMaxCurrent(float amperes) { maxCurrent = amperes; }
  virtual float GetCurrent() const { return current; }
  virtual void SetCurrent(float amperes) { current = amperes; }
  virtual void SetResistance(float ohms) { resistance = ohms; }
  virtual float GetResistance() const { return resistance; }
  virtual int32_t GetRotor() const { return 0; }
  virtual int32_t GetNeedle() const { return 0; }
  virtual int32_t GetRangeLabel() const { return 0; }
  virtual int32_t IsOpen() const { return 0; }
  // Ignored unless a kind overrides it, so IsOpen still returns 0 afterwards.
  virtual void SetOpen(int32_t flag) { (void)flag; }
  virtual int32_t GetSlider() const { return 0; }
  virtual int32_t GetShortCircuit() const { return 0; }
  virtual void SetShortCircuit(int32_t flag) { (void)flag; }

  CartoonBox& Board() const { return *board_; }

 protected:
  // Protected so that outside code cannot copy through a base reference and lose the kind's own
  // part; Clone is the way to copy.
  Component(const Component&) = default;
  Component& operator=(const Component&) = default;

  // The body from the kind picture (through 动画物体1) at (x, y), then both terminal markers.
  void PlaceBodyAndTerminals(const Bytes& picture, int32_t x, int32_t y, const KindLayout& layout);
  // The grabbed object to the mouse point, then the terminals after it.
  void MoveBodyAndTerminals(int32_t object, int32_t x, int32_t y, const KindLayout& layout);

  // Numbers of objects on the board, 0 until Place or a setter fills them.
  int32_t terminal1 = 0;
  int32_t terminal2 = 0;
  int32_t body = 0;
  int32_t bodyX = 0;
  int32_t bodyY = 0;
  std::string name;
  int32_t id = 0;
  float potential1 = 0;
  float potential2 = 0;
  float ratedVoltage = 0;
  // Each kind reads this limit its own way: the bell stops ringing at it, the bulb bursts above
  // it, and the ammeter takes it as full scale, so 0.3 against 0.6 gives 0.3 / 0.6 * 90 = 45 for
  // the needle.
  float maxCurrent = 0;
  float current = 0;
  // The value the current is computed from. Place sets it equal to ratedResistance, but
  // SetRatedResistance does not carry over, so a later change needs SetResistance too.
  float resistance = 0;
  float ratedResistance = 0;
  int32_t moved = 0;
  // Circuit node ids, which TerminalGroups copies when built and writes back through
  // SetTerminalNode.
  int32_t node1 = 0;
  int32_t node2 = 0;

 private:
  // Not owned, so the board must outlive the component; a clone points to the same board.
  CartoonBox* board_;  // 动画框1, where the component's objects live
};
