#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ddcontrols/src/display_items.h"
#include "ddcontrols/tests/control_fixture.h"
#include "testing/error_of.h"

using namespace VXRControls;
using testing_support::errorOf;

namespace {

constexpr const char* kAnnouncedNames[] = {
    "ItemGotFocus",         "ItemLostFocus",   "ItemMenuClick",      "ItemKeyDown",
    "ItemKeyPress",         "ItemKeyUp",       "ActionLayout",       "ActionClick",
    "ParameterLayout",      "ParameterChange", "ParameterItemCheck", "ParameterIcon1Click",
    "ParameterIcon2Click",  "ParameterClick",  "ParameterStartEdit", "ParameterEndEdit",
    "ParameterStatusChange"};

// A page as the items see it: the form's controls, an image list on it, and a log of what the
// page is asked to announce ("Event(index, args...)").
class ItemsPage final : public plat::Implements<IItemPage, plat::WeakReferenceable> {
 public:
  ItemsPage(plat::ControlHost& host, plat::ComPtr<_VXRImageList> images)
      : host_(host), images_(std::move(images)) {}
  // Made first, then handed to its items (a weak reference needs a counted object).
  static plat::ComPtr<ItemsPage> make(plat::ControlHost& host, plat::ComPtr<_VXRImageList> images) {
    plat::ComPtr<ItemsPage> page = plat::makeObject<ItemsPage>(host, std::move(images));
    page->items_ = plat::makeObject<clsVXRCollection>();
    page->items_->SetParentDisplay(page.get());
    return page;
  }
  plat::ComPtr<_VXRImageList> ImageList() override { return images_; }
  plat::ControlHost& ControlsCollection() override { return host_; }
  std::string ItemsContainerName() override { return ""; }
  clsVXRCollection* Items() override { return items_.get(); }
  void FireItemEvent(ItemEvent event, std::int32_t index,
                     std::span<const plat::Variant> args) override {
    if (failing) throw plat::ComError(5, "Page");
    std::string s =
        std::string(kAnnouncedNames[static_cast<int>(event)]) + "(" + std::to_string(index);
    for (const plat::Variant& a : args) s += "," + a.toText();
    log.push_back(s + ")");
  }
  void FirePageClick() override { log.push_back("PageClick"); }

  std::vector<std::string> log;
  bool failing = false;
  plat::ComPtr<clsVXRCollection> items_;

 private:
  plat::ControlHost& host_;
  plat::ComPtr<_VXRImageList> images_;
};

class DisplayItemsTest : public controls_fixture::HostedControlsTest {
 protected:
  DisplayItemsTest() {
    images = add<_VXRImageList>(kImageListProgId, "imlImages", {0, 0, 10, 10});
    host().Visible("imlImages", false);  // a page's list is never seen
    page = ItemsPage::make(host(), images);
    items = page->items_;
  }
  ~DisplayItemsTest() override { items->RemoveAll(); }
  std::vector<std::string> names() {
    std::vector<std::string> out;
    for (const auto& e : items->entries()) out.push_back(e->controlName());
    return out;
  }
  plat::ComPtr<_VXREdit> editOf(ItemEntry& p) {
    return plat::query<_VXREdit>(host().Item(p.controlName()));
  }
  plat::ComPtr<_VXRMenuItem> menuOf(ItemEntry& a) {
    return plat::query<_VXRMenuItem>(host().Item(a.controlName()));
  }
  plat::IPicture* picture(vxrImageId id) { return images->Image(id).get(); }
  std::vector<std::string> take() { return std::exchange(page->log, {}); }
  bool logged(const std::string& entry) {
    return std::find(page->log.begin(), page->log.end(), entry) != page->log.end();
  }
  // Shows an item's control at a row of the form.
  plat::HWND place(ItemEntry& e, int row) {
    const plat::ScaleSpace& sc = host().scale();
    host().Move(e.controlName(), sc.fromPixelX(0), sc.fromPixelY(row * 30),
                sc.fromPixelX(200) - sc.fromPixelX(0), sc.fromPixelY(26) - sc.fromPixelY(0));
    host().Visible(e.controlName(), true);
    ui.pump();
    return host().windowOf(e.controlName());
  }

