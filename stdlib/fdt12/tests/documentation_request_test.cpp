// The frame asks for the documentation of one of the DTM's functions, or a function window asks
// the frame to print it.
#include "stdlib/fdt12/tests/document_requests_fixture.h"
#include "testing/business_object_probe.h"
#include "testing/registry_values.h"

namespace business_object_tests {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

std::string functionCall(std::int32_t id) {
  return R"(<FDT xmlns:func="x-schema:DTMFunctionsSchema.xml"><FDTFunctionCall func:functionId=")" +
         std::to_string(id) + R"("/></FDT>)";
}

std::string documentation(clsFDT12BusinessObject* bo, std::string_view call) {
  std::string document = "unchanged";
  EXPECT_EQ(bo->GetDocumentation(call, &document), plat::S_OK);
  return document;
}
std::string documentation(clsFDT12BusinessObject* bo, std::int32_t functionId) {
  return documentation(bo, functionCall(functionId));
}

// The names the document gives its menus and variables, in document order.
std::vector<std::string> documentedNames(const std::string& document) {
  constexpr std::string_view kName = "fdt:name=\"";
  std::vector<std::string> out;
  for (std::size_t at = document.find(kName); at != std::string::npos;
       at = document.find(kName, at)) {
    at += kName.size();
    out.push_back(document.substr(at, document.find('"', at) - at));
  }
  return out;
}

class DocumentationRequestTest : public DocumentRequestTest {
 protected:
  // A configured instance with a communication set and the online state given.
  ComPtr<clsFDT12BusinessObject> communicating(std::int32_t onlineState) {
    auto bo = configured();
    FDT::FdtBool ok = 0;
    EXPECT_EQ(bo->SetCommunication(channel_.get(), &ok), plat::S_OK);
    EXPECT_NE(ok, 0);
    write(BusinessObjectProbe::OnlineModel(*bo).get(), "__VXR__DTMOnlineState",
          Variant(onlineState));
    return bo;
  }

  ComPtr<FdtFrame::HartChannel> channel_ = plat::makeObject<FdtFrame::HartChannel>();
};

TEST_F(DocumentationRequestTest, InternalCallQueuesOnePrintJobOfExactlyThatFunctionCall) {
  auto bo = configured();
  recordTrace(bo.get());
  const std::string call = functionCall(64);
  EXPECT_EQ(documentation(bo.get(), "INTERNAL" + call), "");
  EXPECT_THAT(queuedJobs(bo.get()), ElementsAre(QueuedJob{call, 6}));
  // A lower-case prefix is no print command.
  EXPECT_EQ(documentation(bo.get(), "internal" + call), "");
  EXPECT_EQ(queuedJobs(bo.get()).size(), 1u);
}

struct OfflineCase {
  const char* name;
  bool useConnectionMenu;
  std::vector<std::pair<std::string, std::vector<std::string_view>>> menus;
  std::vector<std::string> documented;
};

TEST_F(DocumentationRequestTest, OfflineParametersPreferPrintVariantsAndListTheMenusItemsInOrder) {
  // The driver's offline menu is root_menu: tag, settings_menu (mode, damping), an edit display
  // and a method.
  const OfflineCase cases[] = {
      {"connection menu's print variant first",
       true,
       {{"__VXR__connection_menu_print", {"damping"}}},
       {"Offline Parameters", "__VXR__connection_menu_print", "damping", "tag", "settings_menu",
        "mode", "damping"}},
      {"the library's connection menu without a print variant",
       true,
       {},
       {"Offline Parameters", "Communication", "tag", "polling_address",
        "Dynamic Parameter Refresh", "Static Parameter Refresh", "Refresh on Connect", "tag",
        "settings_menu", "mode", "damping"}},
      {"connection menu not used",
       false,
       {{"__VXR__connection_menu_print", {"damping"}}},
       {"Offline Parameters", "tag", "settings_menu", "mode", "damping"}},
      {"offline menu's print variant",
       false,
       {{"root_menu_print", {"damping", "tag"}}},
       {"Offline Parameters", "damping", "tag"}},
  };
  for (const OfflineCase& c : cases) {
    SCOPED_TRACE(c.name);
    setSetting(kDriverKeyPath, "UseConnectionMenu", c.useConnectionMenu ? 1 : 0);
    auto bo = configured();
    for (const auto& [menu, variables] : c.menus) {
      if (variables.size() == 1)
        placeMenu(BusinessObjectProbe::OfflineModel(*bo).get(), menu, {variables[0]});
      else
        placeMenu(BusinessObjectProbe::OfflineModel(*bo).get(), menu, {variables[0], variables[1]});
    }
    EXPECT_THAT(documentedNames(documentation(bo.get(), 1)), ElementsAreArray(c.documented));
    frame->remove(kTag);
  }
}

