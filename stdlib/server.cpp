// The server entries of the standard-code library: its creatable classes, registered and
// created like those of every deliverable.
#include <span>

#include "platform/com/server.h"
#include "stdlib/builtins/library/builtin_lib.h"
#include "stdlib/comm/comm_wrapper.h"
#include "stdlib/comm/emulator_data.h"
#include "stdlib/fdt12/fdt_business_object.h"
#include "stdlib/fdt12/provider_classes.h"
#include "stdlib/hostdata/channels.h"
#include "stdlib/hostdata/diagnosis.h"
#include "stdlib/hostdata/dialog_provider.h"
#include "stdlib/hostdata/document_support.h"
#include "stdlib/hostdata/dtm_functions.h"
#include "stdlib/hostdata/fdt_data_model.h"
#include "stdlib/infra/empty_error_handler.h"
#include "stdlib/infra/ext_trace_conn.h"
#include "stdlib/infra/ini_collection.h"
#include "stdlib/infra/tools.h"
#include "stdlib/infra/trace_object.h"
#include "stdlib/jobs/gui_interface_classes.h"
#include "stdlib/jobs/gui_manager.h"
#include "stdlib/kernel/class_factory.h"
#include "stdlib/kernel/component_model.h"
#include "stdlib/kernel/hart_kernel.h"
#include "stdlib/kernel/secure_kernel.h"
#include "stdlib/workerdb/extension_classes.h"
#include "stdlib/workerdb/internal.h"

