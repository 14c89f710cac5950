// The information tooltip of a page item: its text in order, and the formatting of its runs.
#include <gtest/gtest.h>

#include "platform/draw/canvas.h"
#include "platform/registry/registry.h"
#include "platform/richtext/rich_text.h"
#include "platform/ui/common_controls.h"
#include "stdctrl/tools/tests/item_procedures_fixture.h"
#include "testing/registry_values.h"

namespace tools_tests {
namespace {

namespace tm = VXRHCRVH__000Ctrl::ToolsModule;
namespace vxr = VXRControls;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

constexpr std::string_view kLibraryKey =
    "HKEY_LOCAL_MACHINE\\SOFTWARE\\Vexor\\HART\\DTMs\\CRVH__000";

// A run of the tooltip's text: its characters and the formatting they share.
struct TextRun {
  std::string text;
  bool bold = false;
  bool italic = false;
  std::uint32_t color = 0;
  double size = 0;
  int charset = 0;
  bool operator==(const TextRun&) const = default;
};
void PrintTo(const TextRun& r, std::ostream* os) {
  *os << "{\"" << r.text << "\" b" << r.bold << " i" << r.italic << " c" << r.color << " s"
      << r.size << " cs" << r.charset << "}";
}

class ToolsItemInfo : public ItemProceduresTest {
 protected:
  ToolsItemInfo() { ddInformation(false); }
  ~ToolsItemInfo() override {
    plat::registry().createKey(kLibraryKey).removeValue("ShowDDInformation");
  }

