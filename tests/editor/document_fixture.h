#pragma once
// The window fixture with a folder for documents, documents built from records, and a
// description of the whole circuit and log for telling whether anything changed.
#include <QComboBox>
#include <QFile>
#include <QTemporaryDir>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "editor/documents.h"
#include "editor/records.h"
#include "platform/files.h"
#include "window_fixture.h"

class DocumentTest : public WindowTest {
 protected:
  // The name is bytes as the file system holds them, UTF-8 or not.
  std::string PathOf(const std::string& name) const {
    return QFile::encodeName(dir_.path()).toStdString() + "/" + name;
  }

  // Writes the bytes as a file of the folder and answers its path.
  std::string WriteFile(const std::string& name, const Bytes& bytes) {
    const std::string path = PathOf(name);
    const int file = FileOpen(path, kFileCreate);
    EXPECT_TRUE(FileWriteBytes(file, bytes));
    EXPECT_TRUE(FileCommit(file));
    FileClose(file);
    return path;
  }

  static Bytes ReadFile(const std::string& path) {
    const int file = FileOpen(path, kFileRead);
    Bytes bytes = FileReadBytes(file, FileLength(file));
    FileClose(file);
    return bytes;
  }

  static Bytes Document(std::initializer_list<Bytes> records) {
    Bytes body;
    for (const Bytes& record : records) body += record + "$$";
    return DocumentBytes(body);
  }

  // Reads the document as Open does after its dialog.
  bool Read(const Bytes& document) { return W().ReadDocument(WriteFile("read.sy", document)); }

  // The circuit with its board objects' places, one line each.
  std::string DescribeCircuit() {
    std::string out;
    for (const auto& c : S().gComponents)
      out += "component " + std::to_string(c->GetId()) + " " + c->GetName() + " at " +
             Where(c->GetBody()) + " nodes " + std::to_string(c->GetNode1()) + "," +
             std::to_string(c->GetNode2()) + " ratings " + std::to_string(c->GetRatedVoltage()) +
             "," + std::to_string(c->GetRatedResistance()) + "," +
             std::to_string(c->GetMaxCurrent()) + " current " + std::to_string(c->GetCurrent()) +
             "\n";
    for (const auto& w : S().gWires)
      out += "wire " + std::to_string(w->GetId()) + " " + std::to_string(w->GetComponentA()) + "-" +
             std::to_string(w->GetComponentB()) + " handles " + Where(w->GetHandle(1)) + " " +
             Where(w->GetHandle(2)) + "\n";
    for (const auto& n : S().gNodes) out += "node " + std::to_string(n.id) + "\n";
    return out;
  }

  // The log, its undo position, its limit and the counters besides.
  std::string DescribeLog() {
    std::string out;
    for (const Bytes& record : S().gLog) out += "record " + Hex(record) + "\n";
    out += "count " + std::to_string(S().gLogCount) + " limit " + std::to_string(S().gLogLimit) +
           " modified " + std::to_string(S().gModified) + " serials " +
           std::to_string(S().gComponentSerial) + "," + std::to_string(S().gWireSerial) + "," +
           std::to_string(S().gNodeSerial) + "\n";
    return out;
  }

  std::string Describe() { return DescribeCircuit() + DescribeLog(); }

  // The texts of the boxes shown so far, in order.
  std::vector<std::string> Texts() const {
    std::vector<std::string> texts;
    for (const MessageBoxCall& call : messages) texts.push_back(call.text);
    return texts;
  }

  // 保存 with the path chosen in its dialog (nullopt cancels it).
  void SaveAs(std::optional<std::string> path) {
    paths.push_back(std::move(path));
    W().OnFileToolbarClicked(3);
  }

  // Moves the mouse onto a board object from off it, so that the object is entered.
  void Hover(int object) {
    MoveTo(QPoint(1, 1));
    MoveTo(Centre(object));
  }

  // Chooses an item of a settings box's list, as the user does, for the selected component.
  void ChooseRating(const char* box, const char* item) {
    auto& combo = W().Unit<QComboBox>(box);
    const int index = combo.findText(QString::fromUtf8(item));
    ASSERT_GE(index, 0) << item;
    combo.setCurrentIndex(index);
    emit combo.activated(index);
  }

  // A source wired to a bulb: four records, all in force.
  void BuildLitBulb() {
    Component& source = Place("单选框_电源", QPoint(150, 240));
    Component& bulb = Place("单选框_电灯", QPoint(450, 240));
    Wire(source.GetTerminal1(), bulb.GetTerminal1());
    Wire(source.GetTerminal2(), bulb.GetTerminal2());
    ASSERT_EQ(S().gLogCount, 4);
  }

 private:
  std::string Where(int object) {
    return "(" + std::to_string(BoardGetObjectLeft(Board(), object)) + "," +
           std::to_string(BoardGetObjectTop(Board(), object)) + ")";
  }

  static std::string Hex(const Bytes& bytes) {
    static const char kDigits[] = "0123456789abcdef";
    std::string out;
    for (const char c : bytes) {
      out += kDigits[(static_cast<unsigned char>(c) >> 4) & 0xF];
      out += kDigits[static_cast<unsigned char>(c) & 0xF];
    }
    return out;
  }

  QTemporaryDir dir_;
};
