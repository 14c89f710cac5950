// The standard parameter page's members as the container, the GUI manager and the kernel call
// them, on the offline parameter window of a Vireo 3x R2.
#include <gmock/gmock.h>

#include "platform/com/classes.h"
#include "runtime/asynchronizer/asynchronizer.h"
#include "stdctrl/param/tests/param_fixture.h"
#include "stdctrl/param/tests/std_param_probe.h"
#include "testing/error_of.h"

namespace param_tests {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A nested message loop of the runtime for a scope.
class NestedLoop {
 public:
  NestedLoop() {
    EXPECT_EQ(plat::createInstance(VXRAsynchronizer::IMessageLoopMT::clsid,
                                   VXRAsynchronizer::IMessageLoopMT::iid, loop_.putVoid()),
              plat::S_OK);
    std::int16_t started = 0;
    EXPECT_EQ(loop_->InitializeLoop(0, 0, &started), plat::S_OK);
  }
  ~NestedLoop() { loop_->TerminateLoop(); }

 private:
  ComPtr<VXRAsynchronizer::IMessageLoopMT> loop_;
};

TEST_F(ParamPageTest, TheStartSignalShowsTheStartMenuAsTheOnlyPageWithoutTitle) {
  open("1");
  ctrlStdParam* p = pageOf(kOfflineMenu);
  ASSERT_TRUE(p);
  ASSERT_EQ(StdParamProbe::Stack(*p)->Count(), 1);
  EXPECT_THAT(itemKeys(display(p, 1).get()),
              ElementsAre("__VXR__connection_menu^I0001", "upload_variables_show^I0002"));
  EXPECT_EQ(display(p, 1)->TitleStyle(), VXRControls::vxrTitleNone);
  EXPECT_EQ(StdParamProbe::EnteredMenuName(*p), "") << "the kernel's answer was taken";
  EXPECT_EQ(p->Title(), display(p, 1)->Title()) << "the first page's title";
}

TEST_F(ParamPageTest, SetStartMenuRefusesAMenuTheDatabaseDoesNotHold) {
  open("1");
  ctrlStdParam* p = pageOf(kOfflineMenu);
  const plat::ComError e = testing_support::raised([&] { p->SetStartMenu("no_such_menu"); });
  EXPECT_EQ(static_cast<std::uint32_t>(e.number()), 0x80004001u);
  EXPECT_EQ(e.source(), "OCX");
  EXPECT_EQ(e.description(), "DD-Object no_such_menu not found");
  EXPECT_EQ(StdParamProbe::StartMenuName(*p), kOfflineMenu) << "nothing changed";
  EXPECT_EQ(StdParamProbe::Stack(*p)->Count(), 1);
}

TEST_F(ParamPageTest, AnEditDisplayThePageDidNotAskForIsIgnored) {
  open("1");
  ctrlStdParam* p = pageOf(kOfflineMenu);
  ASSERT_EQ(StdParamProbe::Stack(*p)->Count(), 1);
  const std::vector<std::string> before = itemKeys(display(p, 1).get());
  auto definition = VXRHartTypes::create<VXRHartTypes::_CDefinition>();
  definition->Initialize("unasked_display", VXRHartTypes::ddoKEditDisplayDef);
  auto editDisplay = VXRHartTypes::create<VXRHartTypes::_CEditDisplay>();
  editDisplay->Definition(definition.get());
  EXPECT_EQ(testing_support::errorOf([&] {
              static_cast<VXRHartComps::IDDDTMGUI*>(p)->ShowObject(editDisplay->MakeObject().get());
            }),
            0);
  EXPECT_EQ(StdParamProbe::Stack(*p)->Count(), 1);
  EXPECT_EQ(itemKeys(display(p, 1).get()), before);
}

TEST_F(ParamPageTest, EnabledNeverDisablesThePageInsideANestedLoop) {
  open("1");
  ctrlStdParam* p = pageOf(kOfflineMenu);
  auto* control = static_cast<plat::UserControl*>(p);
  {
    NestedLoop loop;
    p->Enabled(false);
    EXPECT_FALSE(p->Enabled()) << "answers what was set";
    EXPECT_TRUE(control->Enabled()) << "the control stays enabled";
  }
  p->Enabled(false);
  EXPECT_FALSE(control->Enabled());
  {
    NestedLoop loop;
    p->Enabled(true);
    EXPECT_TRUE(control->Enabled()) << "enabling takes effect inside the loop";
  }
}

TEST_F(ParamPageTest, LanguageGivesTheFontsTheCyrillicSetForExactlyRu) {
  open("1");
  ctrlStdParam* p = pageOf(kOfflineMenu);
  struct Case {
    std::string_view language;
    std::int32_t charset;
  };
  for (const Case& c : {Case{"ru", 204}, Case{"RU", 0}, Case{"de", 0}, Case{"ru ", 0}}) {
    static_cast<VXRHartComps::IDDDTMGUI*>(p)->LanguageID(c.language);
    EXPECT_EQ(static_cast<plat::UserControl*>(p)->Font().charset, c.charset) << c.language;
    EXPECT_EQ(StdParamProbe::Stack(*p)->Font()->Charset(), c.charset) << c.language;
  }
}

TEST_F(ParamPageTest, UnservedMembersRaiseNotImplementedWithoutText) {
  open("1");
  ctrlStdParam* p = pageOf(kOfflineMenu);
  auto* gui = static_cast<VXRHartComps::IDDDTMGUI*>(p);
  const std::function<void()> calls[] = {
      [&] { p->Title("x"); },
      [&] { gui->LanguageID(); },
      [&] { gui->ObjectError(nullptr, 0); },
      [&] { gui->ResponseCodeError({}, nullptr); },
      [&] { gui->EvaluationError("x"); },
      [&] {
        std::int32_t id = -1;
        gui->ShowUserMessage(id, VXRHartComps::enumDDMessageIcon{}, "t", "p");
      },
      [&] { gui->HideUserMessage(1); },
  };
  for (const auto& call : calls) {
    const plat::ComError e = testing_support::raised(call);
    EXPECT_EQ(static_cast<std::uint32_t>(e.number()), 0x80004001u);
    EXPECT_EQ(e.source(), "");
  }
  EXPECT_EQ(gui->SetUILock(), 0);
  EXPECT_FALSE(gui->IsUILocked());
  EXPECT_FALSE(gui->ComponentModel());
}

TEST_F(ParamPageTest, SetStartMenuKeepsThePagesOfItsOwnMenuAndClosesThemForAnother) {
  open("1");
  ctrlStdParam* p = pageOf(kOfflineMenu);
  p->SetStartMenu(kOfflineMenu);
  EXPECT_EQ(StdParamProbe::Stack(*p)->Count(), 1) << "the same menu keeps its page";
  p->SetStartMenu("upload_variables_show");
  EXPECT_EQ(StdParamProbe::Stack(*p)->Count(), 0)
      << "another menu closes every page and builds none";
  p->RefreshAllData();
  ASSERT_EQ(StdParamProbe::Stack(*p)->Count(), 1);
  EXPECT_EQ(itemKeys(display(p, 1).get()).front(), "EnteredPassword^I0001");
}

TEST_F(ParamPageTest, ARefreshWhileUpdatesAreLockedLeavesTheStackEmptyUntilTheNextRefresh) {
  open("1");
  ctrlStdParam* p = pageOf(kOfflineMenu);
  p->LockUpdate(true);
  p->RefreshAllData();
  EXPECT_EQ(StdParamProbe::Stack(*p)->Count(), 0) << "the kernel's ShowObject is ignored";
  p->LockUpdate(false);
  EXPECT_EQ(StdParamProbe::Stack(*p)->Count(), 0);
  p->RefreshView();
  EXPECT_EQ(StdParamProbe::Stack(*p)->Count(), 1);
}

TEST_F(ParamPageTest, TitleOfAnEmptyStackIsTheStartMenusLabelOrItsQuotedName) {
  open("1");
  ctrlStdParam* p = pageOf(kOfflineMenu);
  p->SetStartMenu("upload_variables_show");
  ASSERT_EQ(StdParamProbe::Stack(*p)->Count(), 0);
  EXPECT_EQ(p->Title(), "Offline");
  {
    // Locked by another holder: no model, no title.
    ComPtr<VXRHartComps::IDDComponents> held =
        static_cast<VXRHCRVH__000Vav::IGuiContainer*>(container)->GetComponentModel(true);
    EXPECT_EQ(p->Title(), "");
  }
}

TEST_F(ParamPageTest, RefreshDataIsCollectedOnlineFromTheVisibleTopPageOnly) {
  open("1");
  ctrlStdParam* p = showPageOf(kOfflineMenu);
  ASSERT_EQ(StdParamProbe::Stack(*p)->Count(), 1);
  ui.click(windowOf(display(p, 1).get(), "upload_variables_show^I0002"));
  ASSERT_EQ(StdParamProbe::Stack(*p)->Count(), 2);
  ComPtr<VXRHartComps::IDDWorkerDB> db = container->ComponentModel()->DDWorkerDB();
  const auto variable = [&](std::string_view name) {
    auto d = VXRHartTypes::create<VXRHartTypes::_CDefinition>();
    d->Initialize(name, VXRHartTypes::ddoKVariableDef);
    return db->ReadObject(d.get())->MakeVariable();
  };
  // Every variable of the top page is made unavailable and shown so, as before a first read.
  std::vector<std::string> shown;
  for (const std::string& key : itemKeys(top(p).get())) {
    const std::string name = key.substr(0, key.find("^I"));
    if (!variable(name)) continue;
    db->SetVariableAvailable(variable(name)->Definition().get(), false);
    static_cast<VXRHartComps::IDDDTMGUI*>(p)->ShowObject(
        db->ReadObject(variable(name)->Definition().get()).get());
    shown.push_back(key);
  }
  const auto collected = [&] {
    auto set = VXRHartTypes::create<VXRHartTypes::_CDefinitionSet>();
    p->CollectRefreshData(set.get());
    std::vector<std::string> names;
    for (std::int32_t i = 1; i <= set->Count(); ++i) names.push_back(set->Item(i)->Name());
    return names;
  };
  EXPECT_THAT(collected(), IsEmpty()) << "offline";
  p->IsOnline(true);
  const std::vector<std::string> online = collected();
  std::size_t expected = 0;
  for (const std::string& key : shown) {
    const std::string name = key.substr(0, key.find("^I"));
    ComPtr<VXRHartTypes::_CVariable> v =
        VXRHCRVH__000Ctrl::ToolsModule::objectIn(
            VXRHCRVH__000Ctrl::ToolsModule::PageItem(top(p)->Items()->Item(Variant(key)).get())
                .Tag())
            ->GetCopy()
            ->MakeVariable();
    const bool wanted = !v->Available() && v->Validity() &&
                        !v->Class()->ClassInfo(VXRHartTypes::ddvCLocal) &&
                        v->Handling(VXRHartTypes::ddvhTRead);
    expected += wanted;
    EXPECT_EQ(std::find(online.begin(), online.end(), name) != online.end(), wanted) << name;
  }
  EXPECT_GT(expected, 0u);
  EXPECT_LT(expected, shown.size()) << "some are local, invalid or not readable";

  auto observed = VXRHartTypes::create<VXRHartTypes::_CDefinitionSet>();
  p->CollectObservedData(observed.get());
  EXPECT_EQ(observed->Count(), top(p)->Items()->Count()) << "every item of the top page";

  for (const std::string& key : VXRHCRVH__000Ctrl::GuiContainerProbe::PageKeys(*container))
    if (container->Controls().Item(key) == static_cast<plat::IHostedControl*>(p))
      container->Controls().Visible(key, false);
  EXPECT_THAT(collected(), IsEmpty()) << "hidden";
}

// An item whose availability ran out by the clock is collected like one never read; the page's
// object is looked at, not changed: it still holds the availability it was shown with.
TEST_F(ParamPageTest, AnItemWhoseAvailabilityRanOutIsCollectedAndKeepsWhatItWasShownWith) {
  open("1");
  ctrlStdParam* p = showPageOf(kOfflineMenu);
  ui.click(windowOf(display(p, 1).get(), "upload_variables_show^I0002"));
  ASSERT_EQ(StdParamProbe::Stack(*p)->Count(), 2);
  p->IsOnline(true);
  struct Case {
    std::int32_t availabilitySeconds;
    double ageSeconds;
    bool collected;
  };
  const Case cases[] = {{5, 6, true}, {5, 4, false}, {-1, 1000, false}};
  // The first valid, readable device variables of the top page, one for each case.
  std::vector<std::pair<std::string, ComPtr<VXRHartTypes::_CVariable>>> items;
  for (const std::string& key : itemKeys(top(p).get())) {
    if (items.size() == std::size(cases)) break;
    ComPtr<VXRHartTypes::_CObject> bound = VXRHCRVH__000Ctrl::ToolsModule::objectIn(
        VXRHCRVH__000Ctrl::ToolsModule::PageItem(top(p)->Items()->Item(Variant(key)).get()).Tag());
    if (!bound || bound->ObjectDefinition()->Kind() != VXRHartTypes::ddoKVariableDef) continue;
    ComPtr<VXRHartTypes::_CVariable> v = bound->MakeVariable();
    if (v->Validity() && !v->Class()->ClassInfo(VXRHartTypes::ddvCLocal) &&
        v->Handling(VXRHartTypes::ddvhTRead))
      items.emplace_back(v->Definition()->Name(), v);
  }
  ASSERT_EQ(items.size(), std::size(cases));
  for (std::size_t i = 0; i < items.size(); ++i) {
    const ComPtr<VXRHartTypes::_CVariable>& v = items[i].second;
    v->Availability(cases[i].availabilitySeconds);
    v->Available(true);
    v->LastSetTime(plat::currentClock().now() - cases[i].ageSeconds / 86400);
  }
  auto set = VXRHartTypes::create<VXRHartTypes::_CDefinitionSet>();
  p->CollectRefreshData(set.get());
  std::vector<std::string> names;
  for (std::int32_t i = 1; i <= set->Count(); ++i) names.push_back(set->Item(i)->Name());
  for (std::size_t i = 0; i < items.size(); ++i) {
    SCOPED_TRACE(items[i].first);
    EXPECT_EQ(std::find(names.begin(), names.end(), items[i].first) != names.end(),
              cases[i].collected);
    EXPECT_TRUE(items[i].second->GetAvailablePlain());
  }
}

}  // namespace
}  // namespace param_tests
