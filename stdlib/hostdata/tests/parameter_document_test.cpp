// The parameter document: written from a component model, read back into it.
#include <chrono>
#include <cstdio>
#include <filesystem>

#include "ddtypes/hart_date.h"
#include "platform/sys/files.h"
#include "platform/sys/process.h"
#include "platform/win/clock.h"
#include "stdlib/hostdata/data_set_state.h"
#include "stdlib/hostdata/document_support.h"
#include "stdlib/hostdata/parameters.h"
#include "stdlib/hostdata/tests/document_fixture.h"
#include "stdlib/infra/xml_tools.h"
#include "testing/temp_folder.h"

using namespace document_tests;
using VXRHCRVH__000Vav::clsParameters;
namespace state = VXRHCRVH__000Vav::modFDTDataModel;
namespace xmlTools = VXRHCRVH__000Vav::xmlTools;

namespace {

// Kernel information of a driver file in a folder of the test's own.
class FolderInformation final : public plat::Implements<VXRHartComps::IKernelInformation> {
 public:
  FolderInformation(std::string folder, std::string file)
      : folder_(std::move(folder)), file_(std::move(file)) {}
  ComPtr<plat::Unknown> ManufacturerIcon() override { return {}; }
  std::string ManufacturerName() override { return "Corvane & Co"; }
  ComPtr<plat::Unknown> DeviceIcon() override { return {}; }
  std::string DeviceName() override { return "Folder device"; }
  std::string DeviceDescription() override { return "Flow meter"; }
  std::string ExternalHelpFile() override { return {}; }
  std::string StdMenuEntry(VXRHartComps::enumStdMenuEntrys) override { return {}; }
  std::string ExtMenuEntry(std::int32_t) override { return {}; }
  void GetExtMenuDescription(std::int32_t, VXRHartComps::enumApplicationID&, std::string&,
                             std::string&) override {}
  std::string ServerPath() override { return folder_; }
  std::string ServerName() override { return file_; }
  std::string GetLocalVersion() override { return "3.0"; }

 private:
  std::string folder_, file_;
};

class ParameterDocument : public DocumentTest {
 protected:
  void SetUp() override {
    DocumentTest::SetUp();
    plat::XmlSchemaCache::clear();
  }
  std::string get(const ComPtr<_CMenu>& exported) {
    clsParameters p;
    p.FDTBusinessObject(provider_.get());
    p.DDComponents(components().get());
    if (exported) p.DDMenu(exported.get());
    p.SchemaPath(schemaFolder());
    return p.GetParameters("");
  }
  bool set(std::string_view document) {
    clsParameters p;
    p.FDTBusinessObject(provider_.get());
    p.DDComponents(components().get());
    p.SchemaPath(schemaFolder());
    return p.SetParameters("", document);
  }
  Variant value(std::string_view name) { return kernelVariable(name)->Value(); }
  // The document text of the model's date.
  std::string documentDate() {
    const auto d = VXRHartTypes::decodeHartDate(value("date").toI4());
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", d.year, d.month, d.day);
    return text;
  }
  // The document with one value attribute replaced.
  static std::string changed(std::string document, std::string_view from, std::string_view to) {
    const std::size_t at = document.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) document.replace(at, from.size(), to);
    return document;
  }
  // The library's icon in its template folder beside it, as a frame opens the file.
  static std::string libraryIcon() {
    return plat::moduleFolderOf(reinterpret_cast<const void*>(&xmlTools::DefaultTemplateFolder)) +
           "VXRHCRVH__000Vav/DevIcon.ico";
  }
  static std::string iconPath() { return xmlTools::XmlEscape(Variant(libraryIcon())); }
};

