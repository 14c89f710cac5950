// What the manager does for a module towards the DTM and its user, beside the DD objects.
//
// - DDInformation: DataPath, the driver's data folder without a separator at its end (the
//   callers append one; the platform's file helper takes "\" and "/" alike); LanguageIdentifier,
//   the DTM's language (the offline model's GUI language, "en" where it names none). Both are
//   asked of the DTM at each call; a manager released or without its DTM answers E_UNEXPECTED.
// - A message box: the module identifier is its title, the type its icon (none, information,
//   warning, question, error), the group its buttons (OK; OK and Cancel; Yes and No; Yes, No and
//   Cancel) with the default named among them (one not in the group: the first button). It goes
//   to the user through the platform's prompt service, modal, and the button pressed comes back
//   as its value of the contract (a box closed without a button of its own: Cancel). A type or a
//   group outside these is refused before anything is asked.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "interfaces/sdk/sdk_contract.h"
#include "platform/win/types.h"

namespace VXRHSDKCRVH__000Manager {

struct ManagerCore;

class DDInformation final : public plat::Implements<SdkTypeCatalog::ISDKDDInformation> {
 public:
  explicit DDInformation(std::weak_ptr<ManagerCore> core) : core_(std::move(core)) {}
  plat::HRESULT get_DataPath(std::string* v) override;
  plat::HRESULT get_LanguageIdentifier(std::string* v) override;

 private:
  std::weak_ptr<ManagerCore> core_;
};

// The style of the platform's message box; none for a type or group the contract does not have.
std::optional<plat::UINT> messageBoxStyle(SdkTypeCatalog::enumSDKMessageBoxTypes type,
                                          SdkTypeCatalog::enumSDKMessageBoxButtonGroup group,
                                          SdkTypeCatalog::enumSDKMessageBoxButton defaultButton);
// The button of the contract for the platform's answer.
SdkTypeCatalog::enumSDKMessageBoxButton pressedButton(int answer);

}  // namespace VXRHSDKCRVH__000Manager
