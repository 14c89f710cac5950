#include "stdlib/hostdata/documentation.h"

#include <cfenv>
#include <cmath>
#include <set>

#include "interfaces/hartcomps/driver.h"
#include "interfaces/hartcomps/kernel.h"
#include "platform/automation/locale.h"
#include "platform/win/clock.h"
#include "stdlib/hostdata/document_support.h"
#include "stdlib/infra/dd_printf.h"
#include "stdlib/infra/reg_util.h"
#include "stdlib/infra/xml_converter_detail.h"
#include "stdlib/infra/xml_tools.h"

namespace VXRHCRVH__000Vav {

using namespace VXRHartTypes;
using plat::ComPtr;
using plat::Variant;

using documents::escaped;
using documents::keyText;
using documents::required;

namespace {

constexpr const char* kDocumentationSource = "clsDocumentation";
constexpr std::string_view kCR = "\r";
constexpr std::string_view kCRLF = "\r\n";
constexpr std::string_view kProgressTitle = "Prepare printing data:";

// The status kinds of a bit enumerator that document it as an error.
constexpr enumDDStatusOtherType kErrorStatus[] = {ddsoTHardware, ddsoTSoftware, ddsoTProcess,
                                                  ddsoTData, ddsoTCommError};

// Menus being documented or counted, so that a menu that lists itself is entered once.
class MenuPath {
 public:
  explicit MenuPath(std::set<std::string>& path) : path_(path) {}
  bool enter(_CMenu* menu) {
    name_ = required(required(menu)->Definition().get())->Name();
    entered_ = path_.insert(name_).second;
    return entered_;
  }
  ~MenuPath() {
    if (entered_) path_.erase(name_);
  }
  MenuPath(const MenuPath&) = delete;
  MenuPath& operator=(const MenuPath&) = delete;

