// The page kept current through the observations the dialog attached at the scripted manager:
// validity and hidden marks park and restore items at their place, read-only marks, handling
// and write permission make controls anew, and a dynamic reference resolved through the menu's
// extended items rebuilds the page once its type is known.
#include "guifw/displaydlg/tests/display_dialog_probe.h"
#include "guifw/displaydlg/tests/page_fixture.h"

namespace {

using namespace display_dialog_testing;

class PageUpdates : public PageFixture {
 protected:
  void validity(std::string_view id, bool valid) { push(id, sdk::sdkAOValidity, Variant(valid)); }
  void marks(const std::vector<std::pair<std::string, std::int32_t>>& rows) {
    push("menu", sdk::sdkAOMenuItemsExt, menuItemsExt(rows));
  }
  // The invariant of every update: a control is listed or parked, never both, and every listed
  // control has its window.
  void expectConsistent() {
    for (const Dialog::Hosted* h :
         CRVH__000DtmDisplayDlgCtrl::DisplayDialogProbe::controls(dialog())) {
      if (!h) continue;
      EXPECT_TRUE(h->window && plat::IsWindow(h->window)) << h->id;
      for (const auto& [id, p] : CRVH__000DtmDisplayDlgCtrl::DisplayDialogProbe::parked(dialog()))
        EXPECT_NE(p, h) << id;
    }
  }
};

TEST_F(PageUpdates, AnInvalidItemIsParkedAndComesBackAtItsPlace) {
  page({{"a"}, {"b"}, {"c"}});
  ASSERT_FALSE(plat::failed(shown()));
  const plat::RECT c = rectOf("c");
  validity("b", false);
  EXPECT_EQ(listed(), (std::vector<std::string>{"a", "-", "c"}));
  EXPECT_EQ(CRVH__000DtmDisplayDlgCtrl::DisplayDialogProbe::parked(dialog()).count("b"), 1u);
  EXPECT_EQ(rectOf("c").top, 30);  // laid out again without it
  EXPECT_EQ(script().callsOf("b", "Disconnect").size(), 1u);
  expectConsistent();
  validity("b", true);
  EXPECT_EQ(listed(), (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_TRUE(CRVH__000DtmDisplayDlgCtrl::DisplayDialogProbe::parked(dialog()).empty());
  EXPECT_EQ(rectOf("c").top, c.top);
  // Its window is back between its neighbours', so the tab order is the item order.
  EXPECT_EQ(plat::GetWindow(hosted("a")->window, plat::GW_HWNDNEXT), hosted("b")->window);
  EXPECT_EQ(script().callsOf("b", "EnableObservers").size(), 2u);
  expectConsistent();
}

TEST_F(PageUpdates, HiddenAndInvalidStayParkedUntilBothChangeBack) {
  page({{"a"}, {"b"}});
  ASSERT_FALSE(plat::failed(shown()));
  marks({{"a", 0}, {"b", contract::MENUITEM_HIDDEN}});
  EXPECT_EQ(listed(), (std::vector<std::string>{"a", "-"}));
  validity("b", false);
  validity("b", true);
  EXPECT_EQ(listed(), (std::vector<std::string>{"a", "-"}));  // still hidden
  marks({{"a", 0}, {"b", 0}});
  EXPECT_EQ(listed(), (std::vector<std::string>{"a", "b"}));
  validity("a", false);
  marks({{"a", contract::MENUITEM_HIDDEN}, {"b", 0}});
  marks({{"a", 0}, {"b", 0}});
  EXPECT_EQ(listed(), (std::vector<std::string>{"-", "b"}));  // still invalid
  validity("a", true);
  EXPECT_EQ(listed(), (std::vector<std::string>{"a", "b"}));
  expectConsistent();
  // An identifier nobody lists changes nothing; an item missing from the marks is hidden.
  dialog().SetValidity("nobody", Variant(false));
  marks({{"a", 0}});
  EXPECT_EQ(listed(), (std::vector<std::string>{"a", "-"}));
}

TEST_F(PageUpdates, AHiddenMarkLeavesModulesImagesAndHeadlinesOnThePage) {
  page({{"m", guixml::PAR_MODULE, 0}, {"h", guixml::PAR_HEADLINE, 0}, {"v"}});
  ASSERT_FALSE(plat::failed(shown()));
  const int hidden = contract::MENUITEM_HIDDEN;
  marks({{"m", hidden}, {"h", hidden}, {"v", hidden}});
  EXPECT_EQ(listed(), (std::vector<std::string>{"m", "h", "-"}));
  dialog().SetValidity("m", Variant(false));  // an invalid module is parked like any item
  EXPECT_EQ(listed(), (std::vector<std::string>{"-", "h", "-"}));
}

struct ReadOnlyCase {
  bool rwro;
  std::int32_t flags;
  const char* handling;  // what the control is told after the mark
};
class PageReadOnlyMarks : public PageUpdates, public ::testing::WithParamInterface<ReadOnlyCase> {};

TEST_P(PageReadOnlyMarks, ReachTheControlOnlyOnPagesThatApplyThemAndOnlyByBitZero) {
  page({{"v"}}, GetParam().rwro);
  ASSERT_FALSE(plat::failed(shown()));
  marks({{"v", GetParam().flags}});
  EXPECT_EQ(script().callsOf("v", "SetHandlingType").back(),
            std::string("v SetHandlingType ") + GetParam().handling);
}
INSTANTIATE_TEST_SUITE_P(Pages, PageReadOnlyMarks,
                         ::testing::Values(ReadOnlyCase{true, contract::MENUITEM_READONLY, "19 1"},
                                           ReadOnlyCase{true, contract::MENUITEM_REVIEW, "19 3"},
                                           ReadOnlyCase{false, contract::MENUITEM_READONLY,
                                                        "19 3"}));

TEST_F(PageUpdates, HandlingAndWritePermissionMakeTheControlAnewOnlyOnAChange) {
  variable("c", guixml::TYPE_DD_FLOAT, guixml::kCONDITIONAL);
  variable("r", guixml::TYPE_DD_FLOAT, guixml::kREADONLY);
  page({{"c"}, {"r"}, {"p"}});
  ASSERT_FALSE(plat::failed(shown()));
  EXPECT_EQ(script().callsOf("c", "SetHandlingType").back(), "c SetHandlingType 19 3");
  EXPECT_EQ(script().callsOf("r", "SetHandlingType").back(), "r SetHandlingType 19 1");
  EXPECT_EQ(manager->enabled(sdk::sdkAToffline, "c", sdk::sdkAOHandling), 1);
  EXPECT_EQ(manager->enabled(sdk::sdkAToffline, "r", sdk::sdkAOHandling), 0);
  push("c", sdk::sdkAOHandling, Variant(std::int32_t{1}));
  EXPECT_EQ(script().callsOf("c", "SetHandlingType").back(), "c SetHandlingType 19 1");
  const std::size_t made = script().callsOf("c", "SetType").size();
  dialog().SetHandling("c", Variant(std::int32_t{1}));  // the same: nothing made anew
  EXPECT_EQ(script().callsOf("c", "SetType").size(), made);
  // Write disabled: parked controls keep it for later, listed ones are made anew once.
  validity("p", false);
  dialog().SetDTMWriteHandling(0);
  dialog().SetDTMWriteHandling(0);
  EXPECT_EQ(script().callsOf("c", "SetType").size(), made + 1);
  EXPECT_EQ(script().callsOf("c", "SetHandlingType").back(), "c SetHandlingType 19 1");
  validity("p", true);
  EXPECT_EQ(script().callsOf("p", "SetHandlingType").back(), "p SetHandlingType 19 1");
  dialog().SetDTMWriteHandling(1);
  EXPECT_EQ(script().callsOf("p", "SetHandlingType").back(), "p SetHandlingType 19 3");
  expectConsistent();
}

TEST_F(PageUpdates, ADynamicReferenceResolvedThroughTheMenuRebuildsThePageForItsType) {
  model->menuItems = testing_support::ScriptedGuiXmlModel::table(
      {{Variant("__1"), Variant("disp")}, {Variant("tag"), Variant("disp")}});
  model->itemTypes["__1"] = guixml::ITEM_VARIABLE;
  model->itemTypes["tag"] = guixml::ITEM_VARIABLE;
  variable("level", guixml::TYPE_DD_FLOAT);
  page({{"__1", guixml::PAR_VARIABLE, guixml::CTRL_VAR_EDIT}, {"tag"}});
  script().progIds[guixml::TYPE_DD_FLOAT] = std::string(kControlProgId);
  ASSERT_FALSE(plat::failed(shown()));
  EXPECT_EQ(listed(), (std::vector<std::string>{"tag"}));
  // The menu's items: the dynamic entry stands for the variable "level".
  push("menu", sdk::sdkAOMenuItemsExt,
       testing_support::ScriptedGuiXmlModel::table(
           {{Variant("level"), Variant(std::int32_t{0}), Variant(std::int32_t{0})},
            {Variant("tag"), Variant(std::int32_t{0}), Variant(std::int32_t{0})}}));
  EXPECT_EQ(CRVH__000DtmDisplayDlgCtrl::DisplayDialogProbe::menuRecordIds(dialog()),
            (std::vector<std::string>{"level", "tag"}));
  EXPECT_EQ(manager->enabled(sdk::sdkAToffline, "level", sdk::sdkAOType), 1);
  push("level", sdk::sdkAOType, Variant(std::int32_t{sdk::sdkVTFloat}));
  EXPECT_EQ(listed(), (std::vector<std::string>{"level", "tag"}));
  EXPECT_EQ(script().callsOf("level", "SetType").back(), "level SetType 2 1 1");
  EXPECT_TRUE(observing());
  expectConsistent();
  // The same type again changes nothing; an index beyond the records neither.
  const std::size_t reads = model->calls().size();
  dialog().SetType(sdk::sdkVTFloat, 0);
  dialog().SetType(sdk::sdkVTFloat, 7);
  EXPECT_EQ(model->calls().size(), reads);
}

TEST_F(PageUpdates, ExtendedItemsOfAnyShapeChangeOnlyWhatTheyCanSay) {
  page({{"a"}, {"b"}});
  ASSERT_FALSE(plat::failed(shown()));
  const Variant shapes[] = {
      Variant("text"),
      Variant::array(plat::VT_VARIANT, 0, 3),
      testing_support::ScriptedGuiXmlModel::table({{Variant("a")}}),
      testing_support::ScriptedGuiXmlModel::table(
          {{Variant(std::int32_t{5}), Variant(std::int32_t{4})}, {Variant("a"), Variant("x")}}),
  };
  // What is no table of identifiers and flags is ignored as a whole.
  for (const Variant& v : {shapes[0], shapes[1], shapes[2]}) {
    EXPECT_EQ(dialog().SetMenuItemsExt(v), S_OK);
    EXPECT_EQ(listed(), (std::vector<std::string>{"a", "b"}));
  }
  // A table's rows it cannot read name no item: the items it does not name are hidden.
  EXPECT_EQ(dialog().SetMenuItemsExt(shapes[3]), S_OK);
  EXPECT_EQ(listed(), (std::vector<std::string>{"-", "-"}));
  expectConsistent();
}

}  // namespace
