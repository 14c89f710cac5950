// The DTM information document and the per-driver files it and the parameter document read:
// the driver's data folder, its supported languages and its bus categories.
#include "interfaces/hartcomps/driver.h"
#include "platform/automation/text.h"
#include "platform/com/classes.h"
#include "platform/registry/registry.h"
#include "platform/sys/files.h"
#include "platform/sys/process.h"
#include "platform/win/clock.h"
#include "platform/xml/xml.h"
#include "stdlib/fdt12/business_object_detail.h"
#include "stdlib/fdt12/fdt_business_object.h"
#include "stdlib/hostdata/document_support.h"
#include "stdlib/infra/registry_access.h"
#include "stdlib/infra/xml_tester.h"
#include "stdlib/infra/xml_tools.h"

namespace VXRHCRVH__000Vav {

using plat::ComPtr;
using plat::HRESULT;
using plat::Variant;
using VXRHartComps::IKernelInformation;

namespace {

// The frame's own components key: a sub-key per device name with its technical description.
constexpr std::string_view kFrameComponentsKey =
    "\\HKEY_LOCAL_MACHINE\\SOFTWARE\\VAZIruze Edition 2\\Components";

// The library's vendor as its version resource names it.
constexpr std::string_view kLibraryVendor = "Vexor";

// The languages a driver offers when it names none.
using detail::kDefaultLanguages;
static_assert(std::size(kDefaultLanguages) == 3);

// The FDT device classification by the first text found in the lower-cased description.
struct Classification {
  std::string_view searched;
  std::string_view word;
};
constexpr Classification kClassifications[] = {
    {"flow", "flow"},
    {"level", "level"},
    {"pressure", "pressure"},
    {"temperature", "temperature"},
    {"valve", "valve"},
    {"positioner", "positioner"},
    {"actuator", "actuator"},
    {"nc/rc", "nc_rc"},
    {"encoder", "encoder"},
    {"speed drive", "speedDrive"},
    {"hmi", "hmi"},
    {"analog input", "analogInput"},
    {"analog output", "analogOutput"},
    {"digital input", "digitalInput"},
    {"digital output", "digitalOutput"},
    {"electrochemical analyser", "electrochemicalAnalyser"},
    {"dtm specific", "dtmSpecific"},
};
static_assert(std::size(kClassifications) == 17);

std::string DeviceClassification(std::string_view description) {
  const std::string lower = plat::LCase(description);
  for (const Classification& c : kClassifications)
    if (lower.find(c.searched) != std::string::npos) return std::string(c.word);
  return "dtmSpecific";
}

using documents::escaped;

std::string languageEntry(std::int32_t id) {
  return "<fdt:LanguageId languageId=\"" + std::to_string(id) + "\"/>";
}

std::string defaultLanguages() {
  std::string out = "<fdt:SupportedLanguages>";
  for (std::int32_t id : kDefaultLanguages) out += languageEntry(id);
  return out + "</fdt:SupportedLanguages>";
}

// The file's last change as yyyy-mm-dd; "" when it cannot be read.
std::string fileDate(const std::string& path) {
  std::string date;
  plat::ignoreErrors([&] {
    if (auto modified = plat::fileModified(path))
      date = xmlTools::DateText(plat::oleDateLocal(*modified));
  });
  return date;
}

// The driver's path and its file name without the extension: the "." searched from the
// fifth-last character on.
std::string dataFolderOf(IKernelInformation* information) {
  std::string name = information->ServerName();
  if (name.size() >= 5) {
    const std::size_t point = name.find('.', name.size() - 5);
    if (point != std::string::npos) name.resize(point);
  }
  return information->ServerPath() + "\\" + name;
}

// A file of the driver's data folder, whole ("" when it is missing).
std::string driverFile(IKernelInformation* information, std::string_view name) {
  std::string folder = dataFolderOf(information);
  return xmlTools::ReadTemplateFile(name, folder);
}

// The DD version of the driver's key, else the frame's technical description of the device
// with its colons and semicolons read as hyphens.
std::string ddVersionOf(const RegistryKey& driverKey, IKernelInformation* information) {
  std::string dd = documents::keyText(driverKey, "DDVersion", "");
  if (!dd.empty()) return dd;
  plat::ignoreErrors([&] {
    // Built by appending: GCC 12 takes `std::string(view) + ...` here for a copy past the
    // string's own buffer (-Warray-bounds), a false report.
    std::string path(kFrameComponentsKey);
    path += '\\';
    path += information->DeviceName();
    const RegistryKey components = RegistryKey::open(path);
    dd = components.value("TechnicalDescription").toText();
  });
  for (char& c : dd)
    if (c == ':' || c == ';') c = '-';
  return dd;
}

// The names of the library key's sub-keys in registry order; none without the key.
std::vector<std::string> driverKeyNames() {
  std::vector<std::string> names;
  const plat::RegKey* key = plat::registry().openKey(kLibraryKey.substr(1));
  if (key)
    for (const auto& sub : key->subKeys()) names.push_back(sub->name());
  return names;
}

}  // namespace

// ---- the driver's files ---------------------------------------------------------------------

std::string clsFDT12BusinessObject::SupportedLanguagesXml(IKernelInformation* information) {
  if (!information) return defaultLanguages();
  const std::string text = driverFile(information, "DtmSupportedLanguages.xml");
  if (text.empty()) return defaultLanguages();
  plat::XmlDocument document;
  if (!document.loadXML(text)) return defaultLanguages();
  std::string out = "<fdt:SupportedLanguages>";
  for (const plat::XmlNode& element : document.getElementsByTagName("LanguageId")) {
    std::int32_t id = 0;
    plat::ignoreErrors([&] {
      if (std::optional<std::string> value = element.getAttribute("languageId"))
        id = Variant(*value).toI4();
    });
    if (id != 0) out += languageEntry(id);
  }
  return out + "</fdt:SupportedLanguages>";
}

std::string clsFDT12BusinessObject::SupportedBusCategoriesXml(IKernelInformation* information) {
  if (!information) return {};
  return driverFile(information, "DtmSupportedBusCategories.xml");
}

ComPtr<IKernelInformation> clsFDT12BusinessObject::CreateKernelInformation(
    std::string_view dataModelClass) {
  const std::string progId =
      std::string(dataModelClass.substr(0, dataModelClass.find('.'))) + ".KernelInformation";
  ComPtr<IKernelInformation> information =
      plat::query<IKernelInformation>(plat::CreateObject(progId));
  if (!information) plat::raiseError(plat::rt::CannotCreateObject, "clsFDT12BusinessObject");
  return information;
}

// ---- the information document ---------------------------------------------------------------

std::string clsFDT12BusinessObject::informationDeviceTypes(bool& produced) {
  std::string list;
  const std::string defaultIcon = escaped(documents::defaultDeviceIconPath());
  for (const std::string& driver : driverKeyNames()) {
    ComPtr<IKernelInformation> information;
    plat::ignoreErrors([&] { information = CreateKernelInformation(driver); });
    if (!information) continue;
    const RegistryKey key = RegistryKey::open(std::string(kLibraryKey) + "\\" + driver);

    const std::string dd = ddVersionOf(key, information.get());
    std::string manufacturer = "255", device = "255";
    if (!dd.empty()) {
      std::vector<std::string> parts = plat::Split(dd, "-");
      if (parts.size() > 1) manufacturer = parts[1];
      if (parts.size() > 2) device = parts[2];
    }
    const std::string driverFilePath = information->ServerPath() + "\\" + information->ServerName();
    const std::string driverDate = documents::driverFileDate(information.get());

    const std::string description =
        documents::keyText(key, "Description", information->DeviceName());
    const std::string deviceDescription =
        documents::keyText(key, "DeviceDescription", information->DeviceDescription());
    const std::size_t dash = dd.find('-');
    std::string deviceInfo =
        escaped(description + ":" + deviceDescription) + "&#10;" +
        escaped("DD-Vers.:" + (dash == std::string::npos ? dd : dd.substr(dash + 1)));
    const std::string ident = plat::Trim(driverFile(information.get(), "identdata.dat"));
    if (!ident.empty()) deviceInfo += ";" + ident;

    std::string iconPath = defaultIcon;
    const std::size_t point = driverFilePath.rfind('.');
    if (point != std::string::npos) {
      const std::string ownIcon =
          documents::framePath(driverFilePath.substr(0, point) + "\\Device.Ico");
      if (plat::fileExists(ownIcon)) iconPath = escaped(ownIcon);
    }

    std::string deviceType = DeviceTypeTemplate;
    documents::fill(deviceType, "$(ManufacturerId)", escaped(manufacturer));
    documents::fill(deviceType, "$(DeviceId)", escaped(device));
    documents::fill(deviceType, "$(DeviceInfo)", deviceInfo);
    documents::fill(deviceType, "$(Classification)",
                    escaped(DeviceClassification(deviceDescription)));
    documents::fill(deviceType, "$(DtmName)", escaped(key.value("Description").toText()));
    documents::fill(deviceType, "$(VendorName)",
                    escaped(documents::keyText(key, "Vendor", information->ManufacturerName())));
    documents::fill(deviceType, "$(DtmVersion)",
                    escaped(documents::keyText(key, "Version", information->GetLocalVersion())));
    documents::fill(deviceType, "$(DtmDate)", escaped(documents::keyText(key, "Date", driverDate)));
    documents::fill(deviceType, "$(SubDeviceType)", escaped(driver));
    documents::fill(deviceType, "$(DeviceIconElement)",
                    "<fdt:DeviceIcon path=\"" + iconPath + "\"/>");

    const std::string busCategories = SupportedBusCategoriesXml(information.get());
    if (!busCategories.empty()) replaceBusCategories(deviceType, busCategories);
    documents::fill(deviceType, "$(SUPPORTED_LANGUAGES)", SupportedLanguagesXml(information.get()));
    list += deviceType;
    produced = true;
  }
  return list;
}

void clsFDT12BusinessObject::replaceBusCategories(std::string& document,
                                                  std::string_view busCategories) {
  constexpr std::string_view kOpen = "<fdt:BusCategories>", kClose = "</fdt:BusCategories>";
  const std::size_t open = document.find(kOpen);
  const std::size_t close = open == std::string::npos ? open : document.find(kClose, open);
  if (close == std::string::npos)
    plat::raiseError(plat::rt::InvalidCall, "clsFDT12BusinessObject",
                     "The document has no bus categories");
  document.replace(open, close + kClose.size() - open, busCategories);
}

HRESULT clsFDT12BusinessObject::GetInformation(std::string* result) {
  if (!result) return plat::E_POINTER;
  result->clear();
  return plat::boundary([&] {
    if (DtmState_ == 0 || DtmState_ == dtmStateDeleting || DtmState_ == dtmStateReleased) return;
    if (InformationTemplate.empty()) {
      std::string folder;
      InformationTemplate = xmlTools::ReadTemplateFile("DtmInformation.XML", folder);
      folder.clear();
      DeviceTypeTemplate = xmlTools::ReadTemplateFile("DtmDeviceType.XML", folder);
    }
    bool produced = false;
    const std::string deviceTypes = informationDeviceTypes(produced);

    const std::string libraryFile = plat::moduleFileOf(reinterpret_cast<const void*>(&fileDate));
    std::string componentName(plat::fileNameOf(libraryFile));
    if (const std::size_t point = componentName.rfind('.'); point != std::string::npos)
      componentName.resize(point);
    std::string answer = InformationTemplate;
    documents::fill(answer, "$(ComponentName)", escaped(componentName));
    documents::fill(answer, "$(SoftwareVendor)", escaped(kLibraryVendor));
    documents::fill(answer, "$(SoftwareVersion)", escaped(LocalVersionText(kLibraryFileVersion)));
    documents::fill(answer, "$(SoftwareDate)", escaped(fileDate(libraryFile)));
    documents::fill(answer, "$(DtmDeviceTypes)", deviceTypes);
    if (!produced) answer.clear();

    TraceFdtCall("IDtmInformation_GetInformation\r\nresult: " + answer);
    if (XmlTester) XmlTester->Test(answer, "IDtmInformation_GetInformation result");
    *result = answer;
  });
}

}  // namespace VXRHCRVH__000Vav
