#include <gtest/gtest.h>

#include "platform/automation/variant.h"
#include "platform/xml/xml.h"
#include "standins/frame/frame_container.h"
#include "standins/frame/tests/channel_fixture.h"

using namespace FdtFrameTest;

namespace {

// Loads as the library's XML object does: every x-schema the thread's cache lacks is added
// from the frame's schema folder and the load repeated.
bool loadWithSchemas(plat::XmlDocument& doc, const std::string& text) {
  const std::string folder = FdtFrame::FrameContainer::defaultSchemaFolder();
  std::string last;
  for (;;) {
    if (doc.loadXML(text)) return true;
    const plat::XmlParseError& e = doc.parseError();
    if (e.errorCode != plat::INET_E_OBJECT_NOT_FOUND || e.url == last) return false;
    last = e.url;
    plat::XmlSchemaCache::addFromFolder(folder, e.url);
  }
}

const std::string kAuditHead =
    "<?xml version=\"1.0\"?><FDT xmlns=\"x-schema:DTMAuditTrailSchema.xml\" "
    "xmlns:fdt=\"x-schema:FDTDataTypesSchema.xml\">";

// The documents of the DTMs and the frame, in the forms the system writes them.
const std::string kDocuments[] = {
    FdtFrame::fuzz::connectRequestDocument("TT&101", 15),
    FdtFrame::fuzz::dataExchangeRequestDocument(48, "HART1", std::vector<std::uint8_t>{1, 10}),
    FdtFrame::fuzz::dataExchangeRequestDocument(31, "HART1", {}),
    FdtFrame::fuzz::disconnectRequestDocument("HART1"),
    kHead +
        "<DataExchangeResponse><Status deviceStatus=\"64\"><CommandResponse value=\"0\"/>"
        "</Status><fdt:CommunicationData byteArray=\"ABC\"/></DataExchangeResponse></FDT>",
    kHead +
        "<fdt:CommunicationError communicationError=\"Timeout\" descriptor=\"No answer\" "
        "errorCode=\"1F\"/></FDT>",
    kAuditHead +
        "<AuditTrailEvent><AuditTrailFunctionEvent fdt:display=\"Reset &amp; "
        "restart\"/></AuditTrailEvent></FDT>",
    kAuditHead +
        "<AuditTrailEvent><AuditTrailVariableEvent fdt:name=\"PV\" fdt:descriptor=\"Device\">"
        "<ChangedFrom><AuditTrailVariable  fdt:display=\"1.5\" fdt:statusFlag=\"ok\"><fdt:Unit "
        "fdt:name=\"mA\"/></AuditTrailVariable></ChangedFrom><ChangedTo><AuditTrailVariable  "
        "fdt:display=\"2.5\" fdt:statusFlag=\"error\"><fdt:StatusInformation/>"
        "</AuditTrailVariable></ChangedTo></AuditTrailVariableEvent></AuditTrailEvent></FDT>",
    "<?xml version=\"1.0\"?><FDT xmlns=\"x-schema:DTMParameterSchema.xml\" "
    "xmlns:fdt=\"x-schema:FDTDataTypesSchema.xml\" fdt:storageState=\"persistent\"  "
    "fdt:dataSetState=\"\"><DtmDevice fdt:tag=\"TT-101\"><fdt:ChannelReferences>"
    "<fdt:ChannelReference idref=\"PV_PRIMARY_VARIABLE_ID\"/><fdt:ChannelReference "
    "idref=\"PV_PRIMARY_VARIABLE_UNIT_ID\"/></fdt:ChannelReferences><BusInformation><SlaveAddress "
    "slaveAddress=\"0\"/></BusInformation><ExportedVariables><fdt:DtmVariables name=\"Device\">"
    "<fdt:DtmVariable name=\"PV\" descriptor=\"\" statusFlag=\"ok\"><fdt:Value readAccess=\"1\" "
    "writeAccess=\"0\"><fdt:Variant dataType=\"float\"><fdt:NumberData number=\"NaN\"/>"
    "</fdt:Variant></fdt:Value></fdt:DtmVariable><fdt:DtmVariable name=\"Mode\" descriptor=\"\" "
    "statusFlag=\"ok\"><fdt:Value readAccess=\"1\" writeAccess=\"1\"><fdt:Variant "
    "dataType=\"bitEnumerator\"><fdt:BitEnumeratorVariable><fdt:Variable><fdt:BitEnumeratorEntry "
    "index=\"32768\"/></fdt:Variable></fdt:BitEnumeratorVariable></fdt:Variant></fdt:Value>"
    "</fdt:DtmVariable></fdt:DtmVariables></ExportedVariables></DtmDevice></FDT>",
    "<?xml version=\"1.0\"?><FDT xmlns=\"x-schema:DTMFunctionCallSchema.xml\" "
    "xmlns:func=\"x-schema:DTMFunctionsSchema.xml\"  "
    "xmlns:appId=\"x-schema:FDTApplicationIdSchema.xml\" "
    "xmlns:ops=\"x-schema:FDTOperationPhaseSchema.xml\" ><FDTFunctionCall "
    "func:functionId=\"Online\"/></FDT>",
    std::string(FdtFrame::kHartProtocolDocument),
};

class SchemaFolder : public ChannelTest {
 protected:
  SchemaFolder() { plat::XmlSchemaCache::clear(); }
  ~SchemaFolder() override { plat::XmlSchemaCache::clear(); }
};

}  // namespace

