// What the channel client's tests and benchmarks read of its job queue, its request method and
// the exclusive user, and of its SDK communication servers' keys and exclusive use, which the
// client and the servers themselves never hand out.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "stdlib/comm/fdt_comm.h"
#include "stdlib/comm/sdk_comm_server.h"

namespace VXRHCRVH__000Vav {

struct ChannelClientProbe {
  static std::size_t QueuedJobCount(const clsFDTComm& c) { return c.FdtCommJobs.size(); }
  static std::size_t SuspendedJobCount(const clsFDTComm& c) { return c.m_SuspendedJobs.size(); }
  // The job whose request is out (null while none).
  static const JobRef& PendingJob(const clsFDTComm& c) { return c.m_PendingJob; }
  // The key of the SDK communication server that holds exclusive use ("" while none does).
  static const std::string& ExclusiveUser(const clsFDTComm& c) { return c.m_ExclusiveUser; }
  // The request method read from the registry at creation.
  static std::int32_t RequestMethod(const clsFDTComm& c) { return c.m_RequestMethod; }

  // The key the server is kept by.
  static const std::string& UserID(const clsSDKCommServ& s) { return s.m_UserID; }
  // Whether the server holds exclusive use of the channel.
  static bool Exclusive(const clsSDKCommServ& s) { return s.m_Exclusive; }
};

}  // namespace VXRHCRVH__000Vav
