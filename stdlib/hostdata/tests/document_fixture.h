// Component models made as the business object makes them, on the tests' hand-made driver with
// the library's host data model (or the stub, which lacks the bus category): a scripted GUI
// manager (its language) and communication wrapper (the device's address), the driver's
// registry key with the values the documents read, a manual clock on 2024-03-05, and a frame
// container that records its events and answers dialogs as scripted.
#pragma once

#include <cstdlib>
#include <deque>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ddtypes/ddtypes.h"
#include "interfaces/fdt/fdt.h"
#include "interfaces/hartcomps/kernel.h"
#include "interfaces/hartcomps/workerdb.h"
#include "platform/registry/registry.h"
#include "platform/win/clock.h"
#include "platform/xml/xml.h"
#include "stdlib/infra/registry_access.h"
#include "stdlib/kernel/class_factory.h"
#include "stdlib/kernel/component_model.h"
#include "testing/doubles/business_object_double.h"
#include "testing/doubles/scripted_comm.h"
#include "testing/doubles/scripted_gui.h"
#include "testing/error_of.h"
#include "testing/host_data_model_stub.h"
#include "testing/manual_clock.h"
#include "testing/registered_servers.h"
#include "testing/test_driver/test_driver.h"

namespace document_tests {

using namespace VXRHartTypes;
using plat::ComPtr;
using plat::Variant;

inline constexpr std::string_view kCommClass = "VXRHCRVDocumentTests.CommWrapper";
inline const std::string kDriverKey =
    std::string(VXRHCRVH__000Vav::kLibraryKey).substr(1) + "\\VXRHCRVTestDriver.DDDataModel";

struct DocumentCommClass : plat::Unknown {
  PLAT_CLASS_INTERFACE(plat::Unknown, "{D0C0FFEE-5A1E-4C3B-9D2A-7E6F10000011}",
                       "{D0C0FFEE-5A1E-4C3B-9D2A-7E6F10000012}");
};

inline ComPtr<_CDefinition> def(std::string_view name, enumDDObjectKind kind = ddoKVariableDef) {
  auto d = create<_CDefinition>();
  d->Initialize(name, kind);
  return d;
}

// The frame as the documents reach it: its events recorded as lines; with more faces (its
// dialog) where a test needs them.
template <class... Faces>
class RecordingFrame : public plat::Implements<FDT::IDtmEvents, Faces...> {
 public:
  std::vector<std::string> lines;

  plat::HRESULT OnErrorMessage(std::string_view tag, std::string_view message) override {
    lines.push_back("OnErrorMessage " + std::string(tag) + " " + std::string(message));
    return plat::S_OK;
  }
  plat::HRESULT OnProgress(std::string_view tag, std::string_view title, std::int16_t value,
                           FDT::FdtBool show) override {
    lines.push_back("OnProgress " + std::string(tag) + " " + std::string(title) + " " +
                    std::to_string(value) + " " + (show ? "1" : "0"));
    return plat::S_OK;
  }
  plat::HRESULT OnDownloadFinished(std::string_view, std::string_view, FDT::FdtBool) override {
    return plat::S_OK;
  }
  plat::HRESULT OnFunctionChanged(std::string_view) override { return plat::S_OK; }
  plat::HRESULT OnOnlineStateChanged(std::string_view, FDT::FdtBool) override { return plat::S_OK; }
  plat::HRESULT OnParameterChanged(std::string_view, std::string_view) override {
    return plat::S_OK;
  }
  plat::HRESULT OnPreparedToRelease(std::string_view) override { return plat::S_OK; }
  plat::HRESULT OnPreparedToReleaseCommunication(std::string_view) override { return plat::S_OK; }
  plat::HRESULT OnPrint(std::string_view, std::string_view) override { return plat::S_OK; }
  plat::HRESULT OnUploadFinished(std::string_view, std::string_view, FDT::FdtBool) override {
    return plat::S_OK;
  }
  plat::HRESULT Reserved12() override { return plat::S_OK; }
  plat::HRESULT Reserved13() override { return plat::S_OK; }
  plat::HRESULT OnInvokedFunctionFinished(std::string_view, std::string_view,
                                          FDT::FdtBool) override {
    return plat::S_OK;
  }
};

// A container that offers only the events.
using EventsOnlyFrame = RecordingFrame<>;

// The frame with its dialog: each dialog answered by the next scripted answer ("" when none).
class FrameDouble final : public RecordingFrame<FDT::IDtmDialog> {
 public:
  std::deque<std::string> answers;
  std::vector<std::string> dialogs;
  bool dialogFails = false;