TEST_F(ParameterDocument, IsTheExactDocumentOfTheModel) {
  makeModel();
  const std::string expected =
      "<?xml version=\"1.0\"?>"
      "<FDT xmlns=\"x-schema:DTMParameterSchema.xml\" xmlns:fdt=\"x-schema:FDTDataTypesSchema.xml\" fdt:storageState=\"transient\" fdt:dataSetState=\"default\">"
      "<fdt:DtmDeviceType subDeviceType=\"VXRHCRVTestDriver.DDDataModel\" classification=\"level\">"
      "<fdt:VersionInformation name=\"Test &amp; Level\" vendor=\"Corvane\" version=\"2.1\" date=\"2024-03-05\" descriptor=\"Test &amp; Level:Level transmitter&#10;DD-Vers.:86-229-2-1\"/>"
      "<fdt:DeviceIdentification manufacturerId=\"86\" deviceTypeId=\"229\"/><fdt:BusCategories>"
      "<fdt:BusCategory busCategory=\"036D1498-387B-11D4-86E1-00E0987270B9\" busCategoryName=\"HART\"/>"
      "</fdt:BusCategories>$(SUPPORTED_LANGUAGES)<fdt:DeviceIcon path=\"" +
      iconPath() +
      "\"/></fdt:DtmDeviceType><DtmDevice fdt:tag=\"TT-101\"><fdt:ChannelReferences>"
      "<fdt:ChannelReference idref=\"PV_PRIMARY_VARIABLE_ID\"/>"
      "<fdt:ChannelReference idref=\"PV_PRIMARY_VARIABLE_UNIT_ID\"/></fdt:ChannelReferences>"
      "<BusInformation><SlaveAddress slaveAddress=\"3\"/></BusInformation><ExportedVariables>"
      "<fdt:DtmVariables name=\"Test device\">"
      "<fdt:DtmVariables name=\"VXRHCRVTestDriver.DDDataModel\">"
      "<fdt:DtmVariable name=\"tag\" descriptor=\"\" statusFlag=\"ok\">"
      "<fdt:Value readAccess=\"1\" writeAccess=\"0\"><fdt:Variant dataType=\"packedAscii\">"
      "<fdt:StringData string=\"TT-101\"/></fdt:Variant></fdt:Value></fdt:DtmVariable>"
      "<fdt:DtmVariable name=\"mode\" descriptor=\"\" statusFlag=\"ok\">"
      "<fdt:Value readAccess=\"1\" writeAccess=\"0\"><fdt:Variant dataType=\"enumerator\">"
      "<fdt:EnumeratorVariable><fdt:Variable><fdt:EnumeratorEntry index=\"0\" name=\"Normal\"/>"
      "</fdt:Variable><fdt:EnumeratorEntries><fdt:EnumeratorEntry index=\"0\" name=\"Normal\"/>"
      "<fdt:EnumeratorEntry index=\"1\" name=\"Service\"/></fdt:EnumeratorEntries>"
      "</fdt:EnumeratorVariable></fdt:Variant></fdt:Value></fdt:DtmVariable>"
      "<fdt:DtmVariable name=\"damping\" descriptor=\"\" statusFlag=\"ok\">"
      "<fdt:Value readAccess=\"1\" writeAccess=\"0\"><fdt:Variant dataType=\"float\">"
      "<fdt:NumberData number=\"1\"/></fdt:Variant></fdt:Value></fdt:DtmVariable>"
      "<fdt:DtmVariable name=\"limit\" descriptor=\"\" statusFlag=\"ok\">"
      "<fdt:Value readAccess=\"1\" writeAccess=\"0\"><fdt:Variant dataType=\"float\">"
      "<fdt:NumberData number=\"0\"/></fdt:Variant></fdt:Value><fdt:Ranges writeAccess=\"1\">"
      "<fdt:Range><fdt:LowerRange><fdt:NumberData number=\"0\"/></fdt:LowerRange>"
      "<fdt:UpperRange><fdt:NumberData number=\"2\"/></fdt:UpperRange></fdt:Range><fdt:Range>"
      "<fdt:LowerRange><fdt:NumberData number=\"5\"/></fdt:LowerRange><fdt:UpperRange>"
      "<fdt:NumberData number=\"9\"/></fdt:UpperRange></fdt:Range></fdt:Ranges>"
      "</fdt:DtmVariable><fdt:DtmVariable name=\"pv\" descriptor=\"\" statusFlag=\"ok\">"
      "<fdt:Value readAccess=\"1\" writeAccess=\"0\"><fdt:Variant dataType=\"float\">"
      "<fdt:NumberData number=\"0\"/></fdt:Variant></fdt:Value><fdt:Unit>"
      "<fdt:EnumeratorVariable><fdt:Variable><fdt:EnumeratorEntry index=\"32\" name=\"degC\"/>"
      "</fdt:Variable><fdt:EnumeratorEntries><fdt:EnumeratorEntry index=\"32\" name=\"degC\"/>"
      "<fdt:EnumeratorEntry index=\"33\" name=\"degF\"/></fdt:EnumeratorEntries>"
      "</fdt:EnumeratorVariable></fdt:Unit></fdt:DtmVariable></fdt:DtmVariables>"
      "<fdt:DtmVariables name=\"Bus Category\">"
      "<fdt:DtmVariable name=\"__VXR__BUSCATEGORY\" descriptor=\"\" statusFlag=\"ok\">"
      "<fdt:Value readAccess=\"1\" writeAccess=\"1\"><fdt:Variant dataType=\"enumerator\">"
      "<fdt:EnumeratorVariable><fdt:Variable>"
      "<fdt:EnumeratorEntry index=\"1\" name=\"036D1498-387B-11D4-86E1-00E0987270B9\" descriptor=\"HART\"/>"
      "</fdt:Variable><fdt:EnumeratorEntries>"
      "<fdt:EnumeratorEntry index=\"1\" name=\"036D1498-387B-11D4-86E1-00E0987270B9\" descriptor=\"HART\"/>"
      "<fdt:EnumeratorEntry index=\"2\" name=\"036D1499-387B-11D4-86E1-00E0987270B9\" descriptor=\"PROFIBUS\"/>"
      "<fdt:EnumeratorEntry index=\"3\" name=\"30BB6757-BCFF-4744-8C75-A89E0A4A354C\" descriptor=\"IPC\"/>"
      "<fdt:EnumeratorEntry index=\"4\" name=\"7EEE3704-A696-4824-8D25-28675B46E2EB\" descriptor=\"PCP\"/>"
      "<fdt:EnumeratorEntry index=\"5\" name=\"E7584C3F-B457-404d-AC58-CFEB3D3245BB\" descriptor=\"P2P\"/>"
      "<fdt:EnumeratorEntry index=\"6\" name=\"9AF09744-3B1F-4791-82AF-EC253B10C68E\" descriptor=\"ASI\"/>"
      "<fdt:EnumeratorEntry index=\"7\" name=\"3ADCBF59-94CD-47E8-A18C-506B4EDE2A2A\" descriptor=\"CDI\"/>"
      "</fdt:EnumeratorEntries></fdt:EnumeratorVariable></fdt:Variant></fdt:Value>"
      "</fdt:DtmVariable></fdt:DtmVariables></fdt:DtmVariables></ExportedVariables>"
      "</DtmDevice></FDT>";
  const std::string document = get(menu("upload_menu"));
  EXPECT_EQ(document, expected);
  EXPECT_EQ(loadFailure(document), "");
  // The same whatever the path.
  EXPECT_EQ(get(menu("upload_menu")), expected);
}

