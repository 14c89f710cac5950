// What a module's messages file holds ("CVEchoMessages.xml", "CVSaveDataMessages.xml", ...):
// its texts per language and key, the DD names of its VAR_NAMES section and the device values of
// its VAR_VALUES section, read once when the file is loaded.
//
// The file: a Root element (anywhere in the document) holding LCID elements (attribute id: the
// language) of Message elements (attribute id, the text as content), a VAR_NAMES element of
// VarName elements (attribute id, the DD name as content) and a VAR_VALUES element of VarValue
// elements (attribute id, a value of a device variable as content: what the model's device
// means by it is told by the id). Names and attribute values compare exactly; the first match in
// document order counts; other elements and attributes are ignored.
//
// Contract:
// - load(path) reads the file, loadText(text) the bytes a file would hold, each replacing what
//   was read before: true when the text is a well-formed document of at most
//   kLargestMessagesFile bytes; false, with nothing kept (every look-up answering none), for a
//   missing, unreadable, broken or larger file. Neither raises.
// - message(language, key): the text of the first Message of that key in the first LCID section
//   of that language; null for none. varName(key): the first VarName of that key in a VAR_NAMES
//   section (a VarName inside an LCID section is none); varValue(key) the same of a VarValue in
//   a VAR_VALUES section.
// - A text is the element's character content as written, white space included.
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "sdkmodules/support/support_api.h"

namespace SdkModuleSupport {

// A messages file is a few kilobytes; anything past this is refused unread.
inline constexpr std::size_t kLargestMessagesFile = 1 << 20;

class SDK_SUPPORT_API ModuleMessages {
 public:
  bool load(const std::string& path);
  bool loadText(std::string_view text);
  bool loaded() const { return loaded_; }

  const std::string* message(std::string_view language, std::string_view key) const;
  const std::string* varName(std::string_view key) const;
  const std::string* varValue(std::string_view key) const;

 private:
  using Texts = std::map<std::string, std::string, std::less<>>;
  template <class Load>
  bool read(Load load);
  void forget();

  bool loaded_ = false;
  std::map<std::string, Texts, std::less<>> messages_;
  Texts varNames_;
  Texts varValues_;
};

}  // namespace SdkModuleSupport