  plat::ComPtr<_VXRImageList> images;
  plat::ComPtr<ItemsPage> page;
  plat::ComPtr<clsVXRCollection> items;
};

}  // namespace

TEST_F(DisplayItemsTest, GeneratedNamesStartAfterTheCountAndSkipKeysInUse) {
  auto p1 = items->addParameter("", vxrTypeString);
  EXPECT_EQ(names(), std::vector<std::string>{"Parameter1"});
  items->Remove(plat::Variant(std::string("parameter1")));
  EXPECT_EQ(items->Count(), 0);
  EXPECT_EQ(host().Count(), 1u) << "the control left the page with its entry";
  items->addParameter("", vxrTypeString);
  EXPECT_EQ(names(), std::vector<std::string>{"Parameter1"}) << "free again after removal";
  items->addParameter("Parameter2", vxrTypeString);
  items->addParameter("Parameter3", vxrTypeString);
  items->Remove(plat::Variant(std::int32_t{1}));
  items->addParameter("", vxrTypeString);
  items->addAction("", ddtypeMenu);
  EXPECT_EQ(names(),
            (std::vector<std::string>{"Parameter2", "Parameter3", "Parameter4", "Action4"}));
}

TEST_F(DisplayItemsTest, AtPositionInsertsInFrontOrAppends) {
  struct Case {
    plat::Variant at;
    std::int32_t announced;
    std::vector<std::string> order;
  };
  const Case cases[] = {
      {plat::Variant(std::int32_t{1}), 1, {"New", "A", "B", "C"}},
      {plat::Variant(std::int32_t{3}), 3, {"A", "B", "New", "C"}},
      {plat::Variant(std::string("b")), 2, {"A", "New", "B", "C"}},
      {plat::Variant(std::int32_t{4}), 4, {"A", "B", "C", "New"}},
      {plat::Variant(std::int32_t{0}), 4, {"A", "B", "C", "New"}},
      {plat::Variant(std::string("nobody")), 4, {"A", "B", "C", "New"}},
      {plat::Variant::missing(), 4, {"A", "B", "C", "New"}},
  };
  for (const Case& c : cases) {
    for (const char* n : {"A", "B", "C"}) items->addParameter(n, vxrTypeString);
    take();
    items->addParameter("New", vxrTypeString, c.at);
    EXPECT_EQ(names(), c.order) << c.at.toText();
    const std::string i = std::to_string(c.announced);
    EXPECT_EQ(take(), (std::vector<std::string>{"ParameterStatusChange(" + i + ")",
                                                "ParameterLayout(" + i + ")"}))
        << c.at.toText();
    items->RemoveAll();
  }
}

TEST_F(DisplayItemsTest, AnEntryAsAtPositionInsertsInFrontOfIt) {
  items->addAction("A", ddtypeMenu);
  auto b = items->addAction("B", ddtypeMethod);
  take();
  items->addAction("New", ddtypeEditBox, plat::Variant(plat::ComPtr<plat::Unknown>(b->identity())));
  EXPECT_EQ(names(), (std::vector<std::string>{"A", "New", "B"}));
  EXPECT_EQ(take(), std::vector<std::string>{"ActionLayout(2)"}) << "actions announce no state";
}

TEST_F(DisplayItemsTest, ANameInUseOnThePageReachesTheCallerAndChangesNothing) {
  items->addParameter("P", vxrTypeString);
  const std::size_t controls = host().Count();
  EXPECT_NE(errorOf([&] { items->addParameter("p", vxrTypeString); }), 0);
  EXPECT_NE(errorOf([&] { items->addAction("imlImages", ddtypeMenu); }), 0);
  EXPECT_EQ(items->Count(), 1);
  EXPECT_EQ(host().Count(), controls);
}

