// Text tools for the XML documents the library writes: where its document templates lie,
// reading a template whole, and turning a value into text that may stand inside an XML
// attribute or element.
#pragma once

#include <string>
#include <string_view>

#include "platform/automation/variant.h"

namespace VXRHCRVH__000Vav {

namespace xmlTools {

// The name of the template folder beside the library file.
inline constexpr std::string_view kTemplateFolderName = "VXRHCRVH__000Vav";

// The folder of the library file (without a trailing separator) + "\" + kTemplateFolderName.
std::string DefaultTemplateFolder();

// folder + "\" + fileName; an empty folder is first replaced by the default template folder,
// also in the caller's variable. The text keeps that form; file access resolves it. A name
// that leaves the folder (a ".." step, a leading separator, a drive letter) raises 5 and
// leaves the folder variable as it was.
std::string GetTemplatePath(std::string_view fileName, std::string& folder);

// The whole content of the template file (the folder defaulted as above); an empty text when
// the file does not exist or cannot be read. Nothing is ever created. A file whose bytes are
// UTF-8 (an optional byte-order mark is dropped) is taken as it is; any other file is text of
// the thread's ANSI code page. A name that leaves the folder raises 5 as above.
std::string ReadTemplateFile(std::string_view fileName, std::string& folder);

// The value as XML text: integers and reals as locale-independent number text (".5", "-.25";
// an infinity or NaN gives ""), dates as yyyy-mm-dd, every other value as its text with control
// characters turned into blanks and the XML special characters (and "/", "=") replaced by
// character references. Characters outside ASCII are written unchanged (documents are UTF-8),
// but those XML does not allow become "?": U+FFFE, U+FFFF and every byte that is not part of
// well-formed UTF-8 (unpaired surrogates among them), so that any text gives a well-formed
// document. A value that has no text (arrays, objects without a default value) gives "".
std::string XmlEscape(const plat::Variant& value);

// The same, appended to out (the converters build whole elements in one buffer).
void AppendXmlEscape(std::string& out, const plat::Variant& value);
// The escaping of a text alone, appended to out.
void AppendEscapedText(std::string& out, std::string_view text);

// The date part of an OLE date as yyyy-mm-dd; "" for a date outside the calendar's range.
std::string DateText(double serial);

}  // namespace xmlTools

}  // namespace VXRHCRVH__000Vav