TEST_F(ParameterDocument, WithoutMenuOrBusCategoryTheGroupsAreLeftOut) {
  makeModel();
  const std::string noMenu = get(nullptr);
  EXPECT_NE(
      noMenu.find("<ExportedVariables><fdt:DtmVariables name=\"Test device\"><fdt:DtmVariables "
                  "name=\"Bus Category\"><fdt:DtmVariable name=\"__VXR__BUSCATEGORY\""),
      std::string::npos)
      << noMenu;
  EXPECT_EQ(loadFailure(noMenu), "");
  const std::string subMenusOnly = get(handMadeMenu({}));
  EXPECT_NE(subMenusOnly.find("<fdt:DtmVariables name=\"VXRHCRVTestDriver.DDDataModel\">"
                              "</fdt:DtmVariables><fdt:DtmVariables name=\"Bus Category\">"),
            std::string::npos);
}

TEST_F(ParameterDocument, AStubHostWithoutBusCategoryLeavesItsGroupOut) {
  makeModel(Host::Stub);
  const std::string document = get(handMadeMenu({"damping"}));
  EXPECT_NE(document.find("</fdt:DtmVariable></fdt:DtmVariables></fdt:DtmVariables>"
                          "</ExportedVariables></DtmDevice></FDT>"),
            std::string::npos)
      << document;
  EXPECT_EQ(document.find("Bus Category"), std::string::npos);
}

