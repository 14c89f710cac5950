// The reader of the module's messages file "CVEchoMessages.xml": user texts per language, the
// DD names of the device variables the module uses and what the model's device means by some of
// their values.
//
// The file: a Root element (anywhere in the document) holding LCID elements (attribute id: the
// language, "en" the fallback) of Message elements (attribute id, the text as content), a
// VAR_NAMES element of VarName elements (attribute id, the DD name as content) and a VAR_VALUES
// element of VarValue elements (attribute id, a device value as content). Names and attribute
// values compare exactly; the first match in document order counts; other elements and
// attributes are ignored.
//
// Contract:
// - DataPath (the folder, with its trailing separator) and LanguageId are plain texts, empty at
//   first; either may change at any time.
// - ReadLabels loads DataPath followed by "CVEchoMessages.xml", replacing what was read before.
//   True when the file was read and is well-formed; False, with nothing read (every lookup
//   answering ""), for a missing, unreadable, broken or larger-than-kLargestMessagesFile file.
//   Nothing is shown either way. ReadLabelsFromText does the same with the bytes a file
//   would hold (the fuzz entry's way in).
// - GetLabel(id): the first Message of that id in the LCID section whose id is LanguageId, else
//   in the "en" section, else "". GetVarName(id): the first VarName of that id in a VAR_NAMES
//   section; the language plays no part, a VarName inside an LCID section is none.
//   GetVarValue(id): the same of a VarValue in a VAR_VALUES section.
// - The lookups compare attribute values; no query is built from an identifier. An identifier
//   or LanguageId that holds a double quotation mark answers "", as a path query quoting it
//   would fail.
// - The text is the element's character content as written, white space included.
// - The class is described with one dual interface (_clsXmlLabels), reached late bound too; it
//   is not creatable by other programs.
#pragma once

#include <string>
#include <string_view>

#include "platform/dispatch/dispatch.h"
#include "sdkmodules/echocurve/src/build_traits.h"
#include "sdkmodules/support/module_messages.h"

namespace ECHO_CURVE_GUI {

inline constexpr std::string_view kEchoMessagesFile = "CVEchoMessages.xml";
using SdkModuleSupport::kLargestMessagesFile;

struct _clsXmlLabels : plat::IDispatch {
  PLAT_INTERFACE(plat::IDispatch, "{6E1B2C4D-8A3F-4C71-9D25-E4F0A7B3C511}");
  virtual std::string DataPath() = 0;
  virtual void DataPath(std::string_view path) = 0;
  virtual std::string LanguageId() = 0;
  virtual void LanguageId(std::string_view language) = 0;
  virtual bool ReadLabels() = 0;
  virtual std::string GetLabel(std::string_view id) = 0;
  virtual std::string GetVarName(std::string_view id) = 0;
  virtual std::string GetVarValue(std::string_view id) = 0;
};

class clsXmlLabels final : public plat::DispatchObject<clsXmlLabels, _clsXmlLabels> {
 public:
  static const plat::DispatchTable& dispatchTable();

  std::string DataPath() override { return dataPath_; }
  void DataPath(std::string_view path) override { dataPath_ = path; }
  std::string LanguageId() override { return languageId_; }
  void LanguageId(std::string_view language) override { languageId_ = language; }
  bool ReadLabels() override;
  bool ReadLabelsFromText(std::string_view text);
  std::string GetLabel(std::string_view id) override;
  std::string GetVarName(std::string_view id) override;
  std::string GetVarValue(std::string_view id) override;

 private:
  std::string dataPath_;
  std::string languageId_;
  SdkModuleSupport::ModuleMessages messages_;
};

}  // namespace ECHO_CURVE_GUI
