// Audit-trail documents: one document per variable change or function event, handed to the
// frame's audit trail as they are.
#include "ddtypes/ddtypes.h"
#include "stdlib/infra/dd_printf.h"
#include "stdlib/infra/xml_converter.h"
#include "stdlib/infra/xml_converter_detail.h"

namespace VXRHCRVH__000Vav {

using namespace VXRHartTypes;
using plat::Variant;
namespace {

constexpr std::string_view kDocumentStart =
    "<?xml version=\"1.0\"?><FDT xmlns=\"x-schema:DTMAuditTrailSchema.xml\" "
    "xmlns:fdt=\"x-schema:FDTDataTypesSchema.xml\"><AuditTrailEvent>";
constexpr std::string_view kDocumentEnd = "</AuditTrailEvent></FDT>";
// The shared rule of the DD types; a variable without a definition has no name.
bool isSecret(_CVariable* variable, std::int32_t kind) {
  if (kind == ddvTPassword) return true;  // the name is not needed
  std::string name;
  plat::ignoreErrors([&] {
    plat::ComPtr<_CDefinition> definition = variable->Definition();
    if (definition) name = definition->Name();
  });
  return isSecretVariable(kind, name);
}

}  // namespace

std::string clsXmlConverter::ConvertBitStatesToString(CVariable* variable,
                                                      const Variant& value) const {
  const std::int32_t bits = value.toI4();
  plat::ComPtr<_CType> type = xmldetail::required(variable)->TypeInfo();
  plat::ComPtr<_CBitEnumeratorSet> set = xmldetail::required(type.get())->BitEnumeratorSet();
  // Each bit enumerator goes in front of the text: the set's last one comes first.
  std::string text;
  xmldetail::forEachInSet<_CBitEnumerator>(xmldetail::required(set.get()), [&](_CBitEnumerator* e) {
    const std::int32_t mask = e->Value();
    std::string item = e->Description() + ((bits & mask) == mask ? ":on" : ":off");
    if (!text.empty()) item += " | ";
    text.insert(0, item);
  });
  return text;
}

void clsXmlConverter::appendAuditTrailVariable(std::string& out, CVariable* variable,
                                               const Variant& value) {
  xmldetail::required(variable);
  const bool given = !value.isMissing();
  plat::ComPtr<_CType> type = variable->TypeInfo();
  std::string display;
  if (given) {
    const std::int32_t kind = xmldetail::required(type.get())->Kind();
    if (kind == ddvTBitEnumerator)
      display = ConvertBitStatesToString(variable, value);
    else if (isSecret(variable, kind))
      display = kSecretMask;
    else
      display = ConvertLanguageText(modDDPrintF::GetValueDisplayString(value, type.get()));
  }
  out += "<AuditTrailVariable ";
  appendTextAttribute(out, "fdt:display", display);
  out += variable->ErrorCode() != 0 ? " fdt:statusFlag=\"error\">" : " fdt:statusFlag=\"ok\">";
  if (given && (!variable->ConstantUnit().empty() || variable->UnitVariable()))
    appendUnit(out, variable);
  appendRanges(out, variable);
  appendStatusInformation(out, variable);
  out += "</AuditTrailVariable>";
}

std::string clsXmlConverter::xmlAUTAuditTrailVariable(CVariable* variable, const Variant& value) {
  std::string out;
  appendAuditTrailVariable(out, variable, value);
  return out;
}

std::string clsXmlConverter::xmlAUTVariableEvent(CVariable* variable, std::string_view label,
                                                 std::string_view kind, const Variant& newValue,
                                                 const Variant& oldValue) {
  xmldetail::required(variable);
  std::string out;
  out.reserve(640);
  out += kDocumentStart;
  out += "<AuditTrailVariableEvent";
  if (label.empty()) {
    plat::ComPtr<_CDefinition> definition = variable->Definition();
    appendTextAttribute(out, "fdt:name", xmldetail::required(definition.get())->Name());
  } else {
    appendTextAttribute(out, "fdt:name", label);
  }
  appendTextAttribute(out, "fdt:descriptor", kind);
  out += "><ChangedFrom>";
  const Variant old = oldValue.isByRef() ? oldValue.deref() : oldValue;
  appendAuditTrailVariable(out, variable, old.isEmpty() ? Variant::missing() : old);
  out += "</ChangedFrom><ChangedTo>";
  appendAuditTrailVariable(out, variable, newValue.isByRef() ? newValue.deref() : newValue);
  out += "</ChangedTo></AuditTrailVariableEvent>";
  out += kDocumentEnd;
  return out;
}

std::string clsXmlConverter::xmlAUTDeviceVariableEvents(CVariable* variable, std::string_view label,
                                                        const Variant& newValue,
                                                        const Variant& oldValue) {
  return xmlAUTVariableEvent(variable, label, "Device", newValue, oldValue);
}

std::string clsXmlConverter::xmlAUTInstanceVariableEvents(CVariable* variable,
                                                          std::string_view label,
                                                          const Variant& newValue,
                                                          const Variant& oldValue) {
  return xmlAUTVariableEvent(variable, label, "Instance", newValue, oldValue);
}

std::string clsXmlConverter::xmlAUTFunctionEvents(std::string_view text) {
  std::string out(kDocumentStart);
  out += "<AuditTrailFunctionEvent";
  appendTextAttribute(out, "fdt:display", text);
  out += "/>";
  out += kDocumentEnd;
  return out;
}

}  // namespace VXRHCRVH__000Vav
