#include "stdlib/comm/fdt_comm_job.h"

#include <algorithm>

#include "platform/errors/errors.h"
#include "platform/win/clock.h"
#include "platform/win/win.h"

namespace VXRHCRVH__000Vav {

void clsFdtCommJob::Initialize(std::int32_t nID, std::string_view nIID, std::string_view nCF) {
  errorCode = 0;
  errorDesc.clear();
  ID = nID;
  InvokeID = nIID;
  CommFrame = nCF;
  TimeStamp = static_cast<std::int32_t>(plat::GetTickCount());
  StartTime = plat::currentClock().now();
}

bool clsFdtCommJob::CompareData(const clsFdtCommJob& ToComp) const {
  return ToComp.ID == ID && ToComp.CommFrame == CommFrame;
}

JobRef JobQueue::find(std::string_view key) const {
  for (const Entry& e : entries_)
    if (e.first == key) return e.second;
  return nullptr;
}

void JobQueue::add(JobRef job, std::string_view key, bool secondPlace) {
  if (find(key)) plat::raiseError(plat::rt::DuplicateKey, "clsFDTComm");
  auto at = secondPlace && !entries_.empty() ? entries_.begin() + 1 : entries_.end();
  entries_.insert(at, Entry(std::string(key), std::move(job)));
}

void JobQueue::remove(std::string_view key) {
  auto it = std::find_if(entries_.begin(), entries_.end(),
                         [&](const Entry& e) { return e.first == key; });
  if (it != entries_.end()) entries_.erase(it);
}

}  // namespace VXRHCRVH__000Vav