TEST_F(ParameterDocument, StateAttributesNameTheDataSetAndStorageState) {
  makeModel();
  struct Case {
    std::int32_t dataSet, storage;
    const char* attributes;
  } cases[] = {
      {0, 0, "fdt:storageState=\"transient\" fdt:dataSetState=\"default\">"},
      {1, 0, "fdt:storageState=\"transient\" fdt:dataSetState=\"validModified\">"},
      {2, 1, "fdt:storageState=\"persistent\"  fdt:dataSetState=\"\">"},
      {3, 1, "fdt:storageState=\"persistent\"  fdt:dataSetState=\"allDataLoaded\">"},
      {4, 0, "fdt:storageState=\"transient\" fdt:dataSetState=\"\">"},
  };
  for (const Case& c : cases) {
    state::SetDataSetState(components().get(), c.dataSet);
    state::SetStorageState(components().get(), c.storage);
    EXPECT_NE(get(nullptr).find(c.attributes), std::string::npos) << c.attributes;
  }
}

TEST_F(ParameterDocument, ReadingItsOwnDocumentChangesNothing) {
  makeModel();
  components()->DDWorkerDB()->WriteValue(def("password").get(), Variant(std::string("hunter2")));
  const auto exported = handMadeMenu({"tag", "mode", "damping", "password", "cond_value"});
  const std::string document = get(exported);
  EXPECT_EQ(document.find("hunter2"), std::string::npos);
  EXPECT_NE(document.find("string=\"********\""), std::string::npos);
  EXPECT_TRUE(set(document));
  EXPECT_EQ(value("password").toText(), "hunter2");
  EXPECT_EQ(state::GetDataSetState(components().get()), 0);
  EXPECT_EQ(state::GetStorageState(components().get()), 0);
  EXPECT_FALSE(kernelVariable("damping")->ToBeWritten());
  EXPECT_TRUE(frame_->lines.empty());
}

TEST_F(ParameterDocument, AChangedValueIsWrittenAndMarksTheDataSet) {
  makeModel();
  state::SetStorageState(components().get(), 1);
  const std::string document = get(handMadeMenu({"damping", "password"}));
  EXPECT_TRUE(
      set(changed(changed(document, "number=\"1\"", "number=\"2.5\""), "********", "letmein")));
  EXPECT_EQ(value("damping").toR8(), 2.5);
  EXPECT_TRUE(kernelVariable("damping")->ToBeWritten());
  EXPECT_EQ(value("password").toText(), "letmein");
  EXPECT_EQ(state::GetDataSetState(components().get()), 1);
  EXPECT_EQ(state::GetStorageState(components().get()), 0);
}

TEST_F(ParameterDocument, ARefusedValueIsWrittenBackButStillMarksTheDataSet) {
  makeModel();
  const double before = value("limit").toR8();
  const std::string document = get(handMadeMenu({"limit"}));
  const std::string number = "number=\"" + value("limit").toText() + "\"";
  EXPECT_TRUE(set(changed(document, number, "number=\"3.5\"")));
  EXPECT_EQ(value("limit").toR8(), before);
  EXPECT_EQ(state::GetDataSetState(components().get()), 1);
}

// A model whose variables the kernel has not been asked for yet (a frame applying a document
// first thing) judges each value by the variable's own type, as a model asked before does.
// A number field emptied, or holding no number, in the document the frame sends leaves the
// variable as it is: nothing is written and the data set is not marked.
TEST_F(ParameterDocument, ANumberThatIsNoNumberLeavesTheVariableAsItIs) {
  makeModel();
  const std::string document = get(handMadeMenu({"damping"}));
  for (const char* number : {"", " ", "abc", "-", "."}) {
    SCOPED_TRACE(std::string("'") + number + "'");
    EXPECT_TRUE(set(changed(document, "number=\"1\"", "number=\"" + std::string(number) + "\"")));
    EXPECT_EQ(value("damping").toR8(), 1.0);
    EXPECT_FALSE(kernelVariable("damping")->ToBeWritten());
    EXPECT_EQ(state::GetDataSetState(components().get()), 0);
  }
  EXPECT_TRUE(set(changed(document, "number=\"1\"", "number=\" 2.5 s\"")))
      << "a number at the start is still read";
  EXPECT_EQ(value("damping").toR8(), 2.5);
}

