// A business object whose driver, "VXRHCRVFunctionsDriver", is the tests' hand-made driver with
// a data folder of the test's own (SDK configuration, language file) and scripted standard menu
// entries; its driver key is created fresh for each test. Helpers write the registry functions,
// the SDK configuration and the function-call documents, and read the functions document.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "interfaces/hartcomps/driver.h"
#include "platform/xml/xml.h"
#include "stdlib/fdt12/tests/business_object_fixture.h"
#include "stdlib/infra/xml_dom.h"
#include "testing/business_object_probe.h"
#include "testing/registry_values.h"
#include "testing/sdk_configuration_files.h"
#include "testing/temp_folder.h"

namespace business_object_tests {

inline constexpr std::string_view kFunctionsDriver = "VXRHCRVFunctionsDriver";
inline const std::string kFunctionsDriverKey =
    std::string(kLibraryKeyPath) + "\\VXRHCRVFunctionsDriver.DDDataModel";

// What the driver answers beside the test driver: its folder and standard menu entries.
struct FunctionsDriverScript {
  std::string serverPath;
  std::map<std::int32_t, std::string> menus;
};
inline FunctionsDriverScript& functionsDriverScript() {
  static FunctionsDriverScript script;
  return script;
}

class FunctionsKernelInformation final : public plat::Implements<VXRHartComps::IKernelInformation> {
 public:
  FunctionsKernelInformation()
      : inner_(plat::createObject<VXRHartComps::IKernelInformation>(
            testing_support::kTestDriverKernelInformation)) {}
  ComPtr<plat::Unknown> ManufacturerIcon() override { return inner_->ManufacturerIcon(); }
  std::string ManufacturerName() override { return inner_->ManufacturerName(); }
  ComPtr<plat::Unknown> DeviceIcon() override { return inner_->DeviceIcon(); }
  std::string DeviceName() override { return inner_->DeviceName(); }
  std::string DeviceDescription() override { return inner_->DeviceDescription(); }
  std::string ExternalHelpFile() override { return inner_->ExternalHelpFile(); }
  std::string StdMenuEntry(VXRHartComps::enumStdMenuEntrys id) override {
    const auto& menus = functionsDriverScript().menus;
    const auto found = menus.find(id);
    return found == menus.end() ? std::string() : found->second;
  }
  std::string ExtMenuEntry(std::int32_t index) override { return inner_->ExtMenuEntry(index); }
  void GetExtMenuDescription(std::int32_t index, VXRHartComps::enumApplicationID& application,
                             std::string& name, std::string& description) override {
    inner_->GetExtMenuDescription(index, application, name, description);
  }
  std::string ServerPath() override { return functionsDriverScript().serverPath; }
  std::string ServerName() override { return std::string(kFunctionsDriver) + ".dll"; }
  std::string GetLocalVersion() override { return inner_->GetLocalVersion(); }

 private:
  ComPtr<VXRHartComps::IKernelInformation> inner_;
};

// The driver's two classes in the class table while an object of this lives.
class ScopedFunctionsDriver {
 public:
  struct Information : plat::Unknown {
    PLAT_CLASS_INTERFACE(plat::Unknown, "{8E2B7C61-3F4A-4D59-9B1E-6A7C0D2E4F51}",
                         "{8E2B7C61-3F4A-4D59-9B1E-6A7C0D2E4F52}");
  };
  struct DataModel : plat::Unknown {
    PLAT_CLASS_INTERFACE(plat::Unknown, "{8E2B7C61-3F4A-4D59-9B1E-6A7C0D2E4F53}",
                         "{8E2B7C61-3F4A-4D59-9B1E-6A7C0D2E4F54}");
  };
  ScopedFunctionsDriver() {
    static const plat::ClassEntry kInformation =
        plat::classEntry<FunctionsKernelInformation, Information>(
            "KernelInformation", "VXRHCRVFunctionsDriver.KernelInformation");
    static const plat::ClassEntry kDataModel = plat::classEntry<DataModel>(
        "DDDataModel", "VXRHCRVFunctionsDriver.DDDataModel",
        [](const plat::Iid& iid, void** out) -> plat::HRESULT {
          if (!out) return plat::E_POINTER;
          *out = nullptr;
          return plat::boundary([&] {
            plat::check(plat::CreateObject(testing_support::kTestDriverDataModel)
                            ->QueryInterface(iid, out));
          });
        });
    plat::addClass(kInformation);
    plat::addClass(kDataModel);
  }
  ~ScopedFunctionsDriver() {
    plat::removeClass(Information::clsid);
    plat::removeClass(DataModel::clsid);
  }
};

// One function of the registry key "Functions" of the driver.
struct RegistryFunctionEntry {
  std::string key;
  std::uint32_t id;
  std::string label;
  std::string name;
  std::optional<std::string> help;
  std::optional<std::uint32_t> onlineUse;
  std::optional<std::uint32_t> printable;
};

// The attributes of the entries of a functions document, by function identifier in order.
struct ListedFunction {
  std::string id;
  std::map<std::string, std::string> attributes;
  std::string operator[](const std::string& name) const {
    const auto found = attributes.find(name);
    return found == attributes.end() ? std::string("<none>") : found->second;
  }
};

class FunctionListTest : public BusinessObjectTest {
 public:
  FunctionListTest() {
    functionsDriverScript() = {folder.path(), {}};
    plat::registry().createKey(kFunctionsDriverKey).setString("Description", "Functions driver");
  }
  ~FunctionListTest() override { functionsDriverScript() = {}; }

