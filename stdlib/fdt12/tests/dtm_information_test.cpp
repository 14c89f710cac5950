// The frame's first look at the library: the information document with one device type per
// installed driver, filled from the library key, the frame's components key and the drivers'
// own files.
#include "stdlib/fdt12/tests/document_requests_fixture.h"

#include <chrono>
#include <filesystem>

#include "platform/automation/text.h"
#include "platform/sys/files.h"
#include "platform/xml/xml.h"
#include "stdlib/infra/xml_tools.h"

namespace business_object_tests {
namespace {

using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::HasSubstr;

constexpr std::string_view kComponentsKey =
    "HKEY_LOCAL_MACHINE\\SOFTWARE\\VAZIruze Edition 2\\Components";

std::string information(clsFDT12BusinessObject* bo) {
  std::string document = "unchanged";
  EXPECT_EQ(bo->GetInformation(&document), plat::S_OK);
  return document;
}

// One device type of the answer, read back.
struct DeviceType {
  std::string subDeviceType, classification, name, vendor, version, date, descriptor;
  std::string manufacturerId, deviceTypeId, busCategories, languages, icon;
};

std::vector<DeviceType> deviceTypes(const std::string& document) {
  // Read without the frame's schemas.
  plat::XmlDocument xml;
  EXPECT_TRUE(xml.loadXML(plat::Replace(document, "x-schema:", "urn:"))) << document;
  std::vector<DeviceType> out;
  for (const plat::XmlNode& t : xml.getElementsByTagName("fdt:DtmDeviceType")) {
    DeviceType d;
    d.subDeviceType = t.getAttribute("subDeviceType").value_or("?");
    d.classification = t.getAttribute("classification").value_or("?");
    const plat::XmlNode v = t.getElementsByTagName("fdt:VersionInformation").item(0);
    d.name = v.getAttribute("name").value_or("?");
    d.vendor = v.getAttribute("vendor").value_or("?");
    d.version = v.getAttribute("version").value_or("?");
    d.date = v.getAttribute("date").value_or("?");
    d.descriptor = v.getAttribute("descriptor").value_or("?");
    const plat::XmlNode id = t.getElementsByTagName("fdt:DeviceIdentification").item(0);
    d.manufacturerId = id.getAttribute("manufacturerId").value_or("?");
    d.deviceTypeId = id.getAttribute("deviceTypeId").value_or("?");
    d.busCategories = t.getElementsByTagName("fdt:BusCategories").item(0).xml();
    d.languages = t.getElementsByTagName("fdt:SupportedLanguages").item(0).xml();
    d.icon = t.getElementsByTagName("fdt:DeviceIcon").item(0).getAttribute("path").value_or("?");
    out.push_back(d);
  }
  return out;
}

class DtmInformationTest : public DocumentRequestTest {
 protected:
  DtmInformationTest() {
    plat::registry().deleteKey(kLibraryKeyPath);
    for (std::size_t slot = 0; slot < 2; ++slot) {
      drivers_.script(slot) = DriverScript{};
      drivers_.script(slot).serverPath = folder_.path();
    }
  }
  ~DtmInformationTest() override { plat::registry().deleteKey(kComponentsKey); }

  // The driver's key in the library key, described.
  static plat::RegKey& driverKey(std::string_view driver, std::string_view description = "DTM") {
    plat::RegKey& key = plat::registry().createKey(std::string(kLibraryKeyPath) + "\\" +
                                                   std::string(driver) + ".DDDataModel");
    key.setString("Description", description);
    return key;
  }
  // A file of the scripted driver's data folder (its server name without the extension).
  void driverFile(std::string_view folderName, std::string_view name, std::string_view text) {
    const std::string folder = folder_.path() + "/" + std::string(folderName);
    std::filesystem::create_directories(folder);
    writeFile(folder + "/" + std::string(name), text);
  }
  DeviceType only() {
    auto bo = newObject();
    auto types = deviceTypes(information(bo.get()));
    EXPECT_EQ(types.size(), 1u);
    return types.empty() ? DeviceType{} : types[0];
  }

