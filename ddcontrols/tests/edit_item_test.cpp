#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <map>

#include "ddcontrols/controls.h"
#include "ddcontrols/src/value_editors.h"
#include "ddcontrols/src/win_sdk.h"
#include "ddcontrols/tests/control_fixture.h"
#include "platform/automation/locale.h"
#include "platform/com/persistence.h"
#include "platform/dispatch/dispatch.h"
#include "platform/draw/image_picture.h"
#include "platform/ui/common_controls.h"
#include "platform/ui/control_messages.h"
#include "platform/ui/control_properties.h"
#include "platform/ui/input_router.h"
#include "platform/ui/intrinsic_controls.h"
#include "testing/error_of.h"
#include "testing/locales.h"

using namespace VXRControls;
using testing_support::errorOf;
using testing_support::raised;

namespace {

constexpr int kItemWidth = 400, kItemHeight = 24;
constexpr int kVkF10 = 121;
constexpr std::string_view kEventNames[] = {
    "Change",     "ItemCheck",  "BackgroundClick", "LabelClick", "UnitClick",
    "Icon1Click", "Icon2Click", "MenuClick",       "Click",      "StartEdit",
    "EndEdit",    "KeyDown",    "KeyPress",        "KeyUp",      "StatusChange"};

std::pair<std::uint32_t, std::uint32_t> selection(plat::HWND box) {
  std::uint32_t start = 0, end = 0;
  plat::SendMessage(box, plat::EM_GETSEL, reinterpret_cast<plat::WPARAM>(&start),
                    reinterpret_cast<plat::LPARAM>(&end));
  return {start, end};
}

void paste(plat::HWND box, const char* text) {
  plat::SendMessage(box, plat::EM_REPLACESEL, 1, reinterpret_cast<plat::LPARAM>(text));
}

plat::ComPtr<plat::IPicture> iconPicture(int size) {
  plat::Pixmap p{size, size,
                 std::vector<std::uint32_t>(static_cast<std::size_t>(size * size), 0xFF0000FFu)};
  return plat::ComPtr<plat::IPicture>(plat::makeImagePicture(plat::PictureType::Icon, p).get());
}

class EditItemTest : public controls_fixture::HostedControlsTest {
 protected:
  EditItemTest() {
    form.Move(0, 0, 450 * 15, 300 * 15);  // room for a row of 400 pixels
    edit = addEdit("Edit", 10);
  }
  // The handlers go before the recorded events do.
  ~EditItemTest() override {
    for (const std::string& name : names)
      for (std::string_view event : kEventNames) host().setHandler(name, event, {});
  }

  plat::ComPtr<_VXREdit> addEdit(std::string_view name, int top) {
    auto e = add<_VXREdit>(kEditProgId, name, {10, top, 10 + kItemWidth, top + kItemHeight});
    names.emplace_back(name);
    const std::string prefix = name == "Edit" ? "" : std::string(name) + ".";
    for (std::string_view event : kEventNames)
      host().setHandler(name, event, [this, event, prefix](std::span<plat::Variant> args) {
        events.push_back(prefix + std::string(event));
        if (event == "KeyDown" && prefix.empty()) keysDown.push_back(args[0].toI4());
      });
    return e;
  }
  int count(std::string_view event) const {
    return static_cast<int>(std::count(events.begin(), events.end(), event));
  }
  // The editor's window: the focused window once the item has the focus.
  plat::HWND focusEditor() {
    plat::SetFocus(edit->hWnd());
    ui.pump();
    return ui.focused();
  }
  void fillList(std::initializer_list<const char*> names) {
    for (const char* n : names) edit->ValueNames(100, plat::Variant(std::string(n)));
  }
  // A new item read from a bag that holds one property, shown.
  plat::ComPtr<_VXREdit> shownFromBag(std::string_view property, const plat::Variant& value) {
    auto bag = plat::makePropertyBag();
    bag->Write(property, value);
    plat::AddOptions options;
    options.saved = bag.get();
    const std::string name = "FromBag" + std::to_string(fromBag_++);
    auto loaded = plat::query<_VXREdit>(host().Add(kEditProgId, name, options));
    host().Visible(name, true);
    ui.pump();
    return loaded;
  }

  plat::ComPtr<_VXREdit> edit;
  std::vector<std::string> names;
  std::vector<std::string> events;
  std::vector<std::int32_t> keysDown;
  int fromBag_ = 0;
};

}  // namespace

// ---- The class and its persistence ---------------------------------------------------------

TEST_F(EditItemTest, ANewItemKeepsItsDesignCaptionsAndStoresOnlyTheLabel) {
  EXPECT_EQ(edit->LabelText(), "Label");
  EXPECT_EQ(edit->UnitText(), "Unit");
  EXPECT_EQ(edit->HorizontalSpacing(), 4);
  EXPECT_EQ(edit->IconColumn(1), 1);
  EXPECT_EQ(edit->IconColumn(2), 4);
  EXPECT_EQ(edit->ValueMaxLength(), 65535);
  EXPECT_EQ(edit->ValueType(), vxrTypeString);
  EXPECT_EQ(edit->LabelWidth(), 100);
  EXPECT_EQ(edit->ValueWidth(), 100);
  EXPECT_FALSE(edit->ValueChanged());

  plat::AddOptions hidden;
  auto unseen = plat::query<_VXREdit>(host().Add(kEditProgId, "Unseen", hidden));
  EXPECT_FALSE(unseen->Redraw()) << "False until first shown";
  host().Visible("Unseen", true);
  ui.pump();
  EXPECT_TRUE(unseen->Redraw());

  auto bag = plat::makePropertyBag();
  plat::ControlPropertyBag props(bag.get());
  host().Item("Unseen")->WriteProperties(props);
  const std::vector<std::string> names = bag->names();
  EXPECT_NE(std::find(names.begin(), names.end(), "LabelText"), names.end());
  EXPECT_EQ(std::find(names.begin(), names.end(), "UnitText"), names.end());
}

