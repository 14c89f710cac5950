// Offline, after an upload, the device window's start page shows the device's values: every
// setting the page of each model's start-up path shows (a variable the user may write that the
// page's menu holds for the device's values) holds in the offline data set what its emulated device
// holds. Each model's DTM runs on the stand-in frame with the real SDK manager, the library and the
// drivers loaded through the registry, on the manual clock; the pages are the shipped
// descriptions' and SDK configurations'.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "interfaces/fdt/fdt.h"
#include "interfaces/hartcomps/components.h"
#include "interfaces/hartcomps/kernel.h"
#include "interfaces/hartcomps/workerdb.h"
#include "interfaces/library/model_provider.h"
#include "platform/sys/files.h"
#include "platform/xml/xml.h"
#include "testing/doubles/message_control_double.h"
#include "testing/emulated_sdk_instance.h"
#include "testing/gui_descriptions/description_files.h"
#include "testing/manual_clock.h"
#include "testing/registered_servers.h"
#include "testing/stand_in_frame.h"

namespace {

namespace gd = testing_support::gui_descriptions;

class OfflineStartPages : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    std::vector<std::string> servers = {
        "VXRHSDKCRVH__000Manager", "VXRHCRVH__000Vav", "VXRHartTypes", "VXRHartComps",
        "VXRAsynchronizer",        "VXRFDTTools",      "LoomcastLib"};
    servers.insert(servers.end(), std::begin(gd::kEveryModel), std::end(gd::kEveryModel));
    static const testing_support::RegisteredServers* registered =
        new testing_support::RegisteredServers(servers);
    (void)registered;
    testing_support::MessageControlDouble::registerClass();
  }

  // A shipped file of the model's data folder in the build tree, read as XML.
  static std::unique_ptr<plat::XmlDocument> shipped(const std::string& project, const char* file) {
    const char* build = std::getenv("DTM_BUILD_DIR");
    auto doc = std::make_unique<plat::XmlDocument>();
    EXPECT_TRUE(doc->load(std::string(build ? build : ".") + "/lib/" + project + "/" + file))
        << project << " " << file;
    return doc;
  }
  // The settings the start page may show: the variables of the page the offline function's
  // start-up path ends in, whose description lets the user write them; and the page's menu.
  static std::vector<std::string> startPageSettings(const std::string& project, std::string& menu) {
    const auto conf = shipped(project, "SDKConf.xml");
    const plat::XmlNodeList init = conf->selectNodes("//GUI[@functionID=\"20010\"]/Initialization");
    EXPECT_EQ(init.length(), 1) << project;
    if (init.length() != 1) return {};
    const std::string text = init.item(0).getAttribute("value").value_or("");
    const std::string path = text.substr(0, text.find("||"));
    menu = path.substr(path.rfind('/') + 1);
    const std::string page = "page_" + menu;
    const auto description = shipped(project, gd::kDescriptionFile);
    std::map<std::string, std::string> handling;
    for (const plat::XmlNode& v : description->documentElement().getElementsByTagName("VAR_DEC"))
      for (const plat::XmlNode& m : v.getElementsByTagName("MODIFIER"))
        handling[v.getAttribute("VAR_ID").value_or("")] = m.getAttribute("HANDLING").value_or("");
    std::vector<std::string> settings;
    for (const plat::XmlNode& p : description->documentElement().getElementsByTagName("PARDIS_DEC"))
      if (p.getAttribute("PARDIS_ID").value_or("") == page)
        for (const plat::XmlNode& item : p.getElementsByTagName("VARIABLE_PARDIS")) {
          const std::string name = item.getAttribute("VAR_REF").value_or("");
          if (handling[name] == "READWRITE") settings.push_back(name);
        }
    EXPECT_FALSE(settings.empty()) << project << " " << page;
    return settings;
  }
  static plat::ComPtr<VXRHartTypes::_CDefinition> definition(
      const std::string& name,
      VXRHartTypes::enumDDObjectKind kind = VXRHartTypes::ddoKVariableDef) {
    auto d = VXRHartTypes::create<VXRHartTypes::_CDefinition>();
    d->Initialize(name, kind);
    return d;
  }
  // The same value: numbers to the float's precision, anything else as text without its blanks.
  static bool same(const plat::Variant& stored, const std::string& device) {
    char* end = nullptr;
    const double number = std::strtod(device.c_str(), &end);
    if (end && *end == 0 && !device.empty())
      return std::abs(stored.toR8() - number) <= 1e-5 * std::max(1.0, std::abs(number));
    const auto trimmed = [](std::string t) {
      while (!t.empty() && t.back() == ' ') t.pop_back();
      return t;
    };
    return trimmed(stored.toText()) == trimmed(device);
  }

  testing_support::ScopedManualClock clock_;
};

TEST_F(OfflineStartPages, AfterAnUploadEverySettingOfTheStartPageIsTheDevicesValue) {
  for (const char* project : gd::kEveryModel) {
    SCOPED_TRACE(project);
    std::string menu;
    const std::vector<std::string> settings = startPageSettings(project, menu);
    testing_support::EmulatedSdkInstance dtm(project);
    ASSERT_TRUE(dtm.connect());
    FDT::FdtBool ok = 0;
    const std::size_t from = dtm.frame->calls().size();
    ASSERT_EQ(plat::query<FDT::IDtmOnlineParameter>(dtm.dtm.get())->UploadRequest("up", "FDT", &ok),
              plat::S_OK);
    ASSERT_TRUE(ok);
    ASSERT_TRUE(testing_support::frameTold(*dtm.frame, "OnUploadFinished DTM1 up 1", from));
    auto provider = plat::query<VXRHCRVH__000Vav::IFdtModelProvider>(dtm.dtm.get());
    plat::ComPtr<VXRHartComps::IDDComponents> offline = provider->OfflineComponentsObject();
    // What the page's menu holds for the uploaded values: the page shows those of its items.
    std::set<std::string> shown;
    plat::ComPtr<VXRHartTypes::_CMenuItemList> items =
        offline->DDKernel()->GetMenu(definition(menu, VXRHartTypes::ddoKMenuDef).get())->Items();
    for (std::int32_t i = 1; i <= items->Count(); ++i)
      shown.insert(items->Item(plat::Variant(i))->Definition()->Name());
    for (const std::string& name : settings) {
      if (!shown.count(name)) continue;
      const auto d = definition(name);
      const plat::Variant stored =
          offline->DDWorkerDB()->ReadObject(d.get())->MakeVariable()->Value();
      const std::string device = dtm.line->device.driver()->value(name);
      EXPECT_TRUE(same(stored, device))
          << name << ": offline " << stored.toText() << ", the device " << device;
    }
  }
}

}  // namespace
