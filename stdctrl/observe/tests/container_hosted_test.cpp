// The observe and simulation pages opened by the GUI container as the pages of a driver's
// registry function, on the business object of the tests' driver (offline): the container
// starts, refreshes, locks and closes them, and they reach its model through it.
#include <gtest/gtest.h>

#include "platform/com/classes.h"
#include "platform/registry/registry.h"
#include "stdctrl/observe/src/bar_holder.h"
#include "stdctrl/observe/src/observe_page.h"
#include "stdctrl/observe/src/simulation_page.h"
#include "stdctrl/tests/container_fixture.h"

using namespace VXRHCRVH__000Ctrl;
using container_tests::ContainerTest;

namespace {

class HostedPagesTest : public ContainerTest {
 protected:
  static void SetUpTestSuite() {
    if (!servers_)
      servers_ = new testing_support::RegisteredServers(
          {std::string(testing_support::kTestDriverServer), "VXRHartTypes", "VXRHartComps",
           "VXRAsynchronizer", "VXRFDTTools", "VXRHCRVH__000Vav", "CURVIXLib"});
    ContainerTest::SetUpTestSuite();
  }
  // The window of a registry function that opens the page class on the menu, with its page.
  template <class Page>
  Page* hostedPage(std::string_view menu, std::string_view progId, Window*& window) {
    registryFunction("Pages", 20, "Pages", false, menu, progId);
    dtm_ = instance();
    Window& w = this->window();
    EXPECT_TRUE(init(w, dtm_.get(), container_tests::functionCall("20")));
    ui.pump();  // the start signal refreshes the pages
    window = &w;
    for (const std::string& name : w.container->Controls().names())
      if (auto* p = dynamic_cast<Page*>(w.container->Controls().Item(name))) return p;
    ADD_FAILURE() << "no page";
    return nullptr;
  }
  std::string methodLog(Window& w) {
    auto d = VXRHartTypes::create<VXRHartTypes::_CDefinition>();
    d->Initialize("method_log", VXRHartTypes::ddoKVariableDef);
    return w.container->ComponentModel()
        ->DDWorkerDB()
        ->ReadObject(d.get())
        ->MakeVariable()
        ->Value()
        .toText();
  }
};

TEST_F(HostedPagesTest, TheContainersRefreshGivesTheObservePageABarPerVariableOfItsMenu) {
  Window* w = nullptr;
  auto* p = hostedPage<ctrlObserve>("settings_menu", kObserveProgId, w);
  ASSERT_TRUE(p);
  EXPECT_EQ(p->startMenu(), "settings_menu");
  std::vector<std::string> names;
  for (const auto& b : p->Bars()) names.push_back(b->Index());
  EXPECT_EQ(names, (std::vector<std::string>{"mode", "damping", "limit"}))
      << "the enumerated variable too";
  EXPECT_EQ(p->Bars()[0]->BarColor(), 0x0000FF);
  EXPECT_EQ(p->Bars()[2]->BarColor(), 0xFF00FF);
  EXPECT_FALSE(p->LockUpdate());
  EXPECT_EQ(p->Controls().Height("limit"), 0) << "valid only while mode is 1";
  auto observed = VXRHartTypes::create<VXRHartTypes::_CDefinitionSet>();
  p->CollectObservedData(observed.get());
  ASSERT_EQ(observed->Count(), 1) << "the invalid variable is not read";
  EXPECT_EQ(observed->Item(1)->Name(), "damping")
      << "nor the enumeration, whose range its bar could not take";
  // The container passes its update lock on to its pages.
  w->container->LockUpdate(true);
  EXPECT_TRUE(p->LockUpdate());
  w->container->LockUpdate(false);
  EXPECT_FALSE(p->LockUpdate());
}

TEST_F(HostedPagesTest, TheSimulationPageRunsTheDriversHooksWhenRefreshedAndClosed) {
  Window* w = nullptr;
  auto* p = hostedPage<ctrlSimulation>("root_menu", kSimulationProgId, w);
  ASSERT_TRUE(p);
  EXPECT_EQ(methodLog(*w), "__VXR__PreSimulationMethod;");
  EXPECT_FALSE(p->fixedCurrentCommand()) << "the tests' driver has no command 40";
  EXPECT_EQ(p->LanguageID(), w->container->LanguageID());
  EXPECT_TRUE(prepareToRelease(*w));
}

TEST(RegisteredPages, TheObserveAndSimulationPagesAreRegisteredAndTheBarHolderIsNot) {
  testing_support::RegisteredServers servers({"VXRHCRVH__000Ctrl"});
  EXPECT_EQ(plat::clsidFromProgId(kObserveProgId), _ctrlObserve::clsid);
  EXPECT_EQ(plat::clsidFromProgId(kSimulationProgId), _ctrlSimulation::clsid);
  EXPECT_EQ(_ctrlObserve::clsid, plat::guid("{9BAA5490-3BDB-4267-8FEC-97416B4F4794}"));
  EXPECT_EQ(_ctrlSimulation::clsid, plat::guid("{64C9F61C-152A-4B4F-B023-60E510132C0C}"));
  EXPECT_FALSE(plat::registry().openKey("HKEY_CLASSES_ROOT\\" + std::string(kBarHolderProgId)));
}

}  // namespace