TEST_F(EditItemTest, AnEmptyBagGivesTheStoredDefaultsNotTheAmbientOnes) {
  host().setBackColor(plat::RGB(1, 2, 3));
  auto bag = plat::makePropertyBag();
  plat::AddOptions options;
  options.saved = bag.get();
  auto loaded = plat::query<_VXREdit>(host().Add(kEditProgId, "Loaded", options));
  EXPECT_EQ(loaded->LabelText(), "Label:");
  EXPECT_EQ(loaded->UnitText(), "Unit");
  EXPECT_EQ(loaded->LabelWidth(), 100);
  EXPECT_EQ(loaded->UnitWidth(), 100);
  EXPECT_EQ(loaded->ValueWidth(), 100);
  EXPECT_EQ(loaded->BackColor(), 0x8000000Fu);
  EXPECT_EQ(loaded->ForeColor(), 0x80000012u);
  EXPECT_EQ(loaded->ValueForeColor(), 0x80000008u);
}

TEST_F(EditItemTest, ABagRoundTripGivesTheSameProperties) {
  edit->ValueType(vxrTypeDouble);
  edit->LabelText("Pressure");
  edit->UnitText("bar");
  edit->LabelWidth(80);
  edit->UnitWidth(30);
  edit->ValueWidth(90);
  edit->HorizontalSpacing(6);
  edit->Alignment(2);
  edit->IconColumn(1, 3);
  edit->IconButtonMode(2, vxrButtonEmbossed);
  edit->IconPicture(1, iconPicture(16).get());
  edit->IconHidden(2, true);
  edit->ValueText("1.5");
  edit->ValueRule("0..10");
  edit->ValueFormat("0.00");
  edit->ValueMaxLength(12);
  edit->Locked(true);
  edit->ValueUpperCase(true);
  edit->Password(true);
  edit->ValueToolTip("tip");
  edit->ValueForeColor(0x000000FF);
  edit->UnitVisible(false);

  auto bag = plat::makePropertyBag();
  plat::ControlPropertyBag props(bag.get());
  host().Item("Edit")->WriteProperties(props);
  plat::AddOptions options;
  options.saved = bag.get();
  auto copy = plat::query<_VXREdit>(host().Add(kEditProgId, "Copy", options));
  EXPECT_EQ(copy->ValueType(), vxrTypeDouble);
  EXPECT_EQ(copy->LabelText(), "Pressure");
  EXPECT_EQ(copy->UnitText(), "bar");
  EXPECT_EQ(copy->LabelWidth(), 80);
  EXPECT_EQ(copy->UnitWidth(), 30);
  EXPECT_EQ(copy->ValueWidth(), 90);
  EXPECT_EQ(copy->HorizontalSpacing(), 6);
  EXPECT_EQ(copy->Alignment(), 2);
  EXPECT_EQ(copy->IconColumn(1), 3);
  EXPECT_EQ(copy->IconButtonMode(2), vxrButtonEmbossed);
  ASSERT_TRUE(copy->IconPicture(1));
  EXPECT_EQ(copy->IconPicture(1)->Width(), 16);
  EXPECT_TRUE(copy->IconHidden(2));
  EXPECT_EQ(copy->ValueText(), "1.5");
  EXPECT_FALSE(copy->ValueChanged()) << "the loaded text is the reference";
  EXPECT_EQ(copy->ValueRule(), "0..10");
  EXPECT_EQ(copy->ValueFormat(), "0.00");
  EXPECT_EQ(copy->ValueMaxLength(), 12);
  EXPECT_TRUE(copy->Locked());
  EXPECT_TRUE(copy->ValueUpperCase());
  EXPECT_TRUE(copy->Password());
  EXPECT_EQ(copy->ValueToolTip(), "tip");
  EXPECT_EQ(copy->ValueForeColor(), 0x000000FFu);
  EXPECT_FALSE(copy->UnitVisible());
}

TEST_F(EditItemTest, AWrongTypedBagValueFailsOrIsSkippedByItsGroup) {
  struct Case {
    const char* name;
    int error;  // 0: skipped
  };
  const Case cases[] = {{"LabelText", 0},      {"HorizontalSpacing", 13}, {"ValueWidth", 0},
                        {"ValueMaxLength", 0}, {"Password", 0},           {"UnitWidth", 13}};
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto bag = plat::makePropertyBag();
    plat::ControlPropertyBag props(bag.get());
    props.WriteProperty(c.name, plat::Variant(std::string("wide")));
    plat::AddOptions options;
    options.saved = bag.get();
    const std::string name = "Bad" + std::to_string(n++);
    EXPECT_EQ(errorOf([&] { host().Add(kEditProgId, name, options); }), c.error);
  }
}

TEST_F(EditItemTest, SettersTellTheHostOnlyOfRealChanges) {
  host().clearDirty();
  edit->LabelWidth(edit->LabelWidth());
  edit->LabelText("Label");
  edit->ValueMaxLength(65535);
  EXPECT_FALSE(host().dirty()) << "equal values change nothing";
  edit->ValueType(vxrTypeString);
  EXPECT_TRUE(host().dirty()) << "ValueType tells even when it is the same";
  host().clearDirty();
  edit->ValueText("");
  EXPECT_TRUE(host().dirty());
}

TEST_F(EditItemTest, RunTimeOnlyMembersRaiseInDesignMode) {
  auto designed = plat::query<_VXREdit>(ui.hostInDesignMode(kEditProgId));
  ASSERT_TRUE(designed);
  const plat::ComError read = raised([&] { designed->ValueCount(); });
  EXPECT_EQ(read.number(), 394);
  EXPECT_EQ(read.source(), "VXREdit");
  EXPECT_EQ(read.description(), "Get not supported at design time.");
  const plat::ComError write = raised([&] { designed->ValueCount(3); });
  EXPECT_EQ(write.number(), 383);
  EXPECT_EQ(write.description(), "Let/Set not supported at design time.");
  EXPECT_EQ(errorOf([&] { designed->Redraw(); }), 394);
  EXPECT_EQ(errorOf([&] { designed->ValueNames(0, plat::Variant(std::string("a"))); }), 383);
  EXPECT_EQ(errorOf([&] { designed->ValueItems(0); }), 394);
}