TEST_F(DocumentationRequestTest, OnlineFunctionsAreDocumentedOnlyWhileConnected) {
  // Not connected: the online functions answer nothing, the offline parameters still answer.
  auto offline = configured();
  EXPECT_EQ(documentation(offline.get(), 64), "");
  EXPECT_EQ(documentation(offline.get(), 2), "");
  EXPECT_THAT(documentation(offline.get(), 1), HasSubstr("fdt:name=\"tag\""));
  frame->remove(kTag);

  auto noConnection = communicating(0);
  EXPECT_EQ(documentation(noConnection.get(), 64), "");
  EXPECT_EQ(documentation(noConnection.get(), 2), "");
  EXPECT_THAT(documentation(noConnection.get(), 1), HasSubstr("fdt:name=\"tag\""));
  frame->remove(kTag);

  auto connected = communicating(100);
  EXPECT_THAT(documentedNames(documentation(connected.get(), 64)),
              ElementsAre("Online Parameterize", "tag", "settings_menu", "mode", "damping"));
  // The driver names no status menu: nothing to collect.
  EXPECT_EQ(documentation(connected.get(), 2), "<FDT/>");
}

TEST_F(DocumentationRequestTest, UnknownAndWindowOnlyFunctionsAnswerNothing) {
  auto bo = communicating(100);
  for (std::int32_t id : {0, 4096, -1, -2, 3001}) {
    SCOPED_TRACE(id);
    EXPECT_EQ(documentation(bo.get(), id), "");
  }
  EXPECT_EQ(documentation(bo.get(), "<FDT><Broken"), "");
  EXPECT_EQ(documentation(bo.get(), "<FDT><FDTFunctionCall/></FDT>"), "");
}

TEST_F(DocumentationRequestTest, TrendWithoutAPictureAnswersAnEmptyDocument) {
  auto offline = configured();
  EXPECT_EQ(documentation(offline.get(), 256), "<FDT/>");
  frame->remove(kTag);
  auto connected = communicating(100);
  EXPECT_EQ(documentation(connected.get(), 256), "<FDT/>");
}

TEST_F(DocumentationRequestTest, RegistryFunctionIsDocumentedFromItsStartMenuUnderItsLabel) {
  plat::RegKey& entry = plat::registry().createKey(kDriverKeyPath + "\\Functions\\Settings");
  testing_support::setDword(entry, "FUNCTIONID", 3000);
  entry.setString("LABEL", "Settings|de|Einstellungen");
  entry.setString("NAME", "Settings");
  testing_support::setDword(entry, "ONLINEUSE", 0);
  testing_support::setDword(entry, "PRINTABLE", 1);
  entry.setString("STARTOBJECT", "settings_menu");
  entry.setString("STARTCONTROL", "Some.Control");
  auto bo = configured();
  EXPECT_THAT(documentedNames(documentation(bo.get(), 3000)),
              ElementsAre("Settings", "mode", "damping"));
  testing_support::setDword(entry, "PRINTABLE", 0);
  EXPECT_EQ(documentation(bo.get(), 3000), "");
}

TEST_F(DocumentationRequestTest, FailingBuilderReportsErrorOnPrintingAndAnswersAnEmptyDocument) {
  auto bo = configured();
  recordTrace(bo.get());
  // The builder needs the driver's described key.
  plat::registry().deleteKey(kDriverKeyPath);
  plat::registry().createKey(kDriverKeyPath);
  const Variant progressTitle =
      value(BusinessObjectProbe::OfflineModel(*bo).get(), "__VXR__ProgressTitle");
  EXPECT_EQ(documentation(bo.get(), 1), "<FDT/>");
  ASSERT_EQ(evaluationErrors().size(), 1u);
  EXPECT_THAT(evaluationErrors()[0], HasSubstr("Error On Printing: "));
  // The progress title is back as it was.
  EXPECT_EQ(value(BusinessObjectProbe::OfflineModel(*bo).get(), "__VXR__ProgressTitle").toText(),
            progressTitle.toText());
}

TEST_F(DocumentationRequestTest, DocumentIsTracedWithItsCallAndRefusedOutsideTheDocumentStates) {
  auto bo = configured();
  recordTrace(bo.get());
  const std::string call = functionCall(1);
  for (std::int32_t state : {1, 2, 3, 4, 9, 11}) {
    SCOPED_TRACE(state);
    bo->DtmState(state);
    EXPECT_EQ(documentation(bo.get(), call), "");
    EXPECT_EQ(documentation(bo.get(), "INTERNAL" + call), "");
  }
  EXPECT_THAT(fdtCalls(), IsEmpty());
  EXPECT_THAT(queuedJobs(bo.get()), IsEmpty());
  bo->DtmState(5);
  const std::string document = documentation(bo.get(), call);
  EXPECT_THAT(fdtCalls(), ElementsAre("IDtmDocumentation_GetDocumentation\r\nfunctionCall: " +
                                      call + "\r\nresult: " + document));
}

}  // namespace
}  // namespace business_object_tests
