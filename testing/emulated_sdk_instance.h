// A DTM instance of an installed driver on the stand-in frame, configured as a frame configures
// a new one, with the SDK manager its business object made through the registry, and connected
// (connect()) to the driver's emulated device on the frame's HART channel: what an SDK module
// meets end to end. The test registers the servers (the library, the manager, the driver, the
// module's library) and runs on the manual clock; the instance is released as a frame releases
// it.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "interfaces/fdt/fdt.h"
#include "interfaces/library/model_provider.h"
#include "interfaces/sdk/sdk_contract.h"
#include "interfaces/sdk/sdk_manager.h"
#include "platform/com/classes.h"
#include "platform/registry/registry.h"
#include "platform/win/win.h"
#include "testing/configured_instance.h"
#include "testing/emulated_line.h"
#include "testing/profile_text.h"
#include "testing/registered_servers.h"
#include "testing/stand_in_frame.h"

namespace testing_support {

// The projects of every model's driver.
inline constexpr std::string_view kEveryModelProject[] = {
    "VXRHCRV56E50202", "VXRHCRV00005600E20301", "VXRHCRV56E10201", "VXRHCRV56E10101",
    "VXRHCRV56E40101", "VXRHCRV56E20101",       "VXRHCRV56E50101A"};

// Registers once for the program what an instance of any model reaches through the registry
// (the library, the SDK manager, the GUI container, the runtime's servers and every model's
// driver) with the further servers the test loads (the first call's list counts).
inline void registerEveryModelServers(const std::vector<std::string>& further) {
  static const RegisteredServers* registered = [&] {
    std::vector<std::string> servers = {"VXRHSDKCRVH__000Manager",
                                        "VXRHCRVH__000Vav",
                                        "VXRHCRVH__000Ctrl",
                                        "VXRHartTypes",
                                        "VXRHartComps",
                                        "VXRAsynchronizer",
                                        "VXRFDTTools",
                                        "LoomcastLib"};
    servers.insert(servers.end(), std::begin(kEveryModelProject), std::end(kEveryModelProject));
    servers.insert(servers.end(), further.begin(), further.end());
    return new RegisteredServers(servers);
  }();
  (void)registered;
}

class EmulatedSdkInstance {
 public:
  static constexpr std::string_view kFamilyKeyPath =
      "HKEY_LOCAL_MACHINE\\SOFTWARE\\Vexor\\HART\\DTMs\\CRVH__000";
  static constexpr std::string_view kTag = "DTM1";

  // A configured instance of the project's driver, not connected.
  explicit EmulatedSdkInstance(std::string_view project) : project_(project) {
    plat::registry()
        .createKey(std::string(kFamilyKeyPath) + "\\" + dataModel())
        .setString("Description", "Model " + project_);
    dtm = plat::createObject<FDT::IDtm>("VXRHCRVH__000Vav.clsFDT12BusinessObject");
    frame->host(kTag, dtm.get());
    EXPECT_TRUE(configureInstance(dtm.get(), dataModel()));
    auto provider = plat::query<VXRHCRVH__000Vav::IFdtModelProvider>(dtm.get());
    manager = plat::query<SdkTypeCatalog::ISDKManager>(provider->SdkManager());
    EXPECT_TRUE(manager) << "the business object made the registered manager";
  }
  ~EmulatedSdkInstance() {
    manager = nullptr;
    if (dtm) {
      FDT::FdtBool ok = 0;
      std::size_t from = frame->calls().size();
      dtm->PrepareToReleaseCommunication(&ok);
      if (ok) frameTold(*frame, "OnPreparedToReleaseCommunication", from);
      dtm->ReleaseCommunication(&ok);
      line.reset();
      from = frame->calls().size();
      dtm->PrepareToRelease(&ok);
      if (ok) frameTold(*frame, "OnPreparedToRelease " + std::string(kTag), from);
      frame->remove(kTag);
      dtm = nullptr;
    }
    plat::DoEvents();
    plat::registry().deleteKey(kFamilyKeyPath);
  }
  EmulatedSdkInstance(const EmulatedSdkInstance&) = delete;
  EmulatedSdkInstance& operator=(const EmulatedSdkInstance&) = delete;

  // Connects the instance to the driver's emulated device; true once the frame heard it online.
  bool connect() {
    line = std::make_unique<EmulatedLine>(builtinDevice(project_), dataModel());
    FDT::FdtBool ok = 0;
    const std::size_t from = frame->calls().size();
    EXPECT_EQ(dtm->SetCommunication(line->channel.get(), &ok), plat::S_OK);
    return ok && frameTold(*frame, "OnOnlineStateChanged DTM1 1", from);
  }

  // The module the manager hands out for the identifier, asked for with a status object of the
  // class (the one a module asking for it uses); null when the manager gives none.
  template <class Interface>
  plat::ComPtr<Interface> module(std::string_view identifier, std::string_view statusProgId) {
    auto status = plat::createObject<SdkTypeCatalog::ISDKAsyncStatus>(statusProgId);
    EXPECT_EQ(manager->RequestModule(identifier, status.get()), plat::S_OK);
    SdkTypeCatalog::enumSDKAsyncStatus ended = SdkTypeCatalog::sdkASInitialized;
    status->get_Status(&ended);
    EXPECT_EQ(ended, SdkTypeCatalog::sdkASDone);
    plat::Variant result;
    status->get_Result(&result);
    return plat::query<Interface>(result.isObject() ? result.objectPtr() : nullptr);
  }

  // Lets the clock run, a tenth of a second at a time, until done() holds (at most the limit in
  // seconds); false when it never does.
  template <class Done>
  static bool runUntil(Done done, int seconds = 200) {
    for (int i = 0; i < seconds * 10; ++i) {
      if (done()) return true;
      plat::pumpMessagesFor(100);
    }
    return done();
  }

  // The requests of the device's transcript for a command, each as its bytes in decimal,
  // blank-separated.
  std::vector<std::string> requestsOf(std::uint16_t command) const {
    std::vector<std::string> out;
    for (const HartEmulator::Exchange& e : line->device.transcript()) {
      if (e.command != command) continue;
      std::string bytes;
      for (std::uint8_t b : e.requestBytes())
        bytes += (bytes.empty() ? "" : " ") + std::to_string(b);
      out.push_back(bytes);
    }
    return out;
  }

  std::string dataModel() const { return project_ + ".DDDataModel"; }

  plat::ComPtr<FdtFrame::FrameContainer> frame = plat::makeObject<FdtFrame::FrameContainer>();
  std::unique_ptr<EmulatedLine> line;
  plat::ComPtr<FDT::IDtm> dtm;
  plat::ComPtr<SdkTypeCatalog::ISDKManager> manager;

 private:
  std::string project_;
};

}  // namespace testing_support
