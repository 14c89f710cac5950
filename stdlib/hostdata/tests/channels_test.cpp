// The DTM's channel objects and the range fragments of their documents.
#include "stdlib/hostdata/channels.h"
#include "stdlib/hostdata/channel_converter.h"
#include "stdlib/hostdata/tests/document_fixture.h"
#include "testing/doubles/recording_tracer.h"

using namespace document_tests;
using VXRHCRVH__000Vav::clsFDT12Channel;
using VXRHCRVH__000Vav::clsFDT12SimpleChannel;
using VXRHCRVH__000Vav::clsXmlChannelConverter;
using VXRHCRVH__000Vav::kHartProtocolId;

namespace {

TEST(ChannelFragments, ReferToAnotherChannelByItsEscapedName) {
  clsXmlChannelConverter c;
  EXPECT_EQ(c.xmlConvertLowerRange("LEVEL"),
            "<fdt:LowerRange><fdt:ChannelReference idref=\"LEVEL\"/></fdt:LowerRange>");
  EXPECT_EQ(c.xmlConvertUpperRange("A/B=C&D"),
            "<fdt:UpperRange><fdt:ChannelReference idref=\"A&#47;B&#61;C&amp;D\"/>"
            "</fdt:UpperRange>");
  EXPECT_EQ(c.xmlConvertUnit(""), "<fdt:Unit><fdt:ChannelReference idref=\"\"/></fdt:Unit>");
}

class SimpleChannel : public DocumentTest {
 protected:
  SimpleChannel() {
    channel_->BusinessObject(provider_.get());
    channel_->InitChannel("T1", "PV_PRIMARY_VARIABLE", "PV_TAG", "PV_PRIMARY_VARIABLE_ID", 4,
                          "float");
  }
  std::string parameters() {
    std::string out = "unset";
    EXPECT_EQ(channel_->GetChannelParameters("", "", &out), plat::S_OK);
    return out;
  }
  FDT::FdtBool write(std::string_view document, plat::HRESULT expected = plat::S_OK) {
    FDT::FdtBool ok = 7;
    EXPECT_EQ(channel_->SetChannelParameters("", "", document, &ok), expected);
    return ok;
  }
  static std::string document(std::string_view flag) {
    return "<?xml version=\"1.0\"?>\r\n<FDT xmlns=\"x-schema:FDTHARTChannelParameterSchema.xml\" "
           "xmlns:fdt=\"x-schema:FDTDataTypesSchema.xml\"><FDTChannel nodeId=\"X\" "
           "protectedByChannelAssignment=\"" +
           std::string(flag) + "\"/></FDT>";
  }
  ComPtr<clsFDT12SimpleChannel> channel_ = plat::makeObject<clsFDT12SimpleChannel>();
};

TEST_F(SimpleChannel, AnswersTheFilledTemplateWithItsProtectionFlag) {
  std::string path;
  EXPECT_EQ(channel_->GetChannelPath(&path), plat::S_OK);
  EXPECT_EQ(path, "T1/PV_PRIMARY_VARIABLE_ID");
  EXPECT_EQ(parameters(),
            "<?xml version=\"1.0\"?>\r\n<FDT xmlns=\"x-schema:FDTHARTChannelParameterSchema.xml\" "
            "xmlns:fdt=\"x-schema:FDTDataTypesSchema.xml\"><FDTChannel "
            "nodeId=\"PV_PRIMARY_VARIABLE_ID\" fdt:tag=\"PV_TAG\" name=\"PV_PRIMARY_VARIABLE\" "
            "protectedByChannelAssignment=\"0\"><ChannelData dataType=\"float\" "
            "byteLength=\"4\"/></FDTChannel></FDT>\r\n");
}

TEST_F(SimpleChannel, TakesOnlyTheTextOneAsProtected) {
  struct Case {
    const char* flag;
    bool isProtected;
  } cases[] = {{"1", true}, {"0", false}, {"true", false}, {"1", true}, {"false", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.flag);
    EXPECT_EQ(write(document(c.flag)), -1);
    EXPECT_EQ(channel_->isProtected(), c.isProtected);
    EXPECT_EQ(parameters(), document(c.isProtected ? "1" : "0") + "\r\n");
  }
}

TEST_F(SimpleChannel, ABadDocumentFailsAndKeepsTheDocumentItHad) {
  const std::string before = parameters();
  EXPECT_EQ(write("<FDT><unclosed></FDT>", plat::E_FAIL), 0);
  EXPECT_NE(
      write("<?xml version=\"1.0\"?><FDT xmlns=\"x-schema:FDTHARTChannelParameterSchema.xml\">"
            "<FDTChannelX/><FDTChannel nodeId=\"X\"/></FDT>",
            plat::E_FAIL),
      -1);
  EXPECT_EQ(parameters(), before);
}

TEST_F(SimpleChannel, RefusesEverythingOutsideTheAdmittedStates) {
  const std::string before = parameters();
  for (std::int32_t state : {1, 3, 6, 9, 11, 0}) {
    SCOPED_TRACE(state);
    provider_->DtmState(state);
    std::string path = "x";
    EXPECT_EQ(channel_->GetChannelPath(&path), plat::S_OK);
    EXPECT_EQ(path, "");
    EXPECT_EQ(parameters(), "");
    EXPECT_EQ(write(document("1")), 0);
  }
  for (std::int32_t state : {4, 5, 7, 8, 10}) {
    provider_->DtmState(state);
    EXPECT_EQ(parameters(), before);
  }
}

class VariableChannel : public DocumentTest {
 protected:
  void SetUp() override {
    DocumentTest::SetUp();
    makeModel();
    gui_->traceObject(tracer_);
    provider_->systemTag("T&1");
  }
  ComPtr<clsFDT12Channel> channel(std::string_view variableName, std::int16_t read = -1,
                                  std::int16_t write = -1, const Variant& value = {}) {
    auto c = plat::makeObject<clsFDT12Channel>();
    ComPtr<_CVariable> v = kernelVariable(variableName);
    if (!value.isEmpty()) v->Value(value);
    c->InitNew(variableName == "pv" ? "PV" : std::string(variableName) + "_ID", components().get(),
               provider_.get(), v.get(), read, write);
    return c;
  }
  std::vector<std::string> channelTraces() const {
    std::vector<std::string> out;
    for (const std::string& line : tracer_->lines())
      if (line.starts_with("TraceText 0: IFdtChannel")) out.push_back(line);
    return out;
  }
  static std::string parameters(clsFDT12Channel* c, std::string_view protocol = kHartProtocolId,
                                bool succeeds = true) {
    std::string out;
    EXPECT_EQ(c->GetChannelParameters("FDT", protocol, &out) >= 0, succeeds);
    return out;
  }
  static std::string attribute(const std::string& document, std::string_view path,
                               std::string_view name) {
    plat::XmlDocument doc;
    EXPECT_TRUE(doc.loadXML(document)) << document;
    plat::XmlNode n = doc.selectSingleNode(path);
    return n ? n.getAttribute(name).value_or("<none>") : "<no node>";
  }
  ComPtr<testing_support::RecordingTracer> tracer_ =
      plat::makeObject<testing_support::RecordingTracer>();
};

TEST_F(VariableChannel, BuildsTheHartChannelDocumentOfItsVariable) {
  auto c = channel("cond_value", -1, -1, Variant(std::int32_t{1234}));
  const std::string doc = parameters(c.get());
  EXPECT_EQ(loadFailure(doc), "");
  EXPECT_EQ(doc,
            "<?xml version=\"1.0\"?>\r\n<FDT xmlns=\"x-schema:FDTHARTChannelParameterSchema.xml\" "
            "xmlns:fdt=\"x-schema:FDTDataTypesSchema.xml\"><FDTChannel nodeId=\"cond_value_ID\" "
            "fdt:tag=\"T&amp;1\" name=\"cond_value\" vendor=\"Corvane\" version=\"" +
                components()->KernelInformation()->GetLocalVersion() +
                "\" date=\"2024-03-05\" protectedByChannelAssignment=\"1\"><ChannelData "
                "dataType=\"int\" byteLength=\"4\"></ChannelData><Commands><ReadCommand> "
                "</ReadCommand><WriteCommand> </WriteCommand></Commands><Alarms> </Alarms> "
                "</FDTChannel></FDT>\r\n");
}

TEST_F(VariableChannel, LengthIsTheTextOfTheValueAndEnumerationsAreBytes) {
  EXPECT_EQ(attribute(parameters(channel("damping", -1, -1, Variant(2.5)).get()),
                      "FDT/FDTChannel/ChannelData", "byteLength"),
            "3");
  const std::string mode = parameters(channel("mode").get());
  EXPECT_EQ(attribute(mode, "FDT/FDTChannel/ChannelData", "dataType"), "byte");
  EXPECT_EQ(attribute(mode, "FDT/FDTChannel/ChannelData", "byteLength"), "1");
  EXPECT_EQ(
      attribute(mode, "FDT/FDTChannel/ChannelData/fdt:EnumeratorEntries/fdt:EnumeratorEntry[2]",
                "name"),
      "Service");
}

TEST_F(VariableChannel, CommandFilesAndRangesFillTheirPlaceholders) {
  auto c = channel("pv", 3, 2);
  auto lower = channel("damping");
  auto upper = channel("limit");
  auto unit = channel("pv_unit");
  c->LowerRange(lower.get());
  c->UpperRange(upper.get());
  c->Protected(false);
  std::string doc = parameters(c.get());
  EXPECT_NE(doc.find("<ReadCommand><HartCommand commandNumber=\"3\" name=\"Read Dynamic Variables "
                     "And Loop Current\" channel=\"PV\"/></ReadCommand><WriteCommand><HartCommand "
                     "commandNumber=\"2\""),
            std::string::npos)
      << doc;
  EXPECT_NE(doc.find("</Alarms> </FDTChannel>"), std::string::npos) << "no unit: no ranges";
  EXPECT_NE(doc.find("protectedByChannelAssignment=\"0\""), std::string::npos);
  c->UnitRange(unit.get());
  doc = parameters(c.get());
  EXPECT_NE(doc.find("<fdt:Ranges><fdt:Range><fdt:LowerRange><fdt:ChannelReference "
                     "idref=\"damping_ID\"/></fdt:LowerRange><fdt:UpperRange><fdt:ChannelReference "
                     "idref=\"limit_ID\"/></fdt:UpperRange><fdt:Unit><fdt:ChannelReference "
                     "idref=\"pv_unit_ID\"/></fdt:Unit></fdt:Range></fdt:Ranges>"),
            std::string::npos)
      << doc;
  EXPECT_EQ(loadFailure(doc), "");
  // A command without a file inserts nothing.
  EXPECT_NE(parameters(channel("pv", 99).get()).find("<ReadCommand></ReadCommand>"),
            std::string::npos);
}

TEST_F(VariableChannel, OtherProtocolsGetAnEmptyDocumentAndTheCallsAreTraced) {
  auto c = channel("pv");
  for (std::string_view protocol :
       {"036d1498-387b-11d4-86e1-00e0987270b9", "{036D1498-387B-11D4-86E1-00E0987270B9}", ""})
    EXPECT_EQ(parameters(c.get(), protocol), "<FDT/>");
  std::string path;
  EXPECT_EQ(c->GetChannelPath(&path), plat::S_OK);
  EXPECT_EQ(path, "FDT\\PV");
  FDT::FdtBool ok = -1;
  EXPECT_EQ(c->SetChannelParameters("P", "Q", "<FDT/>", &ok), plat::S_OK);
  EXPECT_EQ(ok, 0);
  EXPECT_THAT(
      channelTraces(),
      testing::ElementsAre(
          "TraceText 0: IFdtChannel_GetChannelParameters\r\nparameterPath: FDT\r\nprotocolId: "
          "036d1498-387b-11d4-86e1-00e0987270b9result: <FDT/>",
          testing::StartsWith("TraceText 0: IFdtChannel_GetChannelParameters"),
          testing::StartsWith("TraceText 0: IFdtChannel_GetChannelParameters"),
          "TraceText 0: IFdtChannel_GetChannelPath\r\nresult: FDT\\PV",
          "TraceText 0: IFdtChannel_SetChannelParameters\r\nparameterPath: P\r\nprotocolId: "
          "Q\r\nxmlDocument: <FDT/>\r\nresult: False"));
}

TEST_F(VariableChannel, FailsWithoutTheDriversKeyOrARangePartner) {
  auto c = channel("pv");
  c->UnitRange(channel("pv_unit").get());
  EXPECT_EQ(parameters(c.get(), kHartProtocolId, false), "");
  auto uninitialised = plat::makeObject<clsFDT12Channel>();
  EXPECT_EQ(parameters(uninitialised.get(), kHartProtocolId, false), "");
  plat::registry().deleteKey(kDriverKey);
  std::string out;
  EXPECT_EQ(channel("pv")->GetChannelParameters("FDT", kHartProtocolId, &out), plat::E_FAIL);
}

}  // namespace
