// How a callback object takes its target, and the display controls' cursor-window answer.
#include <gtest/gtest.h>

#include "guifw/base/cursor_window.h"
#include "guifw/base/tests/link_bench.h"
#include "guifw/basedisplay/target_binding.h"
#include "interfaces/guifw/display_contract.h"

namespace guifw_base_testing {
namespace {

namespace lib = CRVH__000DTMBASEDISPLAYCTRLLib;
using CRVH__000DtmBaseDisplayCtrl::BindTarget;
using plat::S_OK;

// A display dialog that accepts everything.
class DialogProbe final : public plat::Implements<lib::IBaseDisplayDlg> {
 public:
  HRESULT SetValidity(std::string_view, const plat::Variant&) override { return S_OK; }
  HRESULT UpdateMenuItems(const plat::Variant&) override { return S_OK; }
  HRESULT SetHandling(std::string_view, const plat::Variant&) override { return S_OK; }
  HRESULT LayoutDisplay() override { return S_OK; }
  HRESULT RestoreFocus(std::int32_t) override { return S_OK; }
  HRESULT SetMenuItemsExt(const plat::Variant&) override { return S_OK; }
  HRESULT SetType(std::int32_t, std::int32_t) override { return S_OK; }
};

TEST(CallbackBinding, ATargetIsHeldOnceAndLetGoByNullAnObjectWithoutItOrAFailure) {
  auto dialog = plat::makeObject<DialogProbe>();
  const std::uint32_t alone = referencesOf(dialog.get());
  ComPtr<lib::IBaseDisplayDlg> target;
  EXPECT_EQ(BindTarget(dialog.get(), target), S_OK);
  EXPECT_EQ(BindTarget(dialog.get(), target), S_OK);
  EXPECT_EQ(target.get(), dialog.get());
  EXPECT_EQ(referencesOf(dialog.get()), alone + 1) << "the same target twice: one reference";

  struct Case {
    const char* what;
    plat::ComPtr<plat::Unknown> given;
    HRESULT answer;
  };
  const Case cases[] = {
      {"an object without the interface", plat::makeObject<RefusingObject>(plat::E_NOINTERFACE),
       S_OK},
      {"another failure of the question", plat::makeObject<RefusingObject>(plat::E_UNEXPECTED),
       plat::E_UNEXPECTED},
      {"null", nullptr, S_OK},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_EQ(BindTarget(dialog.get(), target), S_OK);
    EXPECT_EQ(BindTarget(c.given.get(), target), c.answer);
    EXPECT_EQ(target, nullptr);
    EXPECT_EQ(referencesOf(dialog.get()), alone) << "the target held before is let go";
  }
}

TEST(CallbackBinding, NoCursorWindowIsWrittenWhereThereIsRoomForIt) {
  std::int32_t window = 77;
  EXPECT_EQ(GuiFrameworkBase::AnswerNoCursorWindow(&window), S_OK);
  EXPECT_EQ(window, 0);
  EXPECT_EQ(GuiFrameworkBase::AnswerNoCursorWindow(nullptr), S_OK);
  window = 77;
  EXPECT_EQ(GuiFrameworkBase::AnswerNoCursorWindow(&window, plat::E_FAIL), plat::E_FAIL)
      << "the enumeration display control's answer";
  EXPECT_EQ(window, 0);
  EXPECT_EQ(GuiFrameworkBase::AnswerNoCursorWindow(nullptr, plat::E_FAIL), plat::E_FAIL);
}

}  // namespace
}  // namespace guifw_base_testing