// ---- The editors -----------------------------------------------------------------------------

TEST_F(EditItemTest, AChangeWithinTheTextKindKeepsTheTextBoxAndItsSettings) {
  edit->ValueMaxLength(8);
  edit->Password(true);
  edit->ValueText("1.25");
  const plat::HWND before = focusEditor();
  edit->ValueType(vxrTypeDouble);
  EXPECT_EQ(focusEditor(), before);
  EXPECT_EQ(edit->ValueText(), "1.25");
  EXPECT_EQ(edit->ValueMaxLength(), 8);
  EXPECT_TRUE(edit->Password());
}

TEST_F(EditItemTest, AChangeOfKindCarriesTheContentTheNewEditorTakes) {
  struct Case {
    const char* text;
    const char* reads;
  };
  const Case cases[] = {{"1", "True"}, {"abc", "False"}, {"0", "False"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    edit->ValueType(vxrTypeString);
    edit->ValueToolTip("carried");
    edit->ValueWidth(70);
    edit->ValueText(c.text);
    EXPECT_EQ(errorOf([&] { edit->ValueType(vxrTypeBoolean); }), 0);
    EXPECT_EQ(edit->ValueText(), c.reads);
    EXPECT_EQ(edit->ValueToolTip(), "carried");
    EXPECT_EQ(edit->ValueWidth(), 70);
  }
  edit->ValueType(vxrTypeList);
  EXPECT_EQ(edit->ValueCount(), 0) << "a new drop-down list starts empty";
  edit->ValueType(static_cast<vxrValueType>(10));
  EXPECT_EQ(edit->ValueCount(), 0);
  EXPECT_TRUE(edit->ValueChanged()) << "no editor";
  EXPECT_EQ(errorOf([&] { edit->ValueWidth(); }), 424);
  EXPECT_EQ(errorOf([&] { edit->Enabled(false); }), 424);
}

TEST_F(EditItemTest, LockedAndEnabledSettleTheCheckBox) {
  edit->ValueType(vxrTypeBoolean);
  const plat::HWND box = focusEditor();
  ASSERT_NE(box, edit->hWnd());
  edit->Locked(true);
  EXPECT_FALSE(plat::IsWindowEnabled(box));
  edit->Enabled(false);
  edit->Locked(false);
  EXPECT_FALSE(plat::IsWindowEnabled(box)) << "enabled again only while the item is";
  edit->Enabled(true);
  EXPECT_TRUE(plat::IsWindowEnabled(box));
}

TEST_F(EditItemTest, MaxLengthOutsideItsRangeIsStoredAsTheMost) {
  for (std::int32_t length : {-1, 70000, 65536}) {
    edit->ValueMaxLength(5);
    edit->ValueMaxLength(length);
    EXPECT_EQ(edit->ValueMaxLength(), 65535) << length;
  }
  edit->ValueMaxLength(0);
  EXPECT_EQ(edit->ValueMaxLength(), 0);
}

TEST_F(EditItemTest, UpperCaseWaitsOnACheckBoxForTheNextTextBox) {
  edit->ValueType(vxrTypeBoolean);
  edit->ValueUpperCase(true);
  EXPECT_TRUE(edit->ValueUpperCase());
  edit->ValueType(vxrTypeString);
  EXPECT_EQ(edit->ValueText(), "0") << "the unchecked box's state carried over";
  edit->ValueText("");
  const plat::HWND box = focusEditor();
  EXPECT_NE(plat::GetWindowLongPtr(box, plat::GWL_STYLE) & 8, 0);
  ui.type("ab");
  EXPECT_EQ(edit->ValueText(), "AB");
}

// Enter and Esc stay with the item; Tab reaches KeyDown too, and then goes on to the next item.
TEST_F(EditItemTest, DialogKeysReachKeyDownInEveryEditor) {
  auto next = addEdit("Next", 40);
  for (vxrValueType type : {vxrTypeString, vxrTypeBoolean, vxrTypeList, vxrTypeBitfield}) {
    SCOPED_TRACE(type);
    edit->ValueType(type);
    const plat::HWND editor = focusEditor();
    keysDown.clear();
    for (int vk : {plat::VK_RETURN, plat::VK_ESCAPE}) ui.key(vk);
    EXPECT_EQ(ui.focused(), editor) << "the focus stays";
    ui.key(plat::VK_TAB);
    EXPECT_EQ(keysDown,
              (std::vector<std::int32_t>{plat::VK_RETURN, plat::VK_ESCAPE, plat::VK_TAB}));
    EXPECT_TRUE(plat::IsChild(next->hWnd(), ui.focused())) << "Tab goes on to the next item";
  }
}

// ---- Values ----------------------------------------------------------------------------------

TEST_F(EditItemTest, ValuesWrittenAndReadByEditorKind) {
  struct Case {
    vxrValueType type;
    plat::Variant written;
    const char* shows;      // ValueText
    const char* valueText;  // Value's text
    vxrErrorCode error;
  };
  const Case cases[] = {
      {vxrTypeString, plat::Variant(std::string("abc")), "abc", "abc", vxrErrorNone},
      {vxrTypeInteger, plat::Variant(std::int32_t{40000}), "40000", nullptr, vxrErrorRange},
      {vxrTypeInteger, plat::Variant(std::string("abc")), "abc", nullptr, vxrErrorTypeMismatch},
      {vxrTypeInteger, plat::Variant(std::string("3.5")), "3.5", "4", vxrErrorNone},
      {vxrTypeDouble, plat::Variant(std::numeric_limits<double>::infinity()), "IEEE#: +INFINITE",
       "1.#INF", vxrErrorNone},
      {vxrTypeBoolean, plat::Variant(true), "True", "True", vxrErrorNone},
      {vxrTypeBoolean, plat::Variant(std::int32_t{0}), "False", "False", vxrErrorNone},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shows);
    edit->ValueType(c.type);
    edit->Value(c.written);
    EXPECT_EQ(edit->ValueText(), c.shows);
    const plat::Variant v = edit->Value();
    if (c.valueText)
      EXPECT_EQ(v.toText(), c.valueText);
    else
      EXPECT_TRUE(v.isNull());
    EXPECT_EQ(edit->ValueError(), c.error);
    EXPECT_FALSE(edit->ValueChanged());
  }
  edit->ValueType(vxrTypeDouble);
  edit->ValueFormat("0.00");
  edit->Value(plat::Variant(3.14159));
  EXPECT_EQ(edit->ValueText(), "3.14");
  EXPECT_EQ(edit->Value().toR8(), 3.14);
  edit->ValueType(vxrTypeCurrency);
  edit->ValueRule("0..1");
  edit->ValueFormat("");
  edit->ValueText("99");
  EXPECT_EQ(edit->ValueError(), vxrErrorNone) << "currency ignores its rule";
}

