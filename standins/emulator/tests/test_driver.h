// A small device driver for the emulator's tests: a data model that registers a few variables
// and device-specific commands and computes them from tables, as a generated driver does.
//
// Variables (type, size, default): level (float, 4, 1.5), level_units (enumerated, 1, 45),
// alarm_high and alarm_low (bit-enumerated, 1, 0), device_name (packed ASCII, 8, "LEVEL"),
// sensor_index (index, 1, 0), sensor_0 and sensor_1 (float, 4, 10 and 11), total (double, 8,
// 0), offset (integer, 2, -2), install_date (date, 3, 1.2.2024), serial (ASCII, 4, "AB12"),
// response_code and device_status (unsigned, 1), uptime (time: no codec carries it).
//
// Commands:
//   130 read_level      reply: level_units, level, alarm_high mask F0, alarm_low mask 0F,
//                        device_name
//   131 write_level     write; request and reply: level_units, level, device_name
//   132 read_sensor     request: sensor_index (INDEX); reply: sensor_index and sensor_<index>,
//                        the variable named after the index the kernel gives
//   133 write_offset    write; request: level_units (INFO), offset; reply: offset
//   134 read_constant   reply: the constant 7, then offset
//   1000 read_totals    reply: total, offset, install_date, serial
//   135 read_uptime     reply: uptime (left out by the emulator)
//   136 read_by_code    three transactions, request one constant: 79 level, 95 offset,
//                        255 serial
//   137 write_sensor_at write, two transactions: request sensor_0, 0, 0 or sensor_1, 1, 2 (the
//                        constants after the value); reply the sensor
//   138 read_by_list    request 0, 0: level; request 0, then level_units: offset
#pragma once

#include "interfaces/hartcomps/driver.h"
#include "platform/objects/unknown.h"

namespace HartEmulatorTest {

// The ProgID under which registerSmallDriver() adds the driver to the class table.
inline constexpr const char* kSmallDriverProgId = "HartEmulatorTest.DDDataModel";

plat::ComPtr<VXRHartComps::IDDDataModel> makeSmallDriver();
// Adds the driver's class to the class table once.
void registerSmallDriver();

}  // namespace HartEmulatorTest
