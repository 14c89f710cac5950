// What a frame pays for the life of DTM instances of the model Vireo 3x R2, through the entry
// object as a frame drives it (the stand-in frame's container, its HART channel and the
// emulated device): the release of an instance after an upload (communication, then the
// instance), start-up and release of an instance without any step (1,000 in one process), and
// the heap a live instance holds, offline and online (after an upload).
//
// The frame's own waits take no time of their own: it serves the thread's messages with
// GetMessage, which wakes on a posted message or a due timer, so a figure shows the DTM's waits.
// Wall time is the figure for the waits; CPU time the cost.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "interfaces/fdt/fdt.h"
#include "interfaces/fdtmain/entry_interfaces.h"
#include "platform/com/classes.h"
#include "platform/registry/registry.h"
#include "platform/win/win.h"
#include "standins/emulator/builtin_profiles.h"
#include "standins/emulator/device_profile.h"
#include "standins/emulator/emulator_program.h"
#include "standins/emulator/hart_device.h"
#include "standins/frame/frame_container.h"
#include "standins/frame/hart_channel.h"
#include "testing/registered_servers.h"

namespace {

using FDT::FdtBool;
using plat::ComPtr;

constexpr std::string_view kProject = "VXRHCRV56E50202";
constexpr std::string_view kTag = "DTM1";
constexpr std::string_view kDeviceType =
    "<FDT xmlns:fdt=\"x-schema:FDTDataTypesSchema.xml\"><fdt:DtmDeviceType "
    "subDeviceType=\"VXRHCRV56E50202.DDDataModel\"/></FDT>";
constexpr std::string_view kUser =
    "<FDT><FDTUserInformation userLevel=\"planningEngineer\" projectName=\"bench\" "
    "userName=\"bench\"/></FDT>";
constexpr std::string_view kOperationState = "<FDT operationPhase=\"engineering\"/>";

// The installation's registry (the default entries and the deliverables of this build) in a
// file of the process's own.
void installOnce() {
  static const bool done = [] {
    char exe[4096] = {};
    const ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
    std::string dir(exe, n > 0 ? static_cast<std::size_t>(n) : 0);
    dir = dir.substr(0, dir.rfind('/'));
    setenv("DTM_BUILD_DIR", (dir + "/..").c_str(), 0);
    const std::string file = "/tmp/lifecycle_bench_" + std::to_string(::getpid()) + ".reg";
    {
      std::ifstream in(DTM_DEFAULT_REGISTRY);
      std::ofstream out(file);
      out << in.rdbuf();
    }
    std::vector<std::string> libs;
    for (const char* name :
         {"VXRHCRVFDT12Main", "VXRHCRVH__000Vav", "VXRHCRV56E50202", "VXRAsynchronizer",
          "VXRFDTTools", "LoomcastLib", "VXRHartTypes", "VXRHartComps"})
      libs.push_back(testing_support::libraryPath(name));
    if (testing_support::runDtmreg(file, "register", libs) != 0) std::abort();
    plat::useRegistryFile(file);
    std::atexit([] {
      std::remove(("/tmp/lifecycle_bench_" + std::to_string(::getpid()) + ".reg").c_str());
    });
    return true;
  }();
  (void)done;
}

// The frame's side: its container, a channel in front of one emulated device.
struct Frame {
  Frame()
      : device(HartEmulator::readProfile(HartEmulator::builtinProfile(kProject))),
        container(plat::makeObject<FdtFrame::FrameContainer>()),
        channel(plat::makeObject<FdtFrame::HartChannel>()) {
    channel->attach(&device);
    HartEmulator::registerEmulatorProgram();
    HartEmulator::attachDevice(&device);
  }
  ~Frame() {
    HartEmulator::detachDevice(&device);
    channel->detach(&device);
  }

  // Serves messages until the frame records a call that starts with prefix after `from`.
  bool waitFor(std::size_t from, std::string_view prefix) {
    for (;;) {
      const auto& calls = container->calls();
      for (std::size_t i = from; i < calls.size(); ++i)
        if (calls[i].starts_with(prefix)) return true;
      plat::MSG m;
      if (plat::GetMessage(&m) <= 0) return false;
      plat::TranslateMessage(m);
      plat::DispatchMessage(m);
    }
  }

  ComPtr<FDT::IDtm> start() {
    ComPtr<VXRHCRVFDT12Main::IFDT12BO> entry;
    if (plat::failed(plat::createInstance(VXRHCRVFDT12Main::IFDT12BO::clsid,
                                          VXRHCRVFDT12Main::IFDT12BO::iid, entry.putVoid())))
      return nullptr;
    auto dtm = plat::query<FDT::IDtm>(entry);
    FdtBool ok = 0;
    std::string functions;
    if (!dtm || !container->host(kTag, dtm.get()) || plat::failed(dtm->InitNew(kDeviceType, &ok)) ||
        !ok || plat::failed(dtm->Config(kUser, &ok)) || !ok ||
        plat::failed(dtm->GetFunctions(kOperationState, &functions)))
      return nullptr;
    return dtm;
  }

  bool online(FDT::IDtm* dtm) {
    const std::size_t from = container->calls().size();
    FdtBool ok = 0;
    return plat::succeeded(dtm->SetCommunication(channel.get(), &ok)) && ok &&
           waitFor(from, "OnOnlineStateChanged DTM1 1");
  }

