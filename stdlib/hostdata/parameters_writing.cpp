// The writing side of the parameter document: the state attributes, the device element with
// its exported variables, and the device-type element at its head.
#include <algorithm>
#include <filesystem>

#include "ddtypes/menu_look.h"
#include "interfaces/hartcomps/driver.h"
#include "interfaces/hartcomps/kernel.h"
#include "interfaces/hartcomps/workerdb.h"
#include "platform/base/ascii.h"
#include "platform/sys/files.h"
#include "platform/win/clock.h"
#include "stdlib/codec/item_codec.h"
#include "stdlib/hostdata/data_set_state.h"
#include "stdlib/hostdata/document_support.h"
#include "stdlib/hostdata/parameters.h"
#include "stdlib/infra/reg_util.h"
#include "stdlib/infra/xml_tools.h"

namespace VXRHCRVH__000Vav {

using namespace VXRHartTypes;
using plat::ComPtr;
using plat::Variant;

using documents::escaped;
using documents::keyText;
using documents::required;

namespace {

constexpr std::string_view kDocumentHead =
    "<?xml version=\"1.0\"?><FDT xmlns=\"x-schema:DTMParameterSchema.xml\" "
    "xmlns:fdt=\"x-schema:FDTDataTypesSchema.xml\" ";
constexpr std::string_view kChannelReferences =
    "<fdt:ChannelReferences><fdt:ChannelReference idref=\"PV_PRIMARY_VARIABLE_ID\"/>"
    "<fdt:ChannelReference idref=\"PV_PRIMARY_VARIABLE_UNIT_ID\"/></fdt:ChannelReferences>";
constexpr std::string_view kBusInformation =
    "<BusInformation><SlaveAddress slaveAddress=\"$(POLL_ADDRESS)\"/></BusInformation>";

// The data-set state words of the document, by state number.
constexpr std::string_view kDataSetStateWords[] = {"default", "validModified", "", "allDataLoaded"};
static_assert(std::size(kDataSetStateWords) == 4);

struct Address {
  std::int32_t pollingAddress = 0;
  std::string tag;
  std::string longAddress;
};

Address addressOf(VXRHartComps::IDDComponents* model) {
  Address a;
  required(model->HARTComm().get())->GetAddressInformation(a.pollingAddress, a.tag, a.longAddress);
  return a;
}

bool hasNoValue(const Variant& v) { return v.isEmpty() || v.isNull(); }

// The folder of the driver's own files: its path and its file name without the extension.
std::string driverFolderOf(VXRHartComps::IKernelInformation* information) {
  std::string name = information->ServerName();
  const std::size_t tail = name.size() > 5 ? name.size() - 5 : 0;
  const std::size_t point = name.find('.', tail);
  if (point != std::string::npos) name.resize(point);
  return information->ServerPath() + "\\" + name;
}

std::string trimmedBlanks(std::string text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

void clsParameters::DDComponents(VXRHartComps::IDDComponents* model) {
  model_ = model;
  converter_.ComponentModel(model);
  language_ = model ? documents::languageOf(model) : std::string("en");
}

std::string clsParameters::languageText(std::string_view text) const {
  return documents::languageText(text, language_);
}

std::string clsParameters::tagVariableName() {
  bool longTag = false;
  plat::ignoreErrors([&] {
    longTag =
        RegUtil::GetDriverSetting(model_.get(), "UseLongTag", Variant(std::int32_t{0})).toI4() != 0;
  });
  return longTag ? "longTag" : "tag";
}

std::string clsParameters::GetParameters(std::string_view /*parameterPath*/) {
  required(model_.get());
  const std::string deviceType = GetDeviceTypeElement();
  // The device element (most of the document) is written into the document itself, whose room
  // is the size of the thread's last document (and the room the caller asked for): no copy of it
  // and no growing from nothing.
  thread_local std::size_t lastSize = 0;
  std::string document;
  document.reserve(lastSize + roomAfter_);
  document += kDocumentHead;
  const std::size_t stateAt = document.size();
  document += '>';
  document += deviceType;
  appendDeviceElement(document);
  // The state is asked after the device element, as before (the element's reads may change it).
  document.insert(stateAt, stateAttributes());
  document += "</FDT>";
  lastSize = document.size();
  return document;
}

std::string clsParameters::stateAttributes() {
  const std::int32_t dataSet = modFDTDataModel::GetDataSetState(model_.get());
  const std::int32_t storage = modFDTDataModel::GetStorageState(model_.get());
  const std::string_view word =
      dataSet >= 0 && dataSet < static_cast<std::int32_t>(std::size(kDataSetStateWords))
          ? kDataSetStateWords[dataSet]
          : std::string_view();
  std::string out = storage == 0 ? "fdt:storageState=\"transient\" fdt:dataSetState=\""
                                 : "fdt:storageState=\"persistent\"  fdt:dataSetState=\"";
  out += word;
  out += '"';
  return out;
}

void clsParameters::appendDeviceElement(std::string& out) {
  out += "<DtmDevice";
  out += converter_.xmlConvertAttribute("fdt:tag", Variant(addressOf(model_.get()).tag));
  out += '>';
  out += kChannelReferences;
  std::string bus(kBusInformation);
  documents::fill(bus, "$(POLL_ADDRESS)", std::to_string(addressOf(model_.get()).pollingAddress));
  out += bus;
  out += "<ExportedVariables><fdt:DtmVariables";
  out += converter_.xmlConvertAttribute(
      "name", Variant(languageText(required(model_->KernelInformation().get())->DeviceName())));
  out += '>';
  if (menu_) appendMenuGroup(out);
  out += busCategoryGroup();
  out += "</fdt:DtmVariables></ExportedVariables></DtmDevice>";
}

void clsParameters::appendMenuGroup(std::string& out) {
  out += "<fdt:DtmVariables";
  out += converter_.xmlConvertAttribute(
      "name", Variant(languageText(documents::dataModelClassOf(model_.get()))));
  out += '>';
  ComPtr<VXRHartComps::IDDWorkerDB> db = model_->DDWorkerDB();
  const std::string tagName = tagVariableName();
  // The menu's entries are read in place where its look is offered (no copy of the list, of an
  // item or of its definition), else through copies of its items.
  _CMenu* menu = required(menu_.get());
  auto look = plat::query<IDDMenuLook>(menu);
  std::int32_t n = 0;
  ComPtr<_CMenuItemList> items;
  if (!look || !look->LookAtEntryCount(n)) {
    look = nullptr;
    items = menu->Items();
    n = required(items.get())->Count();
  }
  for (std::int32_t i = 1; i <= n; ++i) {
    ComPtr<_CMenuItem> item;
    ComPtr<_CDefinition> definition;
    if (look) {
      definition = look->EntryDefinition(i);
    } else {
      item = items->Item(Variant(i));
      definition = required(item.get())->Definition();
    }
    if (required(definition.get())->Kind() != ddoKVariableDef) continue;
    const bool readOnly =
        look ? look->EntryQualification(i, ddmiqTReadOnly) : item->Qualification(ddmiqTReadOnly);
    const std::string name = definition->Name();
    ComPtr<_CVariable> variable =
        required(required(db.get())->ReadObject(definition.get()).get())->MakeVariable();
    required(variable.get());
    // A variable whose type is not computed yet is read through the kernel first (the tag
    // and the polling address too, so that they are written with their type). The kernel is
    // handed a definition of its own, as an item's copy would hand it out.
    // Its kind is looked at in place (variableKind): the type stays shared with the copies.
    if (std::int32_t size = 0; HartItemCodec::variableKind(variable.get(), size) == ddvTUndefined) {
      ComPtr<_CDefinition> asked = look ? definition->GetCopy() : definition;
      variable =
          required(required(model_->DDKernelExtension().get())->ReadVariable(asked.get()).get());
    }
    if (name == tagName || name == "polling_address") {
      const Address address = addressOf(model_.get());
      variable->Value(name == tagName ? Variant(address.tag) : Variant(address.pollingAddress));
      db->WriteObject(variable->MakeObject().get());
    }
    if (!hasNoValue(variable->Value())) {
      // The element is written into the document itself and masked there; a failure takes the
      // element's part back out, so the document ends with its last whole element.
      const std::size_t at = out.size();
      try {
        converter_.AppendDtmVariable(out, variable.get(), readOnly, "");
        documents::maskSecretValue(out, variable.get(), at);
      } catch (...) {
        out.resize(at);
        throw;
      }
    }
  }
  out += "</fdt:DtmVariables>";
}

std::string clsParameters::busCategoryGroup() {
  ComPtr<_CDefinition> definition = documents::variableDefinition("__VXR__BUSCATEGORY");
  ComPtr<_CVariable> variable;
  plat::ignoreErrors([&] {
    if (ComPtr<_CObject> object = model_->DDWorkerDB()->ReadObject(definition.get()))
      variable = object->MakeVariable();
  });
  if (!variable) return {};
  std::string out = "<fdt:DtmVariables";
  out += converter_.xmlConvertAttribute("name", Variant(std::string("Bus Category")));
  out += '>';
  if (required(variable->TypeInfo().get())->Kind() == ddvTUndefined)
    variable = required(required(model_->DDKernel().get())->ReadVariable(definition.get()).get());
  if (hasNoValue(variable->Value())) {
    variable->Value(Variant(std::int16_t{0}));
    model_->DDWorkerDB()->WriteObject(variable->MakeObject().get());
  }
  converter_.AppendDtmVariable(out, variable.get(), false, "");
  out += "</fdt:DtmVariables>";
  return out;
}

std::string clsParameters::GetDeviceTypeElement() {
  std::string folder;
  std::string text = xmlTools::ReadTemplateFile("DtmDeviceType.XML", folder);
  const RegistryKey key = documents::openDriverKey(model_.get());
  ComPtr<VXRHartComps::IKernelInformation> information = model_->KernelInformation();
  if (!information) return text;

  // Identifiers from the DD version "x-manufacturer-device-...".
  const std::string version = keyText(key, "DDVersion", "");
  std::string manufacturer = "255", device = "255";
  if (!version.empty()) {
    std::vector<std::string> parts;
    for (std::size_t from = 0;;) {
      const std::size_t dash = version.find('-', from);
      parts.push_back(version.substr(from, dash - from));
      if (dash == std::string::npos) break;
      from = dash + 1;
    }
    if (parts.size() > 1) manufacturer = parts[1];
    if (parts.size() > 2) device = parts[2];
  }
  documents::fill(text, "$(ManufacturerId)", escaped(manufacturer));
  documents::fill(text, "$(DeviceId)", escaped(device));

  const std::string deviceDescription =
      keyText(key, "DeviceDescription", information->DeviceDescription());
  const std::size_t dash = version.find('-');
  std::string info =
      escaped(keyText(key, "Description", information->DeviceName()) + ":" + deviceDescription) +
      "&#10;" +
      escaped("DD-Vers.:" + (dash == std::string::npos ? version : version.substr(dash + 1)));
  std::string driverFolder = driverFolderOf(information.get());
  const std::string ident =
      trimmedBlanks(xmlTools::ReadTemplateFile("identdata.dat", driverFolder));
  if (!ident.empty()) info = ident + ";" + info;
  documents::fill(text, "$(DeviceInfo)", info);
  documents::fill(text, "$(Classification)",
                  escaped(documents::classificationOf(trimmedBlanks(deviceDescription))));

  documents::fill(text, "$(DtmName)", escaped(key.value("Description").toText()));
  documents::fill(text, "$(VendorName)",
                  escaped(keyText(key, "Vendor", information->ManufacturerName())));
  documents::fill(text, "$(DtmVersion)",
                  escaped(keyText(key, "Version", information->GetLocalVersion())));
  documents::fill(text, "$(DtmDate)",
                  escaped(keyText(key, "Date", documents::driverFileDate(information.get()))));
  documents::fill(text, "$(SubDeviceType)", escaped(documents::driverKeyName(key)));
  documents::fill(
      text, "$(DeviceIconElement)",
      // The template folder the device type's template was read from, the default.
      "<fdt:DeviceIcon path=\"" + escaped(documents::deviceIconPathIn(folder)) + "\"/>");
  return text;
}

}  // namespace VXRHCRVH__000Vav
