// The parameter and documentation documents.
#include "ddtypes/ddtypes.h"
#include "interfaces/hartcomps/gui.h"
#include "interfaces/hartcomps/kernel.h"
#include "interfaces/hartcomps/workerdb.h"
#include "stdlib/fdt12/business_object_detail.h"
#include "stdlib/fdt12/fdt_business_object.h"
#include "stdlib/hostdata/document_support.h"
#include "stdlib/hostdata/documentation.h"
#include "stdlib/hostdata/dtm_functions.h"
#include "stdlib/hostdata/parameters.h"
#include "stdlib/infra/locks.h"
#include "stdlib/infra/resource_text.h"
#include "stdlib/infra/resource_util.h"
#include "stdlib/infra/xml_dom.h"
#include "stdlib/infra/xml_tester.h"
#include "stdlib/kernel/component_model.h"

namespace VXRHCRVH__000Vav {

using plat::HRESULT;

namespace {

// The DTM states in which the documents are served: configured, releasing the communication,
// online, going online and communication set.
constexpr std::int32_t kDocumentStates[] = {5, 6, 7, 8, 10};
static_assert(std::size(kDocumentStates) == 5);

using VXRHartComps::enumStdMenuEntrys;
using VXRHartTypes::_CObject;

// The functions documented from one standard menu of the online data set: the menu entry and
// the title, a string resource or, where the resource is 0, the fixed text.
struct OnlineFunction {
  std::int32_t functionId;
  enumStdMenuEntrys entry;
  std::int32_t titleResource;
  std::string_view fixedTitle;
};
constexpr OnlineFunction kOnlineFunctions[] = {
    {2, VXRHartComps::Status, 1504, {}},
    {16, VXRHartComps::ProcessVariables, 1512, {}},
    {32, VXRHartComps::Simulation, 1502, {}},
    {64, VXRHartComps::OnlineParameterize, 1502, {}},
    {128, VXRHartComps::Service, 0, "Service"},
    {512, VXRHartComps::Selftest, 1512, {}},
    {1024, VXRHartComps::AdjustSetValue, 1512, {}},
};
static_assert(std::size(kOnlineFunctions) == 7);

const OnlineFunction* onlineFunction(std::int32_t id) {
  for (const OnlineFunction& f : kOnlineFunctions)
    if (f.functionId == id) return &f;
  return nullptr;
}

// The control that draws the trend page and the picture it is asked for when the trend function
// is documented.
constexpr std::string_view kTrendControl = "VXRHCRVH__000Ctrl.ctrlStdTrend";
constexpr std::string_view kTrendPicture = "BMP,640,480";

// The messages of a refused or failed write.
constexpr std::string_view kSetParametersObserver =
    "SetParameters Failed: User role too low to perform this operation.";
constexpr std::string_view kSetParametersLocked = "SetParameters Failed: DataSet is locked";
constexpr std::string_view kSetParametersFailed = "SetParameters Failed";

constexpr std::int32_t kOfflineParametersTitle = 1501;
constexpr std::int32_t kPrintingTitle = 22100;

std::string resourceText(std::int32_t id) { return StdCodeLibCompat::ResStringVar(id).toText(); }

// The function identifier of an FDT function call; raises when the call does not read.
std::int32_t functionIdOf(std::string_view functionCall, const std::string& schemaPath) {
  clsXml xml;
  xml.SchemaPath(schemaPath);
  xml.XmlStream(functionCall);
  const std::string id = xml.GetInformation("FDT/FDTFunctionCall/func:functionId");
  if (id.empty()) plat::raiseError(plat::rt::TypeMismatch, "clsFDT12BusinessObject");
  return plat::Variant(id).toI4();
}

}  // namespace

HRESULT clsFDT12BusinessObject::GetDocumentation(std::string_view functionCall,
                                                 std::string* result) {
  if (!result) return plat::E_POINTER;
  result->clear();
  return plat::boundary([&] {
    if (!detail::accepted(kDocumentStates, DtmState_)) return;
    // The print command of a function window: the frame is asked to print that function.
    if (functionCall.starts_with("INTERNAL")) {
      StartJob(functionCall.substr(8), jkPrint);
      return;
    }
    std::int32_t functionId = 0;
    if (plat::ignoreErrors([&] { functionId = functionIdOf(functionCall, SchemaPath_); }) != 0)
      return;
    const plat::Variant documentable = IsFunctionDocumentable(functionId);
    if (documentable.isEmpty() || !documentable.toBool()) return;
    const std::string answer = functionDocumentation(functionId);
    TraceFdtCall("IDtmDocumentation_GetDocumentation\r\nfunctionCall: " +
                 std::string(functionCall) + "\r\nresult: " + answer);
    if (XmlTester) XmlTester->Test(answer, "IDtmDocumentation_GetDocumentation result");
    *result = answer;
  });
}

std::string clsFDT12BusinessObject::functionDocumentation(std::int32_t functionId) {
  ComPtr<VXRHartComps::IKernelInformation> information = GetKernelInformation();
  auto standardMenu = [&](enumStdMenuEntrys entry) {
    return ResourceUtil::StripBracketText(information->StdMenuEntry(entry));
  };
  auto objects = VXRHartTypes::create<VXRHartTypes::_CObjectSet>();
  auto add = [&](_CObject* object) {
    if (object) plat::ignoreErrors([&] { objects->Add(object); });
  };
  ComPtr<IDDComponents> model;
  std::string title;

  if (functionId == 1) {
    model = CreateComponentModel();
    title = resourceText(kOfflineParametersTitle);
    if (settings_.UseConnectionMenu)
      add(GetPrintMenuObject("__VXR__connection_menu", model.get()).get());
    if (ComPtr<_CObject> menu =
            GetPrintMenuObject(standardMenu(VXRHartComps::OfflineParameterize), model.get())) {
      ComPtr<VXRHartComps::IDDKernel> extension = model->DDKernelExtension();
      ComPtr<VXRHartTypes::_CMenuItemList> items = menu->MakeMenu()->Items();
      for (std::int32_t i = 1, n = items ? items->Count() : 0; i <= n; ++i) {
        ComPtr<VXRHartTypes::_CDefinition> d = items->Item(plat::Variant(i))->Definition();
        if (d->Kind() == VXRHartTypes::ddoKMenuDef)
          add(extension->GetMenu(d.get())->MakeObject().get());
        else if (d->Kind() == VXRHartTypes::ddoKVariableDef)
          add(extension->GetVariable(d.get())->MakeObject().get());
      }
    }
  } else if (const OnlineFunction* f = onlineFunction(functionId)) {
    model = CreateOnlineComponentModel();
    title = f->titleResource ? resourceText(f->titleResource) : std::string(f->fixedTitle);
    add(GetPrintMenuObject(standardMenu(f->entry), model.get()).get());
  } else if (functionId == detail::kTrendFunctionId) {
    return trendDocumentation(information.get());
  } else {
    std::string label, startObject;
    bool onlineUse = false;
    if (FDTObjectsConst::ReadDtmFunction(functionId, DriverName_ + ".DDDataModel", label,
                                         startObject, onlineUse)) {
      model = onlineUse ? CreateOnlineComponentModel() : CreateComponentModel();
      title = documents::languageText(label, LanguageCode);
      add(GetPrintMenuObject(ResourceUtil::StripBracketText(startObject), model.get()).get());
    }
  }

  std::string answer = "<FDT/>";
  CLockObject guiLock;
  if (OnlineComponents) guiLock.SetLock(OnlineComponents->DDGUI().get());
  if (objects->Count() == 0) return answer;

  clsDocumentation builder;
  builder.SchemaPath(SchemaPath_);
  builder.ModelProvider(this);
  builder.ComponentModel(model.get());
  ComPtr<VXRHartComps::IDDWorkerDB> db;
  ComPtr<_CObject> progressTitle;
  const auto progressDefinition = detail::variableDefinition("__VXR__ProgressTitle");
  plat::ignoreErrors([&] {
    db = model->DDWorkerDB();
    progressTitle = db->ReadObject(progressDefinition.get());
    db->WriteValue(progressDefinition.get(), plat::Variant(resourceText(kPrintingTitle)));
  });
  try {
    answer = builder.GetDocumentation(objects.get(), title);
  } catch (const plat::ComError& e) {
    std::string description = e.description();
    const std::string message =
        "Error On Printing: " + StdCodeLibCompat::FilterCtrlChars(description);
    plat::ignoreErrors([&] { model->DDGUI()->EvaluationError(message); });
  }
  plat::ignoreErrors([&] {
    db->WriteObject(progressTitle.get());
    model->DDGUI()->ShowObject(progressTitle.get());
  });
  return answer;
}

HRESULT clsFDT12BusinessObject::GetParameters(std::string_view parameterPath, std::string* result) {
  if (!result) return plat::E_POINTER;
  result->clear();
  return plat::boundary([&] {
    if (!detail::accepted(kDocumentStates, DtmState_)) return;
    clsParameters parameters;
    parameters.FDTBusinessObject(this);
    parameters.DDComponents(CreateComponentModel().get());
    if (ComPtr<VXRHartTypes::_CMenu> menu = exportedVariablesMenu()) parameters.DDMenu(menu.get());
    parameters.SchemaPath(SchemaPath_);
    // The document keeps room for what is filled in below, as much as the thread's last one
    // took: filled beyond its room, the whole document would be copied.
    thread_local std::size_t lastFilledIn = 0;
    parameters.RoomAfter(lastFilledIn);
    std::string document = parameters.GetParameters(parameterPath);
    const std::size_t written = document.size();
    ComPtr<VXRHartComps::IKernelInformation> information = GetKernelInformation();
    const std::string busCategories = SupportedBusCategoriesXml(information.get());
    if (!busCategories.empty()) replaceBusCategories(document, busCategories);
    documents::fill(document, "$(SUPPORTED_LANGUAGES)", SupportedLanguagesXml(information.get()));
    lastFilledIn = document.size() > written ? document.size() - written : 0;
    TraceFdtCallWith([&](std::string& line) {
      line.reserve(line.size() + parameterPath.size() + document.size() + 64);
      line.append("IDtmParameter_GetParameters\r\nparameterPath: ")
          .append(parameterPath)
          .append("\r\nresult: ")
          .append(document);
    });
    if (XmlTester) XmlTester->Test(document, "IDtmParameter_GetParameters result");
    *result = std::move(document);
  });
}

ComPtr<VXRHartTypes::_CMenu> clsFDT12BusinessObject::exportedVariablesMenu() {
  // Looked up in the data set first: a driver need not have the menu, and asking the kernel
  // for a menu it lacks would report an error.
  auto menuOf = [&](const std::string& name) {
    ComPtr<VXRHartTypes::_CMenu> menu;
    plat::ignoreErrors([&] {
      const auto definition = detail::variableDefinition(name, VXRHartTypes::ddoKMenuDef);
      if (OfflineComponents->DDWorkerDB()->ReadObject(definition.get()))
        menu = OfflineComponents->DDKernel()->GetMenu(definition.get());
    });
    return menu;
  };
  ComPtr<VXRHartTypes::_CMenu> menu = menuOf("__VXR__ExportedVariables");
  if (!menu && settings_.ExportUploadVariables)
    menu = menuOf(plat::query<_CDDComponents>(OfflineComponents)->UpDownloadMenuName());
  return menu;
}

HRESULT clsFDT12BusinessObject::SetParameters(std::string_view parameterPath,
                                              std::string_view document, FdtBool* result) {
  if (!result) return plat::E_POINTER;
  *result = 0;
  return plat::boundary([&] {
    if (!detail::accepted(kDocumentStates, DtmState_)) return;
    clsParameters parameters;
    parameters.DDComponents(OfflineComponents.get());
    parameters.FDTBusinessObject(this);
    parameters.SchemaPath(SchemaPath_);
    auto tellFrame = [&](std::string_view text) {
      if (auto events = plat::query<FDT::IDtmEvents>(ParentContainer_))
        plat::check(events->OnErrorMessage(systemTag_, text));
    };
    if (IsObserverLevel()) return tellFrame(kSetParametersObserver);
    if (DataSetLocked) return tellFrame(kSetParametersLocked);
    bool applied = false;
    if (LockDataSet()) {
      // The lock is given back also when the document cannot be applied at all.
      try {
        applied = parameters.SetParameters(parameterPath, document);
      } catch (...) {
        plat::ignoreErrors([&] { UnLockDataSet(); });
        throw;
      }
      if (!applied) tellFrame(kSetParametersFailed);
      UnLockDataSet();
    }
    TraceFdtCall("IDtmParameter_SetParameters\r\nparameterPath: " + std::string(parameterPath) +
                 "\r\nFdtXmlDocument: " + maskedParameterDocument(document) +
                 "\r\nresult: " + detail::trueFalse(applied));
    *result = fdtAnswer(applied);
  });
}

std::string clsFDT12BusinessObject::trendDocumentation(
    VXRHartComps::IKernelInformation* information) {
  std::string answer = "<FDT/>";
  if (!OnlineComponents) return answer;
  ComPtr<VXRHartComps::IDDPrint> printer;
  plat::ignoreErrors(
      [&] { printer = plat::query<VXRHartComps::IDDPrint>(OnlineComponents->DDGUI()); });
  if (!printer) return answer;
  std::string trend = information->StdMenuEntry(VXRHartComps::ProcessTrend);
  // The entry names its control in brackets; the standard trend page where it names none.
  const std::size_t open = trend.find('[');
  const std::size_t close = open == std::string::npos ? open : trend.find(']', open);
  if (close == std::string::npos || close == open + 1)
    trend += " [" + std::string(kTrendControl) + "]";
  plat::Variant picture;
  if (!printer->DoPrint(trend, kTrendPicture, picture)) return answer;
  const std::string file = picture.isEmpty() || picture.isNull() ? std::string() : picture.toText();
  if (file.empty()) return answer;
  clsDocumentation builder;
  builder.SchemaPath(SchemaPath_);
  builder.ComponentModel(OnlineComponents.get());
  builder.ModelProvider(this);
  DocumentationPictureFiles.push_back(file);
  return builder.GetTrend(resourceText(detail::kTrendText), file);
}

ComPtr<VXRHartTypes::_CObject> clsFDT12BusinessObject::GetPrintMenuObject(
    std::string_view menuName, IDDComponents* componentModel) {
  if (menuName.empty()) return nullptr;
  ComPtr<VXRHartComps::IDDWorkerDB> db = componentModel->DDWorkerDB();
  ComPtr<_CObject> found;
  for (const std::string& name : {std::string(menuName) + "_print", std::string(menuName)}) {
    plat::ignoreErrors([&] {
      found = db->ReadObject(detail::variableDefinition(name, VXRHartTypes::ddoKMenuDef).get());
    });
    if (found) break;
  }
  if (!found) return nullptr;
  return componentModel->DDKernelExtension()
      ->GetMenu(found->ObjectDefinition().get())
      ->MakeObject();
}

plat::Variant clsFDT12BusinessObject::IsFunctionDocumentable(std::int32_t functionId) {
  if (ActiveModalFunctionId != 0) return plat::Variant(false);
  bool online = false;
  if (OnlineComponents)
    plat::ignoreErrors([&] {
      online = OnlineComponents->DDKernel()
                   ->ReadVariable(detail::variableDefinition("__VXR__DTMOnlineState").get())
                   ->Value()
                   .toI4() != 0;
    });
  if (!GetKernelInformation()) return {};
  switch (functionId) {
    case 1:
    case detail::kTrendFunctionId: return plat::Variant(true);
    case 0:
    case 4096:
    case -1:
    case -2: return plat::Variant(false);
    default: break;
  }
  if (onlineFunction(functionId)) return plat::Variant(online);
  bool printable = false, found = false;
  GetRegistryFunctionPrintable(functionId, online, printable, found);
  if (!found) GetSdkGuiPrintable(functionId, online, printable, found);
  if (!found) return {};
  return plat::Variant(printable);
}

}  // namespace VXRHCRVH__000Vav
