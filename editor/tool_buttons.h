#pragma once
// Buttons of the hidden component tool bar 工具条_元件操作.
namespace button {
inline constexpr int kDelete = 1, kSettings = 2, kMove = 3, kWire = 4;
inline constexpr int kPowerSource = 6, kBulb = 7, kSwitch = 8, kAmmeter = 9, kVoltmeter = 10;
inline constexpr int kResistor = 11, kMotor = 12, kRheostat = 13, kBell = 14;
}  // namespace button
