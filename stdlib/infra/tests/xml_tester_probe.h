// What the document tests read of the XML tester, which its callers never ask for: whether the
// validation switch of the settings is on.
#pragma once

#include "stdlib/infra/xml_tester.h"

namespace VXRHCRVH__000Vav {

struct XmlTesterProbe {
  static bool ValidationSwitch(const CXMLTester& t) { return t.enabled_; }
};

}  // namespace VXRHCRVH__000Vav
