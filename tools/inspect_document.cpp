// Reads a circuit document as the program reads it, on a main window nobody sees, and prints
// the circuit it builds as one JSON object on standard output:
//   inspect_document PATH
// Float32 values print in the shortest form that reads back to the same float32; values that
// are not finite print as the strings "nan", "inf" and "-inf". A field a kind lacks is null.
// Exit code 0 whenever the program would carry on (a damaged document included), 2 on a
// usage error.
#include <QApplication>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "assets/assets.h"
#include "editor/main_window.h"
#include "model/components/component.h"
#include "model/components/component_text.h"
#include "model/components/kind.h"
#include "platform/board_operations.h"
#include "platform/cartoon_box.h"
#include "platform/message_box.h"
#include "platform/sound.h"

namespace {

std::string Quoted(const std::string& text) {
  std::string out = "\"";
  for (const char c : text) {
    // Where char is signed, the bytes of a Chinese name are negative and would pass for control
    // characters below without this cast.
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (byte < 0x20) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
      out += escaped;
    } else {
      out += c;
    }
  }
  return out + "\"";
}

// Templated so that a float reaches std::to_chars as a float: 0.05f prints as 0.05, while the same
// value widened to double would need many more digits.
template <typename Number>
std::string Shortest(Number value) {
  // JSON has no literal for these values, so they are quoted here before std::to_chars can write a
  // bare nan or inf.
  if (std::isnan(value)) return "\"nan\"";
  if (std::isinf(value)) return value > 0 ? "\"inf\"" : "\"-inf\"";
  char digits[32];
  const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  return std::string(digits, end);
}

std::string Flag(bool value) { return value ? "true" : "false"; }

std::string Point(const CartoonBox& board, int object) {
  return "[" + std::to_string(BoardGetObjectLeft(board, object)) + ", " +
         std::to_string(BoardGetObjectTop(board, object)) + "]";
}

// The embedded picture a body shows, by the name of its asset; null for none of them.
std::string PictureName(const CartoonBox& board, int object) {
  struct Named {
    const Bytes& (*picture)();
    const char* name;
  };
  static const Named kPictures[] = {
      {assets::PowerSourcePicture, "PowerSourcePicture"},
      {assets::DarkBulbPicture, "DarkBulbPicture"},
      {assets::DimBulbPicture, "DimBulbPicture"},
      {assets::MediumBulbPicture, "MediumBulbPicture"},
      {assets::BrightBulbPicture, "BrightBulbPicture"},
      {assets::BurstBulbPicture, "BurstBulbPicture"},
      {assets::OpenSwitchPicture, "OpenSwitchPicture"},
      {assets::ClosedSwitchPicture, "ClosedSwitchPicture"},
      {assets::ResistorPicture, "ResistorPicture"},
      {assets::GlowingResistorPicture, "GlowingResistorPicture"},
      {assets::AmmeterPicture, "AmmeterPicture"},
      {assets::VoltmeterPicture, "VoltmeterPicture"},
      {assets::MotorPicture, "MotorPicture"},
      {assets::RheostatPicture, "RheostatPicture"},
      {assets::BellPicture, "BellPicture"},
      {assets::BodyTemplatePicture, "BodyTemplatePicture"},
  };
  // An object number that the board does not find gives null as well.
  const BoardObject* shown = board.FindObject(object);
  if (!shown) return "null";
  // Recognition compares the picture data with each asset in turn, and the first equal one gives
  // the name.
  for (const Named& named : kPictures)
    if (shown->PictureFile() == named.picture()) return Quoted(named.name);
  return "null";
}

// A sound that matches none of the three still gets an entry, so the printed list keeps the number
// and order of the sounds observed.
std::string SoundName(const Bytes& wav) {
  if (wav == assets::BellSound()) return "BellSound";
  if (wav == assets::ResistorBurnSound()) return "ResistorBurnSound";
  if (wav == assets::DeleteSound()) return "DeleteSound";
  return "unknown";
}

// Guards GetNeedle, which ComponentJson calls for these two kinds only.
bool IsMeter(const Component& component) {
  return IsKind(component, kind::kAmmeter) || IsKind(component, kind::kVoltmeter);
}

