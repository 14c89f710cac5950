// The SDK communication server: sends an SDK module's HART transactions on the DTM's channel
// through the FDT channel client that made it, and asks it for exclusive use of the channel.
//
// Contract:
// - One client may attach; a second Attach fails and the first stays. SynchronousTransaction
//   always fails with E_NOTIMPL.
// - AsynchronousTransaction turns the protocol record into a data-exchange request job (the
//   command in decimal, the request bytes as two hexadecimal digits each, always a
//   CommunicationData element) and reports through the status object: sdkASRunning, then
//   sdkASDone with Result True and the reply bytes, status byte and communication error in the
//   protocol record when the response comes; refusals are reported as an error text and
//   sdkASError while the member itself succeeds. A status set to sdkASBreakByCaller before the
//   response ends as sdkASBreakByCallee with the record untouched.
// - Exclusive use is held from the channel client's grant to ReleaseExclusive or Detach.
// - A shut-down server (Detach, or the channel released) refuses transactions and exclusive
//   requests with its texts; its client is told to prepare for the server's release.
#pragma once

#include <string>
#include <string_view>

#include "interfaces/sdk/sdk_contract.h"
#include "stdlib/comm/fdt_comm_job.h"

namespace VXRHCRVH__000Vav {

class clsFDTComm;

class clsSDKCommServ final : public plat::Implements<SdkTypeCatalog::ISDKCommServer> {
 public:
  ~clsSDKCommServ() override;

  // --- ISDKCommServer -----------------------------------------------------------------------
  plat::HRESULT Attach(SdkTypeCatalog::ISDKCommClient* pSDKCommClient) override;
  plat::HRESULT RequestExclusive(SdkTypeCatalog::ISDKAsyncStatus* pSDKAsyncObject) override;
  plat::HRESULT ReleaseExclusive() override;
  plat::HRESULT OnPreparedToReleaseCommServer() override;
  plat::HRESULT Detach() override;
  plat::HRESULT SynchronousTransaction(SdkTypeCatalog::ISDKAsyncStatus* pAsyncStatus,
                                       SdkTypeCatalog::ISDKHProtocol* Data) override;
  plat::HRESULT AsynchronousTransaction(SdkTypeCatalog::ISDKAsyncStatus* pAsyncStatus,
                                        SdkTypeCatalog::ISDKHProtocol* Data) override;

  // --- for the channel client ---------------------------------------------------------------
  void InitServer(std::string_view key, clsFDTComm* channelClient);
  void ShutdownServer();
  // Takes a treated job back: a transaction response or an exclusive request.
  void JobFinished(const JobRef& job);

 private:
  friend struct ChannelClientProbe;

  JobRef CreateTransactionJob(SdkTypeCatalog::ISDKAsyncStatus* status,
                              SdkTypeCatalog::ISDKHProtocol* data);
  void ReadJobResponse(SdkTypeCatalog::ISDKHProtocol* protocol, const clsFdtCommJob& job);
  JobRef newJob(std::int32_t kind) const;

  plat::ComPtr<SdkTypeCatalog::ISDKCommClient> m_CommClient;
  plat::ComPtr<clsFDTComm> m_FdtComm;
  std::string m_UserID;
  bool m_Exclusive = false;
};

}  // namespace VXRHCRVH__000Vav
