#pragma once
// The kind test: the first two characters of a component's name.
#include <string>
#include <string_view>

class Component;

namespace kind {
inline constexpr std::string_view kPowerSource = "电源";
inline constexpr std::string_view kBulb = "灯泡";
inline constexpr std::string_view kSwitch = "开关";
inline constexpr std::string_view kAmmeter = "电流";
inline constexpr std::string_view kVoltmeter = "电压";
inline constexpr std::string_view kResistor = "电阻";
inline constexpr std::string_view kMotor = "电机";
inline constexpr std::string_view kRheostat = "变阻";
inline constexpr std::string_view kBell = "电铃";
}  // namespace kind

// True when the component's name begins with the kind prefix.
bool IsKind(const Component& component, std::string_view prefix);
