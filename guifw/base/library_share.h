// What the controls of one control library share: each library defines one LibraryShare and
// hands it to the base objects it makes (they keep a reference, so it outlives them: a
// library's share lives as long as the library). Today the locale texts.
#pragma once

#include "guifw/base/locale_texts.h"

namespace GuiFrameworkBase {

struct LibraryShare {
  LocaleTexts localeTexts;
};

}  // namespace GuiFrameworkBase