TEST_F(EditItemTest, ListAndBitFieldValues) {
  edit->ValueType(vxrTypeList);
  fillList({"zero", "one", "two"});
  edit->Value(plat::Variant(std::int32_t{2}));
  EXPECT_EQ(edit->ValueText(), "two");
  EXPECT_EQ(edit->Value().toI4(), 2);
  edit->Value(plat::Variant(std::string("one")));
  EXPECT_EQ(edit->Value().toI4(), 1);
  edit->Value(plat::Variant(std::string("none")));
  EXPECT_EQ(edit->Value().toI4(), -1);
  EXPECT_EQ(edit->ValueError(), vxrErrorNone);
  edit->Value(plat::Variant(std::int32_t{1}));
  EXPECT_NE(errorOf([&] { edit->Value(plat::Variant(std::int32_t{7})); }), 0);
  EXPECT_EQ(edit->Value().toI4(), 1) << "a refused value keeps the editor";
  EXPECT_FALSE(edit->ValueChanged()) << "and the reference";

  edit->ValueType(vxrTypeBitfield);
  fillList({"a", "b", "c"});
  edit->Value(plat::Variant(std::string("110")));
  edit->Value(plat::Variant(std::string("1")));
  EXPECT_EQ(edit->ValueText(), "001");
  EXPECT_EQ(edit->ValueItems(0).toBool(), true);
  EXPECT_EQ(edit->ValueItems(2).toBool(), false);
  EXPECT_FALSE(edit->ValueChanged());
}

TEST_F(EditItemTest, AGrayedCheckBoxReadsTrue) {
  edit->ValueType(vxrTypeBoolean);
  const plat::HWND box = focusEditor();
  edit->Value(plat::Variant(true));
  plat::SendMessage(box, plat::BM_SETCHECK, plat::BST_INDETERMINATE);
  EXPECT_TRUE(edit->Value().toBool());
  EXPECT_EQ(edit->ValueText(), "True");
}

TEST_F(EditItemTest, ReadingInADecimalCommaLocale) {
  plat::LocaleScope german(testing_support::germanLocale());
  edit->ValueType(vxrTypeDouble);
  edit->ValueRule("0..2.5");
  edit->Value(plat::Variant(2.5));
  EXPECT_EQ(edit->ValueText(), "2,5");
  EXPECT_EQ(edit->Value().toR8(), 2.5);
  edit->ValueText("2,6");
  EXPECT_EQ(edit->ValueError(), vxrErrorRange);
}

// ---- Interaction -----------------------------------------------------------------------------

TEST_F(EditItemTest, ChangeTrackingAgainstTheReference) {
  edit->ValueText("12");
  focusEditor();
  events.clear();
  ui.type("3");
  EXPECT_TRUE(edit->ValueChanged());
  EXPECT_EQ(count("Change"), 1);
  edit->ValueChanged(true);
  EXPECT_EQ(count("StatusChange"), 0);
  edit->ValueChanged(false);
  EXPECT_EQ(count("StatusChange"), 1);
  EXPECT_FALSE(edit->ValueChanged());
  edit->ValueChanged(false);
  EXPECT_EQ(count("StatusChange"), 1);
}

TEST_F(EditItemTest, AValueFromTheClientIsNoChangeInsideItsOwnChangeEvent) {
  struct Case {
    vxrValueType type;
    plat::Variant value;
  };
  const Case cases[] = {
      {vxrTypeString, plat::Variant(std::string("abc"))},
      {vxrTypeInteger, plat::Variant(std::int32_t{12})},
      {vxrTypeList, plat::Variant(std::int32_t{1})},
  };
  std::vector<bool> changedInside;
  host().setHandler("Edit", "Change", [&](std::span<plat::Variant>) {
    changedInside.push_back(edit->ValueChanged());
  });
  for (const Case& c : cases) {
    edit->ValueType(c.type);
    if (c.type == vxrTypeList) fillList({"zero", "one"});
    changedInside.clear();
    edit->Value(c.value);
    EXPECT_EQ(changedInside, std::vector<bool>(changedInside.size(), false)) << c.type;
    EXPECT_FALSE(edit->ValueChanged()) << c.type;
  }
}

TEST_F(EditItemTest, AChangeHandlersOwnEditRaisesNoSecondChange) {
  host().setHandler("Edit", "Change", [this](std::span<plat::Variant>) {
    events.push_back("Change");
    if (edit->ValueText() == "a") edit->ValueText("ab");
  });
  focusEditor();
  ui.type("a");
  EXPECT_EQ(edit->ValueText(), "ab");
  EXPECT_EQ(count("Change"), 1);
}

TEST_F(EditItemTest, ADoubleItemTakesTheLocalesDecimalSeparator) {
  plat::LocaleScope german(testing_support::germanLocale());
  edit->ValueType(vxrTypeDouble);
  const plat::HWND box = focusEditor();
  events.clear();
  ui.type("1.5");
  EXPECT_EQ(edit->ValueText(), "1,5");
  EXPECT_EQ(count("Change"), 3) << "one per keystroke";
  ui.type("7");
  EXPECT_EQ(edit->ValueText(), "1,57") << "the caret stayed behind the replaced character";
  edit->ValueText("");
  paste(box, "1.2.3");
  EXPECT_EQ(edit->ValueText(), "1,2.3") << "only the first is replaced";
}

