// The host menus built from the host tests' driver.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "stdlib/hostdata/host_catalogue.h"
#include "stdlib/hostdata/host_menus.h"
#include "stdlib/hostdata/tests/host_fixture.h"
#include "stdlib/infra/dd_constants.h"
#include "testing/doubles/scripted_kernel.h"

namespace hostdata_tests {
namespace {

namespace Catalogue = VXRHCRVH__000Vav::HostCatalogue;
namespace Menus = VXRHCRVH__000Vav::modFDTDataModel;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// An item as "name" with "+v" when it shows the value and "+r" when read-only.
std::vector<std::string> itemsOf(_CMenu* menu) {
  std::vector<std::string> out;
  ComPtr<_CMenuItemList> items = menu->Items();
  for (std::int32_t i = 1; i <= items->Count(); ++i) {
    ComPtr<_CMenuItem> item = items->Item(plat::Variant(i));
    std::string text = item->Definition()->Name();
    if (item->Qualification(ddmiqTDisplayValue)) text += "+v";
    if (item->Qualification(ddmiqTReadOnly)) text += "+r";
    out.push_back(std::move(text));
  }
  return out;
}

// The library's kernel computes variables and commands; menus, edit displays and write-as-one
// relations, which it does not compute yet, this kernel computes as it will: the stored object
// through the driver's data model, then the host data model, stored back.
class MenuKernel final : public testing_support::ScriptedKernel {
 public:
  MenuKernel(VXRHCRVH__000Vav::CHARTKernel* kernel, VXRHartComps::IDDDataModel* host)
      : kernel_(kernel), host_(host) {}

  ComPtr<_CVariable> ReadVariable(_CDefinition* d) override { return kernel_->ReadVariable(d); }
  ComPtr<_CVariable> GetVariable(_CDefinition* d) override { return kernel_->GetVariable(d); }
  ComPtr<_CCommand> GetCommand(_CDefinition* d) override { return kernel_->GetCommand(d); }
  ComPtr<_CMenu> GetMenu(_CDefinition* d) override {
    return compute<_CMenu>(d, &_CObject::MakeMenu, &VXRHartComps::IDDDataModel::ComputeMenuAttrs);
  }
  ComPtr<_CEditDisplay> GetEditDisplay(_CDefinition* d) override {
    return compute<_CEditDisplay>(d, &_CObject::MakeEditDisplay,
                                  &VXRHartComps::IDDDataModel::ComputeEditDisplayAttrs);
  }
  ComPtr<_CWriteAsOne> GetWriteAsOne(_CDefinition* d) override {
    return compute<_CWriteAsOne>(d, &_CObject::MakeWriteAsOne,
                                 &VXRHartComps::IDDDataModel::ComputeWriteAsOneSpecifier);
  }

