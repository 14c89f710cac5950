// What a model's device means by the values of its echo list mode: the value with which it lists
// its echoes as distances from the sensor and the one with which it lists them as levels. Models
// differ (one device's 0 is another's 1), so the messages file says it for its model.
//
// Contract:
// - echoListModesOf(labels) takes the VarValue texts "VarValue.EchoListMode.Distance" and
//   "VarValue.EchoListMode.Level": each a whole number in decimal, within 16 bits, the two
//   different. Anything else (either missing, a text that is no such number, two equal values)
//   gives the default pair: 0 distance, 1 level.
// - itemOf(value): the mode list's item of a device value, 0 (distance) or 1 (level); none for
//   a value that means neither. valueOf(item): the device value of item 0 or 1; none for another
//   item.
#pragma once

#include <cstdint>
#include <optional>

#include "sdkmodules/echocurve/src/build_traits.h"
#include "sdkmodules/echocurve/src/xml_labels.h"

namespace ECHO_CURVE_GUI {

// The items of the mode list.
inline constexpr std::int32_t kDistanceItem = 0;
inline constexpr std::int32_t kLevelItem = 1;

struct EchoListModes {
  std::int16_t distance = 0;
  std::int16_t level = 1;

  std::optional<std::int32_t> itemOf(std::int32_t value) const {
    if (value == distance) return kDistanceItem;
    if (value == level) return kLevelItem;
    return std::nullopt;
  }
  std::optional<std::int16_t> valueOf(std::int32_t item) const {
    if (item == kDistanceItem) return distance;
    if (item == kLevelItem) return level;
    return std::nullopt;
  }
};

EchoListModes echoListModesOf(_clsXmlLabels& labels);

}  // namespace ECHO_CURVE_GUI
