#include "platform/automation/text.h"

namespace plat {

int StrComp(std::string_view a, std::string_view b, CompareMethod m) {
  if (m == CompareMethod::Text) {
    std::string x = LCase(a), y = LCase(b);
    int c = x.compare(y);
    return c < 0 ? -1 : c > 0;
  }
  int c = a.compare(b);
  return c < 0 ? -1 : c > 0;
}

int compareText(std::string_view a, std::string_view b, bool ignoreCase) {
  return StrComp(a, b, ignoreCase ? CompareMethod::Text : CompareMethod::Binary);
}

std::string LCase(std::string_view s) {
  std::string out(s);
  for (auto& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
  return out;
}

}  // namespace plat
