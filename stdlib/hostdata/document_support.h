// What the FDT documents of the library share: filling template placeholders, the device
// driver's registry key, the frame's event interface, today's date and the driver file's, the
// paths a frame opens, masking secrets, and reading a value back from an fdt:Variant of a
// document the frame sends.
//
// Contract:
// - Placeholders are replaced in one left-to-right pass: a replacement text is never searched
//   again by the same placeholder (a later placeholder does search it).
// - openDriverKey fails with the frame-integration error E_FAIL ("Unbekannter Fehler") when
//   the model gives no driver key; the model's data-model class is "" when the model is no
//   library component model.
// - Secret variables (ddtypes' isSecretVariable) never show their value in a document: the
//   value of a text type becomes kSecretMask, any other value an fdt:Display of the mask.
// - readVariantValue reads by the value rules of the frame's documents; each data type takes
//   its attribute's typed value, converted, else the attribute's plain text (Null when it is
//   missing). Missing elements and attributes that the rules need raise 91.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "ddtypes/ddtypes.h"
#include "interfaces/fdt/fdt.h"
#include "interfaces/hartcomps/components.h"
#include "interfaces/hartcomps/driver.h"
#include "interfaces/library/model_provider.h"
#include "platform/automation/variant.h"
#include "platform/xml/xml.h"
#include "stdlib/infra/registry_access.h"

namespace VXRHCRVH__000Vav::documents {

// The object itself; raises 91 (object not set) for a missing one.
template <class T>
T* required(T* p) {
  if (!p) plat::raiseError(plat::rt::ObjectNotSet, "FDT documents");
  return p;
}
plat::XmlNode required(plat::XmlNode node);

// The text escaped for an XML attribute (xmlTools::XmlEscape).
std::string escaped(std::string_view text);
// The whole template of the library's template folder ("" when it is missing).
std::string readTemplate(std::string_view name);

// Every occurrence of the placeholder in text replaced by the value, case-sensitive.
void fill(std::string& text, std::string_view placeholder, std::string_view value);

// The model's data-model class name ("" when the model gives none). The component model lies
// above the documents, so the library installs the reader of its models' class name once
// (stdlib/server.cpp); without a reader every model gives "".
using DataModelClassReader = std::string (*)(VXRHartComps::IDDComponents* model);
void installDataModelClassReader(DataModelClassReader reader);
std::string dataModelClassOf(VXRHartComps::IDDComponents* model);
// The device driver's key: the library key, "\", the data-model class.
RegistryKey openDriverKey(VXRHartComps::IDDComponents* model);
// The named value of the key as text, the fallback when it cannot be read.
std::string keyText(const RegistryKey& key, std::string_view name, std::string_view fallback);
// The name of the driver's key in the letter case of the registry.
std::string driverKeyName(const RegistryKey& key);

// The language code of the model's GUI manager; "en" without a model, GUI or code.
std::string languageOf(VXRHartComps::IDDComponents* model);
// The part of a multi-language text for the language ("" counts as "en").
std::string languageText(std::string_view text, std::string_view language);

// The frame's IDtmEvents behind the provider's container; null when there is none.
plat::ComPtr<FDT::IDtmEvents> frameEventsOf(IFdtModelProvider* provider);
// Sends the text through OnErrorMessage with the provider's system tag; raises 91 when the
// container offers no IDtmEvents.
void sendErrorMessage(IFdtModelProvider* provider, std::string_view text);

// A definition of the variable of that name.
plat::ComPtr<VXRHartTypes::_CDefinition> variableDefinition(std::string_view name);

// The FDT device classification of a device description: its first word, matched without
// regard to case against the frame's classification words and written as the list spells
// it; "dtmSpecific" for an empty description or another word.
std::string classificationOf(std::string_view description);

// Today's date of the current clock as yyyy-mm-dd.
std::string todayText();

// The last change of the driver's file as yyyy-mm-dd, today when it cannot be read. The
// information object names the file as the components do (ServerPath "\" ServerName, a
// "<project>.dll"); the date is that of the library the name stands for (plat::libraryFileOf).
std::string driverFileDate(VXRHartComps::IKernelInformation* information);
// A path handed to the frame, which opens it: the platform's separators, each part in the
// letter case found on disk (plat::resolvePath). Texts that only name a path to a person keep
// the components' form.
std::string framePath(std::string_view path);
// The library's default device icon as a frame opens it.
std::string defaultDeviceIconPath();
// The same for the template folder as xmlTools::DefaultTemplateFolder gave it.
std::string deviceIconPathIn(std::string_view templateFolder);

// Whether the variable's value is a secret.
bool isSecret(VXRHartTypes::_CVariable* variable);
// The fdt:DtmVariable element of a secret variable with its value masked; other elements are
// left as they are. The element is the text from `from` on (a document's last element).
void maskSecretValue(std::string& element, VXRHartTypes::_CVariable* variable,
                     std::size_t from = 0);

// How a value of the frame's document is read where the documents differ.
struct ValueRules {
  // "date" values become the three-byte HART date when they read as a date.
  bool hartDate = false;
  // The entries of a bit-enumerator value lie below the first fdt:BitEnumeratorVariable
  // (else below the first fdt:Variable); they are added up (else or-ed).
  bool bitEntriesOfBitEnumeratorVariable = false;
  // A "float" or "double" whose text does not start with a number is no value (Empty), where
  // it would read as 0: the variable it is for keeps its value.
  bool noNumberIsNoValue = false;
};
// The value of the fdt:Variant element by its dataType; Empty for an unknown data type.
plat::Variant readVariantValue(const plat::XmlNode& variant, const ValueRules& rules);

}  // namespace VXRHCRVH__000Vav::documents
