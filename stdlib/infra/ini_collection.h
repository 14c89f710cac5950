// Typed values in INI files: a value N of a section is stored as the entry "N.TYPE" (its
// Variant type code) and the entry "N.Value" (its text), so that it comes back with its type.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/automation/collection.h"
#include "platform/automation/variant.h"
#include "platform/objects/unknown.h"

namespace VXRHCRVH__000Vav {

struct _CIniCollection : plat::Unknown {
  PLAT_CLASS_INTERFACE(plat::Unknown, "{CD2AAA5E-5B46-4502-AD50-D1325AED2CBA}",
                       "{3019110A-39D4-439C-9148-B5C3736438EC}");
  // The INI file of a program file: its extension replaced by "ini" ("Dev.dll" gives "Dev.ini",
  // "Dev" gives "Dev.ini", a name ending in a separator gives "$$$.ini" in that folder).
  virtual std::string ApplicationToInifileName(std::string_view ApplicationFileName) = 0;
  // Writes Name.TYPE and Name.Value into the section; True when both were written.
  virtual bool WriteIniFileTypedEntry(std::string_view filename, std::string_view key,
                                      std::string_view Name, const plat::Variant& Value) = 0;
  // Reads the typed value; True when a non-empty value entry was found. Value receives the
  // conversion of the text by the type code (the type's default for an empty text).
  virtual bool ReadIniFileTypedEntry(std::string_view filename, std::string_view key,
                                     std::string_view Name, plat::Variant& Value) = 0;
  // Reads every typed value of the section into a new collection keyed by name, in the order
  // of their first lines; True when the section was read to its end (also when it is missing).
  // A name's lines are found by their exact keys, the name followed by ".TYPE" or ".Value" with
  // their case; the collection's own keys ignore case, as every collection's do.
  virtual bool ReadIniFile(std::string_view filename, std::string_view key,
                           plat::Collection& col) = 0;
};

class CIniCollection final : public plat::Implements<_CIniCollection> {
 public:
  CIniCollection();

  std::string ApplicationToInifileName(std::string_view ApplicationFileName) override;
  bool WriteIniFileTypedEntry(std::string_view filename, std::string_view key,
                              std::string_view Name, const plat::Variant& Value) override;
  bool ReadIniFileTypedEntry(std::string_view filename, std::string_view key, std::string_view Name,
                             plat::Variant& Value) override;
  bool ReadIniFile(std::string_view filename, std::string_view key, plat::Collection& col) override;

  // The value of a stored text under a type code (the rules of the typed entries); no value
  // for a date serial outside the date range, which reads as no entry at all.
  std::optional<plat::Variant> ConvertTyped(std::int32_t typeCode, std::string_view text) const;

 private:
  bool pointIsDecimal_;  // the thread's locale wrote 1.1 with a point when the object was made
};

}  // namespace VXRHCRVH__000Vav
