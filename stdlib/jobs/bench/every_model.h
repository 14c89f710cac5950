// The seven models of the family, by their driver's project and a short name, for the programs
// that upload each of them (the upload benchmark and the upload transcripts).
#pragma once

#include <string_view>

namespace upload_bench {

struct Model {
  std::string_view name;
  const char* project;
};

inline constexpr Model kEveryModel[] = {
    {"Vireo3xR2", "VXRHCRV56E50202"},  {"KestrelR2", "VXRHCRV00005600E20301"},
    {"Plover2xR2", "VXRHCRV56E10201"}, {"Plover2x", "VXRHCRV56E10101"},
    {"Heron", "VXRHCRV56E40101"},      {"Kestrel", "VXRHCRV56E20101"},
    {"Vireo3x2", "VXRHCRV56E50101A"}};

}  // namespace upload_bench
