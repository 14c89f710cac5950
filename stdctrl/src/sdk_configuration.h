// The driver's SDK configuration as a function window reads it: "SDKConf.xml" in the driver's
// data folder (VXRHartComps::DriverDataFolder), used only when it validates against "SDKConf.xsd"
// of the same folder.
//
// Contract:
// - LoadSdkConfiguration answers null when the configuration is missing or does not validate;
//   it raises "Load XSD failed: " and the reader's reason when the configuration exists and its
//   schema cannot be read.
// - FindSdkEntry reads the first "GUI" child of the document element whose "functionID" text
//   is the given text: the attribute "value" of its children in document order, ProgID as
//   text, IsOnline and RequiresOnline on for a nonzero number (both on when absent),
//   BottomBarStyle a number rounded to a whole one; other children are ignored.
// - ModalSdkLabel answers the "Label" value of the first "GUI" element anywhere in the document
//   whose "functionID" is the given number and whose "Modal" value is 1; "" when none.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/xml/xml.h"

namespace VXRHCRVH__000Ctrl {

struct SdkEntry {
  std::string progId;
  bool isOnline = true;
  bool requiresOnline = true;
  std::optional<std::int32_t> bottomBarStyle;
};

std::unique_ptr<plat::XmlDocument> LoadSdkConfiguration(const std::string& folder);
std::optional<SdkEntry> FindSdkEntry(const plat::XmlDocument& document,
                                     std::string_view functionId);
std::string ModalSdkLabel(const plat::XmlDocument& document, std::int32_t functionId);

}  // namespace VXRHCRVH__000Ctrl