  testing_support::TempFolder folder_;
  ScriptedDrivers drivers_;
};

struct VersionCase {
  const char* name;
  const char* ddVersion;             // nullptr: no value
  const char* technicalDescription;  // nullptr: no frame key
  const char* manufacturerId;
  const char* deviceTypeId;
  const char* descriptor;
};

TEST_F(DtmInformationTest, IdentifiersComeFromTheDdVersionElseTheFramesTechnicalDescription) {
  const VersionCase cases[] = {
      {"dd version", "17-229-2-1", "a:10;20", "229", "2", "DTM:Level&#10;DD-Vers.:229-2-1"},
      {"technical description", nullptr, "a:10;20", "10", "20", "DTM:Level&#10;DD-Vers.:10-20"},
      {"neither", nullptr, nullptr, "255", "255", "DTM:Level&#10;DD-Vers.:"},
      {"short version", "17", nullptr, "255", "255", "DTM:Level&#10;DD-Vers.:17"},
  };
  for (const VersionCase& c : cases) {
    SCOPED_TRACE(c.name);
    plat::registry().deleteKey(kLibraryKeyPath);
    plat::registry().deleteKey(kComponentsKey);
    plat::RegKey& key = driverKey("InfoDriverA");
    key.setString("DeviceDescription", "Level");
    if (c.ddVersion) key.setString("DDVersion", c.ddVersion);
    if (c.technicalDescription)
      plat::registry()
          .createKey(std::string(kComponentsKey) + "\\Info device")
          .setString("TechnicalDescription", c.technicalDescription);
    auto bo = newObject();
    const std::string document = information(bo.get());
    const DeviceType t = only();
    EXPECT_EQ(t.manufacturerId, c.manufacturerId);
    EXPECT_EQ(t.deviceTypeId, c.deviceTypeId);
    // The descriptor as the document writes it: its text escaped, the line break a reference.
    EXPECT_THAT(document, HasSubstr(std::string("descriptor=\"") + c.descriptor + "\""));
  }
}

struct ClassificationCase {
  const char* description;
  const char* classification;
};

TEST_F(DtmInformationTest, ClassificationIsTheFirstWordOfTheListFoundInTheDescription) {
  const ClassificationCase cases[] = {
      {"Radar Level Transmitter", "level"},
      {"Flow and Level", "flow"},
      {"Level and Flow", "flow"},
      {"DIFFERENTIAL PRESSURE", "pressure"},
      {"NC/RC unit", "nc_rc"},
      {"Variable Speed Drive", "speedDrive"},
      {"Gadget", "dtmSpecific"},
  };
  driverKey("InfoDriverA");
  for (const ClassificationCase& c : cases) {
    SCOPED_TRACE(c.description);
    drivers_.script(0).deviceDescription = c.description;
    EXPECT_EQ(only().classification, c.classification);
  }
}

TEST_F(DtmInformationTest, RegistryValuesOverrideTheInformationObjectAndTextsAreEscaped) {
  plat::RegKey& key = driverKey("InfoDriverA", "Radar <A&B>");
  key.setString("Vendor", "Vexor & Co");
  key.setString("Version", "9.9");
  key.setString("Date", "2020-01-02\"/><x y=\"");
  key.setString("DeviceDescription", "Flow meter");
  const DeviceType t = only();
  EXPECT_EQ(t.subDeviceType, "InfoDriverA.DDDataModel");
  EXPECT_EQ(t.name, "Radar <A&B>");
  EXPECT_EQ(t.vendor, "Vexor & Co");
  EXPECT_EQ(t.version, "9.9");
  EXPECT_EQ(t.date, "2020-01-02\"/><x y=\"");
  EXPECT_EQ(t.classification, "flow");
  EXPECT_EQ(t.descriptor, "Radar <A&B>:Flow meter\nDD-Vers.:");

  plat::registry().deleteKey(kLibraryKeyPath);
  driverKey("InfoDriverA");
  const DeviceType defaults = only();
  EXPECT_EQ(defaults.vendor, "Corvane");
  EXPECT_EQ(defaults.version, "3.2");
  EXPECT_EQ(defaults.descriptor, "DTM:Radar Level Transmitter\nDD-Vers.:");
  EXPECT_EQ(defaults.classification, "level");
}

// The icon path is one the frame opens: the platform's separators, the letters as on disk.
TEST_F(DtmInformationTest, DeviceIconIsTheDriversOwnWhenPresentElseTheLibraryDefault) {
  driverKey("InfoDriverA");
  const std::string library = only().icon;
  EXPECT_THAT(library, EndsWith("/VXRHCRVH__000Vav/DevIcon.ico"));
  EXPECT_EQ(library.find('\\'), std::string::npos) << library;
  EXPECT_TRUE(std::filesystem::is_regular_file(library)) << library;
  // A folder name with an ampersand still gives a document that reads.
  drivers_.script(0).serverPath = folder_.path() + "/R&D";
  std::filesystem::create_directories(folder_.path() + "/R&D/InfoDriver");
  writeFile(folder_.path() + "/R&D/InfoDriver/device.ico", "icon");
  EXPECT_EQ(only().icon, folder_.path() + "/R&D/InfoDriver/device.ico");
}

// The driver's date is that of its library file: the information object names it
// "<name>.dll", the platform's file is "<name>.so"; without a file it is today.
TEST_F(DtmInformationTest, DtmDateIsTheDriverLibraryFilesDate) {
  driverKey("InfoDriverA");
  drivers_.script(0).serverName = "InfoDriver.dll";
  clock->setNow(45000.5);  // 2023-03-15
  EXPECT_EQ(only().date, "2023-03-15") << "no file: today";
  const std::string file = folder_.path() + "/InfoDriver.so";
  writeFile(file, "library");
  std::filesystem::last_write_time(
      file, std::filesystem::file_time_type::clock::now() - std::chrono::hours(24 * 400));
  const std::string expected =
      VXRHCRVH__000Vav::xmlTools::DateText(plat::oleDateLocal(*plat::fileModified(file)));
  ASSERT_NE(expected, "2023-03-15");
  EXPECT_EQ(only().date, expected);
}

TEST_F(DtmInformationTest, IdentDataIsAppendedToTheDescriptor) {
  driverKey("InfoDriverA");
  driverFile("InfoDriver", "identdata.dat", "  serial 42  ");
  EXPECT_EQ(only().descriptor, "DTM:Radar Level Transmitter\nDD-Vers.:;serial 42");
}

struct LanguagesCase {
  const char* name;
  const char* file;  // nullptr: none
  const char* languages;
};

TEST_F(DtmInformationTest, SupportedLanguagesComeFromTheDriversFileElseTheThreeDefaults) {
  constexpr const char* kDefaults =
      "<fdt:SupportedLanguages><fdt:LanguageId languageId=\"1031\"/>"
      "<fdt:LanguageId languageId=\"1033\"/><fdt:LanguageId languageId=\"1036\"/>"
      "</fdt:SupportedLanguages>";
  const LanguagesCase cases[] = {
      {"no file", nullptr, kDefaults},
      {"two languages and a bad one",
       "<L><LanguageId languageId=\"1049\"/><LanguageId languageId=\"x\"/>"
       "<Inner><LanguageId languageId=\"1040\"/></Inner></L>",
       "<fdt:SupportedLanguages><fdt:LanguageId languageId=\"1049\"/>"
       "<fdt:LanguageId languageId=\"1040\"/></fdt:SupportedLanguages>"},
      {"prefixed elements", "<L xmlns:fdt=\"urn:fdt\"><fdt:LanguageId languageId=\"1049\"/></L>",
       "<fdt:SupportedLanguages></fdt:SupportedLanguages>"},
      {"not well-formed", "<L><LanguageId languageId=\"1049\"></L>", kDefaults},
  };
  driverKey("InfoDriverA");
  for (const LanguagesCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove_all(folder_.path() + "/InfoDriver");
    if (c.file) driverFile("InfoDriver", "DtmSupportedLanguages.xml", c.file);
    auto bo = newObject();
    EXPECT_THAT(information(bo.get()), HasSubstr(c.languages));
  }
}

TEST_F(DtmInformationTest, DataFolderIsTheServerNameWithoutItsExtension) {
  const std::pair<const char*, const char*> cases[] = {
      {"InfoDriver.so", "InfoDriver"},
      {"InfoDriver.dll", "InfoDriver"},
      {"InfoDriver", "InfoDriver"},
      {"My.InfoDriver", "My.InfoDriver"},
      {"a.b", "a.b"},
  };
  driverKey("InfoDriverA");
  for (const auto& [serverName, folder] : cases) {
    SCOPED_TRACE(serverName);
    std::filesystem::remove_all(folder_.path() + "/" + folder);
    drivers_.script(0).serverName = serverName;
    driverFile(folder, "DtmSupportedLanguages.xml", "<L><LanguageId languageId=\"7\"/></L>");
    EXPECT_THAT(only().languages, HasSubstr("languageId=\"7\""));
  }
}

TEST_F(DtmInformationTest, DriversBusCategoriesFileReplacesTheTemplatesElement) {
  driverKey("InfoDriverA");
  EXPECT_THAT(only().busCategories, HasSubstr("busCategoryName=\"HART\""));
  driverFile("InfoDriver", "DtmSupportedBusCategories.xml",
             "<fdt:BusCategories><fdt:BusCategory busCategory=\"X\"/></fdt:BusCategories>");
  EXPECT_EQ(only().busCategories,
            "<fdt:BusCategories><fdt:BusCategory busCategory=\"X\"/></fdt:BusCategories>");
}

TEST_F(DtmInformationTest, EveryDriverGivesOneDeviceTypeInRegistryOrder) {
  driverKey("InfoDriverB", "Second");
  driverKey("NoSuchDriver", "Skipped");
  driverKey("InfoDriverA", "First");
  auto bo = newObject();
  const std::string document = information(bo.get());
  std::vector<std::string> names;
  for (const DeviceType& t : deviceTypes(document)) names.push_back(t.subDeviceType);
  EXPECT_THAT(names, ElementsAre("InfoDriverB.DDDataModel", "InfoDriverA.DDDataModel"));
  EXPECT_THAT(document, HasSubstr("<fdt:DtmDeviceTypes><fdt:DtmDeviceType "));
  EXPECT_THAT(document, HasSubstr("version=\"1.0.1\""));
}

TEST_F(DtmInformationTest, NoUsableDriverGivesNoDocument) {
  auto bo = newObject();
  EXPECT_EQ(information(bo.get()), "");
  driverKey("NoSuchDriver");
  EXPECT_EQ(information(bo.get()), "");
}

TEST_F(DtmInformationTest, DriverKeyWithoutADescriptionFailsTheCall) {
  plat::registry().createKey(std::string(kLibraryKeyPath) + "\\InfoDriverA.DDDataModel");
  auto bo = newObject();
  std::string document = "unchanged";
  EXPECT_NE(bo->GetInformation(&document), plat::S_OK);
  EXPECT_EQ(document, "");
}

TEST_F(DtmInformationTest, RefusedWhileDeletedOrReleasedAndTracedOtherwise) {
  driverKey("InfoDriverA");
  auto bo = configured();
  recordTrace(bo.get());
  for (std::int32_t state : {0, 9, 11}) {
    SCOPED_TRACE(state);
    bo->DtmState(state);
    EXPECT_EQ(information(bo.get()), "");
  }
  EXPECT_TRUE(fdtCalls().empty());
  bo->DtmState(1);
  const std::string document = information(bo.get());
  EXPECT_THAT(document, HasSubstr("InfoDriverA.DDDataModel"));
  EXPECT_THAT(fdtCalls(), ElementsAre("IDtmInformation_GetInformation\r\nresult: " + document));
}

}  // namespace
}  // namespace business_object_tests
