// The library as a program loads it: registered into a registry of the test's own, its controls
// created by ProgID through the registry and hosted on a form.
#include <gtest/gtest.h>

#include "ddcontrols/controls.h"
#include "platform/com/classes.h"
#include "platform/draw/text_metric.h"
#include "platform/ui/form.h"
#include "testing/registered_servers.h"
#include "testing/ui_harness.h"

using namespace VXRControls;

TEST(RegisteredControlLibrary, ItsControlsAreCreatedByProgIdWithTheirClassIdentifiers) {
  testing_support::RegisteredServers servers({"VXRControls"});
  plat::FixedTextMetric fixed;
  plat::ScopedTextMetric metric(fixed);
  testing_support::UiHarness ui;
  plat::Form form;
  form.Show();
  struct Case {
    std::string_view progId;
    plat::Clsid clsid;
    plat::Iid defaultInterface;
  };
  const Case cases[] = {
      {kImageListProgId, _VXRImageList::clsid, _VXRImageList::iid},
      {kMenuItemProgId, _VXRMenuItem::clsid, _VXRMenuItem::iid},
      {kToolTipProgId, _VXRToolTip::clsid, _VXRToolTip::iid},
  };
  int n = 0;
  for (const Case& c : cases) {
    EXPECT_EQ(plat::clsidFromProgId(c.progId), c.clsid) << c.progId;
    plat::IHostedControl* control = form.Controls().Add(c.progId, "Control" + std::to_string(++n));
    plat::ComPtr<plat::Unknown> face;
    EXPECT_EQ(control->QueryInterface(c.defaultInterface, face.putVoid()), plat::S_OK) << c.progId;
  }
  auto item = plat::query<_VXRMenuItem>(form.Controls().Item("Control2"));
  ASSERT_TRUE(item);
  EXPECT_EQ(item->Caption(), "Menu");
  auto list = plat::query<_VXRImageList>(form.Controls().Item("Control1"));
  EXPECT_EQ(list->GetNextFreeImageIndex(), 19);
}