TEST_F(SchemaFolder, EveryDocumentOfTheSystemLoads) {
  for (const std::string& text : kDocuments) {
    plat::XmlDocument doc;
    EXPECT_TRUE(loadWithSchemas(doc, text)) << text << "\n" << doc.parseError().reason;
  }
  EXPECT_EQ(plat::XmlSchemaCache::length(), 9);
}

TEST_F(SchemaFolder, SupportedProtocolsListHartInTheirBusCategoriesElement) {
  plat::Variant v;
  ASSERT_EQ(channel_->GetSupportedProtocols(&v), plat::S_OK);
  plat::XmlDocument doc;
  ASSERT_TRUE(loadWithSchemas(doc, v.toText())) << doc.parseError().reason;
  const plat::XmlNodeList lists = doc.getElementsByTagName("fdt:BusCategories");
  ASSERT_EQ(lists.length(), 1) << "the element a DTM looks its bus category up in";
  std::vector<std::string> categories;
  for (plat::XmlNode entry = lists.item(0).firstChild(); entry; entry = entry.nextSibling())
    if (entry.nodeType() == plat::XmlNodeType::Element)
      categories.push_back(entry.nodeName() + " " +
                           entry.getAttribute("busCategory").value_or("<none>"));
  EXPECT_EQ(categories,
            std::vector<std::string>{"fdt:BusCategory 036D1498-387B-11D4-86E1-00E0987270B9"});
}

TEST_F(SchemaFolder, TheChannelAnswersLoadWithTheirNumbersTyped) {
  connected();
  channel_->setDelay(0);
  EXPECT_EQ(connect("TT-102", 0, "c2"), -1);
  EXPECT_EQ(transact(0, {}), -1);
  plat::pumpMessagesFor(1000);
  ASSERT_EQ(events_->answers.size(), 2u);

  plat::XmlDocument connected;
  ASSERT_TRUE(loadWithSchemas(connected, events_->answers[0].document))
      << connected.parseError().reason;
  const plat::XmlNode address = connected.selectSingleNode("FDT/ConnectResponse/ShortAddress")
                                    .getAttributeNode("shortAddress");
  EXPECT_EQ(address.dataType(), "i4");
  EXPECT_EQ(address.nodeTypedValue().toText(), "0");

  plat::XmlDocument exchanged;
  ASSERT_TRUE(loadWithSchemas(exchanged, events_->answers[1].document))
      << exchanged.parseError().reason;
  const plat::XmlNode status = exchanged.selectSingleNode("FDT/DataExchangeResponse/Status");
  EXPECT_EQ(status.getAttributeNode("deviceStatus").dataType(), "ui2");
  EXPECT_EQ(exchanged.selectSingleNode("FDT/DataExchangeResponse/Status/CommandResponse")
                .getAttributeNode("value")
                .nodeTypedValue()
                .toText(),
            "0");
  EXPECT_EQ(exchanged.selectSingleNode("FDT/DataExchangeResponse/fdt:CommunicationData")
                .getAttribute("byteArray")
                .value_or(""),
            "FE37E20507020308000A0B0C05040001000037003701");
}

TEST_F(SchemaFolder, ADocumentThatBreaksItsTypesDoesNotLoad) {
  plat::XmlDocument doc;
  EXPECT_FALSE(loadWithSchemas(
      doc,
      kHead + "<DataExchangeResponse><Status deviceStatus=\"x\"/></DataExchangeResponse></FDT>"));
  EXPECT_EQ(doc.parseError().errorCode, plat::XML_E_INVALID);
}
