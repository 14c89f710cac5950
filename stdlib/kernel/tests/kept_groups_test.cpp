// The arrays and collections a kept relation's fill took, as the relation's checks ask for them
// again and again, on a kernel of a driver that promises its fills (the model Vireo 3x R2,
// registered for the test program): each check finds what is kept under the group's name as it
// stands at that check, whatever the checks before it found.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "stdlib/kernel/tests/kernel_probe.h"
#include "testing/registered_servers.h"

namespace kernel_tests {
namespace {

using namespace VXRHartTypes;
using plat::ComPtr;
using VXRHCRVH__000Vav::CHARTKernel;
using VXRHCRVH__000Vav::KernelProbe;

TEST(KeptGroupChecks, FindWhatIsKeptUnderTheGroupsNameAsItStandsAtEachCheck) {
  static testing_support::RegisteredServers servers({"VXRHCRV56E50202"});
  ComPtr<CHARTKernel> kernel = plat::makeObject<CHARTKernel>();
  kernel->DataModel(
      plat::query<VXRHartComps::IDDDataModel>(plat::CreateObject("VXRHCRV56E50202.DDDataModel"))
          .get());
  auto d = create<_CDefinition>();
  d->Initialize("trim_points", ddoKArrayDef);
  KernelProbe::TakenGroup taken;
  taken.group.definition = d;
  const KernelProbe::Readings nothing;
  const ComPtr<_CArray> first = create<_CArray>(), second = create<_CArray>();
  struct Step {
    const char* what;
    std::function<void()> change;
    bool takenAgain;
  };
  const Step steps[] = {
      {"nothing kept", [] {}, false},
      {"a fill filed, no object kept",
       [&] { KernelProbe::fileFill(*kernel, "trim_points", &nothing); }, false},
      {"an object kept", [&] { KernelProbe::keepGroup(*kernel, "trim_points", first.get()); },
       true},
      {"another name kept", [&] { KernelProbe::keepGroup(*kernel, "range", second.get()); }, true},
      {"the kept object dropped", [&] { KernelProbe::dropKeptGroup(*kernel, "trim_points"); },
       false},
      {"kept again", [&] { KernelProbe::keepGroup(*kernel, "trim_points", second.get()); }, true},
      {"another kept in its place",
       [&] { KernelProbe::keepGroup(*kernel, "trim_points", nullptr); }, false},
      {"kept once more", [&] { KernelProbe::keepGroup(*kernel, "trim_points", first.get()); },
       true},
      {"its fill filed incomplete", [&] { KernelProbe::fileFill(*kernel, "trim_points", nullptr); },
       false},
      {"its fill filed complete again",
       [&] { KernelProbe::fileFill(*kernel, "trim_points", &nothing); }, true},
      {"dropped again", [&] { KernelProbe::dropKeptGroup(*kernel, "trim_points"); }, false},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    s.change();
    // Asked twice: the second check finds what the first did.
    EXPECT_EQ(KernelProbe::takenAgain(*kernel, taken), s.takenAgain);
    EXPECT_EQ(KernelProbe::takenAgain(*kernel, taken), s.takenAgain);
  }
}

}  // namespace
}  // namespace kernel_tests
