// The about page of a configured Vireo 3x R2 instance on the stand-in frame: the page filled
// 1,000 times an iteration (the DTM's facts, the version code from the registry, the pictures,
// the captions in the page's language).
#include <cstdlib>
#include <string>

#include <benchmark/benchmark.h>

#include "interfaces/fdt/activex_control.h"
#include "platform/com/classes.h"
#include "platform/draw/text_metric.h"
#include "platform/registry/registry.h"
#include "platform/ui/form.h"
#include "stdctrl/about/about_page.h"
#include "testing/doubles/message_control_double.h"
#include "testing/registered_servers.h"
#include "testing/stand_in_frame.h"

namespace {

constexpr std::string_view kAboutVireo = "VXRHCRV56E50202";
constexpr std::string_view kAboutLibraryKey =
    "HKEY_LOCAL_MACHINE\\SOFTWARE\\Vexor\\HART\\DTMs\\CRVH__000";

struct AboutVireo {
  AboutVireo() {
    testing_support::registerServersForProcess({std::string(kAboutVireo), "VXRHartTypes",
                                                "VXRHartComps", "VXRAsynchronizer", "VXRFDTTools",
                                                "LoomcastLib", "VXRHCRVH__000Vav"});
    testing_support::MessageControlDouble::registerClass();
    plat::RegKey& driver = plat::registry().createKey(std::string(kAboutLibraryKey) + "\\" +
                                                      std::string(kAboutVireo) + ".DDDataModel");
    driver.setString("Description", "Model Vireo 3x R2");
    driver.setString("DDVersion", "2-86-229-2-2");
    dtm = plat::createObject<FDT::IDtm>("VXRHCRVH__000Vav.clsFDT12BusinessObject");
    if (!dtm) std::abort();
    frame->host("DTM1", dtm.get());
    FDT::FdtBool ok = 0;
    dtm->InitNew(R"(<FDT xmlns:fdt="urn:fdt"><fdt:DtmDeviceType subDeviceType=")" +
                     std::string(kAboutVireo) + R"(.DDDataModel"/></FDT>)",
                 &ok);
    dtm->Config(
        R"(<FDT><FDTUserInformation userLevel="planningEngineer" projectName="P" userName="U"/></FDT>)",
        &ok);
    form.Show();
    plat::IHostedControl* c = form.Controls().Add(VXRHCRVH__000Ctrl::kAboutProgId, "about");
    form.Controls().Visible("about", true);
    page = dynamic_cast<VXRHCRVH__000Ctrl::ctrlAbout*>(c);
    plat::query<FDT::IDtmActiveXControl>(c)->Init(
        "{ABOUT}", R"(<FDT><FDTFunctionCall func:functionId="4096"/></FDT>)", dtm.get(), &ok);
    if (!ok || page->LanguageID() != "en") std::abort();
  }

  plat::FixedTextMetric fixed;
  plat::ScopedTextMetric metric{fixed};
  plat::ComPtr<FdtFrame::FrameContainer> frame = plat::makeObject<FdtFrame::FrameContainer>();
  plat::ComPtr<FDT::IDtm> dtm;
  plat::Form form;
  VXRHCRVH__000Ctrl::ctrlAbout* page = nullptr;
};

AboutVireo& aboutVireo() {
  static AboutVireo* v = new AboutVireo;
  return *v;
}

void BM_FillTheAboutPageAThousandTimes(benchmark::State& state) {
  AboutVireo& v = aboutVireo();
  for (auto _ : state)
    for (int i = 0; i < 1000; ++i) v.page->FillPage();
}
BENCHMARK(BM_FillTheAboutPageAThousandTimes)->Unit(benchmark::kMillisecond);

}  // namespace