  plat::HRESULT UserDialog(std::string_view, std::string_view document,
                           std::string* result) override {
    dialogs.emplace_back(document);
    if (dialogFails) return plat::E_FAIL;
    *result = answers.empty() ? std::string() : answers.front();
    if (!answers.empty()) answers.pop_front();
    return plat::S_OK;
  }
};

// A menu of the named items ("name/" names a menu), none of them read-only.
inline ComPtr<_CMenu> handMadeMenu(std::initializer_list<std::string_view> names) {
  auto m = create<_CMenu>();
  auto items = create<_CMenuItemList>();
  for (std::string_view n : names) {
    auto item = create<_CMenuItem>();
    item->Definition(n.ends_with('/') ? def(n.substr(0, n.size() - 1), ddoKMenuDef).get()
                                      : def(n).get());
    items->Add(item.get());
  }
  m->Items(items.get());
  m->Definition(def("hand_made_menu", ddoKMenuDef).get());
  return m;
}

// The frame's object as the container a model provider hands out.
inline ComPtr<plat::Unknown> container(FDT::IDtmEvents* frame) {
  return ComPtr<plat::Unknown>(frame);
}

inline std::string schemaFolder() {
  const char* source = std::getenv("DTM_SOURCE_DIR");
  return std::string(source ? source : ".") + "/standins/frame/schemas";
}

// Loads a document as the library does, the frame's schemas added on demand; "" when it
// loads, else the parser's reason.
inline std::string loadFailure(const std::string& text) {
  plat::XmlDocument doc;
  std::string last;
  for (;;) {
    if (doc.loadXML(text)) return {};
    const plat::XmlParseError& e = doc.parseError();
    if (e.errorCode != plat::INET_E_OBJECT_NOT_FOUND || e.url == last) return e.reason;
    last = e.url;
    plat::XmlSchemaCache::addFromFolder(schemaFolder(), e.url);
  }
}

class DocumentTest : public ::testing::Test {
 protected:
  enum class Host { Library, Stub };

  static void SetUpTestSuite() {
    if (!servers_)
      servers_ =
          new testing_support::RegisteredServers({std::string(testing_support::kTestDriverServer)});
    static const plat::ClassEntry kComm =
        plat::classEntry<testing_support::ScriptedCommWrapper, DocumentCommClass>("CommWrapper",
                                                                                  kCommClass);
    plat::addClass(kComm);
  }
  void SetUp() override {
    plat::useRegistryFile(servers_->path());
    previousGui_ = VXRHCRVH__000Vav::ClassFactory::installGuiManager([this] {
      gui_ = plat::makeObject<testing_support::ScriptedGuiManager>();
      return ComPtr<VXRHartComps::IDDDTMGUI>(gui_);
    });
    plat::RegKey& key = plat::registry().createKey(kDriverKey);
    key.setString("Description", "Test & Level");
    key.setString("DeviceDescription", "Level transmitter");
    key.setString("Vendor", "Corvane");
    key.setString("Version", "2.1");
    key.setString("DDVersion", "HART-86-229-2-1");
    provider_->systemTag("TT101");
    provider_->parentContainer(container(frame_.get()));
    provider_->schemaPath(schemaFolder());
  }
  void TearDown() override {
    if (model_) model_->PrepareTermination();
    model_ = nullptr;
    plat::registry().deleteKey(kDriverKey);
    VXRHCRVH__000Vav::ClassFactory::installGuiManager(std::move(previousGui_));
  }

  // The offline model, initialised, with the device at address 3 and tag "TT-101".
  void makeModel(Host host = Host::Library) {
    if (host == Host::Stub) stub_.emplace();
    model_ = plat::createObject<VXRHCRVH__000Vav::_CDDComponents>("VXRHCRVH__000Vav.CDDComponents");
    model_->DataModelClass(testing_support::kTestDriverDataModel);
    model_->KernelExtensionClass("VXRHCRVH__000Vav.clsSecureKernel");
    model_->CommWrapperClass(kCommClass);
    model_->Initialize();
    comm()->Emulate(true);  // offline: values are never read from the device
    comm()->SetAddressInformation(3, "TT-101", "0A1B2C3D4E");
    // As the real wrapper does, the address is in the worker database too.
    components()->DDWorkerDB()->WriteValue(def("tag").get(), Variant(std::string("TT-101")));
    components()->DDWorkerDB()->WriteValue(def("polling_address").get(), Variant(std::int32_t{3}));
    provider_->offlineComponents(components());
  }

  ComPtr<VXRHartComps::IDDComponents> components() const {
    return plat::query<VXRHartComps::IDDComponents>(model_.get());
  }
  testing_support::ScriptedCommWrapper* comm() const {
    return dynamic_cast<testing_support::ScriptedCommWrapper*>(model_->HARTCommWrapper().get());
  }
  ComPtr<_CVariable> variable(std::string_view name) const {
    return components()->DDWorkerDB()->ReadObject(def(name).get())->MakeVariable();
  }
  ComPtr<_CVariable> kernelVariable(std::string_view name) const {
    return components()->DDKernel()->GetVariable(def(name).get());
  }
  ComPtr<_CMenu> menu(std::string_view name) const {
    return components()->DDKernel()->GetMenu(def(name, ddoKMenuDef).get());
  }

  static inline testing_support::RegisteredServers* servers_ = nullptr;
  testing_support::ScopedManualClock clock_{1000, plat::oleDateFromParts(2024, 3, 5, 10, 30)};
  std::optional<testing_support::ScopedHostDataModel> stub_;
  ComPtr<testing_support::ScriptedGuiManager> gui_;
  VXRHCRVH__000Vav::ClassFactory::GuiManagerMaker previousGui_;
  ComPtr<VXRHCRVH__000Vav::_CDDComponents> model_;
  ComPtr<FrameDouble> frame_ = plat::makeObject<FrameDouble>();
  ComPtr<testing_support::BusinessObjectDouble> provider_ =
      plat::makeObject<testing_support::BusinessObjectDouble>();
};

}  // namespace document_tests
