// The contract of the library's FDT dialog provider ("VXRHCRVH__000Vav.clsFdtDialogProvider"),
// the frame's dialog as the message objects reach it: besides IDDDTMGUI, its model provider and
// whether the frame allows the DTM dialogs of its own.
//
// Contract:
// - Initialize keeps the model provider; ModelProvider answers it (null before).
// - PrivateDialogsEnabled is True without a model provider, else the model provider's answer.
#pragma once

#include <string_view>

#include "interfaces/library/model_provider.h"

namespace VXRHCRVH__000Vav {

inline constexpr std::string_view kFdtDialogProviderProgId =
    "VXRHCRVH__000Vav.clsFdtDialogProvider";

struct _clsFdtDialogProvider : plat::Unknown {
  PLAT_CLASS_INTERFACE(plat::Unknown, "{8E3B6A52-1F0C-4D7A-9B25-6C4E0A71D331}",
                       "{8E3B6A52-1F0C-4D7A-9B25-6C4E0A71D332}");
  virtual void Initialize(IFdtModelProvider* ModelProvider) = 0;
  virtual plat::ComPtr<IFdtModelProvider> ModelProvider() = 0;
  virtual bool PrivateDialogsEnabled() = 0;
};

}  // namespace VXRHCRVH__000Vav
