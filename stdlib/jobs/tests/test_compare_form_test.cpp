// The test compare window on two instances of the Vireo 3x R2 on the stand-in frame, its
// buttons clicked through the harness: compare and verify with their lists, the parameter
// document fetched and handed back, export and import through the exchange file, the frame's
// dialog, clearing, and failures that end a handler and are reported.
#include <gtest/gtest.h>

#include <filesystem>

#include "ddtypes/ddtypes.h"
#include "interfaces/hartcomps/components.h"
#include "interfaces/hartcomps/workerdb.h"
#include "platform/dispatch/dispatch.h"
#include "platform/draw/text_metric.h"
#include "platform/registry/registry.h"
#include "platform/sys/files.h"
#include "stdlib/fdt12/fdt_business_object.h"
#include "stdlib/jobs/test_compare_form.h"
#include "testing/business_object_probe.h"
#include "testing/doubles/message_control_double.h"
#include "testing/registered_servers.h"
#include "testing/registry_values.h"
#include "testing/scripted_prompt.h"
#include "testing/stand_in_frame.h"
#include "testing/ui_harness.h"

namespace {

using plat::ComPtr;
using plat::Variant;
using VXRHCRVH__000Vav::clsFDT12BusinessObject;
using VXRHCRVH__000Vav::frmTestCompare;

constexpr std::string_view kCompareVireo = "VXRHCRV56E50202";
constexpr std::string_view kCompareFamilyKey =
    "HKEY_LOCAL_MACHINE\\SOFTWARE\\Vexor\\HART\\DTMs\\CRVH__000";

class TestCompareFormTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (!servers_)
      servers_ = new testing_support::RegisteredServers(
          {std::string(kCompareVireo), "VXRAsynchronizer", "VXRFDTTools", "LoomcastLib"});
    testing_support::MessageControlDouble::registerClass();
  }
  TestCompareFormTest() {
    plat::registry().deleteKey(kCompareFamilyKey);
    plat::RegKey& driver = plat::registry().createKey(std::string(kCompareFamilyKey) + "\\" +
                                                      std::string(kCompareVireo) + ".DDDataModel");
    driver.setString("Description", "Model Vireo 3x R2");
    driver.setString("DDVersion", "2-86-229-2-2");
    testing_support::setDword(driver, "ExportUploadVariables", 1);
    removeExchangeFile();
    first = instance("DTM1");
    second = instance("DTM2");
    form.Dtm(static_cast<FDT::IDtm*>(first.get()));
    form.Show();
    frame->clearCalls();
  }
  ~TestCompareFormTest() override {
    form.Unload();
    for (auto& [tag, bo] : {std::pair{"DTM1", first}, std::pair{"DTM2", second}}) {
      frame->remove(tag);
      bo->PrepareTermination();
    }
    removeExchangeFile();
    plat::registry().deleteKey(kCompareFamilyKey);
  }
  static void removeExchangeFile() {
    std::error_code ec;
    std::filesystem::remove(plat::resolvePath(frmTestCompare::exchangeFile()), ec);
  }
  ComPtr<clsFDT12BusinessObject> instance(std::string_view tag) {
    auto bo = plat::makeObject<clsFDT12BusinessObject>();
    frame->host(tag, static_cast<FDT::IDtm*>(bo.get()));
    FDT::FdtBool ok = 0;
    EXPECT_EQ(bo->InitNew(R"(<FDT xmlns:fdt="urn:fdt"><fdt:DtmDeviceType subDeviceType=")" +
                              std::string(kCompareVireo) + R"(.DDDataModel"/></FDT>)",
                          &ok),
              plat::S_OK);
    EXPECT_EQ(
        bo->Config(
            R"(<FDT><FDTUserInformation userLevel="planningEngineer" projectName="Plant" userName="Ann"/></FDT>)",
            &ok),
        plat::S_OK);
    std::string functions;
    bo->GetFunctions("<FDT operationPhase=\"engineering\"/>", &functions);
    return bo;
  }
  static void store(clsFDT12BusinessObject* bo, std::string_view name, const Variant& v) {
    auto d = VXRHartTypes::create<VXRHartTypes::_CDefinition>();
    d->Initialize(name, VXRHartTypes::ddoKVariableDef);
    VXRHCRVH__000Vav::BusinessObjectProbe::OfflineModel(*bo)->DDWorkerDB()->WriteValue(d.get(), v);
  }
  static Variant stored(clsFDT12BusinessObject* bo, std::string_view name) {
    auto d = VXRHartTypes::create<VXRHartTypes::_CDefinition>();
    d->Initialize(name, VXRHartTypes::ddoKVariableDef);
    return VXRHCRVH__000Vav::BusinessObjectProbe::OfflineModel(*bo)
        ->DDWorkerDB()
        ->ReadObject(d.get())
        ->MakeVariable()
        ->Value();
  }

  void click(frmTestCompare& f, std::string_view button) {
    ui.click(f.Controls().windowOf(button), plat::vbLeftButton, 5, 5);
  }
  std::string text(frmTestCompare& f, std::string_view control) {
    return plat::getProperty(f.Controls().Extender(control).get(), "Text").toText();
  }
  void text(frmTestCompare& f, std::string_view control, std::string_view value) {
    plat::putProperty(f.Controls().Extender(control).get(), "Text", Variant(value));
  }
  std::vector<std::string> lines(frmTestCompare& f) {
    plat::IDispatch* list = f.Controls().Extender("List1").get();
    std::vector<std::string> out;
    const std::int32_t n = plat::getProperty(list, "ListCount").toI4();
    for (std::int32_t i = 0; i < n; ++i)
      out.push_back(plat::getProperty(list, "List", {Variant(i)}).toText());
    return out;
  }
  std::vector<std::string> frameCalls(std::string_view prefix) {
    std::vector<std::string> out;
    for (const std::string& c : frame->calls())
      if (c.starts_with(prefix)) out.push_back(c);
    return out;
  }

  static inline testing_support::RegisteredServers* servers_ = nullptr;
  plat::FixedTextMetric fixed_;
  plat::ScopedTextMetric metric_{fixed_};
  testing_support::UiHarness ui;
  testing_support::ScopedScriptedPrompt prompt;
  ComPtr<FdtFrame::FrameContainer> frame = plat::makeObject<FdtFrame::FrameContainer>();
  ComPtr<clsFDT12BusinessObject> first, second;
  frmTestCompare form;
};

