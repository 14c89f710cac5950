// clsFDT12BusinessObject: the FDT 1.2 business object of one DTM instance.
//
// Contract:
// - Created by ProgID ("VXRHCRVH__000Vav.clsFDT12BusinessObject"); the frame drives it through
//   IDtm: a new instance through Environment (state 1 to 2), InitNew (2 to 4) and Config (4 to
//   5); a stored one through SetPersistentData (to 3), Environment (3 to 4) and Config. Every
//   FDT member refuses (answers False, no error) outside the states it accepts; DtmState holds
//   the number (table in the DTM state enumeration below).
// - It builds its two component models on first need (offline: worker database kind 0;
//   online: kind 1) and hands itself to their parts as IFdtModelProvider. A failed build shows
//   the box "DTM Instanciation Error" through the platform's prompt service, leaves the model
//   absent and raises &H80045002; the next request tries again.
// - Settings are read from the driver key (the library key, "\", DriverName, ".DDDataModel")
//   first and the library key second; nothing is written to the registry.
// - Persistence: a property bag of named values (the driver name, the data-set state, the
//   layout version 1, the offline and online item lists, the SDK manager's data) whose byte
//   image travels through IInternalFDT12Util and IDtmImportExport. A load only fills the item
//   lists; the model builders apply them. A load that reads the whole image takes it over and
//   moves the instance to state 3 from a state below it or from 11 (a running instance keeps
//   its state); a refused image leaves the instance as it was and answers the reader's error.
//   A save without an offline model writes the loaded state back unchanged but for its secrets;
//   a day number is written with "." and read with "." or ",".
// - Secrets (a password by its type or its name, ddtypes' isSecretVariable) are saved sealed
//   (stdlib/fdt12/protected_value.h); a value stored in the clear or in the earlier protected
//   form loads and is sealed at the next save, with or without models. Where the key file can be
//   neither read nor made, the save leaves the secret out (with its attributes), saves the rest
//   and tells the frame (OnErrorMessage) which secret and why. A sealed secret that does not
//   read back (damaged, another key, its key file missing) refuses the image.
// - Jobs (connect, reconnect, refresh, release, release of the communication) are queued on
//   the instance's job engine, which is initialised on Environment and after each model build.
// - It answers IActiveXCallBack beside IFdtModelProvider, so that a function window given the
//   instance finds both; it keeps the instance's function windows (one per function unless
//   multiple instances are allowed, a modal function owning the data set).
// - Services: the functions document, the ActiveX information, the language, the online
//   requests and actions under the frame's data-set lock, the frame's events, the SDK host
//   (IDtmSDK, IDtmSDK2), the channels, the information, parameter and documentation
//   documents, the offline and online diagnosis and the device status. Traces of the frame's
//   parameter documents mask secret values.
// - Destruction runs PrepareTermination (the models, the SDK manager and the validator let go)
//   with errors ignored. What the instance owns refers back to it uncounted (the models' worker
//   databases, communication wrappers and job engine, the message control's dialog provider), so
//   a frame that lets the instance go without PrepareToRelease, its communication released, frees
//   it all the same.
// - One thread (the frame's apartment); no locks.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "interfaces/fdt/fdt.h"
#include "interfaces/fdtmain/entry_interfaces.h"
#include "interfaces/hartcomps/components.h"
#include "interfaces/hartcomps/driver.h"
#include "interfaces/hartcomps/tracing.h"
#include "interfaces/library/business_object.h"
#include "interfaces/library/fdt_callbacks.h"
#include "interfaces/library/library_versions.h"
#include "interfaces/library/model_provider.h"
#include "interfaces/sdk/sdk_manager.h"
#include "platform/automation/collection.h"
#include "platform/com/persistence.h"
#include "platform/com/weak_ref.h"
#include "stdlib/fdt12/persist_data.h"
#include "stdlib/hostdata/diagnosis.h"
#include "stdlib/jobs/job_engine.h"
#include "stdlib/workerdb/si_stor_manager.h"