TEST_F(EditItemTest, KeysReachTheHandlersAsCopies) {
  host().setHandler("Edit", "KeyPress", [](std::span<plat::Variant> args) {
    args[0] = plat::Variant(std::int16_t{0});
  });
  focusEditor();
  ui.type("x");
  EXPECT_EQ(edit->ValueText(), "x") << "a handler's 0 does not stop the character";
  edit->AddMenuItem("Reset");
  keysDown.clear();
  ui.dismissMenu();
  ui.key(kVkF10, 1);
  ui.key(kVkF10);
  ui.key(kVkF10, 3);
  // The shift keys go down as keys of their own; F10 comes alone and with Shift+Ctrl.
  EXPECT_EQ(keysDown, (std::vector<std::int32_t>{plat::VK_SHIFT, kVkF10, plat::VK_SHIFT,
                                                 plat::VK_CONTROL, kVkF10}));
}

TEST_F(EditItemTest, TheContextMenuOpensFromEveryPartButTheTextBoxAndCombo) {
  edit->AddMenuItem("First");
  edit->AddMenuItem("Second");
  edit->IconPicture(1, iconPicture(16).get());
  edit->LabelWidth(60);
  ui.pump();
  // A menu that opens is answered with its first entry: MenuClick tells that it opened.
  const auto rightClickAt = [&](int x, int y, bool opens) {
    if (opens) ui.chooseMenuEntry("First");
    events.clear();
    ui.moveTo(edit->hWnd(), x, y);
    ui.click(edit->hWnd(), plat::vbRightButton, x, y);
    ui.advance(1000);  // no double click with the next one
    return count("MenuClick");
  };
  // Icon 1 at 0, label at 20, the text box at 84, the unit at 188, the surface beyond.
  EXPECT_EQ(rightClickAt(380, 5, true), 1) << "surface";
  EXPECT_EQ(rightClickAt(5, 5, true), 1) << "icon";
  EXPECT_EQ(rightClickAt(25, 5, true), 1) << "label";
  EXPECT_EQ(rightClickAt(100, 5, false), 0) << "text box";
  EXPECT_EQ(rightClickAt(190, 5, true), 1) << "unit";
  edit->ValueType(vxrTypeBoolean);
  EXPECT_EQ(rightClickAt(100, 5, true), 1) << "check box";
  edit->ValueType(vxrTypeBitfield);
  fillList({"a"});
  EXPECT_EQ(rightClickAt(100, 5, true), 1) << "bit list";
  edit->ValueType(vxrTypeList);
  EXPECT_EQ(rightClickAt(100, 5, false), 0) << "combo box";

  ui.chooseMenuEntry("Second");
  ui.key(kVkF10, 1);
  EXPECT_EQ(count("MenuClick"), 1);
}

TEST_F(EditItemTest, MenuEntriesByIndex) {
  EXPECT_TRUE(edit->AddMenuItem("One"));
  EXPECT_TRUE(edit->AddMenuItem("Two"));
  edit->RemoveMenuItem(1);
  plat::MenuEntry* third = edit->AddMenuItem("Three");
  ASSERT_TRUE(third);
  EXPECT_EQ(third, edit->GetMenuItem(2)) << "the loaded element takes the caption";
  EXPECT_EQ(third->Caption, "Three");
  EXPECT_FALSE(edit->GetMenuItem(1));
  edit->AddMenuItem("Four");
  edit->RemoveMenu();
  EXPECT_FALSE(edit->GetMenuItem(3));
  EXPECT_TRUE(edit->GetMenuItem(0));
}

