// Pieces of the document layer that need no libxml2 and that its tests reach directly: the
// reading of typed text, the rewriting of path queries and the check of plain trees.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/errors/errors.h"

namespace plat::xmldetail {

// --- values --------------------------------------------------------------------------------

// A value read by its data type, before it becomes a Variant.
struct TypedValue {
  enum class Kind { Text, Bytes, Boolean, I1, I2, I4, UI1, UI2, UI4, R4, R8, Date };
  Kind kind = Kind::Text;
  std::string text;
  std::vector<std::uint8_t> bytes;
  bool boolean = false;
  std::int64_t integer = 0;
  std::uint64_t unsignedInteger = 0;
  double real = 0;  // R4, R8, Date (an OLE date)
};

// Reads the text as the data type; false when it does not read so. Unknown types read as text.
PLAT_API bool readTyped(std::string_view dataType, std::string_view text, TypedValue& out);
// Whether the text reads as the type and, for enumerations, is one of the values.
PLAT_API bool isValidValue(std::string_view dataType, const std::vector<std::string>& values,
                           std::string_view text);

// Rewrites a path query so that every name test compares the name as written:
// "FDT/fdt:X/@a" becomes "*[name()='FDT']/*[name()='fdt:X']/@*[name()='a']".
PLAT_API std::string rewriteQuery(std::string_view query);

// How the tree built for a plain text in memory differs from the tree the parser makes of it:
// empty where they are alike, "not plain" where the text has no such tree (it is parsed).
PLAT_API std::string plainTreeDifference(std::string_view text);

}  // namespace plat::xmldetail