namespace VXRHCRVH__000Vav {
namespace {

// The creatable classes of the library, in registration order.
const plat::ClassEntry kClasses[] = {
    plat::classEntry<CIniCollection>("CIniCollection", "VXRHCRVH__000Vav.CIniCollection"),
    plat::classEntry<Tools>("Tools", kToolsProgId),
    plat::classEntry<CTraceObj, _CTraceObj>("CTraceObj", "VXRHCRVH__000Vav.CTraceObj"),
    plat::classEntry<CExtTraceConn, _CExtTraceConn>("CExtTraceConn",
                                                    "VXRHCRVH__000Vav.CExtTraceConn"),
    plat::classEntry<CEmptyErrorHandler, _CEmptyErrorHandler>(
        "CEmptyErrorHandler", "VXRHCRVH__000Vav.CEmptyErrorHandler"),
    plat::classEntry<EmptyGuiCtrl>("IGuiCtrl", "VXRHCRVH__000Vav.IGuiCtrl"),
    plat::classEntry<EmptyGuiCtrl2>("IGuiCtrl2", "VXRHCRVH__000Vav.IGuiCtrl2"),
    plat::classEntry<EmptyGuiContainer>("IGuiContainer", "VXRHCRVH__000Vav.IGuiContainer"),
    plat::classEntry<EmptyGuiCont2>("IGuiCont2", "VXRHCRVH__000Vav.IGuiCont2"),
    plat::classEntry<EmptyGuiManager>("IGuiManager", "VXRHCRVH__000Vav.IGuiManager"),
    plat::classEntry<EmptyCOCXLoader>("IDDCOCXLoader", "VXRHCRVH__000Vav.IDDCOCXLoader"),
    plat::classEntry<HartEnums>("HartEnums", "VXRHCRVH__000Vav.HartEnums"),
    plat::classEntry<CHARTKernel, _CHARTKernel>("CHARTKernel", "VXRHCRVH__000Vav.CHARTKernel"),
    plat::classEntry<CDDDTMGUI, _CDDDTMGUI>("CDDDTMGUI", kGuiManagerProgId),
    plat::classEntry<workerdb::CDDWorkerDB, _CDDWorkerDB>("CDDWorkerDB",
                                                          "VXRHCRVH__000Vav.CDDWorkerDB"),
    plat::classEntry<CDataBaseExtension>("IDataBaseExtension",
                                         "VXRHCRVH__000Vav.IDataBaseExtension"),
    plat::classEntry<CDataModelExtension>("IDataModelExtension",
                                          "VXRHCRVH__000Vav.IDataModelExtension"),
    plat::classEntry<CDDBuiltinLib, VXRHartComps::IDDBuiltinLib>("CDDBuiltinLib",
                                                                 "VXRHCRVH__000Vav.CDDBuiltinLib"),
    plat::classEntry<CDDComponents, _CDDComponents>("CDDComponents",
                                                    "VXRHCRVH__000Vav.CDDComponents"),
    plat::classEntry<CSecureKernel, _CSecureKernel>("CSecureKernel",
                                                    "VXRHCRVH__000Vav.CSecureKernel"),
    plat::classEntry<clsSecureKernel, _clsSecureKernel>("clsSecureKernel",
                                                        "VXRHCRVH__000Vav.clsSecureKernel"),
    plat::classEntry<clsDiagnosis, _clsDiagnosis>("clsDiagnosis", "VXRHCRVH__000Vav.clsDiagnosis"),
    plat::classEntry<clsFDT12Channel, _clsFDT12Channel>("clsFDT12Channel",
                                                        "VXRHCRVH__000Vav.clsFDT12Channel"),
    plat::classEntry<clsFdtDialogProvider, _clsFdtDialogProvider>(
        "clsFdtDialogProvider", "VXRHCRVH__000Vav.clsFdtDialogProvider"),
    plat::classEntry<CDDCommWrapper, VXRHartComps::IDDCommWrapper>(
        "CDDCommWrapper", "VXRHCRVH__000Vav.CDDCommWrapper"),
    plat::classEntry<CDDCommEmulatorData, _CDDCommEmulatorData>(
        "CDDCommEmulatorData", "VXRHCRVH__000Vav.CDDCommEmulatorData"),
    plat::classEntry<CDDCommEmulCallBack, _CDDCommEmulCallBack>(
        "CDDCommEmulCallBack", "VXRHCRVH__000Vav.CDDCommEmulCallBack"),
    plat::classEntry<clsFDT12BusinessObject, _clsFDT12BusinessObject>(
        "clsFDT12BusinessObject", "VXRHCRVH__000Vav.clsFDT12BusinessObject"),
    plat::classEntry<clsFDT12PersistData, _clsFDT12PersistData>(
        "clsFDT12PersistData", "VXRHCRVH__000Vav.clsFDT12PersistData"),
    plat::classEntry<EmptyActiveXCallBack, IActiveXCallBack>("IActiveXCallBack",
                                                             "VXRHCRVH__000Vav.IActiveXCallBack"),
    plat::classEntry<EmptyFdtModelProvider, IFdtModelProvider>(
        "IFdtModelProvider", "VXRHCRVH__000Vav.IFdtModelProvider"),
};

// Private classes: in the class table of the process that loads the library, never in the
// registry.
const plat::ClassEntry kPrivateClasses[] = {
    plat::classEntry<DtmFunctionReader, IDtmFunctionReader>("DtmFunctionReader",
                                                            kDtmFunctionReaderProgId),
};
const bool kPrivateClassesAdded = (plat::addClasses(kPrivateClasses), true);

// Every kernel of the library drives the library's host data model after the driver's, and
// every component model gets the library's GUI manager; tests may install others.
const bool kFactoryInstalled = [] {
  ClassFactory::installHostDataModel(&newFDTDataModel);
  ClassFactory::installGuiManager(
      []() -> plat::ComPtr<VXRHartComps::IDDDTMGUI> { return plat::makeObject<CDDDTMGUI>(); });
  // The documents name a model's device driver by its data-model class.
  documents::installDataModelClassReader([](VXRHartComps::IDDComponents* model) {
    plat::ComPtr<_CDDComponents> components = plat::query<_CDDComponents>(model);
    return components ? components->DataModelClass() : std::string();
  });
  return true;
}();

}  // namespace
}  // namespace VXRHCRVH__000Vav

PLAT_SERVER(kVavServer, "VXRHCRVH__000Vav", plat::Guid{}, VXRHCRVH__000Vav::kClasses)
