// DD variables as FDT data-type XML ("fdt:" elements), audit-trail documents, and values read
// back from such XML.
//
// The converter works on text: each member returns one complete element, a few sibling
// elements, or "" when there is nothing to write. No namespace declarations are written
// (except in the audit-trail documents): the enclosing document binds the prefix "fdt". There
// are no line breaks and no indentation. Attribute values are escaped as xmlTools::XmlEscape
// does. User texts (names, descriptions, help, units) are written in the language part of the
// converter's language, which comes from the GUI manager of its component model ("en" without
// one).
//
// Failures of the DD objects raise to the caller, except where a member says otherwise.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "ddtypes/ddtypes.h"
#include "interfaces/hartcomps/components.h"
#include "platform/automation/variant.h"
#include "platform/com/weak_ref.h"
#include "platform/xml/xml.h"

namespace VXRHCRVH__000Vav {

class clsXmlConverter {
 public:
  using CVariable = VXRHartTypes::_CVariable;

  // A set's enumerator entries as written, with the elements they were written from (defined
  // and kept by the converter's source).
  struct EntryBlock;

  clsXmlConverter() = default;
  clsXmlConverter(const clsXmlConverter&) = delete;
  clsXmlConverter& operator=(const clsXmlConverter&) = delete;

  // Keeps the model (weakly: the converter's owner is part of the model) and takes the language
  // of its GUI manager, read once now ("en" when the model or its GUI manager is missing).
  void ComponentModel(VXRHartComps::IDDComponents* model);
  const std::string& LanguageCode() const { return language_; }

  // ---- elementary elements -------------------------------------------------------------------
  // ` name="value"`, the value escaped.
  std::string xmlConvertAttribute(std::string_view name, const plat::Variant& value);
  // <fdt:NumberData number="..."/> with every "," as "."; "" for a value without text.
  std::string xmlConvertNumberData(const plat::Variant& number);
  // <fdt:TimeData time="yyyy-mm-dd"/>.
  std::string xmlConvertTimeData(const plat::Variant& date);
  // <fdt:BinaryVariable binData="..."/>: two upper-case hex digits per character, the
  // character's byte in the thread's ANSI code page.
  std::string xmlConvertBinaryVariable(std::string_view value);
  std::string xmlConvertStringData(std::string_view text);
  std::string xmlConvertDisplay(std::string_view text);
  std::string xmlConvertEnumeratorEntries(VXRHartTypes::_CEnumeratorSet* set);
  std::string xmlConvertEnumeratorEntry(std::int64_t index, std::string_view name,
                                        std::string_view descriptor);
  std::string xmlConvertBitEnumeratorEntry(std::int64_t index, std::string_view name,
                                           std::string_view descriptor);
  std::string xmlConvertBitEnumeratorEntries(VXRHartTypes::_CBitEnumeratorSet* set);
  std::string xmlConvertVariable(std::int64_t index, std::string_view name,
                                 std::string_view descriptor);
  // The bit enumerators all of whose bits are set in the value (the default value when the
  // value cannot be read); "<fdt:BitVariable></fdt:BitVariable>" when neither can.
  std::string xmlConvertBitVariable(CVariable* variable);
  std::string xmlConvertBitEnumeratorVariable(CVariable* variable);
  // The selected entry: the enumerator of the value, else the enumerator of the default
  // value, else "unknown" for a type without enumerators, else the value itself as index and
  // name; then every enumerator of the type.
  std::string xmlConvertEnumeratorVariable(CVariable* variable);
  std::string xmlConvertSubstituteType(std::string_view substituteType);
  std::string xmlConvertStaticValue(const plat::Variant& staticValue);
  // Not supported: raise E_NOTIMPL as a frame-integration error.
  [[noreturn]] void xmlConvertAlarm();
  [[noreturn]] void xmlConvertAlarms();
  // The constant unit, else the unit variable (read through the model's kernel extension).
  std::string xmlConvertUnit(CVariable* variable);

  // ---- the variable as a whole ----------------------------------------------------------------
  std::string xmlConvertSubstituteValue(CVariable* variable);
  std::string xmlConvertLowerRange(const plat::Variant& bound);
  std::string xmlConvertUpperRange(const plat::Variant& bound);
  std::string xmlConvertRange(CVariable* variable, const plat::Variant& lower,
                              const plat::Variant& upper);
  // The ranges with a bound; "" when there are none or they cannot be read.
  std::string xmlConvertRanges(CVariable* variable);
  // <fdt:Variant dataType="..."> with the value by the type's kind; "" when the value or the
  // type has nothing to show.
  std::string xmlConvertVariant(CVariable* variable);
  std::string xmlConvertValue(CVariable* variable, bool forceReadOnly);
  std::string xmlConvertDtmVariable(CVariable* variable, bool forceReadOnly,
                                    std::string_view description);
  // The FDT data-type name of a DD type kind; "" outside 0 to 14.
  static std::string_view ConvertTypeToString(std::int32_t kind);

