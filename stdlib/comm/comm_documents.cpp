// The FDT HART communication documents of the wrapper: the data-exchange request it writes and
// the response it reads, the error marks of reply variables and the DDL error report.
#include <algorithm>
#include <string>

#include "interfaces/hartcomps/gui.h"
#include "interfaces/hartcomps/workerdb.h"
#include "platform/errors/errors.h"
#include "stdlib/comm/comm_wrapper.h"
#include "stdlib/infra/resource_text.h"
#include "stdlib/infra/string_util.h"
#include "stdlib/infra/xml_dom.h"

namespace VXRHCRVH__000Vav {

using plat::ComPtr;
using plat::Variant;
using namespace VXRHartTypes;

namespace {

constexpr std::string_view kExchangeHead =
    "<?xml version=\"1.0\"?><FDT xmlns=\"x-schema:FDTHARTCommunicationSchema.xml\" "
    "xmlns:fdt=\"x-schema:FDTDataTypesSchema.xml\"><DataExchangeRequest commandNumber=\"";
constexpr std::string_view kExchangeReference = "\" communicationReference=\"";
constexpr std::string_view kDataWithBytes = "\" ><fdt:CommunicationData byteArray=\"";
constexpr std::string_view kDataTail = "\"/></DataExchangeRequest></FDT>";
constexpr std::string_view kDataWithoutBytes = "\" /></FDT>";

// The attribute of the first element on the path; the default when either is missing or
// empty, or on any error.
std::string GetXmlAttribute(clsXml& doc, std::string_view path, std::string_view attribute,
                            std::string_view defaultValue) {
  std::string value(defaultValue);
  plat::ignoreErrors([&] {
    plat::XmlNode root;
    plat::XmlNode element = doc.GetFirstElement(path, root);
    if (!element) return;
    std::optional<std::string> v = element.getAttribute(attribute);
    if (v && !v->empty()) value = std::move(*v);
  });
  return value;
}

// The text's characters other than blanks, appended to out.
void appendWithoutBlanks(std::string& out, std::string_view text) {
  while (!text.empty()) {
    const std::size_t blank = std::min(text.find(' '), text.size());
    out.append(text.data(), blank);
    text.remove_prefix(std::min(blank + 1, text.size()));
  }
}

// A status attribute's number as the variant reads it: a text of one to four decimal digits
// (what a response carries) is that number; any other text goes through the variant.
std::int16_t statusNumber(const std::string& text) {
  if (!text.empty() && text.size() <= 4) {
    std::int16_t n = 0;
    bool digits = true;
    for (char c : text) {
      if (c < '0' || c > '9') {
        digits = false;
        break;
      }
      n = static_cast<std::int16_t>(n * 10 + (c - '0'));
    }
    if (digits) return n;
  }
  return Variant(text).toI2();
}

}  // namespace

std::string CDDCommWrapper::BuildDataExchangeRequest(CCommunicationObject* request) {
  request->RequestData->Length(0);
  request->BuildRequestData();
  const std::int32_t bytes = request->RequestData->Length();
  // Sized once: the head, a command number of up to five characters, the reference, the data.
  std::string doc;
  doc.reserve(
      kExchangeHead.size() + 5 + kExchangeReference.size() + m_CommunicationReference.size() +
      (bytes != 0 ? kDataWithBytes.size() + 2 * static_cast<std::size_t>(bytes) + kDataTail.size()
                  : kDataWithoutBytes.size()));
  doc += kExchangeHead;
  doc += static_cast<std::uint16_t>(request->number) > 255 ? std::string("31")
                                                           : std::to_string(request->number);
  doc += kExchangeReference;
  doc += m_CommunicationReference;
  if (bytes != 0) {
    doc += kDataWithBytes;
    doc += request->RequestData->compactHex();
    doc += kDataTail;
  } else {
    doc += kDataWithoutBytes;
  }
  return doc;
}

bool CDDCommWrapper::ParseDataExchangeResponse(CCommunicationObject* request,
                                               std::string_view response) {
  _CTransaction* t = request->Transaction.get();
  ComPtr<_CDataItemList> reply = t->Reply();
  auto replyItem = [&](std::int32_t i) -> ComPtr<_CDataItem> {
    return i <= reply->Count() ? reply->Item(Variant(i)) : nullptr;
  };
  auto setStatusItems = [&](std::int32_t first, std::int32_t second) {
    if (auto i1 = replyItem(1)) SetItemValue(i1.get(), Variant(first));
    if (auto i2 = replyItem(2)) SetItemValue(i2.get(), Variant(second));
  };
  clsXml doc;
  const std::string schemas = schemaPath();
  doc.SchemaPath(schemas);
  bool loaded = false;
  plat::ignoreErrors([&] { loaded = LoadWithSchemas(doc.DomObj(), response, schemas); });
  if (!loaded) {
    setStatus(0x90, 0);
    LastResult(VXRHartComps::BI_COMM_ERR);
    setStatusItems(144, 0);
    MarkReplyVariables(t, -1, kInvalidDocumentText);
    return false;
  }
  const std::string errText =
      GetXmlAttribute(doc, "FDT/fdt:CommunicationError", "communicationError", "");
  if (!errText.empty()) {
    const std::string descriptor =
        GetXmlAttribute(doc, "FDT/fdt:CommunicationError", "descriptor", errText);
    const std::string errorCode =
        GetXmlAttribute(doc, "FDT/fdt:CommunicationError", "errorCode", "90");
    setStatus(0x90, 0);
    setStatusItems(m_LastStatus[1], 0);
    LastResult(VXRHartComps::BI_COMM_ERR);
    std::int32_t code = STRING_UTIL::HexToLong(errorCode);
    if (code == 0) code = 144;
    MarkReplyVariables(t, code, descriptor);
    return false;
  }
  std::int32_t rc = 0;
  const std::string commandResponse =
      GetXmlAttribute(doc, "FDT/DataExchangeResponse/Status/CommandResponse", "value", "");
  if (!commandResponse.empty())
    rc = statusNumber(commandResponse);
  else
    rc = statusNumber(GetXmlAttribute(doc, "FDT/DataExchangeResponse/Status/CommunicationStatus",
                                      "value", "0")) |
         0x80;
  std::string statusText = STRING_UTIL::HexPadded(Variant(rc), "00");
  const std::int32_t ds =
      statusNumber(GetXmlAttribute(doc, "FDT/DataExchangeResponse/Status", "deviceStatus", "0"));
  statusText += STRING_UTIL::HexPadded(Variant(ds), "00");
  const std::string data =
      GetXmlAttribute(doc, "FDT/DataExchangeResponse/fdt:CommunicationData", "byteArray", "");
  const auto dataDigits =
      static_cast<std::size_t>(data.size() - std::count(data.begin(), data.end(), ' '));
  if (dataDigits == 0 && rc != 0) {
    setStatus(static_cast<std::uint8_t>(rc), static_cast<std::uint8_t>(ds));
    setStatusItems(rc, ds);
    MarkReplyVariables(t, rc, "");
    LastResult(VXRHartComps::BI_ERROR);
    return false;
  }
  // The status bytes and the data, as hex digits without blanks; an odd count of data digits
  // takes a leading zero.
  std::string received;
  received.reserve(statusText.size() + dataDigits + 1);
  appendWithoutBlanks(received, statusText);
  if (dataDigits % 2 != 0) received.push_back('0');
  appendWithoutBlanks(received, data);
  ComPtr<_CDataItemList> requestItems = t->Request();
  const std::int32_t requestCount = requestItems ? requestItems->Count() : 0;
  for (std::int32_t i = 1; i <= requestCount; ++i) {
    ComPtr<_CDataItem> item = requestItems->Item(Variant(i));
    if (item->Kind() != dddiTDefinition) continue;
    if (ComPtr<_CVariable> v = item->Variable()) {
      v->ErrorCode(0);
      v->ErrorText("");
    }
  }
  // Written straight into the emptied response stream, the text gives the bytes a stream of
  // its own would give; the last data takes the same text, which gives it the same bytes.
  request->ResponseData->Length(0);
  request->ResponseData->HexString(0, received);
  m_LastData.Length(0);
  m_LastData.HexString(0, received);
  const auto b0 = static_cast<std::uint8_t>(request->ResponseData->Unsigned(0, 1));
  const auto b1 = static_cast<std::uint8_t>(request->ResponseData->Unsigned(1, 1));
  setStatus(b0, b1);
  setStatusItems(b0, b1);
  if (m_LastStatus[1] == 0) {
    for (std::int32_t i = 1; i <= requestCount; ++i) {
      ComPtr<_CDataItem> item = requestItems->Item(Variant(i));
      if (item->Kind() != dddiTDefinition) continue;
      ComPtr<_CVariable> written = item->Variable();
      if (!written) continue;
      if (!item->Info()) written->ToBeWritten(false);
      const std::string name = item->Definition()->Name();
      const std::int32_t replyCount = reply->Count();
      for (std::int32_t j = 1; j <= replyCount; ++j) {
        ComPtr<_CDataItem> r = reply->Item(Variant(j));
        if (r->Kind() != dddiTDefinition) continue;
        // An item whose reference reached nothing names no variable.
        ComPtr<_CDefinition> rd = r->Definition();
        if (!rd || rd->Kind() == ddoKUndefined || rd->Name() != name) continue;
        if (ComPtr<_CVariable> rv = r->Variable()) rv->ToBeWritten(written->ToBeWritten());
        r->Index(item->Index());
        r->Info(item->Info());
      }
    }
  }
  // A reply too short for its items is no success: the decoding has set the result.
  const bool decoded = request->ReadReply();
  if (m_AuditTrailMode == 2 && m_LastStatus[1] == 0) AuditWrittenValues(request);
  if (decoded) LastResult(VXRHartComps::BI_SUCCESS);
  return true;
}

void CDDCommWrapper::MarkReplyVariables(_CTransaction* transaction, std::int32_t code,
                                        std::string_view text) {
  ComPtr<_CDataItemList> reply = transaction->Reply();
  const std::int32_t n = reply ? reply->Count() : 0;
  const std::string errorText = text.empty() ? std::string() : GetLanguageText(text);
  for (std::int32_t i = 3; i <= n; ++i) {
    ComPtr<_CDataItem> item = reply->Item(Variant(i));
    if (item->Kind() != dddiTDefinition || item->Index() || item->Info()) continue;
    ComPtr<_CVariable> v = item->Variable();
    if (!v) continue;
    v->ErrorCode(code);
    v->ErrorText(errorText);
    v->Available(true);
  }
}

void CDDCommWrapper::SetItemValue(_CDataItem* item, const Variant& value) {
  if (item->Kind() == dddiTDefinition) {
    if (!item->Variable()) {
      ComPtr<_CObject> o = model()->DDWorkerDB()->ReadObject(item->Definition().get());
      item->Variable(o ? o->MakeVariable().get() : nullptr);
    }
    if (ComPtr<_CVariable> v = item->Variable()) v->Value(value);
  } else if (item->Kind() == dddiTValue) {
    item->Value(value);
  }
}

std::string CDDCommWrapper::GetLanguageText(std::string_view text) {
  ComPtr<VXRHartComps::IDDComponents> m = model();
  if (!m) return {};
  std::string language;
  if (auto gui = m->DDGUI()) language = gui->LanguageID();
  return StdCodeLibCompat::LangText(text, Variant(language));
}

void CDDCommWrapper::ReportDDLError(std::int32_t textId, std::int16_t severity,
                                    std::string_view name) {
  std::string message = StdCodeLibCompat::ResStringVar(textId).toText();
  if (!name.empty())
    for (auto at = message.find("%{s}"); at != std::string::npos; at = message.find("%{s}", at))
      message.replace(at, 4, name), at += name.size();
  ComPtr<VXRHartComps::IDDComponents> m = model();
  ComPtr<VXRHartComps::IDDDTMGUI> gui = m ? m->DDGUI() : nullptr;
  if (!gui) return;
  const bool critical = severity >= 2;
  std::int32_t displayId = 0;
  const auto answer = gui->ShowUserMessage(
      displayId, VXRHartComps::ddmiCritical,
      StdCodeLibCompat::ResStringVar(critical ? 11003 : 11001).toText(), message,
      StdCodeLibCompat::ResStringVar(critical ? 11004 : 11002).toText(), -1);
  if (critical || answer == VXRHartComps::BI_ABORT) LastResult(VXRHartComps::BI_ERROR);
  if (displayId > 0) gui->HideUserMessage(displayId);
}

}  // namespace VXRHCRVH__000Vav