  bool upload(FDT::IDtm* dtm) {
    const std::size_t from = container->calls().size();
    FdtBool ok = 0;
    auto parameters = plat::query<FDT::IDtmOnlineParameter>(dtm);
    return parameters && plat::succeeded(parameters->UploadRequest("up", "FDT", &ok)) && ok &&
           waitFor(from, "OnUploadFinished DTM1 up 1");
  }

  bool releaseCommunication(FDT::IDtm* dtm) {
    const std::size_t from = container->calls().size();
    FdtBool ok = 0;
    if (plat::failed(dtm->PrepareToReleaseCommunication(&ok)) || !ok ||
        !waitFor(from, "OnPreparedToReleaseCommunication DTM1"))
      return false;
    return plat::succeeded(dtm->ReleaseCommunication(&ok)) && ok;
  }

  bool release(FDT::IDtm* dtm) {
    const std::size_t from = container->calls().size();
    FdtBool ok = 0;
    if (plat::failed(dtm->PrepareToRelease(&ok)) || !ok ||
        !waitFor(from, "OnPreparedToRelease DTM1"))
      return false;
    container->remove(kTag);
    container->clearCalls();
    return true;
  }

  HartEmulator::HartDevice device;
  ComPtr<FdtFrame::FrameContainer> container;
  ComPtr<FdtFrame::HartChannel> channel;
};

// The release of an online instance after an upload, with nothing pending (wall time: the
// waits of the release jobs). Argument 1: the communication, then the instance, as a frame
// closes it (the channel's disconnect answer comes at the next pass of the loop); 0: the
// instance alone, its communication released before the timing starts.
void BM_ReleaseAfterAnUpload(benchmark::State& state) {
  installOnce();
  const bool withCommunication = state.range(0) != 0;
  Frame frame;
  for (auto _ : state) {
    state.PauseTiming();
    ComPtr<FDT::IDtm> dtm = frame.start();
    if (!dtm || !frame.online(dtm.get()) || !frame.upload(dtm.get()) ||
        (!withCommunication && !frame.releaseCommunication(dtm.get()))) {
      state.SkipWithError("the instance did not come online and upload");
      break;
    }
    state.ResumeTiming();
    if ((withCommunication && !frame.releaseCommunication(dtm.get())) ||
        !frame.release(dtm.get())) {
      state.SkipWithError("the release failed");
      break;
    }
  }
}
BENCHMARK(BM_ReleaseAfterAnUpload)
    ->Arg(1)
    ->Arg(0)
    ->ArgName("with_communication")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(5);

// Start-up (InitNew, Config, the function list) and release of instances one after another in
// one process; the goal is for 1,000 (10 show the cost per instance in a short run).
void BM_StartUpAndReleaseOfInstances(benchmark::State& state) {
  installOnce();
  Frame frame;
  for (auto _ : state) {
    for (std::int64_t i = 0; i < state.range(0); ++i) {
      ComPtr<FDT::IDtm> dtm = frame.start();
      if (!dtm || !frame.release(dtm.get())) {
        state.SkipWithError("start-up or release failed");
        return;
      }
    }
  }
}
BENCHMARK(BM_StartUpAndReleaseOfInstances)
    ->Arg(10)
    ->Arg(1000)
    ->ArgName("instances")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

// The heap a live instance holds (malloc's in-use bytes), offline (configured) and online
// (communication set and an upload done); counter bytes_per_instance.
void BM_HeapOfALiveInstance(benchmark::State& state) {
  installOnce();
  const bool online = state.range(0) != 0;
  constexpr int kLive = 20;
  double perInstance = 0;
  for (auto _ : state) {
    // One instance first, so that what the process builds once is not counted.
    {
      Frame warm;
      ComPtr<FDT::IDtm> dtm = warm.start();
      if (!dtm || (online && (!warm.online(dtm.get()) || !warm.upload(dtm.get())))) {
        state.SkipWithError("the first instance failed");
        return;
      }
      if (online) warm.releaseCommunication(dtm.get());
      warm.release(dtm.get());
    }
    std::vector<std::unique_ptr<Frame>> frames;
    std::vector<ComPtr<FDT::IDtm>> live;
    for (int i = 0; i < kLive; ++i) frames.push_back(std::make_unique<Frame>());
    malloc_trim(0);
    const std::size_t before = mallinfo2().uordblks;
    for (auto& f : frames) {
      ComPtr<FDT::IDtm> dtm = f->start();
      if (!dtm || (online && (!f->online(dtm.get()) || !f->upload(dtm.get())))) {
        state.SkipWithError("an instance failed");
        return;
      }
      f->container->clearCalls();
      f->device.clearTranscript();
      live.push_back(dtm);
    }
    const std::size_t after = mallinfo2().uordblks;
    perInstance = (static_cast<double>(after) - static_cast<double>(before)) / kLive;
    for (std::size_t i = 0; i < live.size(); ++i) {
      if (online) frames[i]->releaseCommunication(live[i].get());
      frames[i]->release(live[i].get());
    }
  }
  state.counters["bytes_per_instance"] = perInstance;
}
BENCHMARK(BM_HeapOfALiveInstance)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("online")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace
