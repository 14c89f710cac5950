// The about page of a configured Vireo 3x R2 instance on the stand-in frame: the page filled
// 1,000 times an iteration (the DTM's facts, the version code from the registry, the pictures,
// the captions in the page's language).
#include <cstdlib>
#include <string>

#include <benchmark/benchmark.h>

#include "interfaces/fdt/activex_control.h"
#include "platform/draw/text_metric.h"
#include "platform/registry/registry.h"
#include "stdctrl/about/about_page.h"
#include "stdctrl/bench/vireo_function_windows.h"
#include "testing/registered_servers.h"

namespace {

struct AboutVireo {
  AboutVireo() {
    plat::registry()
        .createKey("HKEY_LOCAL_MACHINE\\SOFTWARE\\Vexor\\HART\\DTMs\\CRVH__000\\" +
                   std::string(bench_support::kVireoServer) + ".DDDataModel")
        .setString("DDVersion", "2-86-229-2-2");
    plat::IHostedControl* c = vireo.form.Controls().Add(VXRHCRVH__000Ctrl::kAboutProgId, "about");
    vireo.form.Controls().Visible("about", true);
    page = dynamic_cast<VXRHCRVH__000Ctrl::ctrlAbout*>(c);
    FDT::FdtBool ok = 0;
    plat::query<FDT::IDtmActiveXControl>(c)->Init(
        "{ABOUT}", R"(<FDT><FDTFunctionCall func:functionId="4096"/></FDT>)", vireo.dtm.get(), &ok);
    if (!ok || page->LanguageID() != "en") std::abort();
  }

  static bool registered() {
    testing_support::registerServersForProcess({std::string(bench_support::kVireoServer),
                                                "VXRHartTypes", "VXRHartComps", "VXRAsynchronizer",
                                                "VXRFDTTools", "LoomcastLib", "VXRHCRVH__000Vav"});
    return true;
  }

  bool servers = registered();
  plat::FixedTextMetric fixed;
  plat::ScopedTextMetric metric{fixed};
  bench_support::VireoFunctionWindows vireo{"4096"};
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