TEST_F(DisplayItemsTest, SelectorsThatMatchNothing) {
  auto p = items->addParameter("P", vxrTypeString);
  auto stranger = plat::makeObject<clsVXRParam>();
  const plat::Variant strangerRef(plat::ComPtr<plat::Unknown>(stranger->identity()));
  items->Remove(strangerRef);
  EXPECT_EQ(items->Count(), 1) << "removing an absent entry does nothing";
  const plat::ComError e = testing_support::raised([&] { items->GetIndexOf(strangerRef); });
  EXPECT_EQ(e.number(), static_cast<std::int32_t>(0x80040003));
  EXPECT_EQ(e.source(), "clsVXRCollection");
  EXPECT_EQ(e.description(), "Object not in collection.");
  EXPECT_NE(errorOf([&] { items->Remove(plat::Variant(std::int32_t{2})); }), 0);
  EXPECT_NE(errorOf([&] { items->Remove(plat::Variant(std::string("Q"))); }), 0);
  EXPECT_NE(errorOf([&] { items->Item(plat::Variant(std::string("Q"))); }), 0);
  EXPECT_EQ(items->Count(), 1);
  EXPECT_EQ(items->GetIndexOf(plat::Variant(std::string("p"))), 1);
  EXPECT_EQ(items->Item(plat::Variant(plat::ComPtr<plat::Unknown>(p->identity()))).get(),
            p->identity());
  items->Remove(plat::Variant(plat::ComPtr<plat::Unknown>(p->identity())));
  EXPECT_EQ(items->Count(), 0);
}

