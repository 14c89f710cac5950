// A page's synchronised access to the container's component model.
#include <gtest/gtest.h>

#include <map>

#include "ddtypes/ddtypes.h"
#include "platform/errors/errors.h"
#include "stdctrl/src/sync_access.h"
#include "testing/doubles/recording_gui_control.h"
#include "testing/error_of.h"
#include "testing/registered_servers.h"

using namespace VXRHCRVH__000Ctrl;
using testing_support::RecordingGuiControl;

namespace {

// A component model that records each member and raises, while told to, an error of its own.
class LoggingModel final : public plat::Implements<VXRHartComps::IDDComponents> {
 public:
  std::vector<std::string> log;
  bool fail = false;

  plat::ComPtr<VXRHartComps::IDDKernel> DDKernel() override { return note("DDKernel"); }
  plat::ComPtr<VXRHartComps::IDDKernel> DDKernelExtension() override {
    return note("DDKernelExtension");
  }
  plat::ComPtr<VXRHartComps::IKernelInformation> KernelInformation() override {
    return note("KernelInformation");
  }
  plat::ComPtr<VXRHartComps::IDDBuiltinLib> DDBuiltinLib(VXRHartTypes::_CObject* object,
                                                         std::string_view method) override {
    return note("DDBuiltinLib " + std::string(object ? "object " : "none ") + std::string(method));
  }
  plat::ComPtr<VXRHartComps::IDDWorkerDB> DDWorkerDB() override { return note("DDWorkerDB"); }
  plat::ComPtr<VXRHartComps::IDDDTMGUI> DDGUI() override { return note("DDGUI"); }
  plat::ComPtr<VXRHartComps::IDDCommWrapper> HARTComm() override { return note("HARTComm"); }
  void Upload(VXRHartTypes::_CDefinition* def) override { note("Upload " + def->Name()); }
  void Download(VXRHartTypes::_CDefinition* def) override { note("Download " + def->Name()); }
  void WriteChanges() override { note("WriteChanges"); }

 private:
  std::nullptr_t note(std::string call) {
    log.push_back(call);
    if (fail) plat::raiseError(0x80041234, "Model." + call.substr(0, call.find(' ')), "refused");
    return nullptr;
  }
};

}  // namespace

TEST(CtrlSyncAccess, ForwardsEveryMemberWithItsErrors) {
  testing_support::RegisteredServers servers({"VXRHartTypes"});
  auto model = plat::makeObject<LoggingModel>();
  auto gui = plat::makeObject<RecordingGuiControl>(testing_support::kGuiContainer);
  auto access = plat::makeObject<clsSyncAccess>();
  access->Initialize(gui.get(), model.get(), nullptr);
  auto def = VXRHartTypes::create<VXRHartTypes::_CDefinition>();
  def->Initialize("pressure", VXRHartTypes::ddoKVariableDef);
  VXRHartComps::IDDComponents& components = *access;

  struct Case {
    std::string_view expected;
    std::function<void()> call;
  };
  const Case cases[] = {
      {"DDKernel", [&] { components.DDKernel(); }},
      {"DDKernelExtension", [&] { components.DDKernelExtension(); }},
      {"KernelInformation", [&] { components.KernelInformation(); }},
      {"DDBuiltinLib none reset", [&] { components.DDBuiltinLib(nullptr, "reset"); }},
      {"DDWorkerDB", [&] { components.DDWorkerDB(); }},
      {"DDGUI", [&] { components.DDGUI(); }},
      {"HARTComm", [&] { components.HARTComm(); }},
      {"Upload pressure", [&] { components.Upload(def.get()); }},
      {"Download pressure", [&] { components.Download(def.get()); }},
      {"WriteChanges", [&] { components.WriteChanges(); }},
  };
  for (bool fail : {false, true}) {
    model->fail = fail;
    for (const Case& c : cases) {
      model->log.clear();
      if (fail) {
        plat::ComError e = testing_support::raised(c.call);
        EXPECT_EQ(static_cast<std::uint32_t>(e.number()), 0x80041234u) << c.expected;
        EXPECT_EQ(e.source(), "Model." + std::string(c.expected.substr(0, c.expected.find(' '))));
        EXPECT_EQ(e.description(), "refused") << c.expected;
      } else {
        EXPECT_EQ(testing_support::errorOf(c.call), 0) << c.expected;
      }
      EXPECT_EQ(model->log, std::vector<std::string>{std::string(c.expected)});
    }
  }
}

TEST(CtrlSyncAccess, HoldsTheContainersLockUntilItsLastReferenceGoes) {
  struct Case {
    std::vector<std::string> enable;
    std::vector<std::string> enabledPages;
  };
  const Case cases[] = {
      {{}, {}},
      {{"P1", "P3"}, {"P1", "P3"}},
      {{"P2", "gone"}, {"P2"}},
  };
  for (const Case& c : cases) {
    auto gui = plat::makeObject<RecordingGuiControl>(testing_support::kGuiContainer);
    std::map<std::string, plat::ComPtr<RecordingGuiControl>> pages;
    for (const char* key : {"P1", "P2", "P3"})
      pages[key] = plat::makeObject<RecordingGuiControl>(testing_support::kGuiCtrl);
    std::vector<std::string> order;
    auto model = plat::makeObject<LoggingModel>();
    {
      auto access = plat::makeObject<clsSyncAccess>();
      access->Initialize(gui.get(), model.get(), [&](const std::string& key) {
        order.push_back(key);
        auto it = pages.find(key);
        return it == pages.end() ? nullptr : plat::ComPtr<IGuiCtrl>(it->second.get());
      });
      EXPECT_EQ(gui->calls(), std::vector<std::string>{"SyncProcessLock True"});
      for (const std::string& key : c.enable)
        access->EnableCollection().Add(plat::Variant(key), plat::Variant(key));
      plat::ComPtr<VXRHartComps::IDDComponents> held =
          plat::query<VXRHartComps::IDDComponents>(access.get());
      access = nullptr;
      EXPECT_EQ(gui->calls().size(), 1u) << "still held by the page";
    }
    EXPECT_EQ(gui->calls(),
              (std::vector<std::string>{"SyncProcessLock True", "SyncProcessLock False"}));
    EXPECT_EQ(order, c.enable);
    for (const auto& [key, page] : pages) {
      const bool enabled =
          std::find(c.enabledPages.begin(), c.enabledPages.end(), key) != c.enabledPages.end();
      EXPECT_EQ(page->calls(),
                enabled ? std::vector<std::string>{"Enabled True"} : std::vector<std::string>{})
          << key;
    }
  }
}
