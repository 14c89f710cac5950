// The Kestrel R2's upload list where the device measures a volume with the level as primary
// variable (measure_type 1, primary_variable_code 0): its 82 variables in the list's order.
#pragma once

#include <string>
#include <vector>

namespace kestrel_tests {

inline std::vector<std::string> volumeUploadList() {
  std::vector<std::string> list = {"level_units",
                                   "volume_units",
                                   "flow_units",
                                   "measure_type",
                                   "primary_variable_code",
                                   "secondary_variable_code",
                                   "tertiary_variable_code",
                                   "fourth_variable_code",
                                   "lvl_set4mA",
                                   "lvl_set20mA",
                                   "LevelUnitAlternate",
                                   "SensorOffset",
                                   "TankTop",
                                   "TankHeight",
                                   "BlockingDistance",
                                   "LevelOffset",
                                   "Dielectric",
                                   "Turbulence",
                                   "Foam",
                                   "RateChange",
                                   "damping",
                                   "SysFault",
                                   "LOEFault",
                                   "LOEDelay",
                                   "SZFault",
                                   "SZHeight",
                                   "TrimLevel",
                                   "vessel_type",
                                   "radius",
                                   "ellipse_height",
                                   "conical_height",
                                   "width",
                                   "length",
                                   "ellipse_end",
                                   "PipeID",
                                   "local_tag",
                                   "tag",
                                   "descriptor",
                                   "date",
                                   "message",
                                   "Initials",
                                   "vol_tbl_type"};
  for (int p = 1; p <= 20; ++p) {
    const std::string n = (p < 10 ? "0" : "") + std::to_string(p);
    list.push_back("LvlVolPt" + n);
    list.push_back("VolPt" + n);
  }
  return list;
}

}  // namespace kestrel_tests
