#include "stdlib/infra/resource_util.h"

#include "platform/errors/errors.h"

namespace VXRHCRVH__000Vav {

namespace {
std::string trimBlanks(std::string_view s) {
  std::size_t b = s.find_first_not_of(' ');
  if (b == std::string_view::npos) return {};
  std::size_t e = s.find_last_not_of(' ');
  return std::string(s.substr(b, e - b + 1));
}
}  // namespace

namespace ResourceUtil {

std::string StripBracketText(std::string_view text) {
  std::size_t p = text.find('[');
  return trimBlanks(p == std::string_view::npos ? text : text.substr(0, p));
}

std::string LanguagePartOrDefault(std::string_view text, std::string_view defaultText) {
  std::size_t p = text.find('[');
  if (p == std::string_view::npos) return trimBlanks(defaultText);
  std::string inner = trimBlanks(text.substr(p + 1));
  std::size_t close = inner.find(']');
  if (close == std::string::npos)
    plat::raiseError(plat::rt::InvalidCall, "ResourceUtil.LanguagePartOrDefault",
                     "The bracket \"[\" has no \"]\" after it");
  return trimBlanks(std::string_view(inner).substr(0, close));
}

}  // namespace ResourceUtil

}  // namespace VXRHCRVH__000Vav
