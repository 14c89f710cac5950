// The progress title of the observe and simulation pages' refresh, on a driver of the tests in
// front of the Vireo 3x R2 that reads the stored title while the kernel works for the page (the
// observe page's start menu computed, the simulation page's pre-simulation method run): the title
// holds the pages' number while the kernel works and is cleared once the refresh is done, also
// when the refresh fails.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "stdctrl/observe/src/observe_page.h"
#include "stdctrl/observe/src/simulation_page.h"
#include "stdctrl/observe/tests/page_host_fixture.h"
#include "testing/error_of.h"
#include "testing/forwarding_data_model.h"

using namespace VXRHCRVH__000Ctrl;
using namespace VXRHartTypes;
using plat::ComPtr;
using plat::Variant;

namespace {

constexpr std::string_view kWatchingVireo = "ObservePagesTests.TitleWatchingVireo";
constexpr std::string_view kPreSimulation = "__VXR__PreSimulationMethod";

ComPtr<_CDefinition> definitionOf(std::string_view name, enumDDObjectKind kind) {
  auto d = create<_CDefinition>();
  d->Initialize(name, kind);
  return d;
}

// The stored title as text: a number's digits, a text as it is, nothing for no value.
std::string storedTitle(VXRHartComps::IDDComponents* model) {
  const Variant v = model->DDWorkerDB()
                        ->ReadObject(definitionOf("__VXR__ProgressTitle", ddoKVariableDef).get())
                        ->MakeVariable()
                        ->Value();
  return v.isNumeric() ? std::to_string(v.toI4()) : v.toText();
}

// What the driver found stored while the kernel worked for a page.
std::vector<std::string>& seen() {
  static std::vector<std::string> titles;
  return titles;
}

struct _TitleWatchingVireo : VXRHartComps::IDDDataModel {
  PLAT_CLASS_INTERFACE(VXRHartComps::IDDDataModel, "{72C59A55-2ECF-4BD4-866B-8D78578005B6}",
                       "{29A83E7A-F765-496A-819D-260CCF3D34F7}");
};

// The Vireo 3x R2 with a pre-simulation method; its menus and that method note the stored title.
class TitleWatchingVireo final : public testing_support::ForwardingDataModel<_TitleWatchingVireo> {
 public:
  TitleWatchingVireo() {
    inner_ = plat::createObject<VXRHartComps::IDDDataModel>(page_host::kVireoDataModel);
  }
  void InitMethods(IDDComponents* cm, _CDefinitionList* c, _CDefinitionList* r) override {
    inner_->InitMethods(cm, c, r);
    auto method = create<_CMethod>();
    method->Definition(definitionOf(kPreSimulation, ddoKMethodDef).get());
    method->Validity(true);
    cm->DDWorkerDB()->AddObject(method->MakeObject().get());
  }
  ComPtr<_CMenu> ComputeMenuAttrs(IDDKernel* k, IDDComponents* cm, std::string_view n,
                                  _CMenu* o) override {
    seen().push_back(storedTitle(cm));
    return inner_->ComputeMenuAttrs(k, cm, n, o);
  }
  ComPtr<_CMethod> ComputeMethodAttrs(IDDKernel* k, IDDComponents* cm, std::string_view n,
                                      _CMethod* o) override {
    if (n == kPreSimulation) return o;
    return inner_->ComputeMethodAttrs(k, cm, n, o);
  }
  bool ComputeMethodValidity(IDDKernel* k, IDDComponents* cm, std::string_view n,
                             _CMethod* o) override {
    return n == kPreSimulation || inner_->ComputeMethodValidity(k, cm, n, o);
  }
  void ExecuteMethodBody(IDDKernel* k, IDDComponents* cm, std::string_view n, _CObject* o,
                         bool inAbort) override {
    if (n != kPreSimulation) return inner_->ExecuteMethodBody(k, cm, n, o, inAbort);
    seen().push_back(storedTitle(cm));
  }
};

class RefreshTitleTest : public page_host::PageHostTest {
 protected:
  static void SetUpTestSuite() {
    PageHostTest::SetUpTestSuite();
    static const plat::ClassEntry kEntries[] = {
        plat::classEntry<TitleWatchingVireo, _TitleWatchingVireo>("DDDataModel", kWatchingVireo),
    };
    static const bool added = (plat::addClasses(kEntries), true);
    (void)added;
  }
  RefreshTitleTest() : PageHostTest(kWatchingVireo) { seen().clear(); }
  ~RefreshTitleTest() override { seen().clear(); }

  // The page of the class on the start menu, made and refreshed once (its making refreshes
  // nothing); the titles seen while it was made are forgotten.
  plat::UserControl* pageOn(std::string_view progId, std::string_view menu) {
    plat::UserControl* p = nullptr;
    if (progId == kObserveProgId) {
      auto* observe = page<ctrlObserve>(progId);
      observe->SetStartMenu(menu);
      p = observe;
    } else {
      auto* simulation = page<ctrlSimulation>(progId, {0, 0, 447, 245});
      simulation->SetStartMenu(menu);
      p = simulation;
    }
    seen().clear();
    return p;
  }
  static void refresh(plat::UserControl* p) {
    plat::query<VXRHartComps::IDDDTMGUIUpdateControl>(static_cast<plat::IHostedControl*>(p))
        ->RefreshView();
  }
};

TEST_F(RefreshTitleTest, TheTitleHoldsThePagesNumberWhileTheKernelWorksAndIsClearedAfter) {
  struct Case {
    const char* what;
    std::string_view progId, menu;
  };
  const Case cases[] = {
      {"observe page", kObserveProgId, "DTM_DynamicParameters"},
      {"simulation page", kSimulationProgId, "DTM_Simulation"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    plat::UserControl* p = pageOn(c.progId, c.menu);
    for (int turn = 1; turn <= 2; ++turn) {
      refresh(p);
      ui.pump();
      ASSERT_FALSE(seen().empty()) << "the kernel worked for the page";
      EXPECT_EQ(seen(), std::vector<std::string>(seen().size(), "2112")) << "refresh " << turn;
      EXPECT_EQ(storedTitle(emulated.model.get()), "") << "refresh " << turn;
      seen().clear();
    }
    host->Controls().Remove("page");
  }
}

TEST_F(RefreshTitleTest, ARefreshThatFailsLeavesNoTitleBehind) {
  plat::UserControl* p = pageOn(kObserveProgId, "no_such_menu");
  EXPECT_NE(testing_support::errorOf([&] { refresh(p); }), 0) << "the kernel has no such menu";
  EXPECT_EQ(storedTitle(emulated.model.get()), "");
  EXPECT_FALSE(
      plat::query<VXRHartComps::IDDDTMGUIUpdateControl>(static_cast<plat::IHostedControl*>(p))
          ->LockUpdate());
}

}  // namespace
