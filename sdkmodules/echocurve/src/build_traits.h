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
  // The echo curve control's class and its default interface.
  static constexpr std::string_view kControlProgId = "TKCRVE2EchoCurveGUI.TKCVEchoCtrl";
  static constexpr std::string_view kControlClassId = "{1BC4EA1C-1B02-409C-8FF1-0175559AFF14}";
  static constexpr std::string_view kControlInterfaceId = "{6E1B2C4D-8A3F-4C71-9D25-E4F0A7B3C5E2}";
  // The summary's elements: 11, taken by absolute index (element 2 is also the rejection
  // curve's start).
  static constexpr std::size_t kSummaryElements = 11;
  static constexpr bool kSummaryOneToOne = false;
  // The control observes the unit variable, reads again when the connection comes, takes its
  // header icon from the icon list and shows or hides it by the function identifier (the
  // older build keeps its image's designed icon and only shows it, from function 20000 on).
  static constexpr bool kObservesUnitVariable = true;
  static constexpr bool kReadsOnConnection = true;
  static constexpr bool kHeaderIcon = true;
  // The horizontal scale's 0 at the distance 0 (the Heron's at the sensor reference point).
  static constexpr bool kScaleFromReference = false;
  // The horizontal scroll bar only while zoomed in (the Heron's whenever the curve is wider
  // than a page).
  static constexpr bool kScrollsUnzoomed = false;
  // The status panel and its inner panel as designed: height, and the inner panel's place.
  static constexpr int kStatusPanelHeight = 155;
  static constexpr int kStatusHeight = 152;
  static constexpr int kStatusOrigin = 1;
};

// The Heron's build: the summary's 13 elements one to one.
struct HeronBuild {
  static constexpr int kDeviceType = 0xE4;
  static constexpr std::string_view kProjectName = "TKCRVE4EchoCurveGUI";
  static constexpr std::string_view kControlProgId = "TKCRVE4EchoCurveGUI.TKCVEchoCtrl";
  static constexpr std::string_view kControlClassId = "{18DB885C-6DE7-4CCB-A2DE-3709BCA7D42B}";
  static constexpr std::string_view kControlInterfaceId = "{6E1B2C4D-8A3F-4C71-9D25-E4F0A7B3C5E4}";
  static constexpr std::size_t kSummaryElements = 13;
  static constexpr bool kSummaryOneToOne = true;
  static constexpr bool kObservesUnitVariable = false;
  static constexpr bool kReadsOnConnection = false;
  static constexpr bool kHeaderIcon = false;
  static constexpr bool kScaleFromReference = true;
  static constexpr bool kScrollsUnzoomed = true;
  static constexpr int kStatusPanelHeight = 123;
  static constexpr int kStatusHeight = 120;
  static constexpr int kStatusOrigin = 0;
};

using BuildTraits = std::conditional_t<ECHO_CURVE_MODEL == 0xE4, HeronBuild, KestrelBuild>;

}  // namespace ECHO_CURVE_GUI
