// Costs of the document layer on the documents every data exchange reads.
#include <benchmark/benchmark.h>

#include "platform/xml/xml.h"

namespace {

constexpr const char* kResponse =
    "<?xml version=\"1.0\"?>"
    "<FDT xmlns=\"x-schema:FDTHARTCommunicationSchema.xml\" "
    "xmlns:fdt=\"x-schema:FDTDataTypesSchema.xml\">"
    "<DataExchangeResponse communicationReference=\"R1\">"
    "<Status deviceStatus=\"64\"><CommandResponse value=\"0\"/>"
    "<CommunicationStatus value=\"0\"/></Status>"
    "<fdt:CommunicationData byteArray=\"0A10FF0A10FF0A10FF0A10FF\"/>"
    "</DataExchangeResponse></FDT>";

void addSchemas() {
  const char* empty = "<Schema xmlns=\"urn:example:xml-data\"/>";
  plat::XmlSchemaCache::addText("x-schema:FDTHARTCommunicationSchema.xml", empty);
  plat::XmlSchemaCache::addText("x-schema:FDTDataTypesSchema.xml", empty);
}

void LoadResponse(benchmark::State& state) {
  addSchemas();
  plat::XmlDocument doc;
  for (auto _ : state) benchmark::DoNotOptimize(doc.loadXML(kResponse));
}
BENCHMARK(LoadResponse);

void QueryResponseAttribute(benchmark::State& state) {
  addSchemas();
  plat::XmlDocument doc;
  doc.loadXML(kResponse);
  for (auto _ : state) {
    plat::XmlNode n = doc.selectSingleNode("FDT/DataExchangeResponse/Status/CommandResponse");
    benchmark::DoNotOptimize(n.getAttribute("value"));
  }
}
BENCHMARK(QueryResponseAttribute);

void ElementsByTagName(benchmark::State& state) {
  addSchemas();
  plat::XmlDocument doc;
  doc.loadXML(kResponse);
  for (auto _ : state)
    benchmark::DoNotOptimize(doc.getElementsByTagName("fdt:CommunicationData").length());
}
BENCHMARK(ElementsByTagName);

}  // namespace
