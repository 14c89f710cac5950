// A GUI built on the GUI defaults: QueryInterface answers IDDDTMGUI with the object's own
// IDDDTMGUI wherever the defaults stand in the list, the members it overrides are reached
// through that pointer, and the others answer their empty values.
#include <gtest/gtest.h>

#include "ddtypes/ddtypes.h"
#include "interfaces/hartcomps/gui_defaults.h"

using namespace VXRHartComps;

namespace {

// A GUI that serves its messages and the update control; the defaults stand second.
class MessageGui final : public plat::Implements<IDDDTMGUIUpdateControl, GuiDefaults> {
 public:
  enumDDBuiltinResponses ShowUserMessage(std::int32_t& DisplayId, enumDDMessageIcon,
                                         std::string_view, std::string_view Prompt,
                                         std::string_view, std::int32_t, _CVariable*) override {
    DisplayId = 7;
    shown.emplace_back(Prompt);
    return BI_SUCCESS;
  }
  bool LockUpdate() override { return locked; }
  void LockUpdate(bool v) override { locked = v; }
  void RefreshView() override {}

  std::vector<std::string> shown;
  bool locked = false;
};

// A GUI of the defaults alone, first in its list.
class SilentGui final : public plat::Implements<GuiDefaults> {};

}  // namespace

TEST(GuiDefaults, QueryInterfaceAnswersTheObjectsOwnGui) {
  auto serving = plat::makeObject<MessageGui>();
  auto silent = plat::makeObject<SilentGui>();
  struct Case {
    const char* name;
    plat::Unknown* object;
    IDDDTMGUI* gui;
    enumDDBuiltinResponses answer;
  };
  const Case cases[] = {
      {"defaults second, message served", serving->identity(),
       static_cast<IDDDTMGUI*>(serving.get()), BI_SUCCESS},
      {"defaults alone, message cancelled", silent->identity(),
       static_cast<IDDDTMGUI*>(silent.get()), BI_ABORT},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    plat::ComPtr<IDDDTMGUI> gui = plat::query<IDDDTMGUI>(c.object);
    ASSERT_TRUE(gui);
    EXPECT_EQ(gui.get(), c.gui);
    EXPECT_EQ(plat::query<plat::Unknown>(gui).get(), c.object) << "one identity";
    std::int32_t id = -1;
    EXPECT_EQ(gui->ShowUserMessage(id, ddmiInformation, "Title", "Prompt"), c.answer);
    EXPECT_EQ(gui->SetUILock(), 0);
    EXPECT_FALSE(gui->IsUILocked());
    EXPECT_TRUE(gui->LanguageID().empty());
    EXPECT_FALSE(gui->ComponentModel());
    EXPECT_TRUE(gui->GetObjectValue().isEmpty());
  }
  EXPECT_EQ(serving->shown, std::vector<std::string>{"Prompt"});
  plat::ComPtr<IDDDTMGUIUpdateControl> update =
      plat::query<IDDDTMGUIUpdateControl>(plat::query<IDDDTMGUI>(serving->identity()));
  ASSERT_TRUE(update);
  update->LockUpdate(true);
  EXPECT_TRUE(serving->locked);
  EXPECT_FALSE(plat::query<IDDDTMGUIUpdateControl>(silent->identity()));
}
