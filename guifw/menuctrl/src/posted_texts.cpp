#include "guifw/menuctrl/src/posted_texts.h"

#include <set>
#include <string>

namespace CRVH__000DtmMenuCtrl {
namespace {

std::set<std::string, std::less<>>& pool() {
  thread_local std::set<std::string, std::less<>> texts;
  return texts;
}

}  // namespace

const char* PooledText(std::string_view text) {
  auto& texts = pool();
  auto it = texts.find(text);
  if (it == texts.end()) it = texts.emplace(text).first;
  return it->c_str();
}

bool IsPooledText(const char* text) {
  if (!text) return false;
  for (const std::string& t : pool())
    if (t.c_str() == text) return true;
  return false;
}

}  // namespace CRVH__000DtmMenuCtrl
