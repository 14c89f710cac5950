#include "sdkmodules/stfbo/tests/stfbo_fixture.h"

namespace stfbo_tests {

void registerProgramServers() {
  static const testing_support::RegisteredServers* servers = new testing_support::RegisteredServers(
      {"TKCRVSTFBO", "TKCRVCOMMONBOHART", "TKCRVHARTBO", "VXRHSDKCRVH__000Manager",
       "VXRHCRVH__000Vav", "VXRHartTypes", "VXRHartComps", "VXRAsynchronizer", "VXRFDTTools",
       "LoomcastLib", "VXRHCRV56E50202"});
  (void)servers;
}

}  // namespace stfbo_tests
