// The reading side of the parameter document: the frame's document written into the worker
// database, the tag and polling address handed to the communication wrapper.
#include "interfaces/hartcomps/kernel.h"
#include "interfaces/hartcomps/workerdb.h"
#include "platform/automation/text.h"
#include "stdlib/hostdata/data_set_state.h"
#include "stdlib/hostdata/document_support.h"
#include "stdlib/hostdata/parameters.h"
#include "stdlib/infra/xml_dom.h"
#include "stdlib/workerdb/worker_db.h"

namespace VXRHCRVH__000Vav {

using namespace VXRHartTypes;
using plat::ComPtr;
using plat::Variant;
using plat::XmlNode;

using documents::required;

namespace {

constexpr const char* kSource = "clsParameters";

// The value rules of the parameter document.
constexpr documents::ValueRules kParameterValues{
    .hartDate = true, .bitEntriesOfBitEnumeratorVariable = true, .noNumberIsNoValue = true};

std::string nameOf(const XmlNode& element) {
  std::optional<std::string> name = element.getAttribute("name");
  if (!name) plat::raiseError(plat::rt::ObjectNotSet, kSource, "A variable has no name");
  return *name;
}

// "__VXR_" followed by anything, letter case exact.
bool isHostName(std::string_view name) { return name.starts_with("__VXR_"); }

bool sameValue(const Variant& a, const Variant& b) {
  plat::VarCmp result = plat::VarCmp::Null;
  if (plat::ignoreErrors([&] { result = plat::compare(a, b); }) != 0) return false;
  return result == plat::VarCmp::Eq || result == plat::VarCmp::Null;
}

ComPtr<_CVariable> lookUp(VXRHartComps::IDDWorkerDB* db, _CDefinition* definition) {
  ComPtr<_CVariable> variable;
  plat::ignoreErrors([&] {
    if (ComPtr<_CObject> object = db->ReadObject(definition)) variable = object->MakeVariable();
  });
  return variable;
}

void runActions(VXRHartComps::IDDKernel* kernel, _CDefinitionList* actions, _CVariable* variable) {
  kernel->ExecuteActions(actions, variable->MakeObject().get());
}

}  // namespace

std::string clsParameters::NormalisedTag(std::string_view tag, std::int32_t kind,
                                         std::int16_t size) {
  std::u32string characters;
  for (std::size_t i = 0; i < tag.size();) characters += plat::nextCodePoint(tag, &i);
  characters.resize(std::min<std::size_t>(characters.size(), static_cast<std::uint8_t>(size)));
  std::string out;
  for (char32_t c : characters) {
    if (kind == ddvTPackedASCII) {
      // Upper case, and what packed ASCII cannot hold comes back as the at sign.
      if (c >= U'a' && c <= U'z') c -= 32;
      if (c < 32 || c > 95) c = U'@';
    }
    plat::appendUtf8(out, c);
  }
  return out;
}

bool clsParameters::SetParameters(std::string_view /*parameterPath*/,
                                  std::string_view FdtXmlDocument) {
  required(model_.get());
  ComPtr<VXRHartComps::IDDCommWrapper> comm = model_->HARTComm();
  ComPtr<VXRHartComps::IDDKernel> kernel = model_->DDKernel();

  // The head: nothing is written when any of it fails.
  clsXml xml;
  std::int32_t pollingAddress = 0;
  std::string tag, longAddress;
  const std::string tagName = tagVariableName();
  plat::XmlNodeList elements;
  const bool headRead =
      plat::ignoreErrors([&] {
        xml.SchemaPath(schemaPath_);
        xml.XmlStream(FdtXmlDocument);
        const XmlNode device = required(xml.FindElements("DtmDevice").item(0));
        required(comm.get())->GetAddressInformation(pollingAddress, tag, longAddress);
        const XmlNode slave = required(device.getElementsByTagName("SlaveAddress").item(0));
        pollingAddress = required(slave.attributes().item(0)).nodeTypedValue().toI4();
        std::optional<std::string> documentTag = device.getAttribute("fdt:tag");
        if (!documentTag)
          plat::raiseError(plat::rt::ObjectNotSet, kSource, "The device has no tag");
        ComPtr<_CVariable> tagVariable =
            required(kernel.get())->GetVariable(documents::variableDefinition(tagName).get());
        ComPtr<_CType> type = required(required(tagVariable.get())->TypeInfo().get());
        tag = NormalisedTag(*documentTag, type->Kind(), type->Size());
        elements = xml.FindElements("fdt:DtmVariable");
        if (elements.length() > 0) nameOf(elements.item(0));
      }) == 0;
  if (!headRead) return false;

  bool busCategoryChanged = false;
  Variant newBusCategory;
  if (!writeVariables(elements, busCategoryChanged, newBusCategory)) return false;

  // The address, with the actions of the tag and polling address around it.
  ComPtr<_CVariable> tagVariable =
      required(kernel->GetVariable(documents::variableDefinition(tagName).get()).get());
  const Variant heldTag = tagVariable->Value();
  const std::string tagNow = heldTag.isEmpty() || heldTag.isNull() ? "" : heldTag.toText();
  ComPtr<_CVariable> pollVariable =
      required(kernel->GetVariable(documents::variableDefinition("polling_address").get()).get());
  const std::int32_t pollNow = pollVariable->Value().toI4();
  runActions(kernel.get(), tagVariable->PreEditActions().get(), tagVariable.get());
  runActions(kernel.get(), pollVariable->PreEditActions().get(), pollVariable.get());
  comm->SetAddressInformation(pollingAddress, tag, longAddress);
  runActions(kernel.get(), tagVariable->PostEditActions().get(), tagVariable.get());
  runActions(kernel.get(), pollVariable->PostEditActions().get(), pollVariable.get());

  if (busCategoryChanged) {
    ComPtr<VXRHartComps::IDDWorkerDB> db = model_->DDWorkerDB();
    ComPtr<_CVariable> bus =
        required(lookUp(db.get(), documents::variableDefinition("__VXR__BUSCATEGORY").get()).get());
    ComPtr<_CEnumerator> category =
        required(required(bus->TypeInfo().get())->Enumerators(newBusCategory.toI4()).get());
    required(plat::query<_CDDWorkerDB>(db.get()).get())
        ->LoadIniDefaults(model_->KernelInformation().get(), category->Description());
  }
  if (tag != tagNow || pollingAddress != pollNow) {
    modFDTDataModel::SetDataSetState(model_.get(), modFDTDataModel::kDataSetValidModified);
    modFDTDataModel::SetStorageState(model_.get(), 0);
  }
  return true;
}

bool clsParameters::writeVariables(const plat::XmlNodeList& elements, bool& busCategoryChanged,
                                   Variant& newBusCategory) {
  ComPtr<VXRHartComps::IDDWorkerDB> db = model_->DDWorkerDB();
  ComPtr<VXRHartComps::IDDKernel> kernel = model_->DDKernel();
  for (const XmlNode& element : elements) {
    const std::string name = nameOf(element);
    ComPtr<_CDefinition> definition = documents::variableDefinition(name);
    ComPtr<_CObject> object;
    plat::ignoreErrors([&] { object = db->ReadObject(definition.get()); });
    if (!object) {
      if (isHostName(name)) continue;
      documents::sendErrorMessage(businessObject_.get(), "VARIABLE " + name + " UNDEFINED!");
      return false;
    }
    if (element.getElementsByTagName("fdt:Display").length() > 0) continue;
    // The kernel fills a variable's attributes, its type among them, when it is first asked
    // for it: until then the stored variable has no type, its value is a stand-in, and the test
    // below would refuse every value and write the stand-in back.
    if (!object->AttributesAvailable()) {
      plat::ignoreErrors([&] { kernel->GetVariable(definition.get()); });
      object = db->ReadObject(definition.get());
      required(object.get());
    }
    ComPtr<_CVariable> variable = required(object->MakeVariable().get());
    const Variant oldValue = variable->Value();
    if (!variable->Handling(ddvhTWrite)) continue;

    const XmlNode variant = required(element.getElementsByTagName("fdt:Variant").item(0));
    const Variant newValue = documents::readVariantValue(variant, kParameterValues);
    if (newValue.isEmpty()) continue;
    // A masked secret keeps its value.
    if (documents::isSecret(variable.get()) && newValue.isString() && newValue.str() == kSecretMask)
      continue;
    if (sameValue(newValue, oldValue)) continue;

    if (name == "__VXR__BUSCATEGORY")
      if (ComPtr<_CVariable> bus = lookUp(db.get(), definition.get())) {
        busCategoryChanged = !sameValue(bus->Value(), newValue);
        newBusCategory = newValue;
      }
    if (ComPtr<_CVariable> current = lookUp(db.get(), definition.get()))
      runActions(kernel.get(), current->PreEditActions().get(), current.get());
    db->WriteValue(definition.get(), newValue);
    if (ComPtr<_CVariable> written = lookUp(db.get(), definition.get())) {
      auto ownType = static_cast<enumDDVariableType>(-1);
      if (!written->IsLegalValue(Variant::missing(), &ownType)) {
        db->WriteValue(definition.get(), oldValue);
        runActions(kernel.get(), written->PostEditActions().get(), written.get());
      }
    }
    modFDTDataModel::SetDataSetState(model_.get(), modFDTDataModel::kDataSetValidModified);
    modFDTDataModel::SetStorageState(model_.get(), 0);
  }
  return true;
}

}  // namespace VXRHCRVH__000Vav
