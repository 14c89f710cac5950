// The secret mask of the channel traces.
#include "stdlib/comm/comm_seam.h"

namespace VXRHCRVH__000Vav {

std::string maskSecretBytes(std::string_view document) {
  static constexpr std::string_view kAttribute = "byteArray=";
  static constexpr std::string_view kMask = "********";
  std::string out;
  out.reserve(document.size());
  std::size_t from = 0;
  for (std::size_t at = document.find(kAttribute); at != std::string_view::npos;
       at = document.find(kAttribute, from)) {
    const std::size_t open = at + kAttribute.size();
    if (open >= document.size() || (document[open] != '"' && document[open] != '\'')) {
      out.append(document.substr(from, open - from));
      from = open;
      continue;
    }
    const std::size_t close = document.find(document[open], open + 1);
    if (close == std::string_view::npos) break;
    out.append(document.substr(from, open + 1 - from));
    out.append(kMask);
    from = close;
  }
  out.append(document.substr(from));
  return out;
}

}  // namespace VXRHCRVH__000Vav