TEST_F(DisplayItemsTest, PositionsWithPrefixFindKeysWithoutRegardToCase) {
  for (const char* n :
       {"limit^I0001", "Sub^I0002", "LIMIT^I0003^EditItem0001", "limits^I0004", "limit^i0005"})
    items->addParameter(n, vxrTypeString);
  items->addAction("limit^I0006", ddtypeMenu, plat::Variant(std::int32_t{2}));
  struct Case {
    const char* prefix;
    std::vector<std::int32_t> positions;
  };
  const Case cases[] = {
      {"limit^I", {1, 2, 4, 6}}, {"LIMIT^i", {1, 2, 4, 6}}, {"sub^I", {3}},
      {"limits^I", {5}},         {"nobody^I", {}},          {"", {1, 2, 3, 4, 5, 6}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(items->PositionsWithPrefix(c.prefix), c.positions) << c.prefix;
  items->Remove(plat::Variant(std::int32_t{1}));
  EXPECT_EQ(items->PositionsWithPrefix("limit^I"), (std::vector<std::int32_t>{1, 3, 5}))
      << "positions follow a removal";
}

TEST_F(DisplayItemsTest, PositionsWithPrefixFollowRemovalsByKeyEntryAndPosition) {
  std::vector<plat::ComPtr<clsVXRParam>> made;
  for (const char* n : {"a^I0001", "B^I0002", "A^I0003", "c^I0004", "a^I0005"})
    made.push_back(items->addParameter(n, vxrTypeString));
  struct Step {
    const char* what;
    std::function<void()> remove;
    std::vector<std::int32_t> positions;  // of "A^i"
  };
  const Step steps[] = {
      {"by key", [&] { items->Remove(plat::Variant("b^i0002")); }, {1, 2, 4}},
      {"by entry",
       [&] { items->Remove(plat::Variant(plat::ComPtr<plat::Unknown>(made[0]->identity()))); },
       {1, 3}},
      {"by position", [&] { items->Remove(plat::Variant(std::int32_t{2})); }, {1, 2}},
      {"all", [&] { items->RemoveAll(); }, {}},
  };
  for (const Step& s : steps) {
    s.remove();
    EXPECT_EQ(items->PositionsWithPrefix("A^i"), s.positions) << s.what;
  }
}

TEST_F(DisplayItemsTest, DefaultLayoutOfEachKind) {
  auto p = items->addParameter("P", vxrTypeInteger);
  auto e = editOf(*p);
  EXPECT_EQ(e->ValueType(), vxrTypeInteger);
  EXPECT_EQ(e->Icon1Column(), 0);
  EXPECT_EQ(e->Icon2Column(), 4);
  EXPECT_EQ(e->Icon2ButtonMode(), vxrButtonFlat);
  EXPECT_TRUE(p->Control());
  const struct {
    ddtypeAction type;
    vxrImageId icon;
  } actions[] = {{ddtypeMenu, vxrImageFolder},
                 {ddtypeMethod, vxrImageMethod},
                 {ddtypeEditBox, vxrImageDialog}};
  for (const auto& a : actions) {
    auto action = items->addAction("", a.type);
    EXPECT_EQ(menuOf(*action)->Icon().get(), picture(a.icon));
  }
  auto other = items->addAction("", static_cast<ddtypeAction>(7));
  EXPECT_EQ(menuOf(*other)->Icon().get(), nullptr);
}

TEST_F(DisplayItemsTest, StateDisplayTakesTheFirstMatchingRow) {
  struct Case {
    std::int32_t state;
    vxrImageId picture;
    std::uint32_t color;
    bool locked;
  };
  constexpr std::uint32_t red = 0x0000FF, green = 0x007F00, blue = 0xFF0000, black = 0;
  const Case cases[] = {
      {1, vxrImageLocked, black, true},
      {17, vxrImageInputErr, red, true},
      {36, vxrImageRangeErr, red, false},
      {64 | 8, vxrImageError, red, false},
      {8 | 4, vxrImageNeeded, green, false},
      {128 | 512, vxrImageChanged, blue, false},
      {512 | 2, vxrImageDynOffline, green, false},
      {2 | 256, vxrImageDynamic1, green, false},
      {256 | 1, vxrImageInitValue, black, true},
      {6, vxrImageChanged, blue, false},
      {0, vxrImageInfo, black, false},
  };
  auto p = items->addParameter("P", vxrTypeString);
  auto e = editOf(*p);
  EXPECT_EQ(e->Icon2Picture().get(), picture(vxrImageInfo));
  for (const Case& c : cases) {
    take();
    p->ParamState(c.state);
    EXPECT_EQ(e->Icon2Picture().get(), picture(c.picture)) << c.state;
    EXPECT_FALSE(e->Icon2Hidden()) << c.state;
    EXPECT_EQ(e->ValueForeColor(), c.color) << c.state;
    EXPECT_EQ(e->Locked(), c.locked) << c.state;
    EXPECT_EQ(take(), std::vector<std::string>{"ParameterStatusChange(1)"}) << c.state;
    p->ParamState(c.state);
    EXPECT_TRUE(take().empty()) << "an equal state announces nothing";
  }
}

TEST_F(DisplayItemsTest, DynamicPicturesAlternateWithEachValueWithoutAnnouncement) {
  auto p = items->addParameter("P", vxrTypeString);
  auto e = editOf(*p);
  p->ParamState(vxrStateDynamic);
  take();
  const vxrImageId expected[] = {vxrImageDynamic2, vxrImageDynamic1, vxrImageDynamic2};
  for (vxrImageId id : expected) {
    p->ParamValue(plat::Variant(std::string("x") + std::to_string(id)));
    EXPECT_EQ(e->Icon2Picture().get(), picture(id));
    // The edit reports its text changed; a value from the host is no change of state.
    EXPECT_EQ(take(), std::vector<std::string>{"ParameterChange(1)"});
  }
  EXPECT_EQ(p->ParamValue().toText(), "x9");
  EXPECT_EQ(p->ParamState(), vxrStateDynamic);
  p->ParamState(vxrStateDynamic | vxrStateChanged);
  EXPECT_EQ(e->Icon2Picture().get(), picture(vxrImageChanged));
}

TEST_F(DisplayItemsTest, NoPictureHidesTheStateIcon) {
  auto p = items->addParameter("P", vxrTypeString);
  auto e = editOf(*p);
  // A page without an image list has no pictures at all.
  auto bare = ItemsPage::make(host(), nullptr);
  auto q = bare->items_->addParameter("Q", vxrTypeString);
  auto eq = editOf(*q);
  EXPECT_TRUE(eq->Icon2Hidden());
  EXPECT_EQ(eq->Icon2Picture().get(), nullptr);
  q->ParamState(vxrStateReadOnly);
  EXPECT_TRUE(eq->Locked());
  bare->items_->RemoveAll();
  EXPECT_FALSE(e->Icon2Hidden());
}

TEST_F(DisplayItemsTest, AValueFromTheHostLeavesTheStateAsTheHostSetIt) {
  struct Case {
    std::int32_t state;
    vxrImageId picture;
  };
  const Case cases[] = {
      {vxrStateChanged | vxrStateDataDirty, vxrImageChanged},
      {vxrStateDynamic | vxrStateChanged, vxrImageChanged},
      {vxrStateRangeError, vxrImageRangeErr},
      {vxrStateError | vxrStateNeeded, vxrImageInputErr},
      {0, vxrImageInfo},
  };
  auto p = items->addParameter("P", vxrTypeInteger);
  auto e = editOf(*p);
  std::int32_t value = 10;
  for (const Case& c : cases) {
    p->ParamState(c.state);
    take();
    p->ParamValue(plat::Variant(++value));
    EXPECT_EQ(e->ValueText(), std::to_string(value));
    EXPECT_EQ(p->ParamState(), c.state);
    EXPECT_EQ(p->ParamError(), vxrErrorNone);
    EXPECT_EQ(e->Icon2Picture().get(), picture(c.picture)) << c.state;
    EXPECT_EQ(take(), std::vector<std::string>{"ParameterChange(1)"}) << c.state;
  }
  // What the edit reports afterwards is taken as before.
  e->ValueText("abc");
  EXPECT_EQ(p->ParamError(), vxrErrorTypeMismatch);
  EXPECT_EQ(p->ParamState(), vxrStateError);
}

TEST_F(DisplayItemsTest, EditErrorsBecomeStateBitsAndKeepTheHostsBits) {
  auto p = items->addParameter("P", vxrTypeInteger);
  auto e = editOf(*p);
  p->ParamState(vxrStateNeeded);
  take();
  e->ValueText("40000");
  EXPECT_EQ(p->ParamError(), vxrErrorRange);
  EXPECT_EQ(p->ParamState() & ~vxrStateChanged, vxrStateNeeded | 48);
  EXPECT_EQ(e->Icon2Picture().get(), picture(vxrImageRangeErr));
  EXPECT_FALSE(take().empty());
  e->ValueText("abc");
  EXPECT_EQ(p->ParamError(), vxrErrorTypeMismatch);
  EXPECT_EQ(p->ParamState() & ~vxrStateChanged, vxrStateNeeded | 16);
  e->ValueText("12");
  EXPECT_EQ(p->ParamError(), vxrErrorNone);
  EXPECT_EQ(p->ParamState() & ~vxrStateChanged, vxrStateNeeded);
}

TEST_F(DisplayItemsTest, ParameterEventsReachThePageWithTheCurrentPosition) {
  auto a = items->addParameter("A", vxrTypeString);
  auto b = items->addParameter("B", vxrTypeString);
  place(*a, 0);
  const plat::HWND hb = place(*b, 1);
  take();
  plat::SetFocus(hb);
  ui.pump();
  EXPECT_TRUE(logged("ItemGotFocus(2)"));
  ui.type("x");
  EXPECT_TRUE(logged("ItemKeyPress(2,120)"));
  EXPECT_TRUE(logged("ParameterChange(2)"));
  EXPECT_TRUE(logged("ParameterStatusChange(2)")) << "typing marks the value changed";
  EXPECT_EQ(b->ParamState(), vxrStateChanged);
  take();
  items->Remove(plat::Variant(std::string("A")));  // the position follows the collection
  ui.key(plat::VK_END);
  EXPECT_TRUE(logged("ItemKeyDown(1,35,0)"));
  EXPECT_TRUE(logged("ItemKeyUp(1,35,0)"));
  plat::SetFocus(form.hWnd());
  ui.pump();
  EXPECT_TRUE(logged("ItemLostFocus(1)"));
}

TEST_F(DisplayItemsTest, ActionClicksAndStates) {
  auto act = items->addAction("Run", ddtypeMethod);
  const plat::HWND h = place(*act, 0);
  take();
  ui.moveTo(h, 20, 10);
  ui.click(h, plat::vbLeftButton, 20, 10);
  ui.clock().advance(1000);
  EXPECT_EQ(take(), (std::vector<std::string>{"ItemGotFocus(1)", "ActionClick(1)"}));
  menuOf(*act)->ButtonMode(vxrbuttonNone);
  ui.moveTo(h, 20, 10);
  ui.click(h, plat::vbLeftButton, 20, 10);
  ui.clock().advance(1000);
  EXPECT_FALSE(logged("ActionClick(1)")) << "a menu item without button mode raises no Click";
  take();
  act->ActionState(vxrActStateReadOnly);
  EXPECT_FALSE(menuOf(*act)->Enabled());
  act->ActionState(vxrActStateReadOnly);
  act->ActionState(vxrActStateNormal);
  EXPECT_TRUE(menuOf(*act)->Enabled());
  EXPECT_EQ(take(), (std::vector<std::string>{"ItemLostFocus(1)", "ParameterStatusChange(1)",
                                              "ParameterStatusChange(1)"}))
      << "disabled, the item loses the focus";
}

TEST_F(DisplayItemsTest, RelayErrorsShownForFocusAndActionsButNotForParameters) {
  auto p = items->addParameter("P", vxrTypeString);
  auto act = items->addAction("Run", ddtypeMethod);
  const plat::HWND hp = place(*p, 0), ha = place(*act, 1);
  page->failing = true;
  ui.prompt().answerButton(plat::IDOK);
  plat::SetFocus(hp);
  ui.pump();
  ASSERT_EQ(ui.prompt().questions().size(), 1u) << "the focus relay shows its error";
  EXPECT_EQ(ui.prompt().questions()[0].text.rfind("Error 5 from Page: ", 0), 0u);
  ui.type("x");
  EXPECT_EQ(ui.prompt().questions().size(), 1u) << "a parameter relay ends silently";
  ui.prompt().answerButton(plat::IDOK);
  ui.prompt().answerButton(plat::IDOK);
  ui.prompt().answerButton(plat::IDOK);
  ui.moveTo(ha, 20, 10);
  ui.click(ha, plat::vbLeftButton, 20, 10);
  EXPECT_GE(ui.prompt().questions().size(), 3u) << "focus moved to the action, then its click";
}

TEST_F(DisplayItemsTest, ARemovedEntryHearsNothingAndItsNameServesTheNext) {
  auto old = items->addParameter("", vxrTypeString);
  items->Remove(plat::Variant(std::int32_t{1}));
  auto fresh = items->addAction("", ddtypeMenu);
  EXPECT_EQ(fresh->controlName(), "Action1");
  auto again = items->addParameter("", vxrTypeString);
  EXPECT_EQ(again->controlName(), "Parameter2");
  items->Remove(plat::Variant(plat::ComPtr<plat::Unknown>(again->identity())));
  auto reused = items->addParameter("Parameter2", vxrTypeString);
  const plat::HWND h = place(*reused, 0);
  take();
  plat::SetFocus(h);
  ui.pump();
  ui.type("x");
  EXPECT_EQ(std::count(page->log.begin(), page->log.end(), "ParameterChange(2)"), 1)
      << "only the new entry relays";
  EXPECT_EQ(again->ParamState(), 0);
  EXPECT_FALSE(again->Control());
}
