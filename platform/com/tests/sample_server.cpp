// A small server library: one counter class, registered and created like every deliverable.
#include "platform/com/server.h"
#include "platform/com/tests/sample_interfaces.h"

namespace SampleServer {
namespace {

class Counter final : public plat::Implements<ICounter, INamedEx> {
 public:
  ~Counter() override {
    if (listener_) listener_->OnReleased("SampleServer.Counter");
  }
  int Next() override { return ++n_; }
  void SetListener(IReleaseListener* l) override { listener_ = l; }
  void Fail(int number) override {
    plat::raiseError(number, "SampleServer.Counter", "Counter failed on purpose");
  }
  std::string Name() override { return "Counter"; }
  std::string FullName() override { return "SampleServer.Counter"; }

 private:
  int n_ = 0;
  plat::ComPtr<IReleaseListener> listener_;
};

const plat::ClassEntry kClasses[] = {
    plat::classEntry<Counter>("Counter", "SampleServer.Counter", "SampleServer.Counter.1"),
};

}  // namespace
}  // namespace SampleServer

PLAT_SERVER(kSampleServer, "SampleServer", plat::guid("{6A0C1E52-7D1B-4F3A-9E55-0B7C2D4E8A10}"),
            SampleServer::kClasses)
