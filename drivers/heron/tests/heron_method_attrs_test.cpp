// The attributes of the model's methods, filled through the data model by their DD names: its
// own seven with their class bits, labels and helps exactly; the shared ones the Kestrel R2's and
// the Vireo 3x R2's; every method's validity.
#include <gtest/gtest.h>

#include <span>
#include <string_view>
#include <vector>

#include "ddtypes/ddtypes.h"
#include "drivers/common/driver_frame.h"
#include "drivers/heron/heron_driver.h"
#include "drivers/shared/shared_content.h"
#include "interfaces/hartcomps/driver.h"
#include "platform/com/classes.h"

namespace {

using namespace VXRHartTypes;
using plat::ComPtr;

// A class left untouched is seen as every bit still set.
enum class Class { Untouched, Computation, Device, DeviceDiagnostic };

struct AttrCase {
  std::string_view name, label;
  const char* help;  // null: not set
  Class classes;
};

constexpr std::string_view kViewHelp =
    "Displays current status and run time as well as a history of most recent faults and "
    "warnings.  For each event, the run time when the event occurred and the duration of the "
    "event are shown. The run time is the time since power up or a history reset.";
constexpr std::string_view kEchoHelp =
    "Echo Rejection procedure for creating a new echo rejection profile. Multiple level echoes "
    "may be offered. Choose the echo that represents the actual media location, closer echoes "
    "will be cancelled. Enter the correct echo number when prompted.  For an empty vessel, enter "
    "'0'. If the correct location is not offered for a partially filled vessel, ensure that the "
    "tank dimensional information is correct. If the correct location is not listed, enter '0'.  "
    "Enter the correct media location when prompted. For an empty vessel, accept the default "
    "value presented.";

const AttrCase kOwnMethods[] = {
    {"write_echo_list_mode_to_device", "Write Echo List", nullptr, Class::Computation},
    {"TempReset_method", "Reset Temperatures",
     "Reset the maximum and minimum temperatures measured at the transducer to the present "
     "temperature.",
     Class::Untouched},
    {"Echo_Profile_Warning_Reset_method", "Reset Echo Rejection Warning",
     "Reset the Echo Rejection Warning.", Class::Untouched},
    {"HistReset_method", "Reset History",
     "Clears entries in Status History and resets the run time to zero.", Class::Untouched},
    {"ViewHistory_method", "View History", kViewHelp.data(), Class::DeviceDiagnostic},
    {"New_Echo_Rejection_Profile", "New Echo Rejection Profile", kEchoHelp.data(),
     Class::DeviceDiagnostic},
    {"copy_EchoList", "Refresh Echo List", "", Class::Device},
};

std::vector<int> setBits(Class c) {
  switch (c) {
    case Class::Untouched: return {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    case Class::Computation: return {ddmCComputation};
    case Class::Device: return {ddmCDevice};
    case Class::DeviceDiagnostic: return {ddmCDevice, ddmCDiagnostic};
  }
  return {};
}

class HeronMethodAttrs : public ::testing::Test {
 protected:
  // A method with every class bit set, a help of its own and the validity False, filled.
  ComPtr<_CMethod> fill(std::string_view name) {
    auto m = create<_CMethod>();
    m->Validity(false);
    m->Help("before");
    for (int k = 0; k <= 10; ++k) m->Class()->ClassInfo(static_cast<enumDDMethodClass>(k), true);
    auto dm = plat::query<VXRHartComps::IDDDataModel>(plat::CreateObject(kHeron));
    EXPECT_TRUE(dm);
    if (!dm) return m;
    auto out = dm->ComputeMethodAttrs(nullptr, nullptr, std::string(name), m.get());
    EXPECT_EQ(out.get(), m.get()) << name;
    return m;
  }
  static std::vector<int> bitsOf(_CMethod* m) {
    std::vector<int> out;
    for (int k = 0; k <= 10; ++k)
      if (m->Class()->ClassInfo(static_cast<enumDDMethodClass>(k))) out.push_back(k);
    return out;
  }
  static constexpr std::string_view kHeron = "VXRHCRV56E40101.DDDataModel";
};

TEST_F(HeronMethodAttrs, OwnMethodsSetTheirClassLabelAndHelpOnly) {
  for (const AttrCase& c : kOwnMethods) {
    auto m = fill(c.name);
    EXPECT_EQ(bitsOf(m.get()), setBits(c.classes)) << c.name;
    EXPECT_EQ(m->Label(), c.label) << c.name;
    EXPECT_EQ(m->Help(), c.help ? c.help : "before") << c.name;
    EXPECT_FALSE(m->Validity()) << c.name;
  }
}

// Shared attributes are the other model's procedure and record of the name bound: the trim and
// four resets the Kestrel R2's, the loop test the Vireo's transmitter_loop_test, and the two
// actions without a label the Vireo's post-edit range procedure.
TEST_F(HeronMethodAttrs, SharedMethodsAreTheOtherModelsMethod) {
  using DriverFramework::findBinding;
  const auto& kestrel = SharedContent::kKestrelR2Methods;
  const auto& vireo = SharedContent::kVireo3xR2Methods;
  const struct {
    std::string_view ours;
    std::span<const DriverFramework::Binding<_CMethod>> theirs;
    std::string_view theirName;
  } cases[] = {
      {"dac_trim", kestrel, "dac_trim"},
      {"SZAlarmReset_method", kestrel, "SZAlarmReset_method"},
      {"TotalizerReset_method", kestrel, "TotalizerReset_method"},
      {"ConfigReset_method", kestrel, "ConfigReset_method"},
      {"FactoryReset_method", kestrel, "FactoryReset_method"},
      {"loop_test", vireo, "transmitter_loop_test"},
      {"post_edit_dummy", vireo, "post_edit_lowerRange_value_2"},
      {"set_header_read_index", vireo, "post_edit_lowerRange_value_2"},
      {"__VXR__CRV_History_Read_Method", vireo, "__VXR__CRV_History_Read_Method"},
      {"TK_check_transmitter_rev", vireo, "TK_check_transmitter_rev"},
  };
  const auto& methods = DriverFramework::prepared(VXRHCRV56E40101::kDriver).dispatch.methods;
  EXPECT_EQ(methods.size(), 30u);
  for (const auto& c : cases) {
    const auto* ours = findBinding(methods, c.ours);
    const auto* theirs = findBinding(c.theirs, c.theirName);
    ASSERT_TRUE(ours && theirs) << c.ours;
    EXPECT_EQ(ours->procedure, theirs->procedure) << c.ours;
    EXPECT_EQ(ours->record, theirs->record) << c.ours;
  }
  EXPECT_EQ(fill("loop_test")->Label(), "Loop Test");
  EXPECT_EQ(fill("dac_trim")->Label(), "Trim Loop Current");
  EXPECT_EQ(fill("post_edit_dummy")->Label(), "");
}

// Every method keeps the validity it came with but __VXR__ResetCCFMethod, which puts True.
TEST_F(HeronMethodAttrs, EveryMethodIsValidAndOnlyTheFlagResetPutsIt) {
  auto dm = plat::query<VXRHartComps::IDDDataModel>(plat::CreateObject(kHeron));
  ASSERT_TRUE(dm);
  for (std::string_view name : {"dac_trim", "copy_EchoList", "Trigger_Header_LED",
                                "__VXR__CRV_History_Read_Method", "__VXR__ResetCCFMethod"}) {
    for (bool before : {false, true}) {
      auto m = create<_CMethod>();
      m->Validity(before);
      dm->ComputeMethodValidity(nullptr, nullptr, std::string(name), m.get());
      EXPECT_EQ(m->Validity(), name == "__VXR__ResetCCFMethod" ? true : before) << name;
    }
  }
}

}  // namespace
