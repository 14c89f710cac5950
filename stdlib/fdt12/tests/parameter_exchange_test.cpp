// The frame reads the instance's parameters (GetParameters) and writes a changed document back
// (SetParameters), always on the offline data set.
#include "stdlib/fdt12/tests/document_requests_fixture.h"

#include "platform/automation/text.h"
#include "platform/xml/xml.h"
#include "testing/business_object_probe.h"

namespace business_object_tests {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::StartsWith;

std::string parameters(clsFDT12BusinessObject* bo, std::string_view path = "FDT") {
  std::string document = "unchanged";
  EXPECT_EQ(bo->GetParameters(path, &document), plat::S_OK);
  return document;
}

// The names of the document's variables, in document order.
std::vector<std::string> variableNames(const std::string& document) {
  // Read without the frame's schemas.
  plat::XmlDocument xml;
  EXPECT_TRUE(xml.loadXML(plat::Replace(document, "x-schema:", "urn:"))) << document;
  std::vector<std::string> names;
  for (const plat::XmlNode& v : xml.getElementsByTagName("fdt:DtmVariable"))
    names.push_back(v.getAttribute("name").value_or("?"));
  return names;
}

struct MenuCase {
  const char* name;
  bool exportedMenu;
  bool exportUploadVariables;
  std::vector<std::string> variables;
};

TEST_F(DocumentRequestTest, ParametersExportTheExportedMenuElseTheUploadMenuWhenAskedElseNone) {
  const MenuCase cases[] = {
      {"exported menu", true, false, {"damping", "mode", "__VXR__BUSCATEGORY"}},
      {"exported menu before the upload menu",
       true,
       true,
       {"damping", "mode", "__VXR__BUSCATEGORY"}},
      {"upload menu", false, true, {"tag", "mode", "damping", "limit", "pv", "__VXR__BUSCATEGORY"}},
      {"no menu", false, false, {"__VXR__BUSCATEGORY"}},
  };
  for (const MenuCase& c : cases) {
    SCOPED_TRACE(c.name);
    setSetting(kDriverKeyPath, "ExportUploadVariables", c.exportUploadVariables ? 1 : 0);
    auto bo = configured();
    if (c.exportedMenu)
      placeMenu(BusinessObjectProbe::OfflineModel(*bo).get(), "__VXR__ExportedVariables",
                {"damping", "mode"});
    frame->clearCalls();
    EXPECT_THAT(variableNames(parameters(bo.get())), ElementsAreArray(c.variables));
    // A driver without the menu is no error the user hears of.
    EXPECT_THAT(frame->calls(), IsEmpty());
    frame->remove(kTag);
  }
}

TEST_F(DocumentRequestTest, ParametersAreTracedWholeWithTheLanguagesFilledIn) {
  auto bo = configured();
  recordTrace(bo.get());
  const std::string document = parameters(bo.get(), "FDT/Some/Path");
  EXPECT_THAT(document,
              HasSubstr("<fdt:SupportedLanguages><fdt:LanguageId languageId=\"1031\"/>"
                        "<fdt:LanguageId languageId=\"1033\"/>"
                        "<fdt:LanguageId languageId=\"1036\"/></fdt:SupportedLanguages>"));
  EXPECT_THAT(document, Not(HasSubstr("$(")));
  EXPECT_THAT(fdtCalls(), ElementsAre("IDtmParameter_GetParameters\r\nparameterPath: FDT/Some/Path"
                                      "\r\nresult: " +
                                      document));
}

TEST_F(DocumentRequestTest, ParametersShowASecretNeitherInTheDocumentNorInTheTrace) {
  auto bo = configured();
  placeMenu(BusinessObjectProbe::OfflineModel(*bo).get(), "__VXR__ExportedVariables",
            {"tag", "password"});
  write(BusinessObjectProbe::OfflineModel(*bo).get(), "password", Variant("hunter2"));
  recordTrace(bo.get());
  const std::string document = parameters(bo.get());
  EXPECT_THAT(variableNames(document), ElementsAre("tag", "password", "__VXR__BUSCATEGORY"));
  EXPECT_THAT(document, Not(HasSubstr("hunter2")));
  ASSERT_EQ(fdtCalls().size(), 1u);
  EXPECT_THAT(fdtCalls()[0], Not(HasSubstr("hunter2")));
}

TEST_F(DocumentRequestTest, ParametersAreRefusedOutsideTheDocumentStatesWithoutATrace) {
  auto bo = configured();
  recordTrace(bo.get());
  for (std::int32_t state : {1, 2, 3, 4, 9, 11}) {
    SCOPED_TRACE(state);
    bo->DtmState(state);
    EXPECT_EQ(parameters(bo.get()), "");
  }
  for (std::int32_t state : {5, 6, 7, 8, 10}) {
    SCOPED_TRACE(state);
    bo->DtmState(state);
    EXPECT_THAT(parameters(bo.get()), HasSubstr("<DtmDevice"));
  }
  EXPECT_EQ(fdtCalls().size(), 5u);
}

TEST_F(DocumentRequestTest, SavingHandsTheFrameTheSameParameterDocument) {
  auto bo = configured();
  frame->clearCalls();
  image(bo.get());
  // The save marks the data set stored before it hands the document on.
  const std::string document = parameters(bo.get());
  EXPECT_THAT(document, HasSubstr("fdt:storageState=\"persistent\""));
  EXPECT_THAT(frame->calls(), ElementsAre("OnParameterChanged DTM1 " + document));
}

TEST_F(DocumentRequestTest, NewInstanceAnswersNoParametersBeforeConfig) {
  auto bo = newObject();
  frame->host(kTag, static_cast<FDT::IDtm*>(bo.get()));
  FDT::FdtBool ok = 0;
  bo->InitNew(deviceType("VXRHCRVTestDriver.Whatever"), &ok);
  ASSERT_EQ(bo->DtmState(), 4);
  EXPECT_EQ(parameters(bo.get()), "");
}

// --- writing a document back -------------------------------------------------------------------

const std::string kObserver =
    userInformation(R"(userLevel="observer" projectName="P" userName="O")");

// The parameter document of the instance with one value changed.
std::string withValue(std::string document, std::string_view variable, std::string_view from,
                      std::string_view to) {
  const std::size_t at = document.find("name=\"" + std::string(variable) + "\"");
  EXPECT_NE(at, std::string::npos) << variable;
  const std::size_t value = document.find(from, at);
  EXPECT_NE(value, std::string::npos) << from;
  if (value != std::string::npos) document.replace(value, from.size(), to);
  return document;
}

class ParameterWriteTest : public DocumentRequestTest {
 protected:
  // An instance exporting damping and the password, its frame calls cleared.
  ComPtr<clsFDT12BusinessObject> exporting(const std::string& user = kOperator) {
    auto bo = configured(user);
    placeMenu(BusinessObjectProbe::OfflineModel(*bo).get(), "__VXR__ExportedVariables",
              {"damping", "password"});
    write(BusinessObjectProbe::OfflineModel(*bo).get(), "damping", Variant(1.5));
    recordTrace(bo.get());
    return bo;
  }
  bool setParameters(clsFDT12BusinessObject* bo, std::string_view document) {
    FDT::FdtBool ok = 7;
    EXPECT_EQ(bo->SetParameters("FDT", document, &ok), plat::S_OK);
    return ok != 0;
  }
  // A document of the instance whose damping is 2.5.
  std::string changedDamping(clsFDT12BusinessObject* bo) {
    std::string document;
    EXPECT_EQ(bo->GetParameters("FDT", &document), plat::S_OK);
    recordTrace(bo);
    frame->clearCalls();
    return withValue(document, "damping", "1.5", "2.5");
  }
};

TEST_F(ParameterWriteTest, WriteLocksAppliesAndGivesTheLockBack) {
  auto bo = exporting();
  const std::string document = changedDamping(bo.get());
  EXPECT_TRUE(setParameters(bo.get(), document));
  EXPECT_EQ(value(BusinessObjectProbe::OfflineModel(*bo).get(), "damping").toR8(), 2.5);
  EXPECT_THAT(frame->calls(),
              ElementsAre("LockDataSet DTM1", "SaveRequest DTM1", "UnlockDataSet DTM1"));
  EXPECT_FALSE(frame->locked(kTag));
  ASSERT_EQ(fdtCalls().size(), 1u);
  EXPECT_THAT(fdtCalls()[0], StartsWith("IDtmParameter_SetParameters\r\nparameterPath: FDT\r\n"
                                        "FdtXmlDocument: <"));
  EXPECT_THAT(fdtCalls()[0], HasSubstr("<fdt:NumberData number=\"2.5\"/>"));
  EXPECT_THAT(fdtCalls()[0], EndsWith("\r\nresult: True"));
}

TEST_F(ParameterWriteTest, WriteWhileAWindowIsOpenKeepsTheLock) {
  auto bo = exporting();
  const std::string document = changedDamping(bo.get());
  FDT::FdtBool granted = 0;
  frame->LockDataSet(kTag, &granted);
  ASSERT_NE(granted, 0);
  bo->OpenControls()->Add(Variant("window"));
  frame->clearCalls();
  EXPECT_TRUE(setParameters(bo.get(), document));
  EXPECT_EQ(value(BusinessObjectProbe::OfflineModel(*bo).get(), "damping").toR8(), 2.5);
  EXPECT_THAT(frame->calls(), IsEmpty());
  EXPECT_TRUE(frame->locked(kTag));
}

TEST_F(ParameterWriteTest, ObserverIsRefusedBeforeTheForeignLockIsLookedAt) {
  auto bo = exporting(kObserver);
  const std::string document = changedDamping(bo.get());
  EXPECT_FALSE(setParameters(bo.get(), document));
  ASSERT_EQ(bo->OnLockDataSet(kTag, "Bob"), plat::S_OK);
  frame->clearCalls();
  EXPECT_FALSE(setParameters(bo.get(), document));
  EXPECT_THAT(frame->calls(),
              ElementsAre("OnErrorMessage DTM1 SetParameters Failed: User role too low to perform "
                          "this operation."));
  EXPECT_EQ(value(BusinessObjectProbe::OfflineModel(*bo).get(), "damping").toR8(), 1.5);
  EXPECT_THAT(fdtCalls(), Not(Contains(HasSubstr("IDtmParameter_SetParameters"))));
}

TEST_F(ParameterWriteTest, ForeignLockRefusesWithoutAskingTheFrame) {
  auto bo = exporting();
  const std::string document = changedDamping(bo.get());
  ASSERT_EQ(bo->OnLockDataSet(kTag, "Bob"), plat::S_OK);
  frame->clearCalls();
  EXPECT_FALSE(setParameters(bo.get(), document));
  EXPECT_THAT(frame->calls(),
              ElementsAre("OnErrorMessage DTM1 SetParameters Failed: DataSet is locked"));
  EXPECT_EQ(value(BusinessObjectProbe::OfflineModel(*bo).get(), "damping").toR8(), 1.5);
}

TEST_F(ParameterWriteTest, RefusedLockAndFailedApplyAnswerFalse) {
  auto bo = exporting();
  const std::string document = changedDamping(bo.get());
  frame->script().lockDataSet = false;
  EXPECT_FALSE(setParameters(bo.get(), document));
  EXPECT_EQ(value(BusinessObjectProbe::OfflineModel(*bo).get(), "damping").toR8(), 1.5);
  EXPECT_THAT(fdtCalls(), Contains(HasSubstr("\r\nresult: False")));

  frame->script().lockDataSet = true;
  auto other = exporting();
  const std::string unknown =
      plat::Replace(changedDamping(other.get()), "name=\"damping\"", "name=\"no_such_variable\"");
  EXPECT_FALSE(setParameters(other.get(), unknown));
  EXPECT_THAT(frame->calls(), Contains("OnErrorMessage DTM1 SetParameters Failed"));
  EXPECT_FALSE(frame->locked(kTag));
}

TEST_F(ParameterWriteTest, DocumentThatBreaksTheWriteStillGivesTheLockBack) {
  auto bo = exporting();
  // A variable without its value element cannot be read.
  const std::string broken = plat::Replace(
      changedDamping(bo.get()),
      "<fdt:Variant dataType=\"float\"><fdt:NumberData number=\"2.5\"/></fdt:Variant>", "");
  FDT::FdtBool ok = 7;
  EXPECT_NE(bo->SetParameters("FDT", broken, &ok), plat::S_OK);
  EXPECT_EQ(ok, 0);
  EXPECT_THAT(frame->calls(),
              ElementsAre("LockDataSet DTM1", "SaveRequest DTM1", "UnlockDataSet DTM1"));
  EXPECT_FALSE(frame->locked(kTag));
}

TEST_F(ParameterWriteTest, PasswordOfTheFramesDocumentIsMaskedInTheTrace) {
  auto bo = exporting();
  std::string document = changedDamping(bo.get());
  document = plat::Replace(document, "********", "hunter2");
  ASSERT_THAT(document, HasSubstr("hunter2"));
  setParameters(bo.get(), document);
  ASSERT_EQ(fdtCalls().size(), 1u);
  EXPECT_THAT(fdtCalls()[0], Not(HasSubstr("hunter2")));
  EXPECT_THAT(fdtCalls()[0], HasSubstr("********"));
  EXPECT_THAT(fdtCalls()[0], HasSubstr("2.5"));
}

TEST_F(ParameterWriteTest, WriteIsRefusedOutsideTheDocumentStatesSilently) {
  auto bo = exporting();
  const std::string document = changedDamping(bo.get());
  for (std::int32_t state : {1, 4, 9, 11}) {
    SCOPED_TRACE(state);
    bo->DtmState(state);
    EXPECT_FALSE(setParameters(bo.get(), document));
  }
  EXPECT_THAT(frame->calls(), IsEmpty());
  EXPECT_THAT(fdtCalls(), IsEmpty());
}

}  // namespace
}  // namespace business_object_tests
