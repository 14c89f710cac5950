// The display controls' answer to GetPossibleCursorWindow: no window (0 written where the
// out-pointer is not null), with the control's own answer (S_OK; the enumeration display
// control passes E_FAIL).
#pragma once

#include <cstdint>

#include "platform/errors/errors.h"

namespace GuiFrameworkBase {

inline plat::HRESULT AnswerNoCursorWindow(std::int32_t* hWndCursor,
                                          plat::HRESULT answer = plat::S_OK) {
  if (hWndCursor) *hWndCursor = 0;
  return answer;
}

}  // namespace GuiFrameworkBase
