#include "sdkmodules/curvebo/tests/curve_fixture.h"

namespace curve_bo_tests {

void registerProgramServers() {
  static const testing_support::RegisteredServers* servers = new testing_support::RegisteredServers(
      {"TKCRVCOMMONBOHART", "TKCRVHARTBO", "VXRHSDKCRVH__000Manager", "VXRHCRVH__000Vav",
       "VXRHartTypes", "VXRHartComps", "VXRAsynchronizer", "VXRFDTTools", "LoomcastLib",
       "VXRHCRV56E50202", "VXRHCRV00005600E20301", "VXRHCRV56E40101"});
  (void)servers;
}

}  // namespace curve_bo_tests