 private:
  std::set<std::string>& path_;
  std::string name_;
  bool entered_ = false;
};

std::set<std::string>& menuPath() {
  thread_local std::set<std::string> path;
  return path;
}

}  // namespace

void clsDocumentation::ComponentModel(VXRHartComps::IDDComponents* model) {
  model_ = model;
  converter_.ComponentModel(model);
  language_ = model ? documents::languageOf(model) : std::string("en");
}

void clsDocumentation::ModelProvider(IFdtModelProvider* provider) {
  provider_ = provider;
  frameEvents_ = documents::frameEventsOf(provider);
}

VXRHartComps::IDDKernel* clsDocumentation::kernel() {
  return required(required(model_.get())->DDKernelExtension().get());
}

std::string clsDocumentation::GetLanguageText(std::string_view text) const {
  const std::string language = language_.empty() ? std::string("en") : language_;
  std::string part = documents::languageText(text, language);
  if (language == "ru" && plat::Locale::current().lcid == 1049 &&
      text.find("ru|") != std::string_view::npos)
    part = modDDPrintF::ConvertCyrillicText(part);
  return part;
}

std::string clsDocumentation::FillTemplateHeader() {
  std::string folder;
  std::string text = xmlTools::ReadTemplateFile("Documentation.XML", folder);
  const RegistryKey key = documents::openDriverKey(model_.get());
  ComPtr<VXRHartComps::IKernelInformation> information =
      required(model_->KernelInformation().get());
  const std::string deviceDescription =
      keyText(key, "DeviceDescription", information->DeviceDescription());
  documents::fill(text, "$(TITLE)", escaped(key.value("Description").toText()));
  documents::fill(text, "$(MANUFACTURER_ID)", escaped(keyText(key, "ManufacturerID", "255")));
  documents::fill(text, "$(CLASSIFICATION)",
                  escaped(documents::classificationOf(deviceDescription)));
  documents::fill(text, "$(DEVICE_TYPEID)", escaped(keyText(key, "DeviceID", "255")));
  documents::fill(
      text, "$(DESCRIPTION)",
      escaped(keyText(key, "Description", information->DeviceName()) + ":" + deviceDescription));
  documents::fill(text, "$(DATE)", escaped(keyText(key, "Date", documents::todayText())));
  return text;
}

std::string clsDocumentation::GetVersionInformation() {
  ComPtr<VXRHartComps::IKernelInformation> information =
      required(model_->KernelInformation().get());
  std::string out = "<fdt:VersionInformation";
  out += converter_.xmlConvertAttribute("name", Variant(information->DeviceName()));
  if (std::string vendor = information->ManufacturerName(); !vendor.empty())
    out += converter_.xmlConvertAttribute("vendor", Variant(vendor));
  if (std::string version = information->GetLocalVersion(); !version.empty())
    out += converter_.xmlConvertAttribute("version", Variant(version));
  if (std::string description = information->DeviceDescription(); !description.empty())
    out += converter_.xmlConvertAttribute("descriptor", Variant(GetLanguageText(description)));
  out += converter_.xmlConvertAttribute("date", Variant::date(plat::currentClock().now()));
  out += "/>";
  return out;
}

std::string clsDocumentation::GetStatusInformation(_CVariable* variable) {
  const std::int64_t code = variable->ErrorCode();
  if (code == 0) return {};
  const std::int64_t number = code >= 0 ? code : code - 32768;
  std::string out = "<fdt:StatusInformation>";
  out += converter_.xmlConvertEnumeratorEntry(number, "Error" + std::to_string(number),
                                              variable->ErrorText());
  out += "</fdt:StatusInformation>";
  return out;
}

std::string clsDocumentation::GetDocumentVariable(_CVariable* variable) {
  // Each step that fails is left out; the element is made of the others.
  std::string out = "<DocumentVariable";
  auto step = [&](auto&& build) {
    std::string part;
    if (plat::ignoreErrors([&] { part = build(); }) == 0) out += part;
  };
  step([&] {
    return converter_.xmlConvertAttribute("fdt:name", Variant(GetLanguageText(variable->Label())));
  });
  step([&] {
    return converter_.xmlConvertAttribute("fdt:descriptor",
                                          Variant(GetLanguageText(variable->Help())));
  });
  step([&] {
    const std::string display = documents::isSecret(variable)
                                    ? std::string(kSecretMask)
                                    : modDDPrintF::GetVariableDisplayString(variable);
    return converter_.xmlConvertAttribute("fdt:display", Variant(GetLanguageText(display)));
  });
  step([&] {
    return converter_.xmlConvertAttribute(
        "fdt:statusFlag", Variant(std::string(variable->ErrorCode() != 0 ? "error" : "ok")));
  });
  out += '>';
  step([&] {
    const bool unit = !variable->ConstantUnit().empty() || variable->UnitVariable();
    return unit ? converter_.xmlConvertUnit(variable) : std::string();
  });
  step([&] {
    return required(variable->TypeInfo().get())->MaxRangeNo() >= 0
               ? converter_.xmlConvertRanges(variable)
               : std::string();
  });
  step([&] { return GetStatusInformation(variable); });
  out += "</DocumentVariable>";
  return out;
}

std::string clsDocumentation::GetBitEnumDocumentVariables(_CVariable* variable) {
  ComPtr<_CType> type = required(variable->TypeInfo().get());
  if (type->Kind() != ddvTBitEnumerator) return {};
  std::string out = "<DocumentVariables";
  out += converter_.xmlConvertAttribute("fdt:name", Variant(GetLanguageText(variable->Label())));
  if (std::string help = variable->Help(); !help.empty())
    out += converter_.xmlConvertAttribute("fdt:descriptor", Variant(GetLanguageText(help)));
  out += '>';
  const std::int32_t value = variable->Value().toI4();
  xmldetail::forEachInSet<_CBitEnumerator>(
      required(type->BitEnumeratorSet().get()), [&](_CBitEnumerator* entry) {
        const std::int32_t bits = entry->Value();
        const bool set = (value & bits) == bits;
        bool error = false;
        if (ComPtr<_CStatusClass> status = set ? entry->Status() : nullptr)
          for (enumDDStatusOtherType kind : kErrorStatus) error = error || status->Other(kind);
        out += kCR;
        out += "<DocumentVariable";
        out += converter_.xmlConvertAttribute("fdt:name",
                                              Variant(GetLanguageText(entry->Description())));
        out += converter_.xmlConvertAttribute("fdt:descriptor",
                                              Variant(GetLanguageText(entry->Help())));
        out += converter_.xmlConvertAttribute("fdt:display", Variant(std::string(set ? "1" : "0")));
        out += converter_.xmlConvertAttribute("fdt:statusFlag",
                                              Variant(std::string(error ? "error" : "ok")));
        out += "></DocumentVariable>";
      });
  out += kCR;
  out += "</DocumentVariables>";
  return out;
}

std::string clsDocumentation::variableElement(_CVariable* variable) {
  return required(variable->TypeInfo().get())->Kind() == ddvTBitEnumerator
             ? GetBitEnumDocumentVariables(variable)
             : GetDocumentVariable(variable);
}

std::string clsDocumentation::GetMenuDocumentVariables(_CMenu* menu, std::string_view title) {
  MenuPath path(menuPath());
  if (!path.enter(menu)) return {};
  std::string name = title.empty() ? GetLanguageText(menu->Label()) : GetLanguageText(title);
  if (name.empty()) name = required(menu->Definition().get())->Name();
  std::string out = "<DocumentVariables";
  out += converter_.xmlConvertAttribute("fdt:name", Variant(name));
  out += '>';
  out += kCR;
  ComPtr<_CMenuItemList> items = required(menu->Items().get());
  for (std::int32_t i = 1, n = items->Count(); i <= n; ++i) {
    ComPtr<_CDefinition> definition =
        required(required(items->Item(Variant(i)).get())->Definition().get());
    switch (definition->Kind()) {
      case ddoKVariableDef: {
        countProgress();
        if (!required(kernel()->GetVariable(definition.get()).get())->Validity()) break;
        ComPtr<_CVariable> variable = required(kernel()->ReadVariable(definition.get()).get());
        if (variable->ErrorCode() < 0) return {};
        out += variableElement(variable.get());
        break;
      }
      case ddoKMenuDef: {
        ComPtr<_CMenu> sub = required(kernel()->GetMenu(definition.get()).get());
        // A menu that lists a menu it lies in is documented there only.
        if (menuPath().count(required(sub->Definition().get())->Name())) break;
        const std::string element = GetMenuDocumentVariables(sub.get(), "");
        if (element.empty()) return {};
        out += element;
        break;
      }
      default: break;
    }
  }
  out += kCR;
  out += "</DocumentVariables>";
  return out;
}

std::string clsDocumentation::GetSingleDocumentVariable(_CDefinition* definition) {
  countProgress();
  if (!required(kernel()->GetVariable(definition).get())->Validity()) return {};
  ComPtr<_CVariable> variable = required(kernel()->ReadVariable(definition).get());
  return variableElement(variable.get());
}

std::int16_t clsDocumentation::CountMenuVariables(_CMenu* menu) {
  MenuPath path(menuPath());
  if (!path.enter(menu)) return 0;
  std::int16_t count = 0;
  ComPtr<_CMenuItemList> items = required(menu->Items().get());
  for (std::int32_t i = 1, n = items->Count(); i <= n; ++i) {
    ComPtr<_CDefinition> definition =
        required(required(items->Item(Variant(i)).get())->Definition().get());
    std::int32_t more = 0;
    if (definition->Kind() == ddoKVariableDef) more = 1;
    if (definition->Kind() == ddoKMenuDef)
      more = CountMenuVariables(required(kernel()->GetMenu(definition.get()).get()));
    count = Variant(std::int32_t{count} + more).toI2();
  }
  return count;
}

std::int32_t clsDocumentation::CountDocumentVariables(_CObjectSet* objects) {
  std::int32_t count = 0;
  xmldetail::forEachInSet<_CObject>(objects, [&](_CObject* object) {
    const enumDDObjectKind kind = required(object->ObjectDefinition().get())->Kind();
    if (kind == ddoKVariableDef) ++count;
    if (kind == ddoKMenuDef) count += CountMenuVariables(required(object->MakeMenu().get()));
  });
  return count + 1;
}

void clsDocumentation::progress(std::int16_t percent, bool show) {
  if (!frameEvents_)
    plat::raiseError(plat::rt::ObjectNotSet, kDocumentationSource,
                     "The frame offers no IDtmEvents");
  frameEvents_->OnProgress(provider_ ? provider_->systemTag() : std::string(), kProgressTitle,
                           percent, show ? -1 : 0);
}

void clsDocumentation::countProgress() {
  ++counter_;
  const double percent = static_cast<double>(counter_) / total_ * 100.0;
  progress(static_cast<std::int16_t>(std::nearbyint(percent)), true);
}

std::string clsDocumentation::styleElements() const {
  if (style_.empty()) return {};
  return "<DTMStyleForCompleteDocument>" + style_ + "</DTMStyleForCompleteDocument>" +
         "<DTMSpecificXMLData>" + specific_ + "</DTMSpecificXMLData>";
}

std::string clsDocumentation::GetDocumentation(_CObjectSet* objects, std::string_view title) {
  required(model_.get());
  std::string text = FillTemplateHeader();
  progress(0, true);
  total_ = CountDocumentVariables(required(objects));
  counter_ = 0;
  std::string body = GetVersionInformation();
  std::vector<ComPtr<_CObject>> list;
  xmldetail::forEachInSet<_CObject>(objects, [&](_CObject* o) { list.emplace_back(o); });
  const std::string titled =
      "<DocumentVariables" +
      converter_.xmlConvertAttribute("fdt:name", Variant(GetLanguageText(title))) + ">";
  if (list.size() == 1) {
    ComPtr<_CDefinition> definition = required(list[0]->ObjectDefinition().get());
    if (definition->Kind() == ddoKMenuDef) {
      body += kCR;
      body += GetMenuDocumentVariables(required(list[0]->MakeMenu().get()), title);
    } else if (definition->Kind() == ddoKVariableDef) {
      body += kCR;
      body += titled;
      body += kCR;
      body += GetSingleDocumentVariable(definition.get());
      body += kCR;
      body += "</DocumentVariables>";
    }
  } else {
    body += kCR;
    body += titled;
    for (const ComPtr<_CObject>& object : list) {
      ComPtr<_CDefinition> definition = required(object->ObjectDefinition().get());
      body += kCRLF;
      if (definition->Kind() == ddoKMenuDef) {
        ComPtr<_CMenu> menu = required(object->MakeMenu().get());
        const std::string element = GetMenuDocumentVariables(menu.get(), menu->Label());
        if (element.empty()) return {};
        body += element;
      } else {
        body += GetSingleDocumentVariable(definition.get());
      }
    }
    body += kCR;
    body += "</DocumentVariables>";
  }
  body += styleElements();
  progress(100, false);
  documents::fill(text, "$(FDT)", body);
  return text;
}

std::string clsDocumentation::GetTrend(std::string_view title, std::string_view pictureFile) {
  required(model_.get());
  std::string text = FillTemplateHeader();
  std::string body = GetVersionInformation();
  const std::string name = GetLanguageText(title);
  body += kCR;
  body += "<DocumentVariables" + converter_.xmlConvertAttribute("fdt:name", Variant(name)) + ">";
  body += kCR;
  body +=
      "<GraphicReference title=\"" + escaped(name) + "\" path=\"" + escaped(pictureFile) + "\"/>";
  body += kCR;
  body += "</DocumentVariables>";
  body += styleElements();
  documents::fill(text, "$(FDT)", body);
  return text;
}

}  // namespace VXRHCRVH__000Vav