TEST_F(EditItemTest, AFlatIconClicksOnlyWhenReleasedInside) {
  edit->IconPicture(1, iconPicture(16).get());
  ui.pump();
  const plat::HWND h = edit->hWnd();
  struct Case {
    vxrButtonMode mode;
    plat::POINT release;
    int clicks;
  };
  const Case cases[] = {{vxrButtonFlat, {5, 5}, 1},
                        {vxrButtonFlat, {60, 5}, 0},
                        {vxrbuttonNone, {5, 5}, 0},
                        {vxrButtonEmbossed, {5, 5}, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    edit->IconButtonMode(1, c.mode);
    ui.pump();
    events.clear();
    ui.moveTo(h, 5, 5);
    ui.press(h, plat::vbLeftButton, 5, 5);
    ui.moveTo(h, c.release.x, c.release.y);
    ui.release(h, plat::vbLeftButton, c.release.x, c.release.y);
    ui.advance(1000);  // no double click with the next press
    EXPECT_EQ(count("Icon1Click"), c.clicks) << ::testing::PrintToString(events);
  }
}

TEST_F(EditItemTest, LockedItemsRaiseNoEditingEventsAndUndoBitClicks) {
  auto next = addEdit("Next", 40);
  edit->ValueType(vxrTypeBitfield);
  fillList({"a", "b"});
  edit->Value(plat::Variant(std::string("10")));
  edit->Locked(true);
  events.clear();
  focusEditor();
  ui.type(" ");  // the first entry became current with the focus
  EXPECT_EQ(edit->ValueText(), "10");
  EXPECT_EQ(count("ItemCheck"), 0);
  plat::SetFocus(next->hWnd());
  ui.pump();
  EXPECT_EQ(count("StartEdit"), 0);
  EXPECT_EQ(count("EndEdit"), 0);

  edit->Locked(false);
  events.clear();
  focusEditor();
  ui.type(" ");
  EXPECT_EQ(edit->ValueText(), "11");
  EXPECT_EQ(count("ItemCheck"), 1);
  EXPECT_EQ(count("StartEdit"), 1);
  plat::SetFocus(next->hWnd());
  ui.pump();
  EXPECT_EQ(count("EndEdit"), 1);
}

TEST_F(EditItemTest, ValueListsByTheirTable) {
  edit->ValueCount(3);
  EXPECT_EQ(edit->ValueCount(), 0) << "no list editor";
  edit->ValueType(vxrTypeList);
  edit->ValueCount(3);
  EXPECT_EQ(edit->ValueCount(), 3);
  EXPECT_EQ(edit->ValueNames(2).toText(), "");
  edit->ValueNames(7, plat::Variant(std::string("seven")));
  EXPECT_EQ(edit->ValueCount(), 4);
  EXPECT_EQ(edit->ValueNames(3).toText(), "seven");
  EXPECT_TRUE(edit->ValueItems(5).isEmpty());
  edit->ValueItems(3, plat::Variant(std::string("42")));
  EXPECT_EQ(edit->ValueItems(3).toI4(), 42);
  edit->ValueCount(1);
  EXPECT_EQ(edit->ValueCount(), 1);
  edit->ValueCount(0);
  EXPECT_EQ(edit->ValueCount(), 0);
}

TEST_F(EditItemTest, SetSelectionClampsToTheText) {
  edit->ValueText("abcdef");
  const plat::HWND box = focusEditor();
  edit->SetSelection(2, -1);
  EXPECT_EQ(selection(box), (std::pair<std::uint32_t, std::uint32_t>{2, 6}));
  edit->SetSelection(-3, 2);
  EXPECT_EQ(selection(box), (std::pair<std::uint32_t, std::uint32_t>{0, 2}));
  edit->SetSelection(4, 10);
  EXPECT_EQ(selection(box), (std::pair<std::uint32_t, std::uint32_t>{4, 6}));
  edit->ValueType(vxrTypeBoolean);
  edit->SetSelection(0, 1);
}

// ---- Layout and painting ---------------------------------------------------------------------

namespace {

// The editor window's left edge and height in the item (pixels).
std::pair<int, int> editorPlace(plat::HWND item, plat::HWND editor) {
  plat::RECT outer, inner;
  plat::GetWindowRect(item, &outer);
  plat::GetWindowRect(editor, &inner);
  return {inner.left - outer.left, inner.bottom - inner.top};
}

}  // namespace

TEST_F(EditItemTest, MeasurementsFollowTheTextHeightAndTheParts) {
  // The deterministic metric: text height 13, six pixels a character.
  edit->IconColumn(2, 0);
  edit->IconPicture(1, iconPicture(16).get());
  edit->ValueText("abc");
  EXPECT_EQ(edit->GetMinHeight(), 21);
  EXPECT_EQ(edit->GetMinLabelWidth(), 30);
  EXPECT_EQ(edit->GetMinUnitWidth(), 24);
  EXPECT_EQ(edit->GetMinValueWidth(), 31) << "text plus h";
  EXPECT_EQ(edit->GetIcon1Width(), 16);
  EXPECT_EQ(edit->GetMinWidth(), 16 + 4 + 30 + 4 + 31 + 4 + 24);
  EXPECT_EQ(edit->GetMinBruttoWidth(), 16 + 4 + 4 + 4 + 4 - 4);
  edit->IconButtonMode(1, vxrButtonFlat);
  EXPECT_EQ(edit->GetIcon1Width(), 18) << "a button takes a frame pixel each side";
  edit->IconColumn(1, 0);
  EXPECT_EQ(edit->GetMinWidth(), 30 + 4 + 31 + 4 + 24) << "column 0 is not counted";
  edit->UnitVisible(false);
  EXPECT_EQ(edit->GetMinWidth(), 30 + 4 + 31) << "no trailing spacing";
  edit->LabelVisible(false);
  edit->ValueVisible(false);
  edit->UnitVisible(true);
  EXPECT_EQ(edit->GetMinWidth(), 24) << "only the unit";

  edit->ValueType(vxrTypeBoolean);
  EXPECT_EQ(edit->GetMinValueWidth(), 26);
  edit->ValueType(vxrTypeList);
  fillList({"one", "three"});
  EXPECT_EQ(edit->GetMinValueWidth(), 26 + 30);
  edit->ValueType(vxrTypeBitfield);
  for (int i = 0; i < 10; ++i) fillList({"bit"});
  EXPECT_EQ(edit->GetMinHeight(), 155);
  edit->ValueVisible(true);
  const plat::HWND list = focusEditor();
  EXPECT_EQ(editorPlace(edit->hWnd(), list).second, kItemHeight) << "never taller than the item";
}

TEST_F(EditItemTest, TheRowIsPlacedByItsAlignment) {
  edit->IconColumn(1, 0);
  edit->IconColumn(2, 0);
  edit->UnitWidth(101);
  const plat::HWND box = focusEditor();
  struct Case {
    std::int32_t alignment;
    int editorLeft;
  };
  // The row is 100 + 4 + 100 + 4 + 101 = 309 wide in 400 pixels.
  const Case cases[] = {{0, 104}, {1, 91 + 104}, {2, 46 + 104}};
  for (const Case& c : cases) {
    edit->Alignment(c.alignment);
    EXPECT_EQ(editorPlace(edit->hWnd(), box).first, c.editorLeft) << c.alignment;
  }
  EXPECT_EQ(editorPlace(edit->hWnd(), box).second, 13 + 7);

  edit->Alignment(0);
  edit->IconColumn(1, 1);
  edit->IconPicture(1, iconPicture(16).get());
  EXPECT_EQ(editorPlace(edit->hWnd(), box).first, 16 + 4 + 104);
  edit->IconHidden(1, true);
  EXPECT_EQ(editorPlace(edit->hWnd(), box).first, 16 + 4 + 104) << "a hidden icon keeps its gap";
  edit->IconButtonMode(1, vxrButtonEmbossed);
  EXPECT_EQ(editorPlace(edit->hWnd(), box).first, 18 + 4 + 104);
  edit->IconVisible(1, false);
  EXPECT_EQ(editorPlace(edit->hWnd(), box).first, 104);

  edit->Redraw(false);
  edit->LabelVisible(false);
  EXPECT_EQ(editorPlace(edit->hWnd(), box).first, 104) << "no layout while Redraw is False";
  edit->Redraw(true);
  EXPECT_EQ(editorPlace(edit->hWnd(), box).first, 0);
}

TEST_F(EditItemTest, ASpacingAtEitherEndOfItsRangeMeasuresAndPlacesTheRow) {
  // A saved form may hold any 32-bit spacing: the sums of the row stop at the ends of the range.
  constexpr std::int32_t kMost = std::numeric_limits<std::int32_t>::max();
  constexpr std::int32_t kLeast = std::numeric_limits<std::int32_t>::min();
  struct Case {
    std::int32_t spacing;
    std::int32_t minWidth, minBruttoWidth;
  };
  const Case cases[] = {{kMost, kMost, kMost}, {kLeast, kLeast, kLeast}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.spacing);
    auto spaced = shownFromBag("HorizontalSpacing", plat::Variant(c.spacing));
    ASSERT_TRUE(spaced);
    EXPECT_EQ(spaced->HorizontalSpacing(), c.spacing);
    EXPECT_EQ(spaced->GetMinWidth(), c.minWidth);
    EXPECT_EQ(spaced->GetMinBruttoWidth(), c.minBruttoWidth);
    for (std::int32_t alignment : {0, 1, 2}) spaced->Alignment(alignment);
  }
}

