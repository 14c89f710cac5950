// A frame's project of Vireo 3x R2 instances saved and loaded: the stream form of one instance
// configured and uploaded from the emulated device on the stand-in frame's channel (its
// upload-menu variables and the device's variables with their attribute entries, about 89 KB)
// written 1,000 times, and that image loaded into 1,000 new instances.
#include <cstdlib>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "platform/registry/registry.h"
#include "platform/win/prompt.h"
#include "platform/win/win.h"
#include "stdlib/fdt12/fdt_business_object.h"
#include "testing/doubles/message_control_double.h"
#include "testing/emulated_line.h"
#include "testing/profile_text.h"
#include "testing/registered_servers.h"
#include "testing/registry_values.h"
#include "testing/scripted_prompt.h"
#include "testing/stand_in_frame.h"

namespace {

using VXRHCRVH__000Vav::clsFDT12BusinessObject;

constexpr int kSavesAndLoads = 1000;
constexpr std::string_view kVireoServer = "VXRHCRV56E50202";
constexpr std::string_view kVireoDataModel = "VXRHCRV56E50202.DDDataModel";
constexpr std::string_view kVireoDriverKey =
    "HKEY_LOCAL_MACHINE\\SOFTWARE\\Vexor\\HART\\DTMs\\CRVH__000\\VXRHCRV56E50202.DDDataModel";
constexpr std::string_view kVireoTag = "DTM1";
constexpr std::string_view kVireoUser =
    R"(<FDT><FDTUserInformation userLevel="planningEngineer" projectName="P" userName="U"/></FDT>)";

// The servers registered for the process before anything is created.
struct VireoServers {
  VireoServers() {
    testing_support::registerServersForProcess(
        {std::string(kVireoServer), "VXRAsynchronizer", "VXRFDTTools", "LoomcastLib"});
    testing_support::MessageControlDouble::registerClass();
  }
};

// One Vireo instance on the stand-in frame, online on the emulated device and uploaded.
struct UploadedVireo : VireoServers {
  UploadedVireo() {
    plat::RegKey& driver = plat::registry().createKey(kVireoDriverKey);
    driver.setString("Description", "Model Vireo 3x R2");
    driver.setString("DDVersion", "2-86-229-2-2");
    testing_support::setDword(driver, "ExportUploadVariables", 1);
    frame->host(kVireoTag, static_cast<FDT::IDtm*>(bo.get()));
    FDT::FdtBool ok = 0;
    bo->InitNew(R"(<FDT xmlns:fdt="urn:fdt"><fdt:DtmDeviceType subDeviceType=")" +
                    std::string(kVireoServer) + R"(.DDDataModel"/></FDT>)",
                &ok);
    bo->Config(kVireoUser, &ok);
    std::string functions;
    bo->GetFunctions("<FDT operationPhase=\"engineering\"/>", &functions);
    std::size_t from = frame->calls().size();
    bo->SetCommunication(line.channel.get(), &ok);
    if (!waitFor("OnOnlineStateChanged DTM1 1", from)) std::abort();
    from = frame->calls().size();
    bo->UploadRequest("up", "FDT", &ok);
    if (!waitFor("OnUploadFinished DTM1 up 1", from)) std::abort();
  }
  ~UploadedVireo() {
    FDT::FdtBool ok = 0;
    bo->ReleaseCommunication(&ok);
    frame->remove(kVireoTag);
    bo->PrepareTermination();
  }
  bool waitFor(std::string_view prefix, std::size_t from) {
    return testing_support::frameTold(*frame, prefix, from);
  }
  std::vector<std::uint8_t> stream() {
    auto s = plat::makeMemoryStream();
    if (bo->Save(s.get(), true) != plat::S_OK) std::abort();
    return s->bytes();
  }

  testing_support::ScopedScriptedPrompt prompt;
  plat::ComPtr<FdtFrame::FrameContainer> frame = plat::makeObject<FdtFrame::FrameContainer>();
  testing_support::EmulatedLine line{testing_support::builtinDevice(kVireoServer),
                                     std::string(kVireoDataModel)};
  plat::ComPtr<clsFDT12BusinessObject> bo = plat::makeObject<clsFDT12BusinessObject>();
};

void BM_SaveOfAThousandVireos(benchmark::State& state) {
  UploadedVireo vireo;
  std::int64_t bytes = 0;
  for (auto _ : state) {
    bytes = 0;
    for (int i = 0; i < kSavesAndLoads; ++i) {
      auto stream = plat::makeMemoryStream();
      benchmark::DoNotOptimize(vireo.bo->Save(stream.get(), true));
      bytes += static_cast<std::int64_t>(stream->bytes().size());
    }
  }
  state.counters["stream_bytes"] = static_cast<double>(bytes) / kSavesAndLoads;
}
BENCHMARK(BM_SaveOfAThousandVireos)->Unit(benchmark::kMillisecond);

void BM_LoadOfAThousandVireos(benchmark::State& state) {
  std::vector<std::uint8_t> image = UploadedVireo().stream();
  for (auto _ : state) {
    for (int i = 0; i < kSavesAndLoads; ++i) {
      auto bo = plat::makeObject<clsFDT12BusinessObject>();
      benchmark::DoNotOptimize(bo->Load(plat::makeMemoryStream(image).get()));
    }
  }
  state.counters["stream_bytes"] = static_cast<double>(image.size());
}
BENCHMARK(BM_LoadOfAThousandVireos)->Unit(benchmark::kMillisecond);

}  // namespace