  // ---- values read back ------------------------------------------------------------------------
  // The value of the first fdt:Variant below the element, by its dataType. Empty for a null
  // element; an empty object reference when there is no fdt:Variant.
  plat::Variant xmlGetVariableValue(const plat::XmlNode& element);

  // ---- audit trail
  // ------------------------------------------------------------------------------- The
  // AuditTrailVariable element of the variable with the value (none when missing).
  std::string xmlAUTAuditTrailVariable(CVariable* variable,
                                       const plat::Variant& value = plat::Variant::missing());
  // The document of a variable change of kind Device or Instance. An empty label writes the
  // variable's name; an old value that is missing or empty writes no old value.
  std::string xmlAUTDeviceVariableEvents(CVariable* variable, std::string_view label,
                                         const plat::Variant& newValue,
                                         const plat::Variant& oldValue = plat::Variant::missing());
  std::string xmlAUTInstanceVariableEvents(
      CVariable* variable, std::string_view label, const plat::Variant& newValue,
      const plat::Variant& oldValue = plat::Variant::missing());
  std::string xmlAUTFunctionEvents(std::string_view text);

  // ---- the same, appended to a buffer (documents of many variables build in one buffer) -----
  void AppendDtmVariable(std::string& out, CVariable* variable, bool forceReadOnly,
                         std::string_view description);

 private:
  // The language the texts are converted for: "en" where none is set.
  std::string_view languageCode() const {
    return language_.empty() ? std::string_view("en") : std::string_view(language_);
  }
  // Whether the enumerator entries are kept (entriesOf) for the language: a Russian text may be
  // converted, so its entries are written each time.
  bool keepsEntryBlocks() const { return languageCode() != "ru"; }
  std::string ConvertLanguageText(std::string_view text) const;
  // A text attribute holding ConvertLanguageText of the text.
  void appendLanguageAttribute(std::string& out, std::string_view name,
                               std::string_view text) const;

  void appendAttribute(std::string& out, std::string_view name, const plat::Variant& value) const;
  void appendTextAttribute(std::string& out, std::string_view name, std::string_view text) const;
  void appendEntry(std::string& out, std::string_view element, std::int64_t index,
                   std::string_view name, std::string_view descriptor) const;
  bool appendNumberData(std::string& out, const plat::Variant& number) const;
  void appendTimeData(std::string& out, double date) const;
  void appendEnumeratorEntries(std::string& out, VXRHartTypes::_CEnumeratorSet* set) const;
  // A set's enumerator entries as the thread keeps them for the converter's language (not for
  // Russian), with each entry's place in the text.
  const EntryBlock& entriesOf(VXRHartTypes::_CEnumeratorSet& set) const;
  void appendBitEnumeratorEntries(std::string& out, VXRHartTypes::_CBitEnumeratorSet* set) const;
  void appendBitVariable(std::string& out, CVariable* variable) const;
  // The enumerator variable of the variable's value; false, nothing written, where the value
  // cannot be shown as an entry (no enumerator and no default match it, and it is no number).
  bool appendEnumeratorVariable(std::string& out, CVariable* variable) const;
  bool appendEnumeratorVariableOf(std::string& out, CVariable* variable,
                                  VXRHartTypes::_CEnumeratorSet& set) const;
  // The enumerator variable written with the variable's set looked at in place (its type and
  // set stay shared with the variable it was copied from); false, nothing written, where the
  // variable lends no set. shown: as appendEnumeratorVariable answers, where the set was lent.
  bool appendEnumeratorVariableInPlace(std::string& out, CVariable* variable, bool& shown) const;
  void appendUnit(std::string& out, CVariable* variable);
  bool appendVariant(std::string& out, CVariable* variable);
  void appendValue(std::string& out, CVariable* variable, bool forceReadOnly);
  bool appendRanges(std::string& out, CVariable* variable);
  void appendRange(std::string& out, CVariable* variable, const plat::Variant& lower,
                   const plat::Variant& upper);
  // The bound's element: its open tag, the number (none for a null bound), its close tag.
  void appendBound(std::string& out, std::string_view open, std::string_view close,
                   const plat::Variant& bound) const;
  void appendStatusInformation(std::string& out, CVariable* variable) const;
  void appendHartDate(std::string& out, std::int32_t value) const;
  void appendAuditTrailVariable(std::string& out, CVariable* variable, const plat::Variant& value);
  std::string xmlAUTVariableEvent(CVariable* variable, std::string_view label,
                                  std::string_view kind, const plat::Variant& newValue,
                                  const plat::Variant& oldValue);
  std::string ConvertBitStatesToString(CVariable* variable, const plat::Variant& value) const;

  plat::WeakRef<VXRHartComps::IDDComponents> model_;
  std::string language_ = "en";
};

}  // namespace VXRHCRVH__000Vav