TEST_F(EditItemTest, AWidthThatIsNoNumberLeavesThePartWithoutWidth) {
  struct Case {
    const char* property;
    std::int32_t (_VXREdit::*width)();
  };
  const Case cases[] = {{"LabelWidth", &_VXREdit::LabelWidth}, {"UnitWidth", &_VXREdit::UnitWidth}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.property);
    auto loaded = shownFromBag(c.property, plat::Variant(std::numeric_limits<float>::quiet_NaN()));
    ASSERT_TRUE(loaded);
    EXPECT_EQ(((*loaded).*c.width)(), 0);
  }
}

TEST_F(EditItemTest, PressMoveAndReleaseOnACheckItemsLabelTogglesTheBox) {
  edit->IconColumn(1, 0);
  edit->IconColumn(2, 0);
  edit->ValueType(vxrTypeBoolean);
  ui.pump();
  const plat::HWND h = edit->hWnd();
  ui.moveTo(h, 5, 5);
  ui.press(h, plat::vbLeftButton, 5, 5);
  ui.moveTo(h, 20, 6);
  ui.release(h, plat::vbLeftButton, 20, 6);
  EXPECT_EQ(edit->ValueText(), "True");
  EXPECT_TRUE(edit->ValueChanged());
}

TEST_F(EditItemTest, AFocusedCheckItemFramesItsLabelClippedToTheItem) {
  edit->IconColumn(1, 0);
  edit->IconColumn(2, 0);
  edit->LabelText("Enabled");
  edit->ValueType(vxrTypeBoolean);
  focusEditor();
  const plat::Canvas* c = ui.displayList(edit->hWnd());
  std::optional<plat::RECT> focus;
  for (const plat::DrawOp& op : c->ops())
    if (op.kind == plat::OpKind::FocusRect) focus = op.rect;
  ASSERT_TRUE(focus);
  // The label text is 42 wide at the item's left edge: the frame's left would be -1.
  EXPECT_EQ(focus->left, 0);
  EXPECT_EQ(focus->right, 43);
}

TEST_F(EditItemTest, EveryEditorKindRenders) {
  const vxrValueType types[] = {vxrTypeString, vxrTypeBoolean, vxrTypeList, vxrTypeBitfield};
  int top = 40;
  for (vxrValueType type : types) {
    const std::string name = "Kind" + std::to_string(type);
    auto item = add<_VXREdit>(kEditProgId, name, {10, top, 10 + kItemWidth, top + 40});
    top += 45;
    item->ValueType(type);
    item->LabelText("Setting " + std::to_string(type));
    item->UnitText("mA");
    item->IconPicture(1, iconPicture(16).get());
    item->IconButtonMode(1, vxrButtonEmbossed);
    if (type == vxrTypeList || type == vxrTypeBitfield) {
      item->ValueNames(0, plat::Variant(std::string("first")));
      item->ValueNames(1, plat::Variant(std::string("second")));
    }
    item->Value(type == vxrTypeString ? plat::Variant(std::string("4.2")) : plat::Variant(1));
  }
  ui.pump();
  savePng(form.hWnd(), "edit_items");
  const auto image = render(form.hWnd());
  EXPECT_GT(image->width(), 0);
}

TEST_F(EditItemTest, ClicksNeedAPressOnTheItemAndAReleaseInsideThePart) {
  edit->IconColumn(1, 0);
  edit->IconColumn(2, 0);
  ui.pump();
  const plat::HWND h = edit->hWnd();
  struct Case {
    plat::POINT press;  // {-1, -1}: pressed on another control
    plat::POINT release;
    const char* raised;  // nullptr: nothing
  };
  // The label at 0 to 100, the text box at 104 to 204, the unit at 208 to 308.
  const Case cases[] = {
      {{5, 5}, {6, 6}, "LabelClick"},
      {{210, 5}, {212, 6}, "UnitClick"},
      {{360, 5}, {361, 6}, "BackgroundClick"},
      {{110, 5}, {112, 6}, "Click"},
      {{5, 5}, {150, 6}, nullptr},
      {{-1, -1}, {6, 6}, nullptr},
  };
  auto other = addEdit("Other", 40);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.press.x << " to " << c.release.x);
    events.clear();
    if (c.press.x < 0) {
      ui.press(other->hWnd(), plat::vbLeftButton, 360, 5);
      ui.moveTo(h, c.release.x, c.release.y);
      ui.release(h, plat::vbLeftButton, c.release.x, c.release.y);
    } else {
      ui.moveTo(h, c.press.x, c.press.y);
      ui.press(h, plat::vbLeftButton, c.press.x, c.press.y);
      ui.moveTo(h, c.release.x, c.release.y);
      ui.release(h, plat::vbLeftButton, c.release.x, c.release.y);
    }
    ui.advance(1000);
    std::vector<std::string> clicks;
    for (const std::string& e : events)
      if (e.ends_with("Click")) clicks.push_back(e);
    EXPECT_EQ(clicks, c.raised ? std::vector<std::string>{c.raised} : std::vector<std::string>{});
  }
}

