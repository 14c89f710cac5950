// The GUI container's user messages: its own message window, how its answer is mapped, and a
// HideUserMessage from a timer inside the message's loop.
#include "stdctrl/message/src/modal_message.h"
#include "stdctrl/message/src/msg_box.h"
#include "stdctrl/message/tests/message_fixture.h"
#include "stdctrl/src/gui_container.h"
#include "stdctrl/tools/tests/tools_fixture.h"

namespace message_tests {
namespace {

using VXRHartComps::BI_ABORT;
using VXRHartComps::BI_SUCCESS;
using VXRHCRVH__000Ctrl::ctrlGUIContainer;
using VXRHCRVH__000Ctrl::frmModalMessage;

ctrlGUIContainer* hiding = nullptr;
void hideFromTimer(plat::HWND, plat::UINT, plat::UINT_PTR id, plat::DWORD) {
  plat::KillTimer(0, id);
  if (hiding) hiding->HideUserMessage(0);
}

class ContainerMessageTest : public tools_tests::HostedEditTest {
 protected:
  ContainerMessageTest() {
    container = dynamic_cast<ctrlGUIContainer*>(
        form.Controls().Add(VXRHCRVH__000Ctrl::kGuiContainerProgId, "window"));
    form.Controls().Visible("window", true);
    ui.pump();
  }
  ~ContainerMessageTest() override {
    form.Controls().Remove("window");
    ui.pump();
  }
  VXRHartComps::enumDDBuiltinResponses show(std::int32_t delay = -1) {
    std::int32_t id = 0;
    return container->ShowUserMessage(id, VXRHartComps::ddmiQuestion, "Level", "Fill the tank?", "",
                                      delay, nullptr);
  }
  static ShownBox boxOf(plat::HWND w) {
    return ShownBox(dynamic_cast<frmModalMessage*>(plat::Form::fromWindow(w))->MsgBox()->Page());
  }

  ctrlGUIContainer* container = nullptr;
};

TEST_F(ContainerMessageTest, OnlyOkConfirmsAndAWindowClosedWithoutDecisionAborts) {
  ASSERT_TRUE(container);
  for (const auto& [how, answer] : kClosings) {
    SCOPED_TRACE(static_cast<int>(how));
    ui.onNextModal([&, how = how](plat::HWND w) {
      EXPECT_EQ(plat::Form::fromWindow(w)->Caption(), "Level");
      const ShownBox box = boxOf(w);
      EXPECT_EQ(box.message()->Caption(), "Fill the tank?");
      closeMessage(ui, w, box, how);
    });
    EXPECT_EQ(show(), answer);
  }
}

TEST_F(ContainerMessageTest, HideUserMessageFromATimerInsideTheLoopAnswersAborted) {
  ASSERT_TRUE(container);
  hiding = container;
  bool closedByTimer = false;
  ui.onNextModal([&](plat::HWND w) {
    plat::SetTimer(0, 0, 250, &hideFromTimer);
    ui.advance(200);
    EXPECT_TRUE(plat::IsWindow(w));
    ui.advance(100);
    closedByTimer = !plat::IsWindow(w);
  });
  EXPECT_EQ(show(), BI_ABORT);
  EXPECT_TRUE(closedByTimer);
  hiding = nullptr;
}

TEST_F(ContainerMessageTest, ATimedMessageClosesItselfWithSuccess) {
  ASSERT_TRUE(container);
  ui.onNextModal([&](plat::HWND) { ui.advance(3200); });
  EXPECT_EQ(show(2), BI_SUCCESS);
}

}  // namespace
}  // namespace message_tests