namespace VXRHCRVH__000Vav {

class CXMLTester;
class SdkFunctionList;
struct SdkGuiEntry;
struct RegistryFunction;

inline constexpr std::string_view kBusinessObjectProgId = "VXRHCRVH__000Vav.clsFDT12BusinessObject";

// The DTM states of the instance.
enum enumBusinessObjectState : std::int32_t {
  dtmStateCreated = 1,
  dtmStateEnvironmentKnown = 2,
  dtmStatePersistedDataLoaded = 3,
  dtmStateInitialised = 4,
  dtmStateConfigured = 5,
  dtmStateDeleting = 9,
  dtmStateReleased = 11,
};

// The error of a failed component-model build.
inline constexpr std::int32_t kModelCreationFailed = static_cast<std::int32_t>(0x80045002);
// The errors of a bag that cannot be read.
inline constexpr std::int32_t kPersistentDataUnreadable = static_cast<std::int32_t>(0x80041005);
inline constexpr std::int32_t kPersistentDataVersionUnknown = static_cast<std::int32_t>(0x80041006);

// The library's file version (major, minor, build, revision) and the text LocalVersion makes of
// it: major, minor and revision joined by ".".
struct FileVersion {
  std::uint16_t major, minor, build, revision;
};
inline constexpr FileVersion kLibraryFileVersion = [] {
  const LibraryVersions::Row& r = *LibraryVersions::libraryVersion("VXRHCRVH__000Vav");
  return FileVersion{r.major, r.minor, r.build, r.revision};
}();
std::string LocalVersionText(const FileVersion& v);

// The class interface: the two members of the business object's own.
struct _clsFDT12BusinessObject : plat::Unknown {
  PLAT_CLASS_INTERFACE(plat::Unknown, "{3F6B2C84-6E1D-4B7A-A2C9-5D0E8F417B21}",
                       "{3F6B2C84-6E1D-4B7A-A2C9-5D0E8F417B22}");
  virtual std::string GetCurrentDeviceStatus(std::string& statusFlag) = 0;
  virtual plat::ComPtr<plat::Unknown> DiagnosisComponent() = 0;
};

class clsFDT12BusinessObject final
    : public plat::Implements<
          _clsFDT12BusinessObject, IComponentProvider, IFdtModelProvider, IActiveXCallBack,
          IOnlineJobStarter, FDT::IDtmImportExport, FDT::IDtm, FDT::IDtmActiveXInformation,
          FDT::IDtmChannel, FDT::IDtmDiagnosis, FDT::IDtmDocumentation, FDT::IDtmInformation,
          FDT::IDtmOnlineDiagnosis, FDT::IDtmOnlineParameter, FDT::IDtmParameter, FDT::IFdtEvents,
          VXRHSDKCRVH__000INTERNALLib::IDtmSDK, VXRHSDKCRVH__000INTERNALLib::IDtmSDK2,
          VXRHCRVFDT12Main::IInternalFDT12Util, plat::IPersistStreamInit, plat::IPersistPropertyBag,
          IBusinessObjectServices, IBusinessObjectTermination, plat::WeakReferenceable,
          FDT::IFdtCommunicationEvents> {
 public:
  template <class T>
  using ComPtr = plat::ComPtr<T>;
  using IDDComponents = VXRHartComps::IDDComponents;
  using HRESULT = plat::HRESULT;
  using FdtBool = FDT::FdtBool;

  clsFDT12BusinessObject();
  ~clsFDT12BusinessObject() override;

  // --- _clsFDT12BusinessObject -------------------------------------------------------------
  std::string GetCurrentDeviceStatus(std::string& statusFlag) override;
  ComPtr<plat::Unknown> DiagnosisComponent() override;

  // --- IComponentProvider --------------------------------------------------------------------
  ComPtr<IDDComponents> ComponentsObject() override;
  bool CheckForSynchronizedData() override;

  // --- IFdtModelProvider (InformationObject serves IComponentProvider too) ------------------
  std::string systemTag() override { return systemTag_; }
  ComPtr<plat::Unknown> ParentContainer() override { return ParentContainer_; }
  ComPtr<plat::Unknown> ParentComm() override { return ParentComm_; }
  std::string SchemaPath() override { return SchemaPath_; }
  bool PrivateDialogsEnabled() override { return PrivateDialogsEnabled_; }
  std::string LocalVersion() override { return LocalVersionText(kLibraryFileVersion); }
  ComPtr<IDDComponents> OnlineComponentsObject() override;
  ComPtr<IDDComponents> OfflineComponentsObject() override { return CreateComponentModel(); }
  ComPtr<VXRHartComps::IKernelInformation> InformationObject() override {
    return GetKernelInformation();
  }
  ComPtr<plat::Unknown> SdkManager() override { return SdkManager_; }

  // --- IActiveXCallBack (the function windows' announcements) --------------------------------
  bool ActiveXControlInit(std::int32_t FunctionID) override;
  bool ActiveXControlRelease(std::int32_t FunctionID) override;
  void ActiveXControlOpened(std::string_view InvokeID) override;
  void ActiveXControlClosed(std::string_view InvokeID) override;

  // --- IOnlineJobStarter -----------------------------------------------------------------------
  bool StartOnlineJob(std::int32_t Request, std::string_view InvokeID) override;

  // --- IDtmActiveXInformation ------------------------------------------------------------------
  HRESULT GetActiveXGuid(std::string_view functionCall, std::string* result) override;
  HRESULT GetActiveXProgId(std::string_view functionCall, std::string* result) override;

  // --- IDtmChannel -----------------------------------------------------------------------------
  HRESULT GetChannels(FDT::IFdtChannelCollection** result) override;

  // --- IDtmDiagnosis (offline) and IDtmOnlineDiagnosis -----------------------------------------
  HRESULT Verify(FdtBool* result) override;
  HRESULT InitCompare(std::string_view systemTag, FdtBool* result) override;
  HRESULT Compare(FdtBool* result) override;
  HRESULT ReleaseCompare(FdtBool* result) override;
  HRESULT Compare(std::string* result) override;
  HRESULT GetDeviceStatus(std::string* result) override;

  // --- IDtmDocumentation, IDtmInformation, IDtmParameter ---------------------------------------
  HRESULT GetDocumentation(std::string_view functionCall, std::string* result) override;
  HRESULT GetInformation(std::string* result) override;
  HRESULT GetParameters(std::string_view parameterPath, std::string* result) override;
  HRESULT SetParameters(std::string_view parameterPath, std::string_view document,
                        FdtBool* result) override;

  // --- IDtmOnlineParameter ---------------------------------------------------------------------
  HRESULT CancelAction(std::string_view invokeId, FdtBool* result) override;
  HRESULT DownloadRequest(std::string_view invokeId, std::string_view parameterPath,
                          FdtBool* result) override;
  HRESULT UploadRequest(std::string_view invokeId, std::string_view parameterPath,
                        FdtBool* result) override;

  // --- IFdtEvents ------------------------------------------------------------------------------
  HRESULT OnChildParameterChanged(std::string_view systemTag) override;
  HRESULT OnParameterChanged(std::string_view systemTag, std::string_view document) override;
  HRESULT OnLockDataSet(std::string_view systemTag, std::string_view document) override;
  HRESULT OnUnlockDataSet(std::string_view systemTag, std::string_view document,
                          FdtBool* result) override;

  // --- IDtmSDK and IDtmSDK2 (the SDK manager's way to the frame) -------------------------------
  HRESULT GetInstanceRelatedPath(std::string* result) override;
  HRESULT GetProjectRelatedPath(std::string* result) override;
  HRESULT OnErrorMessage(std::string_view message) override;
  HRESULT OnProgress(std::string_view title, std::int16_t value, FdtBool enabled) override;
  HRESULT StartFunction(std::int32_t functionId, FdtBool* result) override;
  HRESULT UserDialog(std::string_view document, std::string* result) override;
  HRESULT StopFunction(std::int32_t functionId, std::string_view invokeId,
                       FdtBool* result) override;

  // --- IDtmImportExport ----------------------------------------------------------------------
  HRESULT Import(plat::IStream* stream, FdtBool* result) override;
  HRESULT Export(plat::IStream* stream, FdtBool* result) override;

  // --- IDtm ------------------------------------------------------------------------------------
  HRESULT Environment(std::string_view systemTag, FDT::IFdtContainer* container,
                      FdtBool* result) override;
  HRESULT InitNew(std::string_view deviceType, FdtBool* result) override;
  HRESULT Config(std::string_view userInformation, FdtBool* result) override;
  HRESULT SetCommunication(FDT::IFdtCommunication* communication, FdtBool* result) override;
  HRESULT PrepareToRelease(FdtBool* result) override;
  HRESULT PrepareToReleaseCommunication(FdtBool* result) override;
  HRESULT ReleaseCommunication(FdtBool* result) override;
  HRESULT PrepareToDelete(FdtBool* result) override;
  HRESULT SetLanguage(std::int32_t languageId, FdtBool* result) override;
  HRESULT GetFunctions(std::string_view operationState, std::string* result) override;
  HRESULT InvokeFunctionRequest(std::string_view invokeId, std::string_view functionCall,
                                FdtBool* result) override;
  HRESULT PrivateDialogEnabled(FdtBool enabled, FdtBool* result) override;

  // --- IInternalFDT12Util ----------------------------------------------------------------------
  HRESULT GetPersistentData(plat::Variant* Buffer) override;
  HRESULT SetPersistentData(plat::Variant* Buffer) override;
  HRESULT PrepareForcedDestruction() override { return plat::S_OK; }

  // --- IPersistStreamInit and IPersistPropertyBag (the instance's property bag: in a stream
  // as the bag's byte image; a load takes the image as SetPersistentData does; IsDirty always
  // answers S_OK, so a frame never drops a save) -----------------------------------------------
  HRESULT GetClassID(plat::Clsid* clsid) override;
  HRESULT IsDirty() override { return plat::S_OK; }
  HRESULT Load(plat::IStream* stream) override;
  HRESULT Save(plat::IStream* stream, bool clearDirty) override;
  HRESULT GetSizeMax(std::uint64_t*) override { return plat::E_NOTIMPL; }
  HRESULT InitNew() override { return plat::S_OK; }
  HRESULT Load(plat::IPropertyBag* bag) override;
  HRESULT Save(plat::IPropertyBag* bag, bool clearDirty, bool saveAllProperties) override;

  // --- IBusinessObjectServices -----------------------------------------------------------------
  std::int32_t DtmState() override { return DtmState_; }
  // Back to "communication set" wakes a release of the communication that waits for it.
  void DtmState(std::int32_t v) override;
  bool BeginOnlineAction(std::string_view InvokeID, std::int32_t Kind) override;
  void EndOnlineAction(std::string_view InvokeID, std::int32_t Kind, bool Success) override;
  void CancelOnlineJobs() override;
  void CommEventSink(FDT::IFdtCommunicationEvents* v) override { CommEvents = v; }
  std::shared_ptr<plat::Collection> OpenControls() override { return OpenFunctionWindows; }

  // --- library-internal ------------------------------------------------------------------------
  // The user information of the last Config written into the host variables of both models.
  void ApplyUserInformation();
  void WriteKernelVariable(IDDComponents* componentModel, std::string_view name,
                           const plat::Variant& value);
  void WriteOfflineKernelVariable(std::string_view name, const plat::Variant& value);
  bool IsObserverLevel() const { return UserLevel == 0; }
  bool IsAboveObserverLevel() const { return !IsObserverLevel(); }
  void TraceFdtCall(std::string_view text);
  // TraceFdtCall with the text appended by appendText to the line only where it goes
  // somewhere: a trace object that passes texts on to no tracer is not handed a costly text
  // (a whole document).
  template <typename AppendText>
  void TraceFdtCallWith(AppendText&& appendText) {
    if (ComPtr<VXRHartComps::IDDDebugTracer> tracer = fdtCallTracer()) {
      std::string line(kFdtCallPrefix);
      appendText(line);
      tracer->TraceText(0, line);
    }
  }
  void PrepareTermination() override;
  // The trace object FDT calls are traced to; none where it would pass their texts nowhere.
  ComPtr<VXRHartComps::IDDDebugTracer> fdtCallTracer();
  static constexpr std::string_view kFdtCallPrefix = "FDT-Call: ";

  ComPtr<IDDComponents> CreateComponentModel();
  ComPtr<IDDComponents> CreateOnlineComponentModel();
  ComPtr<VXRHartComps::IKernelInformation> GetKernelInformation();

  // Settings.
  plat::Variant ReadDriverSetting(std::string_view valueName, const plat::Variant& defaultValue);
  void LoadSettings();
  void ApplyRefreshDefaults();
  ComPtr<IDDComponents> ApplyReconnectRetryNo(IDDComponents* componentModel);
  ComPtr<IDDComponents> ApplyHostLocale(IDDComponents* componentModel);

  // The property bag.
  void Class_ReadProperties(plat::IPropertyBag* bag);
  void Class_WriteProperties(plat::IPropertyBag* bag);
  // A bag holding what Class_WriteProperties writes, as a save hands it on.
  ComPtr<plat::PropertyBag> savedBag();
  void ApplyVariableEntries(const PersistItemList& list, VXRHartComps::IDDWorkerDB* workerDB);

  // The setting fields.
  struct Settings {
    bool EnableMultipleInstances = true;
    bool UseConnectionMenu = true;
    bool ShowOfflineUIsWhenOfflineOnly = false;
    bool ExportUploadVariables = false;
    bool ShowInvalidVariables = false;
    bool CompareShowErrorVariables = false;
    bool ForceReadInvalidVariables = false;
    bool WriteAllVariablesAfterEdit = false;
    bool ForcePrivateDialogsEnabled = false;
    std::int32_t VerifyMode = 0;
    std::int32_t AuditTrailMode = 0;
    std::string DataModelWrapper;
    bool SettingsLoaded = false;
  };

 private:
  friend struct BusinessObjectProbe;

  void writeOnlineState(IDDComponents* componentModel, std::int32_t state);
  [[noreturn]] void modelBuildFailed(const plat::ComError& e, bool online);
  void buildOfflineModel();
  void buildOnlineModel();
  void applyKernelSwitches(IDDComponents* model, bool online);
  void StartJob(std::string_view invokeId, std::int32_t kind);
  void initializeJobEngine();
  bool IsSupportedBusCategory(std::string_view busCategories, std::string_view busCategory);
  void copyBusCategory();
  void auditAtSave(const std::vector<ComPtr<VXRHartTypes::_CDefinition>>& set);
  bool TrackSavedValue(const std::string& name, const plat::Variant& value,
                       plat::Variant& previous);
  FdtBool fdtAnswer(bool b) const { return b ? -1 : 0; }

  std::int32_t DtmState_ = dtmStateCreated;
  std::int32_t LanguageId = 1033;
  std::string LanguageCode = "en";
  std::string DriverName_;
  std::string systemTag_;
  ComPtr<plat::Unknown> ParentContainer_;
  ComPtr<plat::Unknown> ParentComm_;
  std::string SchemaPath_;
  bool PrivateDialogsEnabled_ = true;
  bool DataSetLocked = false;
  ComPtr<IDDComponents> OfflineComponents;
  ComPtr<IDDComponents> OnlineComponents;
  ComPtr<VXRHartComps::IKernelInformation> KernelInfo;
  ComPtr<_CDDSiStorManager> SingleStorageManager;
  ComPtr<plat::Unknown> SdkManager_;
  ComPtr<VXRHartComps::IDDDTMGUI> MessageControl;
  plat::Variant SdkManagerData;
  std::shared_ptr<PersistItemList> OfflineItems;
  std::shared_ptr<PersistItemList> OnlineItems;
  std::shared_ptr<plat::Collection> OpenFunctionIds;
  std::shared_ptr<plat::Collection> OpenFunctionWindows;
  std::shared_ptr<plat::Collection> RunningOnlineActions;
  std::vector<std::string> DocumentationPictureFiles;
  std::shared_ptr<CXMLTester> XmlTester;
  std::int32_t ActiveModalFunctionId = 0;
  bool OnlineActionRunning = false;
  std::int32_t PersistedDataSetState = 0;
  std::int32_t PersistedStateLoaded = 0;
  std::int32_t UserLevel = 0;
  std::string ProjectName, UserName, LoginLocation, sessionDescription;
  std::uint8_t Administrator = 0, OEMService = 0;
  bool UserInfoPending = false;
  bool NoDriverAtStart = false;
  Settings settings_;
  std::shared_ptr<plat::Collection> NonPrintableFunctions;
  std::shared_ptr<plat::Collection> SavedValues;
  ComPtr<FDT::IFdtCommunicationEvents> CommEvents;
  ComPtr<CAsnycDataHandler> JobEngine_;

  // --- the function list, its entries, the language and the function windows ---------------
  // (public: what the documents, the SDK host and the tests ask of the function list)
 public:
  // True while a window of the function may not be opened: a modal function window is open;
  // with multiple instances off, a window of it is open; during an upload or download, it is a
  // modal SDK function.
  bool IsFunctionBlocked(std::int32_t functionId);
  bool IsStdFunctionPrintable(std::int32_t functionId);
  // Whether a SDK GUI function, or a function of the registry, may be printed; found is False
  // when the configuration has no such function (with a printable flag).
  void GetSdkGuiPrintable(std::int32_t functionId, bool online, bool& printable, bool& found);
  void GetRegistryFunctionPrintable(std::int32_t functionId, bool online, bool& printable,
                                    bool& found);
  // "FUNCID" and the identifier in decimal.
  static std::string SdkFunctionKey(std::int32_t functionId);
  bool IsOtherFrameProgram();
  // True for 20900 to 20999 inside one of the frame programs that reserve them.
  bool IsFrameReservedFunctionId(std::int32_t functionId);

 private:
  std::string BuildFunctionEntries(std::string_view functionTemplate, std::int16_t online);
  // Loads the SDK GUI functions; where the driver's configuration was read, it is handed back
  // in read (none where the kernel information is missing) and true is answered.
  bool LoadSdkFunctions(std::vector<SdkGuiEntry>& read, bool& configurationFound);
  // The entries of one call's list; info is the kernel information the call read once.
  std::string GetSdkGuiFunctionEntries(VXRHartComps::IKernelInformation* info,
                                       std::string_view functionTemplate, bool online,
                                       const std::vector<SdkGuiEntry>* configuration);
  std::string standardFunctionEntries(VXRHartComps::IKernelInformation* info, bool online,
                                      std::int32_t offlineParameters);
  std::string fixedFunctionEntries(VXRHartComps::IKernelInformation* info, bool online,
                                   std::int32_t onlineState);
  std::string printableFlag(VXRHartComps::IKernelInformation* info, std::int32_t functionId,
                            bool online);
  std::int32_t onlineStateOfFunctions();
  bool registryFunctionEnabled(bool onlineUse, bool online, std::int32_t functionId);
  bool IsReadyForFunctions() const;
  std::string GetControlProgId(std::string_view functionCall);
  bool IsKnownFunctionId(std::int32_t functionId);
  bool IsLanguageSupported(std::int32_t localeId);
  bool functionWindowOpen(std::int32_t functionId);
  void UpdateDisabledFunctionIds();
  void functionsChanged();

  // The driver's registry functions, read by the instance's first look at them and kept while
  // the registry stays as it was then (plat::registryChangeCount).
  const std::vector<RegistryFunction>& registryFunctions();

  std::shared_ptr<SdkFunctionList> SdkFunctions;
  std::shared_ptr<const std::vector<RegistryFunction>> RegistryFunctions;
  std::uint64_t RegistryFunctionsRead = 0;
  std::string FunctionsDocumentTemplate, StandardFunctionTemplate, FunctionTemplate;
  bool HostProgramChecked = false;
  bool OtherFrameProgram = false;

  // --- online requests and actions, frame events, the SDK host, channels --------------------
 public:
  // The frame's data-set lock, held while an upload or download runs or a function window is
  // open: LockDataSet asks the frame for the first holder only (True: this DTM holds it);
  // UnLockDataSet gives it back, after a save request, once nothing holds it any more
  // (answers the frame's reply; False while the lock is still needed or is another user's).
  // Callers lock before they register their holder and unregister before they unlock.
  bool LockDataSet();
  bool UnLockDataSet();
  // Writes the value into the host variable of both component models (the offline one built
  // if needed), without telling the GUI.
  void WriteHostVariable(std::string_view name, const plat::Variant& value);
  // OnFunctionChanged to the frame; nothing when the container lacks IDtmEvents.
  void NotifyFunctionChanged();
  // The online state of the online model (0 without one, or when the value cannot be taken),
  // and the state read through a model (null: the offline one).
  std::int32_t GetOnlineState();
  std::int32_t ReadOnlineState(IDDComponents* components);
  // Queues a connect job while the DTM waits unconnected on an emulated line.
  void ConnectIfNotConnected();
  // The message to an observer whose request needs a higher role.
  static constexpr std::string_view kUserRoleTooLowText =
      "User role too low to perform this operation.";

 private:
  // --- IFdtCommunicationEvents: passed on to the channel client once it registered ------------
  HRESULT OnAbort(std::string_view communicationReference) override;
  HRESULT OnConnectResponse(std::string_view invokeId, std::string_view response) override;
  HRESULT OnDisconnectResponse(std::string_view invokeId, std::string_view response) override;
  HRESULT OnTransactionResponse(std::string_view invokeId, std::string_view response) override;

  HRESULT onlineRequest(std::string_view invokeId, std::int32_t kind, std::string_view member,
                        FdtBool* result);
  void showObjectOnline(std::string_view name, const plat::Variant& value);
  void writeLockState(std::int16_t state);
  std::string maskedParameterDocument(std::string_view document);

  // --- the information, parameter and documentation documents -------------------------------
  // The driver's supported-languages element (the three defaults without a usable file).
  static std::string SupportedLanguagesXml(VXRHartComps::IKernelInformation* information);
  // The text of the driver's bus-categories file; "" without one.
  static std::string SupportedBusCategoriesXml(VXRHartComps::IKernelInformation* information);
  // The information object of the driver whose data-model class is named; raises when it
  // cannot be created.
  static ComPtr<VXRHartComps::IKernelInformation> CreateKernelInformation(
      std::string_view dataModelClass);
  // The document's first bus-categories element replaced by the text; raises 5 when the
  // document has none.
  static void replaceBusCategories(std::string& document, std::string_view busCategories);
  // One filled device-type text per driver of the library key, in registry order.
  std::string informationDeviceTypes(bool& produced);
  // The driver's menu of the variables the parameter document exports (else, when the setting
  // asks for it, its upload menu); null when it has neither.
  ComPtr<VXRHartTypes::_CMenu> exportedVariablesMenu();
  // The menu of that name's print variant, else of the name itself, as an object; null when
  // the model has neither.
  ComPtr<VXRHartTypes::_CObject> GetPrintMenuObject(std::string_view menuName,
                                                    IDDComponents* componentModel);
  // True, False, or Empty when the function is unknown.
  plat::Variant IsFunctionDocumentable(std::int32_t functionId);
  // The documents of GetDocumentation's plain function call.
  std::string functionDocumentation(std::int32_t functionId);
  // The trend page's picture as a document; "<FDT/>" when no control draws one.
  std::string trendDocumentation(VXRHartComps::IKernelInformation* information);

  std::string InformationTemplate;
  std::string DeviceTypeTemplate;

  // --- offline and online diagnosis, device status ------------------------------------------
  // The prepared offline compare (null when none).
  ComPtr<clsDiagnosis> Diagnosis;
  // One status condition as an element of the status information.
  std::string EnumeratorEntryXml(std::int32_t index, std::string_view name,
                                 std::string_view descriptor);
  // The definition of the driver's command of that number (null when it has none).
  ComPtr<VXRHartTypes::_CDefinition> FindCommandDefinition(std::int16_t number);
  // The menu of that name, else the upload menu, as the model's kernels give them (null: none).
  ComPtr<VXRHartTypes::_CMenu> GetCompareMenu(IDDComponents* model, std::string_view name,
                                              std::string_view uploadMenu);
  ComPtr<VXRHartTypes::_CMenu> GetOfflineCompareMenu(IDDComponents* model);
  // The name of the upload menu that the driver's information names ("" when none).
  static std::string uploadMenuName(VXRHartComps::IKernelInformation* information);
  // Answers whether the user is the observer, telling the frame so.
  bool refusedForObserver();
  // The online compare's walk of the compare menu: the answer's template and its status text.
  std::string compareWithDevice(FDT::IDtmEvents* events, const std::string templates[3]);
};

// The library-wide values the settings set: the message-filter mode of new event dispatchers
// and the long-tag switch.
namespace BusinessObjectSettings {
bool UseLongTag() noexcept;
}  // namespace BusinessObjectSettings

}  // namespace VXRHCRVH__000Vav
