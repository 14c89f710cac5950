// The business object's state, start-up, user information, provider faces and end.
#include "stdlib/fdt12/fdt_business_object.h"

#include <cstdio>

#include "ddtypes/ddtypes.h"
#include "interfaces/hartcomps/gui.h"
#include "interfaces/hartcomps/kernel.h"
#include "interfaces/hartcomps/tracing.h"
#include "interfaces/hartcomps/workerdb.h"
#include "interfaces/library/data_extensions.h"
#include "interfaces/sdk/sdk_manager.h"
#include "platform/com/streams.h"
#include "platform/registry/registry.h"
#include "platform/xml/xml.h"
#include "stdlib/comm/comm_seam.h"
#include "stdlib/fdt12/business_object_detail.h"
#include "stdlib/infra/registry_access.h"
#include "stdlib/infra/trace_object.h"
#include "stdlib/infra/xml_dom.h"
#include "stdlib/infra/xml_tester.h"
#include "stdlib/kernel/component_model.h"
#include "stdlib/workerdb/worker_db.h"

namespace VXRHCRVH__000Vav {

using plat::HRESULT;
using plat::Variant;
using VXRHartComps::IDDWorkerDB;

namespace {

// The FDT user levels by the texts of "userLevel".
constexpr std::string_view kUserLevels[] = {"observer", "operator", "maintenance",
                                            "planningEngineer"};
static_assert(std::size(kUserLevels) == 4);

// The host variables of the user information, written into the offline model.
constexpr std::string_view kUserLevelVariable = "__VXR__FDTUserLevel";

std::optional<Variant> typedAttribute(const plat::XmlNode& element, std::string_view name) {
  plat::XmlNode a = element.getAttributeNode(name);
  if (!a) return std::nullopt;
  return a.nodeTypedValue();
}

}  // namespace

std::string LocalVersionText(const FileVersion& v) {
  return std::to_string(v.major) + "." + std::to_string(v.minor) + "." + std::to_string(v.revision);
}

clsFDT12BusinessObject::clsFDT12BusinessObject()
    : OfflineItems(std::make_shared<PersistItemList>()),
      OnlineItems(std::make_shared<PersistItemList>()),
      OpenFunctionIds(std::make_shared<plat::Collection>()),
      OpenFunctionWindows(std::make_shared<plat::Collection>()),
      RunningOnlineActions(std::make_shared<plat::Collection>()),
      XmlTester(std::make_shared<CXMLTester>()),
      JobEngine_(plat::makeObject<CAsnycDataHandler>()) {}

clsFDT12BusinessObject::~clsFDT12BusinessObject() {
  plat::ignoreErrors([&] { PrepareTermination(); });
  for (const std::string& file : DocumentationPictureFiles) std::remove(file.c_str());
  JobEngine_ = nullptr;
}

// ---- the FDT-call trace and the user level --------------------------------------------------

void clsFDT12BusinessObject::TraceFdtCall(std::string_view text) {
  if (!OfflineComponents) return;
  ComPtr<VXRHartComps::IDDDTMGUI> gui = OfflineComponents->DDGUI();
  if (!gui) return;
  ComPtr<VXRHartComps::IDDDebugTracer> tracer = gui->TraceObject();
  if (tracer) tracer->TraceText(0, std::string(kFdtCallPrefix) + std::string(text));
}

ComPtr<VXRHartComps::IDDDebugTracer> clsFDT12BusinessObject::fdtCallTracer() {
  if (!OfflineComponents) return nullptr;
  ComPtr<VXRHartComps::IDDDTMGUI> gui = OfflineComponents->DDGUI();
  if (!gui) return nullptr;
  ComPtr<VXRHartComps::IDDDebugTracer> tracer = gui->TraceObject();
  if (auto passes = plat::query<ITraceTextsPassedOn>(tracer); passes && !passes->PassesTextsOn())
    return nullptr;
  return tracer;
}

void clsFDT12BusinessObject::WriteKernelVariable(IDDComponents* componentModel,
                                                 std::string_view name, const Variant& value) {
  if (!componentModel) plat::raiseError(plat::rt::ObjectNotSet);
  ComPtr<VXRHartComps::IDDKernel> kernel = componentModel->DDKernel();
  if (!kernel) plat::raiseError(plat::rt::ObjectNotSet);
  kernel->WriteVariable(detail::variableDefinition(name).get(), value);
}

void clsFDT12BusinessObject::WriteOfflineKernelVariable(std::string_view name,
                                                        const Variant& value) {
  WriteKernelVariable(CreateComponentModel().get(), name, value);
}

void clsFDT12BusinessObject::writeOnlineState(IDDComponents* componentModel, std::int32_t state) {
  if (!componentModel) return;
  ComPtr<IDDWorkerDB> db = componentModel->DDWorkerDB();
  if (db) db->WriteValue(detail::variableDefinition("__VXR__DTMOnlineState").get(), Variant(state));
}

void clsFDT12BusinessObject::ApplyUserInformation() {
  if (!UserInfoPending) return;
  WriteKernelVariable(CreateComponentModel().get(), kUserLevelVariable, Variant(UserLevel));
  WriteKernelVariable(CreateOnlineComponentModel().get(), kUserLevelVariable, Variant(UserLevel));
  WriteOfflineKernelVariable("__VXR__FDTUserName", Variant(UserName));
  WriteOfflineKernelVariable("__VXR__FDTAdministrator", Variant(Administrator));
  WriteOfflineKernelVariable("__VXR__FDTOEMService", Variant(OEMService));
  WriteOfflineKernelVariable("__VXR__FDTLoginLocation", Variant(LoginLocation));
  WriteOfflineKernelVariable("__VXR__FDTProjectName", Variant(ProjectName));
  WriteOfflineKernelVariable("__VXR__FDTSessionDescription", Variant(sessionDescription));
  UserInfoPending = false;
}

// ---- Environment and Config -------------------------------------------------------------------

HRESULT clsFDT12BusinessObject::Environment(std::string_view systemTag,
                                            FDT::IFdtContainer* container, FdtBool* result) {
  if (!result) return plat::E_POINTER;
  *result = 0;
  return plat::boundary([&] {
    if (DtmState_ == dtmStateCreated)
      DtmState_ = dtmStateEnvironmentKnown;
    else if (DtmState_ == dtmStatePersistedDataLoaded)
      DtmState_ = dtmStateInitialised;
    else
      return;
    systemTag_ = systemTag;
    ParentContainer_ = container;
    std::string schemaPath;
    if (container) plat::check(container->GetXmlSchemaPath(systemTag, &schemaPath), "IDtm");
    SchemaPath_ = schemaPath;
    if (OfflineComponents) initializeJobEngine();

    bool described = false;
    plat::ignoreErrors([&] {
      std::string path(kLibraryKey);
      const plat::RegKey* key = plat::registry().openKey(path.substr(1));
      if (!key) return;
      for (const auto& sub : key->subKeys())
        if (sub->value("Description")) {
          described = true;
          break;
        }
    });
    *result = fdtAnswer(described);
    TraceFdtCall("IDtm_Environment\r\nSystemTag: " + systemTag_ +
                 "\r\nresult: " + (described ? "True" : "False"));
  });
}

HRESULT clsFDT12BusinessObject::Config(std::string_view userInformation, FdtBool* result) {
  if (!result) return plat::E_POINTER;
  *result = 0;
  return plat::boundary([&] {
    TraceFdtCall("IDtm_Config\r\nUserInfo: " + std::string(userInformation));
    if (DtmState_ != dtmStateInitialised) return;
    DtmState_ = dtmStateConfigured;
    UserLevel = 0;
    ProjectName.clear();
    UserName.clear();
    LoginLocation.clear();
    sessionDescription.clear();
    Administrator = 0;
    OEMService = 0;
    UserInfoPending = true;

    clsXml xml;
    xml.SchemaPath(SchemaPath_);
    xml.XmlStream(userInformation);
    auto refuse = [&] { DtmState_ = dtmStateInitialised; };
    plat::XmlNodeList found = xml.FindElements("FDTUserInformation");
    plat::XmlNode info = found.length() > 0 ? found.item(0) : plat::XmlNode();
    if (!info) return refuse();
    std::optional<Variant> level = typedAttribute(info, "userLevel");
    if (!level) return refuse();
    const std::string levelText = level->toText();
    std::int32_t newLevel = -1;
    for (std::size_t i = 0; i < std::size(kUserLevels); ++i)
      if (levelText == kUserLevels[i]) newLevel = static_cast<std::int32_t>(i);
    // An unknown level is refused like every other fault of the document.
    if (newLevel < 0) return refuse();
    UserLevel = newLevel;
    std::optional<Variant> project = typedAttribute(info, "projectName");
    std::optional<Variant> user = typedAttribute(info, "userName");
    if (!project || !user) return refuse();
    ProjectName = project->toText();
    UserName = user->toText();
    auto flag = [](const std::optional<Variant>& v) -> std::uint8_t {
      bool on = false;
      plat::ignoreErrors([&] { on = v && v->toBool(); });
      return on ? 1 : 0;
    };
    if (auto a = typedAttribute(info, "administrator")) Administrator = flag(a);
    if (auto a = typedAttribute(info, "oemService")) OEMService = flag(a);
    if (auto a = typedAttribute(info, "loginLocation")) LoginLocation = a->toText();
    if (auto a = typedAttribute(info, "sessionDescription")) sessionDescription = a->toText();

    plat::ignoreErrors([&] {
      if (auto events = plat::query<FDT::IDtmEvents>(ParentContainer_))
        plat::check(events->OnFunctionChanged(systemTag_));
    });
    writeOnlineState(CreateComponentModel().get(), 0);
    *result = -1;
  });
}

// ---- provider faces -------------------------------------------------------------------------

clsFDT12BusinessObject::ComPtr<clsFDT12BusinessObject::IDDComponents>
clsFDT12BusinessObject::ComponentsObject() {
  plat::raiseError(plat::numberFromHresult(plat::E_NOTIMPL));
}

bool clsFDT12BusinessObject::CheckForSynchronizedData() {
  plat::raiseError(plat::numberFromHresult(plat::E_NOTIMPL));
}

clsFDT12BusinessObject::ComPtr<clsFDT12BusinessObject::IDDComponents>
clsFDT12BusinessObject::OnlineComponentsObject() {
  if (OnlineComponents) return OnlineComponents;
  return CreateOnlineComponentModel();
}

void clsFDT12BusinessObject::DtmState(std::int32_t v) {
  const bool released = v == dtmStateCommunicationSet && DtmState_ != v;
  DtmState_ = v;
  if (released && JobEngine_) JobEngine_->CommunicationReleased();
}

void clsFDT12BusinessObject::CancelOnlineJobs() {
  if (JobEngine_) JobEngine_->CancelOnlineJobs();
}

void clsFDT12BusinessObject::StartJob(std::string_view invokeId, std::int32_t kind) {
  if (JobEngine_) JobEngine_->StartJob(invokeId, kind);
}

void clsFDT12BusinessObject::initializeJobEngine() {
  if (JobEngine_) JobEngine_->Initialize(systemTag_, this, ParentContainer_.get());
}

// ---- IInternalFDT12Util ---------------------------------------------------------------------

ComPtr<plat::PropertyBag> clsFDT12BusinessObject::savedBag() {
  // The bag starts with the room of the thread's last save: a save writes about a thousand
  // entries, and a bag grown entry by entry files every name again each time it grows.
  thread_local std::size_t lastEntries = 0, lastNameBytes = 0;
  auto bag = plat::makePropertyBag();
  bag->reserve(lastEntries, lastNameBytes);
  Class_WriteProperties(bag.get());
  lastEntries = bag->count();
  lastNameBytes = bag->nameBytes();
  return bag;
}

HRESULT clsFDT12BusinessObject::GetPersistentData(Variant* Buffer) {
  if (!Buffer) return plat::E_POINTER;
  return plat::boundary([&] {
    const ComPtr<plat::PropertyBag> bag = savedBag();
    std::vector<std::uint8_t> image = bag->image();
    *Buffer = Variant::bytes(image.data(), image.size());
  });
}

HRESULT clsFDT12BusinessObject::SetPersistentData(Variant* Buffer) {
  if (!Buffer) return plat::E_POINTER;
  return plat::boundary([&] {
    auto bag = plat::makePropertyBag();
    bag->loadImage(detail::bytesOf(Buffer->deref()));
    Class_ReadProperties(bag.get());
  });
}

// ---- IPersistStreamInit and IPersistPropertyBag --------------------------------------------

HRESULT clsFDT12BusinessObject::GetClassID(plat::Clsid* clsid) {
  if (!clsid) return plat::E_POINTER;
  *clsid = _clsFDT12BusinessObject::clsid;
  return plat::S_OK;
}

HRESULT clsFDT12BusinessObject::Load(plat::IStream* stream) {
  if (!stream) return plat::E_POINTER;
  return plat::boundary([&] {
    auto bag = plat::makePropertyBag();
    bag->loadImage(stream);
    Class_ReadProperties(bag.get());
  });
}

HRESULT clsFDT12BusinessObject::Save(plat::IStream* stream, bool) {
  if (!stream) return plat::E_POINTER;
  return plat::boundary([&] {
    const ComPtr<plat::PropertyBag> bag = savedBag();
    const plat::PropertyBag::ImageBlock image = bag->imageBlock();
    std::uint32_t written = 0;
    plat::check(stream->Write(image.bytes.get(), static_cast<std::uint32_t>(image.size), &written));
    if (written != image.size) plat::check(plat::STG_E_MEDIUMFULL);
  });
}

HRESULT clsFDT12BusinessObject::Load(plat::IPropertyBag* bag) {
  if (!bag) return plat::E_POINTER;
  return plat::boundary([&] { Class_ReadProperties(bag); });
}

HRESULT clsFDT12BusinessObject::Save(plat::IPropertyBag* bag, bool, bool) {
  if (!bag) return plat::E_POINTER;
  return plat::boundary([&] { Class_WriteProperties(bag); });
}

// ---- the end --------------------------------------------------------------------------------

void clsFDT12BusinessObject::PrepareTermination() {
  for (IDDComponents* model : {OnlineComponents.get(), OfflineComponents.get()}) {
    if (!model) continue;
    ComPtr<IDataModelExtension> wrapper;
    ComPtr<IDDWorkerDB> db;
    plat::ignoreErrors([&] {
      if (ComPtr<VXRHartComps::IDDKernel> kernel = model->DDKernel())
        wrapper = plat::query<IDataModelExtension>(kernel->DataModel());
    });
    plat::ignoreErrors([&] { db = model->DDWorkerDB(); });
    if (auto worker = plat::query<_CDDWorkerDB>(db)) worker->ModelProvider(nullptr);
    // The wrapper's back reference goes before the model ends.
    plat::ignoreErrors([&] {
      if (auto comm = plat::query<IFDTCommWrapper>(model->HARTComm()))
        comm->FDTModelProvider(nullptr);
    });
    if (auto components = plat::query<_CDDComponents>(model)) components->PrepareTermination();
    if (wrapper) wrapper->ClosePandorra();
  }
  if (SingleStorageManager) {
    SingleStorageManager->DisConnect();
    SingleStorageManager = nullptr;
  }
  if (SdkManager_) {
    plat::ignoreErrors([&] {
      if (auto host = plat::query<VXRHSDKCRVH__000INTERNALLib::ISDKManagerHost>(SdkManager_))
        host->SetDtmSDK(nullptr);
    });
    if (OnlineComponents)
      if (auto comm = plat::query<_CDDCommWrapper>(OnlineComponents->HARTComm()))
        comm->SDKManager(nullptr);
    if (auto manager = plat::query<VXRHSDKCRVH__000INTERNALLib::ISDKManagerInternal>(SdkManager_))
      plat::check(manager->ReleaseDtm(), "SDKManager");
    SdkManager_ = nullptr;
  }
  NonPrintableFunctions = nullptr;
  CommEvents = nullptr;
  OnlineComponents = nullptr;
  OfflineComponents = nullptr;
  MessageControl = nullptr;
  if (XmlTester) {
    XmlTester->DisConnect();
    XmlTester = nullptr;
  }
  if (JobEngine_) JobEngine_->PrepareTermination();
}

}  // namespace VXRHCRVH__000Vav
