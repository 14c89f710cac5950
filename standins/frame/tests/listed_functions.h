// The entries of a functions document as the command-line frame prints it, for the tests that
// read the function lists of the installed models.
#pragma once

#include <cstdlib>
#include <map>
#include <regex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace frame_tests {

// One entry of a function list.
struct ListedFunction {
  int id = 0;
  std::string label;  // the name where the entry has no label
  std::string name;
  bool printable = false;
  bool enabled = false;
  bool hidden = false;
  bool window = false;  // neither a separator nor a function without a window
};

inline std::string unescapedAttribute(std::string text) {
  static const std::pair<std::string_view, std::string_view> kEntities[] = {
      {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&amp;", "&"}};
  for (const auto& [entity, character] : kEntities)
    for (std::size_t at = text.find(entity); at != std::string::npos;
         at = text.find(entity, at + character.size()))
      text.replace(at, entity.size(), character);
  return text;
}

// The Function and StandardFunction elements of a function list, in their order.
inline std::vector<ListedFunction> readFunctionList(const std::string& document) {
  static const std::regex element(R"(<(StandardFunction|Function)\s([^>]*)>)");
  static const std::regex attribute(R"re(([A-Za-z]+)="([^"]*)")re");
  std::vector<ListedFunction> list;
  for (auto e = std::sregex_iterator(document.begin(), document.end(), element);
       e != std::sregex_iterator(); ++e) {
    std::map<std::string, std::string> a;
    const std::string attributes = (*e)[2];
    for (auto m = std::sregex_iterator(attributes.begin(), attributes.end(), attribute);
         m != std::sregex_iterator(); ++m)
      a[(*m)[1]] = unescapedAttribute((*m)[2]);
    ListedFunction f;
    f.id = std::atoi(a["functionId"].c_str());
    f.label = a["label"].empty() ? a["name"] : a["label"];
    f.name = a["name"];
    f.printable = a["printable"] == "1";
    f.enabled = a["enabled"] != "0";
    f.hidden = a["hidden"] == "1";
    f.window = a["separator"] != "1" && a["hasGUI"] != "0";
    list.push_back(f);
  }
  return list;
}

}  // namespace frame_tests
