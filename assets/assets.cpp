/*
 * Serves the pictures and sounds compiled into the program as byte strings. The accessors go
 * through ReadResource, which registers the resources on its first call, and keep the result in a
 * function-local static, so later calls return the same reference without reading again. The two
 * lookups, by radio box name and by tool bar index, load their whole table on the first call and
 * answer an unknown key with an empty Bytes.
 */
#include "assets/assets.h"

#include <QFile>
#include <map>
#include <string>
#include <vector>

#include "platform/fatal_error.h"

// The resources of a static library are registered by hand, once, before the
// first read; Q_INIT_RESOURCE must be used outside any namespace.
static void RegisterAssetResources() { Q_INIT_RESOURCE(assets); }

namespace assets {
namespace {

Bytes ReadResource(const char* name) {
  // The comma expression lets a static's initializer do the registration, so it runs once, before
  // the first open below.
  static const bool registered = (RegisterAssetResources(), true);
  (void)registered;
  QFile file(QString(":/assets/") + name);
  // Every file is compiled in; one missing is a broken build.
  if (!file.open(QIODevice::ReadOnly)) FatalError(std::string("no embedded asset ") + name);
  const QByteArray data = file.readAll();
  // The length is passed explicitly because image and sound data can contain zero bytes.
  return Bytes(data.constData(), static_cast<size_t>(data.size()));
}

}  // namespace

// Each accessor reads its file on first use and keeps the bytes.
#define QUORVANE_ASSET(function, file)             \
  const Bytes& function() {                        \
    static const Bytes bytes = ReadResource(file); \
    return bytes;                                  \
  }

// Expands to the definition of PowerSourcePicture(), holding the bytes of power_source.bmp; the
// macro supplies the whole body, so no semicolon follows.
QUORVANE_ASSET(PowerSourcePicture, "power_source.bmp")
QUORVANE_ASSET(DarkBulbPicture, "bulb_dark.bmp")
QUORVANE_ASSET(DimBulbPicture, "bulb_dim.bmp")
QUORVANE_ASSET(MediumBulbPicture, "bulb_medium.bmp")
QUORVANE_ASSET(BrightBulbPicture, "bulb_bright.bmp")
QUORVANE_ASSET(BurstBulbPicture, "bulb_burst.gif")
QUORVANE_ASSET(OpenSwitchPicture, "switch_open.gif")
QUORVANE_ASSET(ClosedSwitchPicture, "switch_closed.gif")
QUORVANE_ASSET(ResistorPicture, "resistor.gif")
QUORVANE_ASSET(GlowingResistorPicture, "resistor_glowing.gif")
QUORVANE_ASSET(AmmeterPicture, "ammeter.gif")
QUORVANE_ASSET(VoltmeterPicture, "voltmeter.gif")
QUORVANE_ASSET(NeedlePicture, "needle.gif")
QUORVANE_ASSET(MotorPicture, "motor.gif")
QUORVANE_ASSET(RotorPicture, "rotor.gif")
QUORVANE_ASSET(RheostatPicture, "rheostat.gif")
QUORVANE_ASSET(SliderPicture, "slider.gif")
QUORVANE_ASSET(BellPicture, "bell.gif")
QUORVANE_ASSET(PlusTerminalPicture, "terminal_plus.bmp")
QUORVANE_ASSET(MinusTerminalPicture, "terminal_minus.bmp")
QUORVANE_ASSET(HandlePicture1, "handle1.gif")
QUORVANE_ASSET(HandlePicture2, "handle2.gif")
QUORVANE_ASSET(BodyTemplatePicture, "body_template.gif")
QUORVANE_ASSET(HandleTemplatePicture, "handle_template.jpg")
QUORVANE_ASSET(ResistorBurnSound, "resistor_burn.wav")
QUORVANE_ASSET(BellSound, "bell.wav")
QUORVANE_ASSET(DeleteSound, "delete.wav")
QUORVANE_ASSET(WindowIcon, "window_icon.png")

#undef QUORVANE_ASSET

const Bytes& ToolBoxPicture(const char* radioName) {
  // The first call reads all thirteen files, whichever name is asked for. A key must equal the
  // radio box's objectName byte for byte.
  static const std::map<std::string, Bytes> kPictures = {
      {"单选框_选择", ReadResource("tool_select.png")},
      {"单选框_移动", ReadResource("tool_move.png")},
      {"单选框_删除", ReadResource("tool_delete.png")},
      {"单选框_导线", ReadResource("tool_wire.png")},
      {"单选框_电源", ReadResource("tool_power_source.png")},
      {"单选框_开关", ReadResource("tool_switch.png")},
      {"单选框_电灯", ReadResource("tool_bulb.png")},
      {"单选框_电阻", ReadResource("tool_resistor.png")},
      {"单选框_变阻器", ReadResource("tool_rheostat.png")},
      {"单选框_电动机", ReadResource("tool_motor.png")},
      {"单选框_电流器", ReadResource("tool_ammeter.png")},
      {"单选框_电压器", ReadResource("tool_voltmeter.png")},
      {"单选框_电压器1", ReadResource("tool_bell.png")},
  };
  // The function returns a reference, so the empty answer needs static storage as well.
  static const Bytes kNone;
  // The lookup builds a std::string from radioName, so it must not be null.
  const auto found = kPictures.find(radioName);
  return found == kPictures.end() ? kNone : found->second;
}

const Bytes& FileToolBarImage(int index) {
  // An image's position in this list is its index, so the order must stay: 6 gives
  // file_06_save.png.
  static const std::vector<Bytes> kImages = {
      ReadResource("file_00_open.png"),  ReadResource("file_01_close.png"),
      ReadResource("file_02_new.png"),   ReadResource("file_03_save_as.png"),
      ReadResource("file_04_exit.png"),  ReadResource("file_05_help.png"),
      ReadResource("file_06_save.png"),  ReadResource("file_07_picture.png"),
      ReadResource("file_08_print.png"), ReadResource("file_09_about.png"),
      ReadResource("file_10_cut.png"),   ReadResource("file_11_copy.png"),
      ReadResource("file_12_paste.png"), ReadResource("file_13_undo.png"),
      ReadResource("file_14_redo.png"),
  };
  static const Bytes kNone;
  // The size is cast to int to keep the comparison signed. With 15 images, both -1 and 15 give the
  // empty Bytes.
  if (index < 0 || index >= static_cast<int>(kImages.size())) return kNone;
  return kImages[static_cast<size_t>(index)];
}

}  // namespace assets
