// For a benchmark program: one configured Vireo 3x R2 instance on the stand-in frame, every
// server it needs registered once for the process and loaded through the registry, on the
// manual clock; the offline component model, and fresh SDK managers attached to the instance
// as the business object attaches its own. A failing step ends the program.
#pragma once

#include <cstdlib>
#include <string>
#include <vector>

#include "ddtypes/ddtypes.h"
#include "interfaces/fdt/fdt.h"
#include "interfaces/hartcomps/components.h"
#include "interfaces/hartcomps/workerdb.h"
#include "interfaces/library/model_provider.h"
#include "interfaces/sdk/sdk_contract.h"
#include "interfaces/sdk/sdk_manager.h"
#include "platform/com/classes.h"
#include "platform/registry/registry.h"
#include "testing/configured_instance.h"
#include "testing/doubles/message_control_double.h"
#include "testing/manual_clock.h"
#include "testing/registered_servers.h"
#include "testing/stand_in_frame.h"

namespace testing_support {

struct BenchmarkVireo {
  static constexpr std::string_view kServer = "VXRHCRV56E50202";
  static constexpr std::string_view kDataModel = "VXRHCRV56E50202.DDDataModel";
  static constexpr std::string_view kDriverKey =
      "HKEY_LOCAL_MACHINE\\SOFTWARE\\Vexor\\HART\\DTMs\\CRVH__000\\VXRHCRV56E50202.DDDataModel";

  BenchmarkVireo() {
    registerServersForProcess({std::string(kServer), "VXRHartTypes", "VXRHartComps",
                               "VXRAsynchronizer", "VXRFDTTools", "LoomcastLib", "VXRHCRVH__000Vav",
                               "VXRHSDKCRVH__000Manager"});
    MessageControlDouble::registerClass();
    plat::registry().createKey(kDriverKey).setString("Description", "Model Vireo 3x R2");
    dtm = plat::createObject<FDT::IDtm>("VXRHCRVH__000Vav.clsFDT12BusinessObject");
    frame->host("DTM1", dtm.get());
    if (!configureInstance(dtm.get(), kDataModel)) std::abort();
    provider = plat::query<VXRHCRVH__000Vav::IFdtModelProvider>(dtm.get());
    if (!provider) std::abort();
    model = provider->OfflineComponentsObject();
  }
  ~BenchmarkVireo() {
    FDT::FdtBool ok = 0;
    const std::size_t from = frame->calls().size();
    dtm->PrepareToRelease(&ok);
    if (ok) frameTold(*frame, "OnPreparedToRelease DTM1", from);
    frame->remove("DTM1");
  }
  BenchmarkVireo(const BenchmarkVireo&) = delete;
  BenchmarkVireo& operator=(const BenchmarkVireo&) = delete;

  // A new manager attached to the instance.
  plat::ComPtr<SdkTypeCatalog::ISDKManager> freshManager() {
    auto m = plat::createObject<plat::Unknown>(VXRHSDKCRVH__000INTERNALLib::kSdkManagerProgId);
    FDT::FdtBool ok = 0;
    plat::query<VXRHSDKCRVH__000INTERNALLib::ISDKManagerInternal>(m)->AttachDtm(dtm.get(), &ok);
    return plat::query<SdkTypeCatalog::ISDKManager>(m);
  }
  static void release(SdkTypeCatalog::ISDKManager* m) {
    plat::query<VXRHSDKCRVH__000INTERNALLib::ISDKManagerInternal>(m)->ReleaseDtm();
  }
  // The definitions of the offline data set's variables, in the worker database's order.
  std::vector<plat::ComPtr<VXRHartTypes::_CDefinition>> variableDefinitions() const {
    std::vector<plat::ComPtr<VXRHartTypes::_CDefinition>> out;
    plat::ComPtr<VXRHartComps::IDDWorkerDB> db = model->DDWorkerDB();
    for (std::int32_t i = 1; i <= db->Count(); ++i) {
      plat::ComPtr<VXRHartTypes::_CDefinition> d = db->Object(plat::Variant(i))->ObjectDefinition();
      if (d->Kind() == VXRHartTypes::ddoKVariableDef) out.push_back(d);
    }
    return out;
  }

  testing_support::ScopedManualClock clock;
  plat::ComPtr<FdtFrame::FrameContainer> frame = plat::makeObject<FdtFrame::FrameContainer>();
  plat::ComPtr<FDT::IDtm> dtm;
  plat::ComPtr<VXRHCRVH__000Vav::IFdtModelProvider> provider;
  plat::ComPtr<VXRHartComps::IDDComponents> model;
};

}  // namespace testing_support
