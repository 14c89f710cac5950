// User-interface locks held for an object's life, the error handler that hides every error,
// and the settings and bus category of a component model.
#include <gtest/gtest.h>

#include "ddtypes/ddtypes.h"
#include "stdlib/infra/empty_error_handler.h"
#include "stdlib/infra/locks.h"
#include "stdlib/infra/model_settings.h"
#include "stdlib/infra/reg_util.h"
#include "testing/doubles/component_container.h"
#include "testing/doubles/scripted_gui.h"
#include "testing/doubles/scripted_kernel.h"
#include "testing/lock_object_probe.h"
#include "testing/registered_servers.h"

namespace VXRHCRVH__000Vav {
namespace {

using testing_support::ComponentContainerDouble;
using testing_support::DriverInformation;
using testing_support::ScriptedGuiManager;
using testing_support::ScriptedKernel;

TEST(CLockObject, ReturnsExactlyTheLockItTookWhenReleased) {
  auto gui = plat::makeObject<ScriptedGuiManager>();
  auto first = std::make_unique<CLockObject>();
  first->SetLock(gui.get());
  auto second = std::make_unique<CLockObject>();
  second->SetLock(gui.get());
  EXPECT_EQ(VXRHCRVH__000Vav::LockObjectProbe::LockId(*first), 1);
  EXPECT_EQ(VXRHCRVH__000Vav::LockObjectProbe::LockId(*second), 2);
  EXPECT_EQ(gui->heldLocks(), (std::vector<std::int32_t>{1, 2}));
  EXPECT_FALSE(gui->refreshTimerRunning());

  first.reset();
  EXPECT_EQ(gui->heldLocks(), (std::vector<std::int32_t>{2}));
  second.reset();
  EXPECT_TRUE(gui->heldLocks().empty());
  EXPECT_TRUE(gui->refreshTimerRunning());

  // Without SetLock nothing is released.
  const auto before = gui->callsOf("ReleaseUILock").size();
  { CLockObject idle; }
  {
    CLockObject none;
    none.SetLock(nullptr);
  }
  EXPECT_EQ(gui->callsOf("ReleaseUILock").size(), before);
}

TEST(CLockObject, ALockObjectSetTwiceReturnsItsFirstLock) {
  auto a = plat::makeObject<ScriptedGuiManager>();
  auto b = plat::makeObject<ScriptedGuiManager>();
  {
    CLockObject lock;
    lock.SetLock(a.get());
    EXPECT_EQ(VXRHCRVH__000Vav::LockObjectProbe::LockId(lock), 1);
    lock.SetLock(b.get());
    ASSERT_EQ(a->callsOf("ReleaseUILock").size(), 1u);
    EXPECT_EQ(a->callsOf("ReleaseUILock")[0].number, 1);
    EXPECT_EQ(b->heldLocks().size(), 1u);
  }
  EXPECT_TRUE(a->heldLocks().empty());
  EXPECT_TRUE(b->heldLocks().empty());
}

TEST(CEmptyErrorHandler, HidesEveryErrorAndNotesCriticalObjectErrors) {
  auto h = plat::makeObject<CEmptyErrorHandler>();
  EXPECT_FALSE(h->CriticalErrors());
  EXPECT_EQ(h->ObjectError(nullptr, 0), VXRHartComps::ddhrDoNotDisplay);
  EXPECT_FALSE(h->CriticalErrors());
  EXPECT_EQ(h->ObjectError(nullptr, -1), VXRHartComps::ddhrDoNotDisplay);
  EXPECT_TRUE(h->CriticalErrors());
  h->ObjectError(nullptr, 5);
  EXPECT_TRUE(h->CriticalErrors());
  EXPECT_EQ(h->EvaluationError("x"), VXRHartComps::ddhrDoNotDisplay);
  EXPECT_EQ(h->ResponseCodeError({}, nullptr), VXRHartComps::ddhrDoNotDisplay);
  h->RaiseCriticalErrors(true);
  EXPECT_TRUE(h->RaiseCriticalErrors());

  auto gui = plat::makeObject<ScriptedGuiManager>();
  gui->ErrorHandler(h.get());
  gui->EvaluationError("hidden");
  ASSERT_EQ(gui->callsOf("EvaluationError").size(), 1u);
  EXPECT_FALSE(gui->callsOf("EvaluationError")[0].shown);
}

const char* const kDriverSettings = R"(
[HKEY_LOCAL_MACHINE\SOFTWARE\Vexor\HART\DTMs\CRVH__000]
"DispatchMessageFilter"=dword:00000002
"UseConnectionMenu"=dword:00000001

[HKEY_LOCAL_MACHINE\SOFTWARE\Vexor\HART\DTMs\CRVH__000\VXRHCRV56E50202.DDDataModel]
"DispatchMessageFilter"=dword:00000004
)";

TEST(DriverSetting, TheDriversSubKeyComesFirstThenTheLibraryKeyThenTheDefault) {
  testing_support::TempRegistry reg(kDriverSettings);
  auto model = plat::makeObject<ComponentContainerDouble>();
  model->kernelInformation(plat::makeObject<DriverInformation>("VXRHCRV56E50202.dll"));
  EXPECT_EQ(
      RegUtil::GetDriverSetting(model.get(), "DispatchMessageFilter", plat::Variant(1)).toI4(), 4);
  EXPECT_EQ(RegUtil::GetDriverSetting(model.get(), "UseConnectionMenu", plat::Variant(0)).toI4(),
            1);
  EXPECT_EQ(RegUtil::GetDriverSetting(model.get(), "Missing", plat::Variant("d")).str(), "d");

  auto other = plat::makeObject<ComponentContainerDouble>();
  other->kernelInformation(plat::makeObject<DriverInformation>("VXRHCRV56E10101.dll"));
  EXPECT_EQ(
      RegUtil::GetDriverSetting(other.get(), "DispatchMessageFilter", plat::Variant(1)).toI4(), 2);

  EXPECT_EQ(RegUtil::GetDriverSetting(nullptr, "DispatchMessageFilter", plat::Variant(9)).toI4(),
            9);
  auto bare = plat::makeObject<ComponentContainerDouble>();
  EXPECT_THROW(RegUtil::GetDriverSetting(bare.get(), "DispatchMessageFilter", plat::Variant(1)),
               plat::ComError);
}

class BusCategory : public ::testing::Test {
 protected:
  BusCategory() { model_->kernel(kernel_); }
  plat::ComPtr<VXRHartTypes::_CVariable> busVariable(std::int32_t value) {
    using namespace VXRHartTypes;
    auto type = create<_CType>();
    type->Kind(ddvTEnumerator);
    auto set = create<_CEnumeratorSet>();
    for (auto [v, text] : {std::pair{0, "036D1498-387B-11D4-86E1-00E0987270B9"},
                           std::pair{1, "7B3D2E40-1A2B-4C5D-8E9F-0A1B2C3D4E5F"}}) {
      auto e = create<_CEnumerator>();
      e->Value(v);
      e->Description(text);
      set->Add(e.get());
    }
    type->EnumeratorSet(set.get());
    auto var = create<_CVariable>();
    var->TypeInfo(type.get());
    var->Value(plat::Variant(value));
    return var;
  }
  testing_support::RegisteredServers servers_{{"VXRHartTypes"}};
  plat::ComPtr<ComponentContainerDouble> model_ = plat::makeObject<ComponentContainerDouble>();
  plat::ComPtr<ScriptedKernel> kernel_ = plat::makeObject<ScriptedKernel>();
};

TEST_F(BusCategory, TheHostVariableSelectsTheCategoryElseHart) {
  EXPECT_EQ(GetBusCategory(model_.get()), "036D1498-387B-11D4-86E1-00E0987270B9");
  EXPECT_EQ(kernel_->reads(), (std::vector<std::string>{"__VXR__BUSCATEGORY"}));

  kernel_->variable("__VXR__BUSCATEGORY", busVariable(1));
  EXPECT_EQ(GetBusCategory(model_.get()), "7B3D2E40-1A2B-4C5D-8E9F-0A1B2C3D4E5F");
  kernel_->variable("__VXR__BUSCATEGORY", busVariable(7));
  EXPECT_EQ(GetBusCategory(model_.get()), "036D1498-387B-11D4-86E1-00E0987270B9");
  auto untyped = VXRHartTypes::create<VXRHartTypes::_CVariable>();
  kernel_->variable("__VXR__BUSCATEGORY", untyped);
  EXPECT_EQ(GetBusCategory(model_.get()), "036D1498-387B-11D4-86E1-00E0987270B9");

  EXPECT_EQ(GetBusCategory(nullptr), "036D1498-387B-11D4-86E1-00E0987270B9");
  auto noKernel = plat::makeObject<ComponentContainerDouble>();
  EXPECT_EQ(GetBusCategory(noKernel.get()), "036D1498-387B-11D4-86E1-00E0987270B9");
}

}  // namespace
}  // namespace VXRHCRVH__000Vav
