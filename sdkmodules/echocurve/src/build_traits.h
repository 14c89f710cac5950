// The two deliverables built from these sources: the echo curve display of the Kestrel models
// (device type 0xE2) and its older build for the Heron (device type 0xE4). The build names its
// device type with ECHO_CURVE_MODEL; everything of the build lives in its own namespace
// (ECHO_CURVE_GUI), so the objects of both may meet in one test program, and BuildTraits holds
// what the older build does differently.
#pragma once

#include <cstddef>
#include <string_view>
#include <type_traits>

#if !defined(ECHO_CURVE_MODEL)
#error "an echo curve build names its device type: ECHO_CURVE_MODEL=0xE2 or 0xE4"
#elif ECHO_CURVE_MODEL == 0xE2
#define ECHO_CURVE_GUI TKCRVE2EchoCurveGUI
#elif ECHO_CURVE_MODEL == 0xE4
#define ECHO_CURVE_GUI TKCRVE4EchoCurveGUI
#else
#error "ECHO_CURVE_MODEL is 0xE2 or 0xE4"
#endif

namespace ECHO_CURVE_GUI {

// The Kestrel models' build.
struct KestrelBuild {
  static constexpr int kDeviceType = 0xE2;
  // The type library's and the project's name, the ProgIDs' prefix.
  static constexpr std::string_view kProjectName = "TKCRVE2EchoCurveGUI";
  // The summary's elements: 11, taken by absolute index (element 2 is also the rejection
  // curve's start).
  static constexpr std::size_t kSummaryElements = 11;
  static constexpr bool kSummaryOneToOne = false;
};

// The Heron's build: the summary's 13 elements one to one.
struct HeronBuild {
  static constexpr int kDeviceType = 0xE4;
  static constexpr std::string_view kProjectName = "TKCRVE4EchoCurveGUI";
  static constexpr std::size_t kSummaryElements = 13;
  static constexpr bool kSummaryOneToOne = true;
};

using BuildTraits = std::conditional_t<ECHO_CURVE_MODEL == 0xE4, HeronBuild, KestrelBuild>;

}  // namespace ECHO_CURVE_GUI
