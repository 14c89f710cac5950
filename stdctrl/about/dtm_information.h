// The facts the about page shows of a DTM: its pictures and names from the driver's information
// object, the installation paths, and the version code of the whole DTM built from the
// registry, the driver's, the library's and the control library's versions.
//
// Contract:
// - PadZero trims the text's blanks (writing the trimmed text back) and puts "0" in front until
//   it is at least length long; a longer text stays whole. It answers the text.
// - BuildVersionCode answers the code "T/dddddd/dddd/ddddPS/vvvvvvvv-llllllll-ssssssss" and the
//   DD version text. The DD version comes from the driver key's "DDVersion" (else from the
//   frame application's components key of the device, its ":" and ";" made "-"); its first
//   number is the type code (81 "I/", 131 "P2/", anything else "H/"; a text that does not read
//   as a number leaves 2), the rest its elements. A missing element, driver, library or SDK
//   version part is filled with question marks; an empty "SDKVersion" is the control library's
//   own version. The device's patch revision variable, when the offline model holds one, joins
//   the DD version as its display text and the code as its value; reading it is not guarded.
//   Registry and parsing faults are never errors.
// - GetDTMInformation fills the record and answers True. Pictures: the information object's,
//   else the icon files of the driver's data folder; the big ones fall back on the small ones
//   and back; a missing or damaged file leaves no picture. Other errors reach the caller.
#pragma once

#include <cstdint>
#include <string>

#include "interfaces/hartcomps/driver.h"
#include "interfaces/library/model_provider.h"
#include "platform/automation/variant.h"
#include "platform/win/picture.h"

namespace VXRHCRVH__000Ctrl::modDTMInformation {

struct DTMInformation {
  std::string Version;
  std::string DDVersion;
  plat::ComPtr<plat::IPicture> DeviceIcon;
  std::string DeviceName;
  std::string DeviceDescription;
  plat::ComPtr<plat::IPicture> ManufacturerIcon;
  std::string ManufacturerName;
  std::string StandardCodePath;
  std::string DeviceCodePath;
  plat::ComPtr<plat::IPicture> DeviceIconBig;
  plat::ComPtr<plat::IPicture> ManufacturerIconBig;
};

// The driver key below which the DD and SDK versions lie.
inline constexpr std::string_view kDriversKey =
    "HKEY_LOCAL_MACHINE\\SOFTWARE\\Vexor\\HART\\DTMs\\CRVH__000";
// The frame application's key whose device entries carry a technical description.
inline constexpr std::string_view kFrameComponentsKey =
    "HKEY_LOCAL_MACHINE\\SOFTWARE\\VAZIruze Edition 2\\Components";
inline constexpr std::string_view kPatchVariable = "__VXR__PatchRev";

plat::Variant PadZero(std::string& text, std::int16_t length);
void BuildVersionCode(VXRHCRVH__000Vav::IFdtModelProvider* provider,
                      VXRHartComps::IKernelInformation* information, std::string& code,
                      std::string& ddVersion);
bool GetDTMInformation(VXRHCRVH__000Vav::IFdtModelProvider* provider, DTMInformation& info);

}  // namespace VXRHCRVH__000Ctrl::modDTMInformation