TEST_F(TestCompareFormTest, CompareListsItsStepsAndTheVerdictOfTheOtherDevice) {
  struct Case {
    const char* what;
    std::string otherTag;
    bool changeTheOther;
    std::string_view verdict;
  };
  const Case cases[] = {
      {"equal data sets", "DTM2", false, "EQUAL"},
      {"a changed data set", "DTM2", true, "NOT EQUAL"},
      {"an unknown tag", "NOBODY", false, "NOT EQUAL"},
  };
  for (const Case& c : cases) {
    store(second.get(), "ProbeLength", stored(first.get(), "ProbeLength"));
    if (c.changeTheOther)
      store(second.get(), "ProbeLength", Variant(stored(first.get(), "ProbeLength").toR8() + 1));
    click(form, "cmdClear");
    text(form, "Text1", c.otherTag);
    click(form, "cmdCompare");
    const std::vector<std::string> expected = {"Init Diagnosis Functions",
                                               "Compare current unit with " + c.otherTag,
                                               "Done.",
                                               "Comparing ....",
                                               std::string(c.verdict),
                                               "Done.",
                                               "Release Diagnosis Functions",
                                               "Done.",
                                               "Finished."};
    EXPECT_EQ(lines(form), expected) << c.what;
  }
  EXPECT_TRUE(ui.errors().empty());
}

TEST_F(TestCompareFormTest, VerifyListsItsVerdict) {
  click(form, "cmdVerify");
  const std::vector<std::string> got = lines(form);
  ASSERT_EQ(got.size(), 3u);
  EXPECT_EQ(got[0], "Start Verify process");
  EXPECT_TRUE(got[1] == "EQUAL" || got[1] == "NOT EQUAL") << got[1];
  EXPECT_EQ(got[2], "Finished.");
}

TEST_F(TestCompareFormTest, GetFetchesTheDocumentAndSetHandsItBackToAnotherInstance) {
  store(second.get(), "ProbeLength", Variant(stored(first.get(), "ProbeLength").toR8() + 1));
  click(form, "Command2");
  const std::string document = text(form, "Text2");
  EXPECT_NE(document.find("<fdt:DtmVariable name=\"ProbeLength\""), std::string::npos) << document;
  frmTestCompare other;
  other.Dtm(static_cast<FDT::IDtm*>(second.get()));
  other.Show();
  text(other, "Text2", document);
  click(other, "Command3");
  for (const plat::ComError& e : ui.errors()) ADD_FAILURE() << e.number() << " " << e.what();
  EXPECT_EQ(stored(second.get(), "ProbeLength").toR8(), stored(first.get(), "ProbeLength").toR8());
  other.Unload();
  text(form, "Text1", "DTM2");
  click(form, "cmdCompare");
  const std::vector<std::string> got = lines(form);
  ASSERT_EQ(got.size(), 9u);
  EXPECT_EQ(got[4], "EQUAL");
}

