// The record of one job of the FDT channel client: a request or a response that passes the
// channel client, or an SDK communication server's request for exclusive use of the channel.
//
// Contract:
// - Initialize sets the kind, the invoke identifier and the document, stamps the tick count and
//   the local date and time, and resets the error fields; it keeps UserData, UserID and
//   IsSynchronous as they are.
// - CompareData is True for a job of the same kind with exactly the same document.
// - JobQueue keeps jobs in order under their invoke identifiers (exact text, unique): adding a
//   key that is there already raises 457 and changes nothing; removing or finding a key that is
//   not there does nothing and finds nothing.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/objects/unknown.h"

namespace VXRHCRVH__000Vav {

// The kinds of job. A kind below jidConnectResponse is a request.
enum enumJobId : std::int32_t {
  jidConnectRequest = 1,
  jidDisconnectRequest = 2,
  jidTransactionRequest = 3,
  jidConnectResponse = 4,
  jidDisconnectResponse = 5,
  jidTransactionResponse = 6,
  jidRequestExclusive = 100,
  jidReleaseExclusive = 101,
};

// How the channel client passes requests to the parent channel ("TransactionRequestMode").
enum enumRequestMethod : std::int32_t {
  rmDirect = 0,
  rmAsync = 1,
  rmAsyncSerial = 2,
  rmAsyncSerialOpt = 3,
};

class clsFdtCommJob {
 public:
  std::int32_t ID = 0;
  std::string InvokeID;
  std::int32_t TimeStamp = 0;
  double StartTime = 0;
  std::string CommFrame;
  std::int32_t errorCode = 0;
  std::string errorDesc;
  // For jobs of an SDK communication server: its status object.
  plat::ComPtr<plat::Unknown> UserData;
  // The key of the SDK communication server that made the job; empty for the wrapper's jobs.
  std::string UserID;
  bool IsSynchronous = false;

  void Initialize(std::int32_t nID, std::string_view nIID, std::string_view nCF);
  bool CompareData(const clsFdtCommJob& ToComp) const;
};

using JobRef = std::shared_ptr<clsFdtCommJob>;

// An ordered collection of jobs keyed by invoke identifier.
class JobQueue {
 public:
  using Entry = std::pair<std::string, JobRef>;

  bool empty() const { return entries_.empty(); }
  std::size_t size() const { return entries_.size(); }
  const std::vector<Entry>& entries() const { return entries_; }
  // The first job; null when there is none.
  JobRef head() const { return entries_.empty() ? nullptr : entries_.front().second; }
  JobRef find(std::string_view key) const;
  // Appends, or puts the job right after the head when secondPlace is set and there is a head.
  void add(JobRef job, std::string_view key, bool secondPlace = false);
  void remove(std::string_view key);
  void clear() { entries_.clear(); }

 private:
  std::vector<Entry> entries_;
};

}  // namespace VXRHCRVH__000Vav
