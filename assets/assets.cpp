#include "assets/assets.h"

#include <QFile>
#include <cstring>

// The resources of a static library are registered by hand, once, before the
// first read; Q_INIT_RESOURCE must be used outside any namespace.
static void RegisterAssetResources() { Q_INIT_RESOURCE(assets); }

namespace assets {
namespace {

Bytes ReadResource(const char* name) {
  static const bool registered = (RegisterAssetResources(), true);
  (void)registered;
  QFile file(QString(":/assets/") + name);
  if (!file.open(QIODevice::ReadOnly)) return Bytes();
  const QByteArray data = file.readAll();
  return Bytes(data.constData(), static_cast<size_t>(data.size()));
}

}  // namespace

#define QUORVANE_ASSET(function, file)              \
  const Bytes& function() {                         \
    static const Bytes bytes = ReadResource(file);  \
    return bytes;                                   \
  }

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
  struct Entry {
    const char* radioName;
    const char* file;
  };
  static const Entry kPictures[] = {
      {"单选框_选择", "tool_select.png"},       {"单选框_移动", "tool_move.png"},
      {"单选框_删除", "tool_delete.png"},       {"单选框_导线", "tool_wire.png"},
      {"单选框_电源", "tool_power_source.png"}, {"单选框_开关", "tool_switch.png"},
      {"单选框_电灯", "tool_bulb.png"},         {"单选框_电阻", "tool_resistor.png"},
      {"单选框_变阻器", "tool_rheostat.png"},   {"单选框_电动机", "tool_motor.png"},
      {"单选框_电流器", "tool_ammeter.png"},    {"单选框_电压器", "tool_voltmeter.png"},
      {"单选框_电压器1", "tool_bell.png"},
  };
  static const Bytes kNone;
  static Bytes loaded[std::size(kPictures)];
  static bool read[std::size(kPictures)] = {};
  for (size_t i = 0; i < std::size(kPictures); ++i) {
    if (std::strcmp(kPictures[i].radioName, radioName) != 0) continue;
    if (!read[i]) {
      loaded[i] = ReadResource(kPictures[i].file);
      read[i] = true;
    }
    return loaded[i];
  }
  return kNone;
}

const Bytes& FileToolBarImage(int index) {
  static const char* const kImages[] = {
      "file_00_open.png",  "file_01_close.png",  "file_02_new.png",     "file_03_save_as.png",
      "file_04_exit.png",  "file_05_help.png",   "file_06_save.png",    "file_07_picture.png",
      "file_08_print.png", "file_09_about.png",  "file_10_cut.png",     "file_11_copy.png",
      "file_12_paste.png", "file_13_undo.png",   "file_14_redo.png",
  };
  static const Bytes kNone;
  static Bytes loaded[std::size(kImages)];
  if (index < 0 || index >= static_cast<int>(std::size(kImages))) return kNone;
  if (loaded[index].empty()) loaded[index] = ReadResource(kImages[index]);
  return loaded[index];
}

}  // namespace assets