TEST_F(TestCompareFormTest, ExportThenImportRestoresTheDataSetThroughTheExchangeFile) {
  const double probeLength = stored(first.get(), "ProbeLength").toR8();
  click(form, "cmdExport");
  const std::string file = frmTestCompare::exchangeFile();
  ASSERT_TRUE(plat::fileExists(file));
  EXPECT_FALSE(plat::readFile(file).empty());
  store(first.get(), "ProbeLength", Variant(probeLength + 1));
  click(form, "cmdImport");
  EXPECT_EQ(stored(first.get(), "ProbeLength").toR8(), probeLength);
  // A second export replaces the file.
  click(form, "cmdExport");
  EXPECT_TRUE(plat::fileExists(file));
  EXPECT_TRUE(ui.errors().empty());
}

TEST_F(TestCompareFormTest, ImportWithoutTheFileEndsAtTheFileErrorAndCallsNothing) {
  text(form, "Text2", "kept");
  const double probeLength = stored(first.get(), "ProbeLength").toR8();
  store(first.get(), "ProbeLength", Variant(probeLength + 1));
  click(form, "cmdImport");
  const std::vector<plat::ComError> errors = ui.errors();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].number(), 53);
  EXPECT_EQ(stored(first.get(), "ProbeLength").toR8(), probeLength + 1);
  EXPECT_EQ(text(form, "Text2"), "kept");
  EXPECT_TRUE(frame->calls().empty());
  // A damaged file reaches the instance, which refuses it.
  plat::writeFile(frmTestCompare::exchangeFile(), "not an export");
  click(form, "cmdImport");
  ui.errors();
  EXPECT_EQ(stored(first.get(), "ProbeLength").toR8(), probeLength + 1);
}

TEST_F(TestCompareFormTest, DialogAsksTheFramesDialogOnceWithTheTagAsInput) {
  frame->script().dialogAnswers.push_back(
      "<?xml version=\"1.0\"?><FDT xmlns=\"x-schema:FDTUserMessageSchema.xml\" "
      "xmlns:fdt=\"x-schema:FDTDataTypesSchema.xml\"><FDTUserMessage "
      "resultMessage=\"buttonCancel\"></FDTUserMessage></FDT>");
  click(form, "cmdDialog");
  const std::vector<std::string> dialogs = frameCalls("UserDialog");
  ASSERT_EQ(dialogs.size(), 1u);
  EXPECT_TRUE(dialogs[0].starts_with("UserDialog DTM1 ")) << dialogs[0];
  EXPECT_NE(dialogs[0].find("Test Dialog!"), std::string::npos) << dialogs[0];
  EXPECT_NE(dialogs[0].find("Hello World  Hello World !!!"), std::string::npos);
  EXPECT_NE(dialogs[0].find("TAG"), std::string::npos) << dialogs[0];
  // "TAG" is the message's input value only: the cancelled dialog writes nothing.
  EXPECT_EQ(stored(first.get(), "tag").toText(), "");
  EXPECT_TRUE(ui.errors().empty());
}

TEST_F(TestCompareFormTest, ClearEmptiesTheTagAndTheListAndTheCaptionNamesTheSystemTag) {
  EXPECT_EQ(form.Caption(), "Form1");
  EXPECT_EQ(text(form, "Text1"), "Text1");
  EXPECT_EQ(text(form, "Text2"), "Text2");
  text(form, "Text1", "DTM2");
  click(form, "cmdVerify");
  ASSERT_FALSE(lines(form).empty());
  click(form, "cmdClear");
  EXPECT_EQ(text(form, "Text1"), "");
  EXPECT_TRUE(lines(form).empty());
  EXPECT_EQ(text(form, "Text2"), "Text2") << "Clear leaves the document";
  form.systemTag("DTM1");
  EXPECT_EQ(form.Caption(), "System TAG is DTM1");
}

TEST_F(TestCompareFormTest, TheRemainingButtonsCallTheirMembersWithoutShowing) {
  for (std::string_view button :
       {"cmdDocumentation", "Command1", "Command4", "Command5", "cmdDeviceStatus"})
    click(form, button);
  EXPECT_TRUE(lines(form).empty());
  EXPECT_EQ(text(form, "Text2"), "Text2");
  // An instance without communication may refuse the online members; nothing else fails.
  for (const plat::ComError& e : ui.errors()) ADD_FAILURE() << e.number() << " " << e.what();
}

}  // namespace