 private:
  template <class T, class Make, class Compute>
  ComPtr<T> compute(_CDefinition* d, Make make, Compute member) {
    ComPtr<VXRHartComps::IDDComponents> cm = kernel_->ComponentModel();
    ComPtr<_CObject> stored = cm->DDWorkerDB()->ReadObject(d);
    if (!stored) plat::raiseError(plat::rt::InvalidCall, "MenuKernel", d->Name());
    ComPtr<T> object = ((*stored).*make)();
    const std::string name = object->Definition()->Name();
    object = ((*kernel_->DataModel()).*member)(this, cm.get(), name, object.get());
    object = ((*host_).*member)(this, cm.get(), name, object.get());
    cm->DDWorkerDB()->WriteObject(object->MakeObject().get());
    return object;
  }
  VXRHCRVH__000Vav::CHARTKernel* kernel_;
  VXRHartComps::IDDDataModel* host_;
};

class HostMenusTest : public ::testing::Test, public HostModel {
 protected:
  void initializeDB(const HostDriverScenario& scenario = {}) {
    HostModel::initializeDB(scenario);
    menus = plat::makeObject<MenuKernel>(kernel.get(), host());
    model->kernel(menus);
    kernel->ComponentModel(model.get());
  }
  std::vector<std::string> menu(std::string_view name) {
    return itemsOf(menus->GetMenu(def(name, ddoKMenuDef).get()).get());
  }
  // Builds the menu anew, as the kernel does when it finds its attributes unavailable.
  std::vector<std::string> rebuilt(std::string_view name) {
    ComPtr<_CMenu> m = db->ReadObject(def(name, ddoKMenuDef).get())->MakeMenu();
    return itemsOf(host()->ComputeMenuAttrs(menus.get(), model.get(), name, m.get()).get());
  }
  ComPtr<MenuKernel> menus;
};

TEST_F(HostMenusTest, ConnectionMenuKeepsTagAndPollingAddressAndAddsTheAvailabilityVariables) {
  initializeDB();
  const struct {
    std::vector<std::string_view> current;
    std::vector<std::string> expected;
  } cases[] = {
      {{}, {"__VXR__DynAvailTime+v", "__VXR__StaticAvailTime+v", "__VXR__RefreshOnConnect+v"}},
      {{"tag"}, {"__VXR__DynAvailTime+v", "__VXR__StaticAvailTime+v", "__VXR__RefreshOnConnect+v"}},
      {{"tag", "polling_address", "__VXR__DynAvailTime"},
       {"tag", "polling_address", "__VXR__DynAvailTime+v", "__VXR__StaticAvailTime+v",
        "__VXR__RefreshOnConnect+v"}},
  };
  for (const auto& c : cases) {
    auto menu = create<_CMenu>();
    menu->Definition(def(Catalogue::kConnectionMenu, ddoKMenuDef).get());
    menu->Label("Connection");
    auto items = create<_CMenuItemList>();
    for (std::string_view name : c.current) {
      auto item = create<_CMenuItem>();
      item->Definition(def(name).get());
      items->Add(item.get());
    }
    menu->Items(items.get());
    Menus::BuildConnectionMenu(menus.get(), model.get(), Catalogue::kConnectionMenu, menu.get());
    EXPECT_THAT(itemsOf(menu.get()), ElementsAreArray(c.expected)) << c.current.size();
    EXPECT_EQ(menu->Label(), "Connection");
  }
}

TEST_F(HostMenusTest, UploadMenuListsReadableStaticDeviceVariablesOnce) {
  initializeDB();
  const std::vector<std::string> items = menu(Catalogue::kUploadMenu);
  EXPECT_EQ(menus->GetMenu(def(Catalogue::kUploadMenu, ddoKMenuDef).get())->Label(),
            VXRHCRVH__000Vav::DDConstants::GetResString(1803));
  const std::vector<std::string> absent = {
      "pv+v",         "password+v",          "local_counter+v",
      "method_log+v", "__VXR__OnlineMode+v", "__VXR__OnlineMode+v+r"};
  for (const std::string& a : absent) EXPECT_EQ(std::count(items.begin(), items.end(), a), 0) << a;
  EXPECT_EQ(std::count(items.begin(), items.end(), "tag+v"), 1);
  EXPECT_EQ(std::count(items.begin(), items.end(), "manufacturer_id+v+r"), 1);
  // The driver's own "__VXR__DynAvailTime" is a device variable.
  EXPECT_EQ(std::count(items.begin(), items.end(), "__VXR__DynAvailTime+v"), 1);
  EXPECT_EQ(rebuilt(Catalogue::kUploadMenu), items);
}

TEST_F(HostMenusTest, ExtendedUploadKeepsTheDriversItemsAndAddsWalkedVariablesReadOnly) {
  information->entries[VXRHartComps::OnlineParameterize] = " settings_menu [ctrlStdParam]";
  initializeDB();
  EXPECT_THAT(menu(Catalogue::kUploadMenuExt),
              ElementsAre("tag+v", "mode+v+r", "method_calibrate", "damping+v+r", "limit+v+r"));
  EXPECT_THAT(menu(Catalogue::kUploadMenuDyn),
              ElementsAre("tag+v", "mode+v+r", "method_calibrate"));
  EXPECT_EQ(rebuilt(Catalogue::kUploadMenuExt), menu(Catalogue::kUploadMenuExt));
}

TEST_F(HostMenusTest, ExtendedUploadWalksProcessAndStatusMenusWhenTheDriverNamesThem) {
  information->entries[VXRHartComps::ProcessVariables] = "pv_page";
  information->entries[VXRHartComps::Status] = "status_page";
  initializeDB();
  EXPECT_THAT(menu(Catalogue::kUploadMenuDyn),
              ElementsAre("tag+v", "mode+v+r", "method_calibrate", "pv_unit+v+r", "pv+v+r",
                          "device_status+v+r"));
}

TEST_F(HostMenusTest, AMenuThatContainsItselfIsWalkedOnce) {
  information->entries[VXRHartComps::OnlineParameterize] = "loop_menu";
  initializeDB();
  EXPECT_THAT(menu(Catalogue::kUploadMenuExt),
              ElementsAre("tag+v", "mode+v+r", "method_calibrate", "damping+v+r"));
}

TEST_F(HostMenusTest, ProcessAndTransmitterStatusMenusListTheirCommandsReplies) {
  initializeDB();
  EXPECT_THAT(menu(Catalogue::kProcessVariablesMenu), ElementsAre("pv_unit+v+r", "pv+v+r"));
  EXPECT_THAT(menu(Catalogue::kTransmitterStatusMenu),
              ElementsAre("device_status+v+r", "mode+v+r"));
  EXPECT_THAT(rebuilt(Catalogue::kProcessVariablesMenu), ElementsAre("pv_unit+v+r", "pv+v+r"));
}

TEST_F(HostMenusTest, StatusMenuShowsDeviceStatusResetMethodAndTransmitterStatus) {
  initializeDB();
  EXPECT_THAT(
      menu(Catalogue::kStatusDisplayMenu),
      ElementsAre("device_status+v+r", "__VXR__ResetCCFMethod", "__VXR__transmitter_status"));
}

TEST_F(HostMenusTest, StatusMenuLeavesOutAnEmptyTransmitterStatus) {
  HostDriverScenario scenario;
  scenario.withTransmitterStatus = false;
  initializeDB(scenario);
  EXPECT_THAT(menu(Catalogue::kTransmitterStatusMenu), IsEmpty());
  EXPECT_THAT(menu(Catalogue::kStatusDisplayMenu),
              ElementsAre("device_status+v+r", "__VXR__ResetCCFMethod"));
}

TEST_F(HostMenusTest, StatusMenuIsEmptyWithoutTheIdentificationCommand) {
  HostDriverScenario scenario;
  scenario.identifyFails = true;
  initializeDB(scenario);
  ComPtr<_CMenu> status = menus->GetMenu(def(Catalogue::kStatusDisplayMenu, ddoKMenuDef).get());
  EXPECT_THAT(itemsOf(status.get()), IsEmpty());
  EXPECT_EQ(status->Label(), VXRHCRVH__000Vav::DDConstants::GetResString(1806));
}

}  // namespace
}  // namespace hostdata_tests
