// The device-type catalogue of the whole installation: the information document of every
// family's business object, created one after the other in registry order, joined into one.
//
// The first document is taken whole; each later one contributes what stands from its first
// "<fdt:DtmDeviceType" start tag to its end, put after the last "</fdt:DtmDeviceType>" merged
// so far.
// The entry object's own business object is neither asked nor disturbed.
#include "fdtmain/src/internal.h"

namespace VXRHCRVFDT12Main {
namespace {

constexpr std::string_view kDeviceTypeOpen = "<fdt:DtmDeviceType";
constexpr std::string_view kDeviceTypeClose = "</fdt:DtmDeviceType>";
static_assert(kDeviceTypeClose.size() == 20);

// The first device-type start tag: the marker followed by what ends a tag name, so that a
// list element named alike ("<fdt:DtmDeviceTypes>") is not taken for one.
std::size_t firstDeviceType(const std::string& document) {
  for (std::size_t at = document.find(kDeviceTypeOpen); at != std::string::npos;
       at = document.find(kDeviceTypeOpen, at + 1)) {
    const std::size_t next = at + kDeviceTypeOpen.size();
    if (next < document.size() &&
        std::string_view(" \t\r\n/>").find(document[next]) != std::string_view::npos)
      return at;
  }
  return std::string::npos;
}

// Joins one family's document into the merged text; false when it contributes nothing.
bool mergeDocument(std::optional<std::string>& merged, const std::string& document) {
  if (document.empty()) return false;
  if (!merged) {
    merged = document;
    return true;
  }
  const std::size_t open = firstDeviceType(document);
  const std::size_t close = merged->rfind(kDeviceTypeClose);
  if (open == std::string::npos || close == std::string::npos) return false;
  merged->resize(close + kDeviceTypeClose.size());
  merged->append(document, open);
  return true;
}

}  // namespace

HRESULT CFDT12BO::mergeCatalogue(std::string* result) {
  // The own business object, its class name and whether it is usable, as they were.
  const ComPtr<FDT::IDtm> own = m_Dtm;
  const OptionalText ownClassName = m_FDTClassName;
  const FdtBool ownEnvironmentResult = m_EnvironmentResult;
  DetachDTMInstance();

  HRESULT answer = plat::E_FAIL;
  std::optional<std::string> merged;
  if (const plat::RegKey* families = plat::registry().openKey(kFamiliesKey)) {
    for (const auto& key : families->subKeys()) {
      if (key->name().size() + 1 > kKeyNameBuffer) break;  // the enumeration ends there
      if (!CreateDTMInstanceEx(*families, key->name())) continue;
      std::string document;
      if (m_DtmInformation) {
        plat::ignoreErrors([&] { answer = m_DtmInformation->GetInformation(&document); });
      }
      if (m_InternalUtil) plat::ignoreErrors([&] { m_InternalUtil->PrepareForcedDestruction(); });
      DetachDTMInstance();
      mergeDocument(merged, document);
    }
  }
  *result = merged.value_or(std::string());

  m_FDTClassName = ownClassName;
  AttachDTMInstance(own.get());
  m_EnvironmentResult = ownEnvironmentResult;
  return answer;
}

}  // namespace VXRHCRVFDT12Main
