// What the controls of one control library share: each library defines one LibraryShare and
// hands it to the base objects it makes (they keep a reference, so it outlives them: a
// library's share lives as long as the library). The locale texts; the resources the state
// pictures are loaded from; the default font of its rows and the state image list, each with
// the number of objects that hold it (the last one deletes it, the next one makes it anew).
#pragma once

#include <cstdint>

#include "guifw/base/base_resources.h"
#include "guifw/base/locale_texts.h"

namespace GuiFrameworkBase {

struct LibraryShare {
  LocaleTexts localeTexts;
  // The instance whose bitmap resources 4200 to 4217 are the state pictures; the base
  // library's own unless the control library names another.
  plat::HINSTANCE resourceInstance = BaseLibraryInstance();
  // The default font (a font handle, 0: none) and how many controls hold it.
  std::uint32_t defaultFont = 0;
  std::int32_t defaultFontHolders = 0;
  // The state image list (an image list handle, 0: none) and how many state icons exist.
  std::uint32_t stateImages = 0;
  std::int32_t stateIcons = 0;
};

}  // namespace GuiFrameworkBase