// The needle and rotor pointers double as flags: they are null for kinds without the part, and
// also when the board does not find the object. Either way the fields that depend on them print as
// null.
std::string ComponentJson(const Component& c) {
  const CartoonBox& board = c.Board();
  const BoardObject* needle = IsMeter(c) ? board.FindObject(c.GetNeedle()) : nullptr;
  const BoardObject* rotor = IsKind(c, kind::kMotor) ? board.FindObject(c.GetRotor()) : nullptr;
  const bool isSwitch = IsKind(c, kind::kSwitch);
  const bool damaged = NameLabelText(c) != c.GetName();  // the label adds its damage mark
  // A motor at rest prints a rotationInterval of 0, whatever its stepInterval holds.
  return "{\"id\": " + std::to_string(c.GetId()) + ", \"name\": " + Quoted(c.GetName()) +
         ", \"x\": " + std::to_string(BoardGetObjectLeft(board, c.GetBody())) +
         ", \"y\": " + std::to_string(BoardGetObjectTop(board, c.GetBody())) +
         ", \"node1\": " + std::to_string(c.GetNode1()) +
         ", \"node2\": " + std::to_string(c.GetNode2()) +
         ", \"ratedVoltage\": " + Shortest(c.GetRatedVoltage()) +
         ", \"ratedResistance\": " + Shortest(c.GetRatedResistance()) +
         ", \"maxCurrent\": " + Shortest(c.GetMaxCurrent()) +
         ", \"resistance\": " + Shortest(c.GetResistance()) +
         ", \"potential1\": " + Shortest(c.GetPotential1()) +
         ", \"potential2\": " + Shortest(c.GetPotential2()) +
         ", \"current\": " + Shortest(c.GetCurrent()) + ", \"damaged\": " + Flag(damaged) +
         ", \"picture\": " + PictureName(board, c.GetBody()) +
         ", \"needleAngle\": " + (needle ? Shortest(needle->angle) : "null") +
         ", \"rotationInterval\": " +
         (rotor ? std::to_string(rotor->rotating ? rotor->stepInterval : 0) : "null") +
         ", \"rotating\": " + (rotor ? Flag(rotor->rotating) : "null") +
         ", \"open\": " + (isSwitch ? Flag(c.IsOpen() != 0) : "null") + "}";
}

// The pairing a wire was made with, from the terminals it joins.
int Pairing(const Wire& wire) { return (wire.GetTerminalNoA() - 1) * 2 + wire.GetTerminalNoB(); }

// The pairing is worked back from the terminals: terminal 2 of A on terminal 1 of B gives (2 - 1)
// * 2 + 1 = 3.
std::string WireJson(const Wire& w) {
  return "{\"id\": " + std::to_string(w.GetId()) +
         ", \"componentA\": " + std::to_string(w.GetComponentA()) +
         ", \"componentB\": " + std::to_string(w.GetComponentB()) +
         ", \"pairing\": " + std::to_string(Pairing(w)) +
         ", \"handle1\": " + Point(w.Board(), w.GetHandle(1)) +
         ", \"handle2\": " + Point(w.Board(), w.GetHandle(2)) + "}";
}

std::string NodeJson(const NodeRecord& n) {
  return "{\"id\": " + std::to_string(n.id) + ", \"potential\": " + Shortest(n.potential) +
         ", \"isReference\": " + Flag(n.isReference != 0) + "}";
}

// One item a line, so that two inspections compare line by line.
template <typename Items, typename ToJson>
std::string JsonList(const Items& items, ToJson toJson) {
  if (items.begin() == items.end()) return "[]";
  std::string out = "[";
  // The first item gets a line break without a comma and later ones a comma first, so no comma
  // trails the last item.
  const char* separator = "\n    ";
  for (const auto& item : items) {
    out += separator + toJson(item);
    separator = ",\n    ";
  }
  return out + "\n  ]";
}

// The log's count and records come from different places, gLogCount and the list itself, so a
// disagreement between them shows in the output.
std::string CircuitJson(MainWindow& window, const std::vector<std::string>& messages,
                        const std::vector<std::string>& sounds) {
  const AppState& s = window.State();
  return "{\n  \"components\": " +
         JsonList(s.gComponents, [](const auto& c) { return ComponentJson(*c); }) +
         ",\n  \"wires\": " + JsonList(s.gWires, [](const auto& w) { return WireJson(*w); }) +
         ",\n  \"nodes\": " + JsonList(s.gNodes, NodeJson) +
         ",\n  \"log\": {\"count\": " + std::to_string(s.gLogCount) +
         ", \"limit\": " + std::to_string(s.gLogLimit) +
         ", \"modified\": " + std::to_string(s.gModified) +
         ", \"records\": " + std::to_string(s.gLog.Count()) +
         "},\n  \"messages\": " + JsonList(messages, Quoted) +
         ",\n  \"sounds\": " + JsonList(sounds, Quoted) + "\n}\n";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s PATH\n", argc > 0 ? argv[0] : "inspect_document");
    return 2;
  }
  // Qt picks its platform plugin when QApplication is built, so the variable must be set by then.
  // The final 0 keeps a value the caller has already set.
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  QApplication app(argc, argv);
  std::vector<std::string> messages;
  std::vector<std::string> sounds;
  // Must be in place before the window is built, because the start-up reads a document of its own.
  // Each message is recorded and answered with cancel, so nobody has to close a box.
  SetMessageBoxResponder([&messages](const MessageBoxCall& call) {
    messages.push_back(call.text);
    return int(kAnswerCancel);
  });
  MainWindow window;
  // Only the document asked for: the start-up's own read of the example stays out.
  messages.clear();
  // Installed only after the window is built, so that sounds of the start-up are not recorded.
  SetSoundObserver([&sounds](const Bytes& wav) { sounds.push_back(SoundName(wav)); });
  window.ReadDocument(argv[1]);
  // main never enters the event loop, so this is the circuit as it stands when ReadDocument
  // returns.
  const std::string json = CircuitJson(window, messages, sounds);
  std::fwrite(json.data(), 1, json.size(), stdout);
  // The observer refers to the local `sounds`, so it is removed before main leaves.
  SetSoundObserver(nullptr);
  return 0;
}
