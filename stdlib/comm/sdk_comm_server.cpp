#include "stdlib/comm/sdk_comm_server.h"

#include <algorithm>

#include "platform/com/classes.h"
#include "platform/dispatch/dispatch.h"
#include "platform/xml/xml.h"
#include "stdlib/comm/fdt_comm.h"
#include "stdlib/infra/api32_helpers.h"
#include "stdlib/infra/vaziruze_error.h"
#include "stdlib/infra/xml_dom.h"

namespace VXRHCRVH__000Vav {

using SdkTypeCatalog::ISDKAsyncStatus;
using SdkTypeCatalog::ISDKHProtocol;

namespace {

constexpr std::string_view kByteStreamProgId = "LoomcastLib.ByteStream";

// The request document of a data-exchange request; each line ends with CR LF.
constexpr std::string_view kRequestTemplate =
    "<?xml version=\"1.0\"?>\r\n"
    "<FDT xmlns=\"x-schema:FDTHARTCommunicationSchema.xml\" "
    "xmlns:fdt=\"x-schema:FDTDataTypesSchema.xml\">\r\n"
    "<DataExchangeRequest commandNumber=\"$COMMAND\" communicationReference=\"$REF\">\r\n"
    "$DATA\r\n"
    "</DataExchangeRequest>\r\n"
    "</FDT>\r\n";

void replaceAll(std::string& text, std::string_view what, std::string_view with) {
  for (std::size_t at = text.find(what); at != std::string::npos;
       at = text.find(what, at + with.size()))
    text.replace(at, what.size(), with);
}

void fail(ISDKAsyncStatus* status, std::string_view text) {
  status->put_ErrorInformation(text);
  status->put_Status(SdkTypeCatalog::sdkASError);
}

// Bytes as hexadecimal text, two digits each, without separators.
std::string hexOf(const plat::Variant& bytes) {
  plat::ComPtr<plat::Unknown> stream = plat::CreateObject(kByteStreamProgId);
  plat::ignoreErrors([&] { plat::putProperty(stream.get(), "ByteArray", bytes); });
  std::string text =
      plat::getProperty(stream.get(), "HexString", {plat::Variant(0), plat::Variant(-1)}).toText();
  text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
  return text;
}

// The bytes a hexadecimal text names (anything else separates them), as a byte array.
plat::Variant bytesOf(std::string_view hex) {
  plat::ComPtr<plat::Unknown> stream = plat::CreateObject(kByteStreamProgId);
  plat::putProperty(stream.get(), "HexString", plat::Variant(std::string(hex)),
                    {plat::Variant(0), plat::Variant(-1)});
  return plat::getProperty(stream.get(), "ByteArray");
}

}  // namespace

clsSDKCommServ::~clsSDKCommServ() {
  m_CommClient = nullptr;
  m_FdtComm = nullptr;
}

void clsSDKCommServ::InitServer(std::string_view key, clsFDTComm* channelClient) {
  m_UserID = key;
  m_FdtComm = channelClient;
}

void clsSDKCommServ::ShutdownServer() {
  m_FdtComm = nullptr;
  if (m_CommClient) m_CommClient->PrepareToReleaseCommServer();
}

plat::HRESULT clsSDKCommServ::Attach(SdkTypeCatalog::ISDKCommClient* pSDKCommClient) {
  return plat::boundary([&] {
    if (m_CommClient) VAZIruzeError::CommErrorText(0, "");
    m_CommClient = pSDKCommClient;
    m_Exclusive = false;
  });
}

plat::HRESULT clsSDKCommServ::OnPreparedToReleaseCommServer() {
  return plat::boundary([&] {
    if (m_CommClient) plat::check(m_CommClient->ReleaseCommServer());
  });
}

plat::HRESULT clsSDKCommServ::Detach() {
  return plat::boundary([&] {
    m_CommClient = nullptr;
    if (m_Exclusive) plat::check(ReleaseExclusive());
    if (m_FdtComm) {
      plat::ComPtr<clsFDTComm> channel = m_FdtComm;
      channel->RemoveCommServer(m_UserID);
      ShutdownServer();
    }
  });
}

plat::HRESULT clsSDKCommServ::SynchronousTransaction(ISDKAsyncStatus*, ISDKHProtocol*) {
  return plat::E_NOTIMPL;
}

JobRef clsSDKCommServ::newJob(std::int32_t kind) const {
  auto job = std::make_shared<clsFdtCommJob>();
  job->Initialize(kind, API32Helpers::NewGuidString(false), "");
  job->UserID = m_UserID;
  return job;
}

// ---- transactions -----------------------------------------------------------------------------

JobRef clsSDKCommServ::CreateTransactionJob(ISDKAsyncStatus* status, ISDKHProtocol* data) {
  if (!m_FdtComm) {
    fail(status, "Connection is not established!");
    return nullptr;
  }
  if (!data) {
    fail(status, "Wrong protocol object!");
    return nullptr;
  }
  std::string reference, bytes;
  try {
    reference = m_FdtComm->CommunicationReference();
    if (reference.empty()) {
      fail(status, "Wrong protocol object!");
      return nullptr;
    }
    plat::Variant request;
    plat::ignoreErrors([&] { plat::check(data->get_RequestData(&request)); });
    bytes = hexOf(request);
  } catch (const plat::ComError&) {
    fail(status, "Unknown error!");
    return nullptr;
  }
  std::int32_t command = 0;
  plat::check(data->get_Command(&command));
  std::string document(kRequestTemplate);
  replaceAll(document, "$DATA", "<fdt:CommunicationData byteArray=\"$BYTE\"/>");
  replaceAll(document, "$BYTE", bytes);
  replaceAll(document, "$REF", reference);
  replaceAll(document, "$COMMAND", std::to_string(command));

  JobRef job = newJob(jidTransactionRequest);
  job->CommFrame = document;
  plat::check(status->put_WorkerData(plat::Variant::unknown(plat::ComPtr<plat::Unknown>(data))));
  job->UserData = status;
  return job;
}

plat::HRESULT clsSDKCommServ::AsynchronousTransaction(ISDKAsyncStatus* pAsyncStatus,
                                                      ISDKHProtocol* Data) {
  if (!pAsyncStatus) return plat::E_POINTER;
  return plat::boundary([&] {
    JobRef job = CreateTransactionJob(pAsyncStatus, Data);
    if (!job) {
      fail(pAsyncStatus, "Job could not be created!");
      return;
    }
    job->IsSynchronous = false;
    m_FdtComm->AddJob(job);
    plat::check(pAsyncStatus->put_Status(SdkTypeCatalog::sdkASRunning));
  });
}

// ---- exclusive use ----------------------------------------------------------------------------

plat::HRESULT clsSDKCommServ::RequestExclusive(ISDKAsyncStatus* pSDKAsyncObject) {
  return plat::boundary([&] {
    if (m_Exclusive) {
      if (pSDKAsyncObject) {
        pSDKAsyncObject->put_ErrorInformation("Exclusive Communication already granted");
        pSDKAsyncObject->put_Result(plat::Variant(false));
        pSDKAsyncObject->put_Status(SdkTypeCatalog::sdkASDone);
      }
      return;
    }
    if (!m_FdtComm) {
      if (pSDKAsyncObject) {
        pSDKAsyncObject->put_ErrorInformation("No connection to communication object!");
        pSDKAsyncObject->put_Result(plat::Variant(false));
        pSDKAsyncObject->put_Status(SdkTypeCatalog::sdkASError);
      }
      return;
    }
    JobRef job = newJob(jidRequestExclusive);
    job->UserData = pSDKAsyncObject;
    m_FdtComm->AddJob(job);
    if (pSDKAsyncObject) pSDKAsyncObject->put_Status(SdkTypeCatalog::sdkASRunning);
  });
}

plat::HRESULT clsSDKCommServ::ReleaseExclusive() {
  return plat::boundary([&] {
    if (!m_FdtComm || !m_Exclusive) return;
    m_FdtComm->AddJob(newJob(jidReleaseExclusive));
    m_Exclusive = false;
  });
}

// ---- completion -------------------------------------------------------------------------------

void clsSDKCommServ::JobFinished(const JobRef& job) {
  auto status = plat::query<ISDKAsyncStatus>(job->UserData);
  if (!status) return;
  SdkTypeCatalog::enumSDKAsyncStatus current = SdkTypeCatalog::sdkASInitialized;
  plat::check(status->get_Status(&current));
  if (job->ID == jidTransactionResponse) {
    if (current == SdkTypeCatalog::sdkASBreakByCaller) {
      plat::check(status->put_Status(SdkTypeCatalog::sdkASBreakByCallee));
      return;
    }
    plat::Variant worker;
    plat::ignoreErrors([&] { plat::check(status->get_WorkerData(&worker)); });
    auto protocol = plat::query<ISDKHProtocol>(worker.isObject() ? worker.object() : nullptr);
    if (!protocol) {
      fail(status.get(), "No Protocol data object in WorkerData!");
      return;
    }
    if (job->CommFrame.empty()) {
      // The channel did not take the request: no response will come.
      fail(status.get(), "Communication DTM Return FALSE on the call TransactionRequest");
      return;
    }
    ReadJobResponse(protocol.get(), *job);
    plat::check(status->put_Result(plat::Variant(true)));
    plat::check(status->put_Status(job->IsSynchronous ? SdkTypeCatalog::sdkASDoneSynchronous
                                                      : SdkTypeCatalog::sdkASDone));
  } else if (job->ID == jidRequestExclusive) {
    if (current == SdkTypeCatalog::sdkASBreakByCaller) {
      plat::check(status->put_Status(SdkTypeCatalog::sdkASBreakByCallee));
    } else if (m_Exclusive) {
      plat::check(status->put_Result(plat::Variant(false)));
      plat::check(status->put_Status(SdkTypeCatalog::sdkASDone));
    } else {
      plat::Variant granted;
      plat::ignoreErrors([&] { plat::check(status->get_Result(&granted)); });
      bool yes = false;
      plat::ignoreErrors([&] { yes = granted.toBool(); });
      if (yes) {
        m_Exclusive = true;
        plat::check(status->put_Status(SdkTypeCatalog::sdkASDone));
      } else {
        plat::check(status->put_Status(SdkTypeCatalog::sdkASError));
      }
    }
  }
}

void clsSDKCommServ::ReadJobResponse(ISDKHProtocol* protocol, const clsFdtCommJob& job) {
  plat::XmlDocument doc;
  std::string schemaPath = m_FdtComm ? m_FdtComm->SchemaPath() : std::string();
  bool loaded = false;
  plat::ignoreErrors([&] { loaded = LoadWithSchemas(doc, job.CommFrame, schemaPath); });
  auto attribute = [&](std::string_view path, std::string_view name) -> std::optional<std::string> {
    std::optional<std::string> value;
    if (loaded)
      plat::ignoreErrors([&] {
        if (plat::XmlNode node = doc.selectSingleNode(path)) value = node.getAttribute(name);
      });
    return value;
  };
  const auto reply = attribute("FDT/DataExchangeResponse/fdt:CommunicationData", "byteArray");
  plat::check(protocol->put_ReplyData(bytesOf(reply.value_or(""))));
  const auto error = attribute("FDT/fdt:CommunicationError", "communicationError");
  plat::check(protocol->put_ErrorCode(bytesOf(error.value_or(""))));
  std::int32_t code = 0;
  if (const auto value = attribute("FDT/DataExchangeResponse/Status/CommandResponse", "value"))
    plat::ignoreErrors([&] { code = plat::Variant(*value).toI4() & 0xFF; });
  plat::check(protocol->put_Status(code));
}

}  // namespace VXRHCRVH__000Vav
