// The frame reads the instance's parameters (GetParameters) and writes a changed document back
// (SetParameters), always on the offline data set.
#include "stdlib/fdt12/tests/document_requests_fixture.h"

#include "platform/automation/text.h"
#include "platform/xml/xml.h"

namespace business_object_tests {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;
using ::testing::Not;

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
      placeMenu(bo->OfflineModel().get(), "__VXR__ExportedVariables", {"damping", "mode"});
    EXPECT_THAT(variableNames(parameters(bo.get())), ElementsAreArray(c.variables));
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
  placeMenu(bo->OfflineModel().get(), "__VXR__ExportedVariables", {"tag", "password"});
  write(bo->OfflineModel().get(), "password", Variant("hunter2"));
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

TEST_F(DocumentRequestTest, NewInstanceAnswersNoParametersBeforeConfig) {
  auto bo = newObject();
  frame->host(kTag, static_cast<FDT::IDtm*>(bo.get()));
  FDT::FdtBool ok = 0;
  bo->InitNew(deviceType("VXRHCRVTestDriver.Whatever"), &ok);
  ASSERT_EQ(bo->DtmState(), 4);
  EXPECT_EQ(parameters(bo.get()), "");
}

}  // namespace
}  // namespace business_object_tests
