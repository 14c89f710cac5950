// clsXmlParameters: the labels of the report's variables and the texts of their values, from
// the GUI description's localisation file "VadadeLoc.Xml" in DataPath and from the enumeration
// items the business object delivers with a value; and the names of a variable list file.
//
// The localisation file as read: LANG elements (anywhere) with the attribute ID, their SCOPE
// children whose ID is "GLOBAL", those scopes' ID children (attribute NAME, a variable's name)
// with a LABEL child and ENUM children (attribute ID, an enumeration value or a bit's value in
// decimal; optional DDSTRING; the text the value's label). The first match in document order
// counts, as a path query's first node: the LABEL of the first ID of a name that has one, the
// ENUM children of the first ID of the name.
//
// Contract:
// - DataPath (with its trailing separator) and LanguageID are plain texts, empty at first.
// - ReadLabels reads DataPath followed by "VadadeLoc.Xml" (found without regard to case); false,
//   with nothing read, for a missing, unreadable, broken or larger than kLargestLocalisation file.
// - GetLabel(id): the LABEL of the name in LanguageID, else in "en", else the name itself; a
//   name or language holding a double quote answers the name.
// - ParceValue(id, val, enumType, ExtInfo): type 20 (a date) is the day (third byte of val as a
//   32-bit integer), the month (second byte) and 1900 plus the lowest byte as ShortDateText
//   writes them, raising when val is no number; any other type answers ParceValueInt in
//   LanguageID, else in "en".
// - ShortDateText(year, month, day): the date in the thread locale's short date, as the report's
//   other dates stand; parts that make no date of the calendar are put into the pattern as
//   they are ("0/0/1900").
// - ParceValueInt(id, val, enumType, LangID, ExtInfo), "" on any failure:
//   1. ExtInfo an array of "key:label" texts (v = val as a 32-bit integer; an array without
//      elements counts as none), each label a DD text of several languages and taken in LangID
//      (LanguagePart): the label of the last element whose key equals v, else the labels of
//      every element whose key shares a set bit with v, joined by kLineToken; then a comma at
//      the end, every "#" and every comma right before a "#" removed. An element without ":"
//      or with a key that is no number fails it.
//   2. ExtInfo no array: val as text.
//   3. A text so found is the answer. Else the localisation file's ENUM elements of the name
//      in LangID (none: ""), each matched by ID, first also by DDSTRING = FindExtInfoText(ExtInfo,
//      ""): types 12 to 15 the element of val as text; types 16 to 19 the elements of every set
//      bit of the type's width (8, 16, 24, 32) from the lowest, each followed by kLineToken, ""
//      when one bit has none (with the clean-up of step 1); any other type "".
// - LanguagePart(text, language): the part of a multi-language DD text ("m|de|m|kt|.b.m.e.") in
//   the language (an empty one counts as "en"), picked by the library's Tools
//   (VXRHCRVH__000Vav.Tools, LangText) as the device's own windows pick it; a text without "|"
//   as it stands, and so every text while the library cannot be created.
// - FindExtInfoText(ExtInfo, key): ExtInfo as one text (an array is none) split at kSepToken;
//   the parts between two tokens that hold ":" and whose part before it equals key (both
//   without outer blanks) give the first match's part after it, without outer blanks; the part
//   before the first token and the one after the last never count.
// - ReadVariables(bOnline) reads "Varlist_online.xml" or "Varlist_offline.xml" of DataPath;
//   GetFirstVariable and GetNextVariable hand out the "value" attribute of each "var" element
//   of "//varlist/var" in document order ("" for one without it, or past the end), raising
//   OnProgress with the share handed out (0 first, the whole number nearest to index x 100 /
//   count, halves to even, 100 for an empty list); index x 100 counts as a 16-bit number, so
//   the call after the 328th name answers "" and raises nothing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/automation/variant.h"
#include "platform/objects/unknown.h"

namespace VXRHCRVH__000Vav {
struct _Tools;
}

namespace plat {
class XmlDocument;
}

namespace TKCRVSaveToFile {

inline constexpr std::string_view kLineToken = "NEWLINE_6184B7D023DE481f8D6316687DD9D870";
inline constexpr std::string_view kSepToken = "SEP_8A8A0A4D236F488aAA12078790F067FD";
inline constexpr std::string_view kLocalisationFile = "VadadeLoc.Xml";
// The localisation files we ship are a few hundred kilobytes.
inline constexpr std::size_t kLargestLocalisation = 16 << 20;

std::string FindExtInfoText(const plat::Variant& ExtInfo, std::string_view key);
std::string ShortDateText(int year, int month, int day);

class clsXmlParameters {
 public:
  clsXmlParameters();
  ~clsXmlParameters();
  clsXmlParameters(const clsXmlParameters&) = delete;
  clsXmlParameters& operator=(const clsXmlParameters&) = delete;

  std::string DataPath;
  std::string LanguageID;
  // The event OnProgress(iVal) of GetFirstVariable and GetNextVariable.
  std::function<void(std::int16_t)> OnProgress;

  bool ReadLabels();
  bool ReadLabelsFromText(std::string_view text);
  std::string GetLabel(std::string_view id) const;
  std::string ParceValue(std::string_view id, const plat::Variant& val, std::int32_t enumType,
                         const plat::Variant& ExtInfo) const;
  std::string ParceValueInt(std::string_view id, const plat::Variant& val, std::int32_t enumType,
                            std::string_view LangID, const plat::Variant& ExtInfo) const;

  std::string LanguagePart(std::string_view text, std::string_view language) const;

  bool ReadVariables(bool bOnline);
  std::string GetFirstVariable();
  std::string GetNextVariable();

 private:
  struct EnumText {
    std::string id;
    std::optional<std::string> ddString;
    std::string text;
  };
  struct Entry {
    std::optional<std::string> label;
    std::vector<EnumText> enums;  // of the first ID element of the name
  };
  using Names = std::map<std::string, Entry, std::less<>>;

  const Entry* entry(std::string_view language, std::string_view name) const;
  std::string valueText(std::string_view id, const plat::Variant& val, std::int32_t enumType,
                        std::string_view LangID, const plat::Variant& ExtInfo) const;
  std::string nextVariable();

  std::map<std::string, Names, std::less<>> localisation_;
  // The library's text tools, asked for once at the first text of several languages.
  mutable plat::ComPtr<VXRHCRVH__000Vav::_Tools> tools_;
  mutable bool toolsAsked_ = false;
  std::unique_ptr<plat::XmlDocument> m_VarList;
  std::vector<std::string> varNames_;  // "value" of each var element, nullopt-free: "" for none
  std::vector<bool> varHasValue_;
  bool varNodesTaken_ = false;
  std::size_t nextNode_ = 0;
  std::int16_t m_VarIndex = 0;
};

}  // namespace TKCRVSaveToFile
