// A module display's menu on a recording menu bar: the description's menu of a module without
// resources, and no module menu after a language change.
#include <gtest/gtest.h>

#include "guifw/genericframe/tests/panel_selection_fixture.h"
#include "guifw/genericframe/tests/recording_panels.h"

namespace {

using namespace plat;
using namespace CRVH__000GenericDtmFrame;
using frame_testing::PanelSelectionTest;
using Calls = std::vector<std::string>;

// The recording menu bar under the menu bar's ProgID while it lives.
class RecordingMenuBarScope {
 public:
  RecordingMenuBarScope() {
    frame_testing::panelLog() = frame_testing::PanelLog{};
    if (std::optional<ClassEntry> existing =
            findClass(CRVH__000DTMMENUCTRLLib::kMenuBarCtrlProgId)) {
      taken_ = existing;
      removeClass(existing->clsid);
    }
    addClass(ClassEntry{"MenuBarDouble",
                        frame_testing::_RecordingMenuBar::clsid,
                        CRVH__000DTMMENUCTRLLib::kMenuBarCtrlProgId,
                        {},
                        ThreadingModel::Apartment,
                        &createInstance<frame_testing::RecordingMenuBar>});
  }
  ~RecordingMenuBarScope() {
    removeClass(frame_testing::_RecordingMenuBar::clsid);
    if (taken_) addClass(*taken_);
  }
  RecordingMenuBarScope(const RecordingMenuBarScope&) = delete;
  RecordingMenuBarScope& operator=(const RecordingMenuBarScope&) = delete;
  // The menu bar's calls of these members since the last take.
  static Calls take(std::initializer_list<std::string_view> members) {
    Calls out;
    for (const std::string& c : frame_testing::panelLog().calls)
      for (std::string_view m : members)
        if (c.rfind(m, 0) == 0 && (c.size() == m.size() || c[m.size()] == ' ')) out.push_back(c);
    frame_testing::panelLog().calls.clear();
    return out;
  }

 private:
  std::optional<ClassEntry> taken_;
};

class PanelModuleMenuTest : public PanelSelectionTest {
 protected:
  RecordingMenuBarScope menuBar_;
};

TEST_F(PanelModuleMenuTest, AModuleWithoutResourcesLoadsItsDescriptionMenuAndALanguageChangeNone) {
  build();
  RecordingMenuBarScope::take({});
  static const char solo[] = "solo";
  command(1225, reinterpret_cast<LPARAM>(solo));
  const Calls opened = RecordingMenuBarScope::take({"LoadModuleMenu", "LoadModuleMenuH"});
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_TRUE(opened[0].ends_with(" solo")) << opened[0];
  EXPECT_EQ(panels->ChangeLanguage("de"), S_OK);
  EXPECT_EQ(RecordingMenuBarScope::take({"LoadDtmMenu", "LoadModuleMenu", "LoadModuleMenuH"}),
            (Calls{"LoadDtmMenu model " + std::to_string(static_cast<std::int32_t>(control))}))
      << "the DTM menu again, no module menu";
  // A page after the module display: the DTM menu comes back.
  select(0, "state");
  EXPECT_FALSE(RecordingMenuBarScope::take({"LoadDtmMenu"}).empty());
}

}  // namespace