TEST_F(ParameterDocument, AModelNotAskedForItsVariablesYetReadsTheDocumentAlike) {
  makeModel();
  const std::string document = get(handMadeMenu({"damping", "date"}));
  const double damping = value("damping").toR8();
  const std::string date = "time=\"" + documentDate() + "\"";
  const std::int32_t held = value("date").toI4();
  struct Case {
    const char* what;
    std::string document;
    double damping;
    std::int32_t date, dataSetState;
  } cases[] = {
      {"the document as it was", document, damping, held, 0},
      {"a changed value", changed(document, "number=\"1\"", "number=\"2.5\""), 2.5, held, 1},
      {"a changed date", changed(document, date, "time=\"2024-03-05\""), damping,
       (5 << 16) | (3 << 8) | 124, 1},
      {"no date", changed(document, date, "time=\"soon\""), damping, held, 1},
  };
  for (const Case& c : cases) {
    makeModel();
    EXPECT_TRUE(set(c.document)) << c.what;
    EXPECT_EQ(value("damping").toR8(), c.damping) << c.what;
    EXPECT_TRUE(value("date").identical(Variant(c.date)))
        << c.what << ": " << value("date").toText();
    EXPECT_EQ(state::GetDataSetState(components().get()), c.dataSetState) << c.what;
    EXPECT_FALSE(get(handMadeMenu({"damping", "date"})).empty()) << c.what;
  }
}

TEST_F(ParameterDocument, UnknownVariablesStopTheReadingUnlessTheyAreHostVariables) {
  makeModel();
  const std::string document = get(handMadeMenu({"damping"}));
  const std::string unknown = changed(document, "name=\"damping\"", "name=\"no_such\"");
  EXPECT_FALSE(set(unknown));
  EXPECT_THAT(frame_->lines,
              testing::ElementsAre("OnErrorMessage TT101 VARIABLE no_such UNDEFINED!"));
  frame_->lines.clear();
  EXPECT_TRUE(set(changed(document, "name=\"damping\"", "name=\"__VXR_no_such\"")));
  EXPECT_TRUE(frame_->lines.empty());
}

TEST_F(ParameterDocument, ReadOnlyAndDisplayedVariablesAreNotWritten) {
  makeModel();
  const Variant manufacturer = value("manufacturer_id");
  const std::string document = get(handMadeMenu({"manufacturer_id", "damping"}));
  std::string edited = changed(document, "<fdt:NumberData number=\"1\"/>",
                               "<fdt:NumberData number=\"7\"/><fdt:Display string=\"7\"/>");
  const std::size_t at = edited.find("name=\"manufacturer_id\"");
  const std::size_t number = edited.find("number=\"", at);
  ASSERT_NE(number, std::string::npos);
  edited.replace(number, edited.find('"', number + 8) + 1 - number, "number=\"99\"");
  EXPECT_TRUE(set(edited));
  EXPECT_TRUE(value("manufacturer_id").identical(manufacturer));
  EXPECT_EQ(value("damping").toR8(), 1.0);
  EXPECT_EQ(state::GetDataSetState(components().get()), 0);
}

TEST_F(ParameterDocument, TheHeadDecidesBeforeAnythingIsWritten) {
  makeModel();
  const std::string document = get(handMadeMenu({"damping"}));
  const std::string edited = changed(document, "number=\"1\"", "number=\"2.5\"");
  for (const std::string& bad : {
           std::string("<FDT"),
           changed(edited, "<DtmDevice fdt:tag=\"TT-101\">", "<Other>"),
           changed(edited, "slaveAddress=\"3\"", "slaveAddress=\"x\""),
           changed(edited, "<DtmDevice fdt:tag=\"TT-101\">", "<DtmDevice>"),
       }) {
    EXPECT_FALSE(set(bad)) << bad;
  }
  EXPECT_EQ(value("damping").toR8(), 1.0);
  EXPECT_EQ(state::GetDataSetState(components().get()), 0);
}

TEST_F(ParameterDocument, TheAddressGoesToTheWrapperWithTheTagCutToItsVariable) {
  makeModel();
  const std::string document = get(nullptr);
  const std::string renamed =
      changed(changed(document, "fdt:tag=\"TT-101\"", "fdt:tag=\"tt 101 long~\""),
              "slaveAddress=\"3\"", "otherName=\"15\"");
  EXPECT_TRUE(set(renamed));
  std::int32_t address = 0;
  std::string tag, longAddress;
  comm()->GetAddressInformation(address, tag, longAddress);
  EXPECT_EQ(address, 15);
  EXPECT_EQ(tag, "TT 101 L");  // a packed tag holds upper case only
  EXPECT_EQ(longAddress, "0A1B2C3D4E");
  EXPECT_EQ(state::GetDataSetState(components().get()), 1);
}

