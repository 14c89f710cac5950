// The links on the SDK manager that the business object of a Vireo 3x R2 made, connected to its
// emulated device: a variable observed in the offline data set and on the device, a value
// written to the device through an entered menu element, and everything let go at the end.
#include <string>

#include "guifw/base/sdk_variable_link.h"
#include "interfaces/library/data_extensions.h"
#include "testing/sdk_manager_instance.h"
#include "testing/variable_link_probe.h"

namespace {

using GuiFrameworkBase::CSdkVariableLink;
using plat::S_OK;
using namespace testing_support::sdk_instance;

class LinksOnTheManager : public SdkManagerTest {
 protected:
  // Lets the clock run, a second at a time, until the callback holds n updates (at most a
  // minute).
  static bool updatesReach(const RecordingCallback& callback, std::size_t n) {
    for (int i = 0; i < 60 && callback.updates.size() < n; ++i) plat::pumpMessagesFor(1000);
    return callback.updates.size() >= n;
  }
};

TEST_F(LinksOnTheManager, AVireoVariableIsObservedInBothSlotsWrittenToTheDeviceAndLetGo) {
  connectedInstance();
  ASSERT_FALSE(HasFatalFailure());
  store(sdkAToffline, "damping", Variant(1.25));
  GuiFrameworkBase::LibraryShare share;
  CSdkVariableLink link(share);
  auto callback = plat::makeObject<RecordingCallback>();

  // The offline data set's value, inside the enabling.
  ASSERT_EQ(link.Attach("damping", manager(), callback.get(), 0), S_OK);
  ASSERT_EQ(link.SelectSlot(0), S_OK);
  ASSERT_EQ(callback->updates.size(), 1u);
  EXPECT_EQ(callback->updates[0].value.toR8(), 1.25);

  // The device's value, once the refresh cycle has read it.
  ASSERT_EQ(link.Attach("damping", manager(), callback.get(), 1), S_OK);
  ASSERT_EQ(link.SelectSlot(1), S_OK);
  EXPECT_FALSE(link.isEnabled(0));
  ASSERT_TRUE(updatesReach(*callback, 2));
  EXPECT_DOUBLE_EQ(callback->updates.back().value.toR8(),
                   std::stod(line->device.driver()->value("damping")));

  // A value written to the device through the calibration menu's element.
  plat::query<VXRHCRVH__000Vav::IDataBaseExtension>(model(sdkATonline)->DDWorkerDB().get())
      ->IsSynchronized(true);
  ASSERT_EQ(link.SetDDProcessing(processing().get()), S_OK);
  ASSERT_EQ(link.SetDDMenuID(id(sdkATonline, "calibration_menu").get(), "calibration_menu", 1),
            S_OK);
  ASSERT_EQ(link.EnterMenuObject(1), S_OK);
  auto status = plat::makeObject<RecordingStatus>();
  Variant value(2.5);
  ASSERT_EQ(link.ExecuteMenuObject(value, 1, status.get()), S_OK);
  pump();
  EXPECT_EQ(status->puts, (std::vector<std::string>{"Status 2", "Result True", "Status 5"}));
  EXPECT_EQ(status->status, SdkTypeCatalog::sdkASDone);
  EXPECT_TRUE(status->result.toBool());
  EXPECT_EQ(line->device.driver()->value("damping"), "2.5");

  // Detached: neither registration is the manager's any more.
  const SDKHANDLE offline = link.callbackHandle(0), online = link.callbackHandle(1);
  ASSERT_NE(offline, 0);
  ASSERT_NE(online, 0);
  ASSERT_EQ(link.DetachAll(), S_OK);
  EXPECT_FALSE(GuiFrameworkBase::VariableLinkProbe::isEntered(link));
  EXPECT_EQ(link.GetManager(), nullptr);
  EXPECT_EQ(observer(sdkAToffline, "damping", SdkTypeCatalog::sdkAOValue)->Enable(offline),
            plat::E_INVALIDARG);
  EXPECT_EQ(observer(sdkATonline, "damping", SdkTypeCatalog::sdkAOValue)->Enable(online),
            plat::E_INVALIDARG);
  const std::size_t heard = callback->updates.size();
  store(sdkAToffline, "damping", Variant(3.75));
  pump();
  EXPECT_EQ(callback->updates.size(), heard);
}

}  // namespace