TEST_F(EditItemTest, HiddenIconsGoAtOnceWhileOtherSwitchesWaitForRedraw) {
  edit->IconPicture(1, iconPicture(16).get());
  const plat::HWND box = focusEditor();
  edit->Redraw(false);
  edit->IconHidden(1, true);
  edit->LabelVisible(false);
  // The label's text (cells from (20, 4)) shows until the row is laid out; the icon's blue at
  // (8, 10) goes at once.
  const plat::COLORREF blue = plat::RGB(0, 0, 255), face = plat::resolveColor(0x8000000F);
  auto image = render(edit->hWnd());
  EXPECT_NE(image->pixel({8, 10}), blue) << "hidden at once";
  bool labelShown = false;
  for (int x = 20; x < 50; ++x)
    for (int y = 4; y < 17; ++y) labelShown |= image->pixel({x, y}) != face;
  EXPECT_TRUE(labelShown) << "the label stays until the row is laid out";
  EXPECT_EQ(editorPlace(edit->hWnd(), box).first, 16 + 4 + 104);
  edit->Redraw(true);
  EXPECT_EQ(editorPlace(edit->hWnd(), box).first, 16 + 4) << "the icon keeps its place";
}

TEST(EditSubclass, TheFirstWindowStaysSubclassedAndAnswersForAllKeys) {
  plat::FixedTextMetric fixed;
  plat::ScopedTextMetric metric(fixed);
  testing_support::UiHarness ui;
  plat::Form form;
  form.Show();
  form.Controls().Add(plat::ui::kTextBoxProgId, "txtA");
  form.Controls().Add(plat::ui::kTextBoxProgId, "txtB");
  const plat::HWND a = form.Controls().windowOf("txtA"), b = form.Controls().windowOf("txtB");
  const auto wantsAll = [](plat::HWND h) {
    return (plat::SendMessage(h, 0x0087) & plat::DLGC_WANTALLKEYS) != 0;
  };
  ASSERT_FALSE(wantsAll(a));
  {
    clsVXREDitSubClass subclass;
    subclass.hWnd(a);
    subclass.hWnd(b);
    EXPECT_EQ(subclass.hWnd(), a);
    EXPECT_TRUE(wantsAll(a));
    EXPECT_FALSE(wantsAll(b));
    subclass.hWnd(0);
    EXPECT_FALSE(wantsAll(a));
    subclass.hWnd(b);
    EXPECT_TRUE(wantsAll(b));
  }
  EXPECT_FALSE(wantsAll(b)) << "the end detaches";
}

TEST_F(EditItemTest, IconButtonFramesFollowModeHoverAndPress) {
  enum class Frame { None, Raised, Sunken };
  edit->IconPicture(1, iconPicture(16).get());
  const plat::HWND h = edit->hWnd();
  // A button icon sits at (1, 2): its frame runs from (0, 18) up to (0, 1) first.
  const auto frame = [&] {
    plat::InvalidateRect(h, nullptr);
    ui.pump();
    for (const plat::DrawOp& op : ui.displayList(h)->ops())
      if (op.kind == plat::OpKind::Line && op.points[0] == plat::POINT{0, 18} &&
          op.points[1] == plat::POINT{0, 1})
        return op.pen.color == plat::RGB(128, 128, 128) ? Frame::Sunken : Frame::Raised;
    return Frame::None;
  };
  edit->IconButtonMode(1, vxrButtonEmbossed);
  EXPECT_EQ(frame(), Frame::Raised) << "embossed, not hovered";
  edit->IconButtonMode(1, vxrButtonFlat);
  EXPECT_EQ(frame(), Frame::None) << "flat, not hovered";
  ui.moveTo(h, 5, 5);
  ui.moveTo(h, 6, 5);
  EXPECT_EQ(frame(), Frame::Raised) << "hovered";
  ui.press(h, plat::vbLeftButton, 6, 5);
  EXPECT_EQ(frame(), Frame::Sunken) << "pressed";
  ui.release(h, plat::vbLeftButton, 6, 5);
  ui.moveToScreen(0, 0);
  ui.advance(70);
  EXPECT_EQ(frame(), Frame::None) << "the poll ended the hover";
  EXPECT_EQ(count("Icon1Click"), 1);
}

TEST_F(EditItemTest, NoEditorReadsNoValueAndAnUnknownError) {
  edit->ValueType(static_cast<vxrValueType>(-1));
  EXPECT_TRUE(edit->Value().isNull());
  EXPECT_EQ(edit->ValueText(), "");
  EXPECT_EQ(edit->ValueError(), vxrErrorUnknown);
  EXPECT_EQ(errorOf([&] { edit->Value(plat::Variant(std::int32_t{1})); }), 0);
  edit->ValueType(vxrTypeLong);
  EXPECT_EQ(edit->ValueText(), "") << "a new text box after no editor";
}

TEST_F(EditItemTest, AListDroppedBeforeTheFocusDropsAgainWithIt) {
  auto next = addEdit("Next", 40);
  edit->ValueType(vxrTypeList);
  fillList({"a", "b"});
  const plat::HWND combo = focusEditor();
  const auto dropped = [&] { return plat::SendMessage(combo, plat::CB_GETDROPPEDSTATE) != 0; };
  plat::SetFocus(next->hWnd());
  ui.pump();
  bool anyFocus = false;
  WinSDK::ShowComboDropDown(combo, true, anyFocus);
  ui.pump();
  WinSDK::ShowComboDropDown(combo, false, anyFocus);
  ui.pump();
  ASSERT_FALSE(dropped());
  events.clear();
  focusEditor();
  EXPECT_TRUE(dropped()) << "dropped again as the focus came";
  EXPECT_EQ(count("StartEdit"), 1);
  WinSDK::ShowComboDropDown(combo, false, anyFocus);
  ui.pump();
  plat::SetFocus(next->hWnd());
  ui.pump();
  focusEditor();
  EXPECT_FALSE(dropped()) << "once only";
}