  void ddInformation(bool on) {
    testing_support::setDword(plat::registry().createKey(kLibraryKey), "ShowDDInformation",
                              on ? 1 : 0);
  }
  // The item's DD object as its Tag holds it (what the tooltip reads).
  ComPtr<_CObject> tagOf(std::int32_t pageIndex, std::int32_t itemIndex) {
    return tm::objectIn(
        tm::PageItem(pageAt(pageIndex)->Items()->Item(Variant(itemIndex)).get()).Tag());
  }
  const plat::RichText& show(std::int32_t pageIndex, std::int32_t itemIndex) {
    tm::ShowItemInfo(stack.get(), pageIndex, itemIndex);
    auto tip =
        plat::query<vxr::_VXRToolTip>(pageAt(pageIndex)->ControlsCollection().Item("ctlToolTip"));
    EXPECT_TRUE(tip);
    const auto pane =
        static_cast<plat::HWND>(plat::getProperty(tip->RichTextControl().get(), "hWnd").toI4());
    const plat::RichText* model = plat::ui::richEditModel(pane);
    EXPECT_TRUE(model);
    return *model;
  }
  static std::vector<TextRun> runs(const plat::RichText& text) {
    std::vector<TextRun> out;
    const std::u32string& chars = text.characters();
    for (std::size_t i = 0; i < chars.size(); ++i) {
      const plat::CharFormat& f = text.charFormats()[i];
      TextRun r{{}, f.bold, f.italic, f.color, f.size, f.charset};
      std::string c;
      plat::appendUtf8(c, chars[i]);
      if (out.empty() ||
          !(TextRun{out.back().text, r.bold, r.italic, r.color, r.size, r.charset} == out.back())) {
        r.text = c;
        out.push_back(r);
      } else {
        out.back().text += c;
      }
    }
    return out;
  }
};

constexpr std::uint32_t kBlack = 0, kRed = 255, kGreen = 0x8000;

TEST_F(ToolsItemInfo, AnEnumeratedVariableListsItsEnumerators) {
  startMenu("settings_menu");
  ComPtr<_CVariable> mode = tagOf(1, 1)->MakeVariable();
  mode->Label("Mode|de|Betriebsart");
  mode->Help("How the device runs");
  // The second enumerator with a help text of its own.
  auto enumerators = create<_CEnumeratorSet>();
  for (const auto& [value, description, help] :
       {std::tuple{0, "Normal", ""}, std::tuple{1, "Service", "For the workshop"}}) {
    auto e = create<_CEnumerator>();
    e->Value(value);
    e->Description(description);
    e->Help(help);
    enumerators->Add(e.get());
  }
  ComPtr<_CType> type = mode->TypeInfo();
  type->EnumeratorSet(enumerators.get());
  mode->TypeInfo(type.get());
  const std::string value = editOf(paramAt(1, 1).get())->ValueText();
  const std::string status = editOf(paramAt(1, 1).get())->Icon2ToolTip();

  struct Case {
    bool ddInformation;
    std::string table;
  };
  const Case cases[] = {
      {false, "\tNormal\r\n\tService\r\n\tFor the workshop\r\n"},
      {true, "0\tNormal\r\n1\tService\r\n\tFor the workshop\r\n\r\nDD Ref: mode"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ddInformation);
    ddInformation(c.ddInformation);
    const plat::RichText& text = show(1, 1);
    EXPECT_EQ(text.Text(), "Parameter 'Mode'\r\nValue: " + value + "\r\nStatus: " + status +
                               "\r\nDescription:\r\nHow the device runs\r\n" + c.table);
  }
}

TEST_F(ToolsItemInfo, RunsColoursAndParagraphs) {
  startMenu("settings_menu");
  ComPtr<_CVariable> damping = tagOf(1, 2)->MakeVariable();
  damping->Label("Damping");
  damping->Help("");
  ComPtr<vxr::_VXREdit> edit = editOf(paramAt(1, 2).get());
  edit->ValueForeColor(0xFF0000);
  edit->Icon2ToolTip("click the icon or press <F1>");
  const std::string value = edit->ValueText();

  struct Case {
    const char* name;
    std::int32_t errorCode;
    std::vector<TextRun> errorRuns;
  };
  const Case cases[] = {
      {"no error", 0, {}},
      {"a note", 0, {{" (just a note)", false, true, kGreen, 10, 0}}},
      {"an error",
       7,
       {{"\r\nError: ", false, false, kBlack, 10, 0}, {"too big", false, true, kRed, 10, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    damping->ErrorCode(c.errorCode);
    damping->ErrorText(c.errorRuns.empty() ? "" : c.errorCode ? "too big" : "just a note");
    std::vector<TextRun> expected = {
        {"Parameter 'Damping'", true, false, kBlack, 10, 0},
        {"\r\nValue: " + value + "\r\nStatus: ", false, false, kBlack, 10, 0},
        {"normal", false, true, 0xFF0000, 10, 0},
    };
    expected.insert(expected.end(), c.errorRuns.begin(), c.errorRuns.end());
    expected.push_back({"\r\nDescription:\r\n", false, false, kBlack, 10, 0});
    expected.push_back({"\r\n", false, false, kBlack, 8, 0});
    const plat::RichText& text = show(1, 2);
    EXPECT_THAT(runs(text), ::testing::ElementsAreArray(expected));
    // Bullets with a hanging indent from the second paragraph on; the help indented.
    const std::vector<plat::ParaFormat>& paras = text.paraFormats();
    ASSERT_GE(paras.size(), 4u);
    EXPECT_FALSE(paras[0].bullet);
    EXPECT_EQ(paras[0].alignment, plat::rtfLeft);
    EXPECT_TRUE(paras[1].bullet);
    EXPECT_EQ(paras[1].hangingIndent, 240);
    EXPECT_EQ(paras.back().indent, 240);
    EXPECT_EQ(paras.back().hangingIndent, 480);
  }
}

TEST_F(ToolsItemInfo, AnActionShowsItsTitleAndDescriptionOnly) {
  startMenu("root_menu");
  struct Case {
    std::int32_t item;
    std::string text;
  };
  tagOf(1, 2)->MakeMenu()->Label("Settings");
  tagOf(1, 4)->MakeMethod()->Label("Calibrate");
  tagOf(1, 4)->MakeMethod()->Help("Trims the sensor");
  const Case cases[] = {
      {2, "Action 'Settings'\r\nDescription:\r\n"},
      {4, "Action 'Calibrate'\r\nDescription:\r\nTrims the sensor\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    EXPECT_EQ(show(1, c.item).Text(), c.text);
  }
}

TEST_F(ToolsItemInfo, AMaskedValueShowsAsStars) {
  startMenu("settings_menu");
  ComPtr<vxr::_clsVXRParam> item =
      pageAt(1)->Items()->AddParameter("password^I0009", vxr::vxrTypeDouble);
  ComPtr<_CVariable> password =
      model->DDKernel()->GetVariable(definitionOf("password", ddoKVariableDef).get());
  password->Value(Variant("secret"));
  tm::RefreshItem(item.get(), password->MakeObject().get(), page.get(), true);
  ASSERT_TRUE(editOf(item.get())->Password());
  ASSERT_EQ(editOf(item.get())->ValueText(), "secret");
  const std::string text = show(1, pageAt(1)->Items()->Count()).Text();
  EXPECT_THAT(text, HasSubstr("Value: ******\r\n"));
  EXPECT_THAT(text, Not(HasSubstr("secret")));
}

// Under Russian the runs carry the Cyrillic character set, so the single-byte texts draw in
// Cyrillic; other languages keep the default set.
TEST_F(ToolsItemInfo, TheCharacterSetFollowsTheLanguage) {
  startMenu("settings_menu");
  struct Case {
    const char* language;
    int charset;
    std::string title;
  };
  const Case cases[] = {
      {"|ru", 204, "Параметр"},
      {"|de", 0, "Parameter"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    LanguageScope language(c.language);
    const plat::RichText& text = show(1, 2);
    for (const plat::CharFormat& f : text.charFormats()) EXPECT_EQ(f.charset, c.charset);
    plat::Canvas canvas(600, 400);
    text.paint(canvas, {0, 0, 600, 400});
    std::string drawn;
    for (const auto& op : canvas.ops()) drawn += op.text;
    EXPECT_THAT(drawn, HasSubstr(c.title));
  }
}

}  // namespace
}  // namespace tools_tests
