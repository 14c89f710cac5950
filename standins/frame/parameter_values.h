// The values a download step names, set in the DTM's parameter document and checked against
// the document the DTM gives back.
//
// A variable is the document's fdt:DtmVariable of that name (the first, compared as written);
// its value is the data element under its fdt:Value: the "number", "string", "time" or
// "binData" attribute of the fdt:Variant's data, or the "index" of an enumerator entry.
//
// - withValues sets the named values in a copy of the document; it throws ValueRefused naming
//   the variable for a name the document lacks, a variable whose value the user may not write
//   (writeAccess="0"), one that shows no value to set, and an enumerator given a text that is
//   neither an index nor the name or description of one of its entries (then the message lists
//   the entries). An entry's name or description (ASCII letters without regard to case) stands
//   for its index. A numeric value ("number") takes a decimal number only: any other text is
//   refused as not a number, naming the variable and what it holds. The device's tag ("tag",
//   or "longTag" where the device element names it) is set on the document's device element
//   (fdt:tag) as well, where the DTM takes the tag from.
// - valuesNotTaken answers, in the order given, the assignments whose variable in the
//   document shows another value than the one asked for, each as "NAME=VALUE (it holds X)" or
//   "NAME=VALUE (no such variable)". Numbers compare as numbers (the DTM may keep a float:
//   a relative difference up to 1e-6 is the same value), enumerator indexes as integers,
//   texts without the blanks they are padded with and without regard to the case of ASCII
//   letters (a packed text is upper case).
// Documents that do not read throw ValueRefused saying so.
#pragma once

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace FdtFrame {

using Assignments = std::vector<std::pair<std::string, std::string>>;

class ValueRefused : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

std::string withValues(const std::string& document, const std::string& schemaFolder,
                       const Assignments& values);
std::vector<std::string> valuesNotTaken(const std::string& document,
                                        const std::string& schemaFolder, const Assignments& values);

}  // namespace FdtFrame
