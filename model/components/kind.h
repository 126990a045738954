#pragma once
// The kind words: a component's name is its kind word and its id, the tool box
// shows them, and records name kinds by them. The kind test compares the first
// two characters.
#include <array>
#include <string_view>

class Component;

namespace kind {
inline constexpr std::string_view kPowerSource = "电源";
inline constexpr std::string_view kBulb = "灯泡";
inline constexpr std::string_view kSwitch = "开关";
inline constexpr std::string_view kAmmeter = "电流表";
inline constexpr std::string_view kVoltmeter = "电压表";
inline constexpr std::string_view kResistor = "电阻";
inline constexpr std::string_view kMotor = "电机";
inline constexpr std::string_view kRheostat = "变阻器";
inline constexpr std::string_view kBell = "电铃";
// The nine, in the tool box's order.
inline constexpr std::array<std::string_view, 9> kWords = {
    kPowerSource, kBulb, kSwitch, kAmmeter, kVoltmeter, kResistor, kMotor, kRheostat, kBell};

// A kind word's first two characters: every kind word is Chinese, three bytes a
// character in UTF-8.
constexpr std::string_view Prefix(std::string_view word) { return word.substr(0, 6); }
}  // namespace kind

// True when the component's name begins with the first two characters of the kind word.
bool IsKind(const Component& component, std::string_view kindWord);