class DeviceTypeElement : public ParameterDocument {
 protected:
  void SetUp() override {
    ParameterDocument::SetUp();
    makeModel();
  }
  std::string element(std::string_view file = "X.dll") {
    model_->KernelInformation(
        plat::makeObject<FolderInformation>(folder_.path(), std::string(file)).get());
    clsParameters p;
    p.DDComponents(components().get());
    return p.GetDeviceTypeElement();
  }
  static std::string attribute(const std::string& element, std::string_view name) {
    const std::string key = " " + std::string(name) + "=\"";
    const std::size_t at = element.find(key);
    if (at == std::string::npos) return "<none>";
    const std::size_t from = at + key.size();
    return element.substr(from, element.find('"', from) - from);
  }
  plat::RegKey& key() { return *plat::registry().openKey(kDriverKey); }
  testing_support::TempFolder folder_;
};

TEST_F(DeviceTypeElement, TheDDVersionGivesTheIdentifiers) {
  struct Case {
    const char* version;
    const char* manufacturer;
    const char* device;
    const char* shown;
  } cases[] = {
      {"HART-86-229-2", "86", "229", "86-229-2"},
      {"HART-86", "86", "255", "86"},
      {"86229", "255", "255", "86229"},
      {"", "255", "255", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.version);
    key().setString("DDVersion", c.version);
    const std::string e = element();
    EXPECT_EQ(attribute(e, "manufacturerId"), c.manufacturer);
    EXPECT_EQ(attribute(e, "deviceTypeId"), c.device);
    EXPECT_EQ(attribute(e, "descriptor"),
              "Test &amp; Level:Level transmitter&#10;DD-Vers.:" + std::string(c.shown));
  }
}

TEST_F(DeviceTypeElement, IdentificationTextComesFromTheDriversOwnFolder) {
  key().setString("DDVersion", "");
  folder_.make("X/identdata.dat", "  <b>Ident</b> ");
  for (std::string_view file : {"X.dll", "X"})
    EXPECT_EQ(attribute(element(file), "descriptor"),
              "<b>Ident</b>;Test &amp; Level:Level transmitter&#10;DD-Vers.:")
        << file;
  EXPECT_EQ(attribute(element("Y.dll"), "descriptor"),
            "Test &amp; Level:Level transmitter&#10;DD-Vers.:");
}

TEST_F(DeviceTypeElement, NamesAndDatesComeFromTheKeyOrTheDriver) {
  key().removeValue("Vendor");
  key().removeValue("Version");
  key().setString("DeviceDescription", "  Level  radar");
  std::string e = element("missing.dll");
  EXPECT_EQ(attribute(e, "vendor"), "Corvane &amp; Co");
  EXPECT_EQ(attribute(e, "version"), "3.0");
  EXPECT_EQ(attribute(e, "classification"), "level");
  EXPECT_EQ(attribute(e, "subDeviceType"), "VXRHCRVTestDriver.DDDataModel");
  EXPECT_EQ(attribute(e, "date"), "2024-03-05");
  key().setString("Date", "<today>");
  EXPECT_EQ(attribute(element(), "date"), "&lt;today&gt;");
  key().removeValue("Description");
  EXPECT_NE(testing_support::errorOf([&] { element(); }), 0);
}

// The information object names its file "<name>.dll"; the platform's library file beside it
// gives the date.
TEST_F(DeviceTypeElement, TheDateIsThatOfTheDriversLibraryFile) {
  const std::string file = folder_.make("X.so", "library");
  std::filesystem::last_write_time(
      file, std::filesystem::file_time_type::clock::now() - std::chrono::hours(24 * 400));
  const std::string expected = xmlTools::DateText(plat::oleDateLocal(*plat::fileModified(file)));
  ASSERT_NE(expected, "2024-03-05");
  EXPECT_EQ(attribute(element("X.dll"), "date"), expected);
  EXPECT_EQ(attribute(element("Y.dll"), "date"), "2024-03-05") << "no file: today";
}

TEST_F(DeviceTypeElement, TheIconPathIsOneTheFrameOpens) {
  EXPECT_EQ(attribute(element(), "path"), iconPath());
  EXPECT_TRUE(plat::fileExists(libraryIcon())) << libraryIcon();
}

TEST_F(DeviceTypeElement, WithoutKernelInformationTheTemplateStaysAsItIs) {
  model_->KernelInformation(nullptr);
  clsParameters p;
  p.DDComponents(components().get());
  std::string folder;
  EXPECT_EQ(p.GetDeviceTypeElement(), xmlTools::ReadTemplateFile("DtmDeviceType.XML", folder));
}