  // A new instance of the functions driver brought to state 5.
  ComPtr<clsFDT12BusinessObject> configuredWithFunctions(const std::string& user = kOperator) {
    return configured(user, kFunctionsDriver);
  }

  static void setDriverSetting(std::string_view name, std::uint32_t value) {
    testing_support::setDword(plat::registry().createKey(kFunctionsDriverKey), name, value);
  }
  static void setDriverText(std::string_view name, std::string_view value) {
    plat::registry().createKey(kFunctionsDriverKey).setString(name, value);
  }
  static void addRegistryFunction(const RegistryFunctionEntry& f) {
    plat::RegKey& key = plat::registry().createKey(kFunctionsDriverKey + "\\Functions\\" + f.key);
    testing_support::setDword(key, "FUNCTIONID", f.id);
    if (!f.label.empty()) key.setString("LABEL", f.label);
    if (!f.name.empty()) key.setString("NAME", f.name);
    if (f.help) key.setString("HELP", *f.help);
    if (f.onlineUse) testing_support::setDword(key, "ONLINEUSE", *f.onlineUse);
    if (f.printable) testing_support::setDword(key, "PRINTABLE", *f.printable);
  }

  // The driver's SDK configuration with the given "GUI" elements, and a schema that accepts
  // it; an invalid configuration names an element the schema does not know.
  void writeSdkConfiguration(const std::string& guiElements) const {
    testing_support::writeSdkConfiguration(folder, kFunctionsDriver, guiElements);
  }
  static std::string gui(std::int32_t id, std::string_view sdkId, std::string_view children) {
    return "<GUI functionID=\"" + std::to_string(id) + "\" id=\"" + std::string(sdkId) + "\">" +
           std::string(children) + "</GUI>";
  }
  static std::string property(std::string_view name, std::string_view value) {
    return "<" + std::string(name) + " value=\"" + std::string(value) + "\"/>";
  }

  static std::string functionsOf(clsFDT12BusinessObject* bo) {
    std::string document;
    EXPECT_EQ(bo->GetFunctions(R"(<FDT operationPhase="engineering"/>)", &document), plat::S_OK);
    return document;
  }
  // The entries of the document in order; fails the test when it does not parse.
  static std::vector<ListedFunction> listed(const std::string& document,
                                            const std::string& schemaFolder) {
    plat::XmlDocument doc;
    EXPECT_TRUE(VXRHCRVH__000Vav::LoadWithSchemas(doc, document, schemaFolder)) << document;
    std::vector<ListedFunction> out;
    for (const plat::XmlNode& entry : doc.selectNodes("FDT/DtmFunctions/*")) {
      ListedFunction f;
      const plat::XmlNamedNodeMap attributes = entry.attributes();
      for (long i = 0; i < attributes.length(); ++i)
        f.attributes[attributes.item(i).nodeName()] = attributes.item(i).nodeValue();
      f.id = f["functionId"];
      out.push_back(std::move(f));
    }
    return out;
  }
  static std::vector<ListedFunction> functionList(clsFDT12BusinessObject* bo) {
    return listed(functionsOf(bo), bo->SchemaPath());
  }
  // The entry of that identifier (the first one); fails the test when there is none.
  static ListedFunction entryOf(const std::vector<ListedFunction>& list, std::string_view id) {
    for (const ListedFunction& f : list)
      if (f.id == id) return f;
    ADD_FAILURE() << "no function " << id;
    return {};
  }
  static std::vector<std::string> idsOf(const std::vector<ListedFunction>& list) {
    std::vector<std::string> ids;
    for (const ListedFunction& f : list) ids.push_back(f.id);
    return ids;
  }
  static std::string functionCall(std::string_view id) {
    return R"(<FDT xmlns:func="x-schema:DTMFunctionsSchema.xml"><FDTFunctionCall func:functionId=")" +
           std::string(id) + R"("/></FDT>)";
  }

  // Puts the online model of a communicating instance into the online state.
  void goOnline(clsFDT12BusinessObject* bo, std::int32_t onlineState) {
    FDT::FdtBool ok = 0;
    ASSERT_EQ(bo->SetCommunication(channel.get(), &ok), plat::S_OK);
    ASSERT_NE(ok, 0);
    write(BusinessObjectProbe::OnlineModel(*bo).get(), "__VXR__DTMOnlineState",
          Variant(onlineState));
  }

  testing_support::TempFolder folder;
  ScopedFunctionsDriver driver;
  ComPtr<FdtFrame::HartChannel> channel = plat::makeObject<FdtFrame::HartChannel>();
};

}  // namespace business_object_tests
