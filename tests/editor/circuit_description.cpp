/*
 * Turns a circuit into lines of text and compares two such lists. DescribeCircuit walks the
 * components, then the wires, then adds one line of serials, looking positions up on the board
 * that the state carries. DifferingLines takes two of those lists and keeps what the other side
 * lacks. Lines are compared as whole text, so a component with one changed coordinate gives two
 * lines, one marked live and one marked replay.
 */
#include "tests/editor/circuit_description.h"

#include <algorithm>
#include <cstdio>
#include <sstream>

#include "model/circuit/circuit_state.h"
#include "platform/board_operations.h"

namespace {

std::string Point(int32_t x, int32_t y) {
  return "(" + std::to_string(x) + "," + std::to_string(y) + ")";
}

std::string Position(const CartoonBox& board, int32_t object) {
  return Point(BoardGetObjectLeft(board, object), BoardGetObjectTop(board, object));
}

// Nine significant digits tell every float apart.
std::string Exact(float value) {
  // The longest text "%.9g" makes of a float, such as -1.17549435e-38, is 15 characters, so 32
  // leave ample room for the closing zero.
  char text[32];
  std::snprintf(text, sizeof text, "%.9g", double{value});
  return text;
}

}  // namespace

std::vector<std::string> DescribeCircuit(const CircuitState& state) {
  const CartoonBox& board = state.board;
  std::vector<std::string> lines;
  for (const auto& c : state.gComponents) {
    std::ostringstream line;
    line << "component " << c->GetId() << " " << c->GetName() << " body "
         << Position(board, c->GetBody()) << " terminals " << Position(board, c->GetTerminal1())
         << Position(board, c->GetTerminal2());
    // Object number 0 means the component has no such part. The parts share one word, so only
    // their order tells a rotor from a needle or a range label.
    for (const int32_t extra : {c->GetRotor(), c->GetNeedle(), c->GetRangeLabel()})
      if (extra != 0) line << " extra " << Position(board, extra);
    line << " rated " << Exact(c->GetRatedVoltage()) << " V " << Exact(c->GetRatedResistance())
         << " ohm " << Exact(c->GetMaxCurrent()) << " A nodes " << c->GetNode1() << ","
         << c->GetNode2();
    lines.push_back(line.str());
  }
  for (const auto& w : state.gWires) {
    std::ostringstream line;
    line << "wire " << w->GetId() << " from " << w->GetComponentA() << "." << w->GetTerminalNoA()
         << " to " << w->GetComponentB() << "." << w->GetTerminalNoB() << " handles "
         << Position(board, w->GetHandle(1)) << Position(board, w->GetHandle(2))
         << " routed between " << Point(w->EndA().x, w->EndA().y)
         << Point(w->EndB().x, w->EndB().y);
    lines.push_back(line.str());
  }
  // The serials get a line of their own because two circuits with equal parts can still differ in
  // the ids they will give next.
  lines.push_back("serials: component " + std::to_string(state.gComponentSerial) + ", wire " +
                  std::to_string(state.gWireSerial) + ", node " +
                  std::to_string(state.gNodeSerial));
  return lines;
}

// Order does not count, and neither does how often a line occurs: a line passes once the other
// list holds it anywhere.
std::vector<std::string> DifferingLines(const std::vector<std::string>& live,
                                        const std::vector<std::string>& replayed) {
  std::vector<std::string> differing;
  for (const std::string& line : live)
    if (std::find(replayed.begin(), replayed.end(), line) == replayed.end())
      differing.push_back("live:   " + line);
  for (const std::string& line : replayed)
    if (std::find(live.begin(), live.end(), line) == live.end())
      differing.push_back("replay: " + line);
  return differing;
}
