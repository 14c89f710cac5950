// A frame audit trail for tests: records each call as "Open <tag>", "Event <tag> <document>",
// "Close <tag>"; OpenTransaction answers as scripted (true by default).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "interfaces/hartcomps/audit_trail.h"

namespace testing_support {

class RecordingAuditTrail final : public plat::Implements<VXRHartComps::IFdtAuditTrail> {
 public:
  void answerOpen(bool v) { open_ = v; }
  const std::vector<std::string>& calls() const { return calls_; }

  bool OpenTransaction(std::string_view systemTag) override {
    calls_.push_back("Open " + std::string(systemTag));
    return open_;
  }
  void RecordEvent(std::string_view systemTag, std::string_view eventDocument) override {
    calls_.push_back("Event " + std::string(systemTag) + " " + std::string(eventDocument));
  }
  bool CloseTransaction(std::string_view systemTag) override {
    calls_.push_back("Close " + std::string(systemTag));
    return true;
  }

 private:
  std::vector<std::string> calls_;
  bool open_ = true;
};

}  // namespace testing_support