TEST_F(ParameterDocument, ANewBusCategoryLoadsItsDefaultsAfterTheAddress) {
  makeModel();
  testing_support::TempFolder folder;
  folder.make("X.ini", "[036D1499-387B-11D4-86E1-00E0987270B9]\ndamping.TYPE=2\ndamping.Value=7\n");
  model_->KernelInformation(plat::makeObject<FolderInformation>(folder.path(), "X.dll").get());
  const std::string document = get(handMadeMenu({"damping"}));
  const std::string moved =
      changed(changed(document, "<fdt:Variable><fdt:EnumeratorEntry index=\"1\"",
                      "<fdt:Variable><fdt:EnumeratorEntry index=\"2\""),
              "slaveAddress=\"3\"", "slaveAddress=\"4\"");
  EXPECT_TRUE(set(moved));
  EXPECT_EQ(value("__VXR__BUSCATEGORY").toI4(), 2);
  EXPECT_EQ(variable("damping")->DefaultValue().toText(), "7");
  std::int32_t address = 0;
  std::string tag, longAddress;
  comm()->GetAddressInformation(address, tag, longAddress);
  EXPECT_EQ(address, 4);
}

TEST(TagNormalisation, PackedAsciiTagsAreUpperCaseAndCutToTheirSize) {
  struct Case {
    const char* tag;
    std::int32_t kind;
    std::int16_t size;
    const char* normalised;
  } cases[] = {
      {"tt 10a", ddvTPackedASCII, 8, "TT 10A"},  {"ABCDEFGHIJ", ddvTPackedASCII, 8, "ABCDEFGH"},
      {"A~B{c}", ddvTPackedASCII, 8, "A@B@C@"},  {"Kessel Nord 1", ddvTASCII, 32, "Kessel Nord 1"},
      {"Kessel Nord 1", ddvTASCII, 6, "Kessel"}, {"Füllstand", ddvTASCII, 4, "Füll"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(clsParameters::NormalisedTag(c.tag, c.kind, c.size), c.normalised) << c.tag;
}

// A secret's element at the end of a document is masked there; the elements before it, whose
// values and displays the mask would find first, stay as they are.
TEST(SecretMask, TheLastElementOfADocumentIsMaskedAndNothingBeforeIt) {
  const std::string before =
      "<fdt:DtmVariable name=\"tag\"><fdt:Value><fdt:Variant dataType=\"ascii\">"
      "<fdt:StringData string=\"TT-101\"/></fdt:Variant></fdt:Value></fdt:DtmVariable>"
      "<fdt:DtmVariable name=\"mode\"><fdt:Value><fdt:Display string=\"Normal\"/></fdt:Value>"
      "</fdt:DtmVariable>";
  struct Case {
    const char* name;
    std::int32_t kind;
    const char* value;   // the element's value as written
    const char* masked;  // and as masked
  } cases[] = {
      {"password", ddvTASCII,
       "<fdt:Variant dataType=\"ascii\"><fdt:StringData string=\"hunter2\"/></fdt:Variant>",
       "<fdt:Variant dataType=\"ascii\"><fdt:StringData string=\"********\"/></fdt:Variant>"},
      {"old_pw", ddvTInt,
       "<fdt:Variant dataType=\"int\"><fdt:NumberData number=\"1234\"/></fdt:Variant>",
       "<fdt:Display string=\"********\"/>"},
      {"code", ddvTPassword, "<fdt:Display string=\"hunter2\"/>",
       "<fdt:Display string=\"********\"/>"},
      {"damping", ddvTFloat,
       "<fdt:Variant dataType=\"float\"><fdt:NumberData number=\"1\"/></fdt:Variant>",
       "<fdt:Variant dataType=\"float\"><fdt:NumberData number=\"1\"/></fdt:Variant>"},
  };
  for (const Case& c : cases) {
    auto type = create<_CType>();
    type->Kind(static_cast<enumDDVariableType>(c.kind));
    auto variable = create<_CVariable>();
    variable->TypeInfo(type.get());
    variable->Definition(def(c.name).get());
    auto element = [&](const char* value) {
      return "<fdt:DtmVariable name=\"" + std::string(c.name) + "\"><fdt:Value>" + value +
             "</fdt:Value></fdt:DtmVariable>";
    };
    std::string document = before + element(c.value);
    VXRHCRVH__000Vav::documents::maskSecretValue(document, variable.get(), before.size());
    EXPECT_EQ(document, before + element(c.masked)) << c.name;
  }
}

TEST(ParameterValues, EachDataTypeIsReadByItsRule) {
  const VXRHCRVH__000Vav::documents::ValueRules rules{.hartDate = true,
                                                      .bitEntriesOfBitEnumeratorVariable = true};
  struct Case {
    const char* variant;
    Variant value;
  } cases[] = {
      {"<fdt:Variant dataType=\"int\"><fdt:NumberData number=\"12\"/></fdt:Variant>",
       Variant(std::int16_t{12})},
      {"<fdt:Variant dataType=\"int\"><fdt:NumberData number=\"40000\"/></fdt:Variant>",
       Variant(std::int32_t{40000})},
      {"<fdt:Variant dataType=\"index\"><fdt:NumberData number=\"1e10\"/></fdt:Variant>",
       Variant(std::string("1e10"))},
      {"<fdt:Variant dataType=\"float\"><fdt:NumberData number=\"2.5e1x\"/></fdt:Variant>",
       Variant(25.0)},
      {"<fdt:Variant dataType=\"double\"><fdt:NumberData number=\"x\"/></fdt:Variant>",
       Variant(0.0)},
      {"<fdt:Variant dataType=\"date\"><fdt:TimeData time=\"2024-03-05\"/></fdt:Variant>",
       Variant(std::int32_t{328572})},
      {"<fdt:Variant dataType=\"date\"><fdt:TimeData time=\"soon\"/></fdt:Variant>",
       Variant(std::string("soon"))},
      {"<fdt:Variant dataType=\"bitEnumerator\"><fdt:BitEnumeratorVariable><fdt:BitVariable>"
       "<fdt:BitEnumeratorEntry index=\"1\"/><fdt:BitEnumeratorEntry index=\"4\"/>"
       "<fdt:BitEnumeratorEntry index=\"8\"/></fdt:BitVariable></fdt:BitEnumeratorVariable>"
       "</fdt:Variant>",
       Variant(std::int32_t{13})},
      {"<fdt:Variant dataType=\"ascii\"><fdt:StringData/></fdt:Variant>", Variant::null()},
      {"<fdt:Variant dataType=\"binary\"><fdt:BinaryVariable binData=\"0A\"/></fdt:Variant>",
       Variant(std::string("0A"))},
      {"<fdt:Variant dataType=\"other\"/>", Variant()},
  };
  for (const Case& c : cases) {
    plat::XmlDocument doc;
    ASSERT_TRUE(doc.loadXML("<r xmlns:fdt=\"urn:fdt\">" + std::string(c.variant) + "</r>"));
    const Variant read =
        VXRHCRVH__000Vav::documents::readVariantValue(doc.documentElement().firstChild(), rules);
    EXPECT_TRUE(read.identical(c.value))
        << c.variant << " gave " << (read.isNull() ? "Null" : read.toText());
  }
}

TEST(ParameterValues, AFloatingPointTextWithoutANumberIsNoValueWhereTheRulesSaySo) {
  const VXRHCRVH__000Vav::documents::ValueRules rules{.noNumberIsNoValue = true};
  struct Case {
    const char* number;
    Variant value;
  } cases[] = {
      {"", Variant()},           {"  ", Variant()},        {"x", Variant()},
      {"-", Variant()},          {".", Variant()},         {"&amp;H", Variant()},
      {"2.5e1x", Variant(25.0)}, {" - .5", Variant(-0.5)}, {"&amp;H10", Variant(16.0)},
  };
  for (const Case& c : cases)
    for (const char* type : {"float", "double"}) {
      plat::XmlDocument doc;
      ASSERT_TRUE(doc.loadXML(std::string("<r xmlns:fdt=\"urn:fdt\"><fdt:Variant dataType=\"") +
                              type + "\"><fdt:NumberData number=\"" + c.number +
                              "\"/></fdt:Variant></r>"));
      const Variant read =
          VXRHCRVH__000Vav::documents::readVariantValue(doc.documentElement().firstChild(), rules);
      EXPECT_TRUE(read.identical(c.value))
          << type << " '" << c.number << "' gave " << (read.isEmpty() ? "Empty" : read.toText());
    }
}

}  // namespace
