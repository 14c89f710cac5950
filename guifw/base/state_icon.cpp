#include "guifw/base/state_icon.h"

#include <algorithm>
#include <cstring>

#include "guifw/base/base_resources.h"
#include "platform/draw/gdi.h"
#include "platform/ui/common_controls.h"
#include "platform/ui/resources.h"
#include "platform/ui/window_dc.h"

namespace GuiFrameworkBase {

namespace {

constexpr plat::COLORREF kTransparent = plat::RGB(0, 255, 255);
// The pictures after the first, in the order of the indexes 1 to 17.
constexpr std::uint32_t kFurtherPictures[] = {4201, 4202, 4203, 4204, 4205, 4206, 4207, 4208, 4209,
                                              4217, 4216, 4213, 4215, 4214, 4210, 4211, 4212};

}  // namespace

CStateIconCtrl::CStateIconCtrl(LibraryShare& share) : share_(share) {
  if (++share_.stateIcons != 1) return;
  share_.stateImages = plat::ImageList_Create(16, 16, plat::ILC_COLOR32 | plat::ILC_MASK, 0, 0);
  if (!AddBitmap(kFirstStateBitmap)) {
    plat::ImageList_Destroy(share_.stateImages);
    share_.stateImages = 0;
    return;
  }
  for (std::uint32_t number : kFurtherPictures)
    if (!AddBitmap(number)) AddBitmap(kFirstStateBitmap);
}

CStateIconCtrl::~CStateIconCtrl() {
  if (--share_.stateIcons == 0 && share_.stateImages) {
    plat::ImageList_Destroy(share_.stateImages);
    share_.stateImages = 0;
  }
}

bool CStateIconCtrl::AddBitmap(std::uint32_t number) {
  const plat::HBITMAP bitmap = plat::LoadBitmap(share_.resourceInstance, number);
  if (!bitmap) return false;
  plat::ImageList_AddMasked(share_.stateImages, bitmap, kTransparent);
  plat::DeleteObject(bitmap);
  return true;
}

std::int32_t CStateIconCtrl::SetState(std::int32_t index) { return m_nState = index; }

std::string CStateIconCtrl::FormatStateText(std::int32_t index) {
  return "state(" + std::to_string(index) + ")";
}

bool CStateIconCtrl::ProcessWindowMessage(plat::UINT msg, plat::WPARAM wParam, plat::LPARAM lParam,
                                          plat::LRESULT& result) {
  switch (msg) {
    case plat::WM_PAINT: result = OnPaint(wParam, lParam); return true;
    case plat::WM_GETTEXT: result = OnGetText(wParam, lParam); return true;
    case plat::WM_GETTEXTLENGTH:
      result = static_cast<plat::LRESULT>(FormatStateText(m_nState).size());
      return true;
    default: return false;
  }
}

plat::LRESULT CStateIconCtrl::OnPaint(plat::WPARAM wParam, plat::LPARAM lParam) {
  const plat::HWND h = m_hWnd;
  const plat::LRESULT answer = CallPrevious(plat::WM_PAINT, wParam, lParam);
  if (m_nState >= 0 && share_.stateImages && plat::IsWindow(h)) {
    const plat::HDC dc = plat::GetDC(h);
    plat::ImageList_Draw(share_.stateImages, m_nState, dc, 0, 0, plat::ILD_TRANSPARENT);
    plat::ReleaseDC(h, dc);
  }
  return answer;
}

plat::LRESULT CStateIconCtrl::OnGetText(plat::WPARAM size, plat::LPARAM buffer) const {
  auto* out = reinterpret_cast<char*>(buffer);
  if (!out || static_cast<std::int64_t>(size) < 1) return 0;
  const std::string text = FormatStateText(m_nState);
  const std::size_t n = std::min<std::size_t>(text.size(), static_cast<std::size_t>(size) - 1);
  std::memcpy(out, text.data(), n);
  out[n] = 0;
  return static_cast<plat::LRESULT>(n);
}

}  // namespace GuiFrameworkBase
