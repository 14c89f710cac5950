// The display dialog's page kept current: items parked while their variable is invalid or hidden
// and restored at their place, controls made anew when their handling changes, the menu's
// extended items read for marks and dynamic references, and a rebuild when a resolved
// reference reports its type.
#include <utility>

#include "guifw/base/control_server.h"
#include "guifw/base/menu_entry_match.h"
#include "guifw/displaydlg/src/display_dialog_ctrl.h"
#include "guifw/staticdisplay/static_display.h"

namespace CRVH__000DtmDisplayDlgCtrl {

namespace cb = CRVH__000DTMSTATICDISPLAYCTRLLib;
using plat::E_FAIL;
using plat::S_OK;

// An update holds off the rebuilds asked for while it runs (its own included) until it is done,
// so no record goes while the update works on it.
void CDisplayDlgControl::beginUpdate() { ++buildDepth_; }

void CDisplayDlgControl::endUpdate() {
  if (--buildDepth_ != 0 || !rerun_) return;
  ++buildDepth_;
  while (rerun_) {
    rerun_ = false;
    buildRun();
  }
  --buildDepth_;
}

CDisplayDlgControl::Hosted* CDisplayDlgControl::firstListed(std::string_view id) const {
  for (Hosted* h : list_)
    if (h && h->id == id) return h;
  return nullptr;
}

CDisplayDlgControl::Hosted* CDisplayDlgControl::firstParked(std::string_view id) const {
  const auto it = parked_.find(id);
  return it == parked_.end() ? nullptr : it->second;
}

void CDisplayDlgControl::eraseParked(const Hosted& h) {
  for (auto it = parked_.begin(); it != parked_.end(); ++it)
    if (it->second == &h) {
      parked_.erase(it);
      return;
    }
}

// A parked record made a listed control again, at its index, the window in its tab place. The
// caller lays the page out once it is made, so the control's own requests for a layout on the way
// (its first value measured, say) wait for that one.
HRESULT CDisplayDlgControl::recreate(Hosted& h) {
  struct Hold {
    bool& held;
    const bool was = std::exchange(held, true);
    ~Hold() { held = was; }
  } hold{layoutHeld_};
  const plat::HWND focus = plat::GetFocus();
  if (!focusWindow_ && focus && plat::IsChild(hWnd(), focus)) focusWindow_ = focus;
  try {
    HRESULT hr = createWindow(h);
    if (plat::failed(hr)) return hr;
    if (h.window && h.index + 1 < static_cast<std::int32_t>(list_.size())) {
      plat::HWND after = plat::HWND_TOP;
      for (std::int32_t i = h.index - 1; i >= 0; --i) {
        const Hosted* before = list_[static_cast<std::size_t>(i)];
        if (before && before->window) {
          after = before->window;
          break;
        }
      }
      plat::SetWindowPos(h.window, after, 0, 0, 0, 0,
                         plat::SWP_NOMOVE | plat::SWP_NOSIZE | plat::SWP_NOACTIVATE);
    }
    if (!h.control) return hr;
    contract::IBaseDisplayCtrl& c = *h.control;
    hr = c.SetType(h.parType, h.varType, h.ctrlType);
    if (!plat::failed(hr)) hr = c.SetCmdHandler(static_cast<std::int32_t>(cmdWindow_));
    if (!plat::failed(hr)) hr = c.SetHandlingType(handlingVariant(h));
    if (!plat::failed(hr)) hr = c.SetHandlingByDisplay();
    if (!plat::failed(hr))
      hr = c.SetFontInfo(h.font[0], h.font[1], h.font[2], h.font[3], h.font[4], h.font[5],
                         h.font[6]);
    if (!plat::failed(hr)) hr = c.SetBaseDisplayDlg(dialogUnknown());
    if (!plat::failed(hr)) hr = variableSetUp(h);
    if (!plat::failed(hr)) hr = c.SetDisplayStyle(displayStyle_);
    if (!plat::failed(hr)) hr = c.SetDisplayConfirmation(displayConfirmation_ ? -1 : 0);
    if (!plat::failed(hr) && h.window)
      plat::MoveWindow(h.window, h.rect.left, h.rect.top, h.rect.right - h.rect.left,
                       h.rect.bottom - h.rect.top);
    if (!plat::failed(hr)) {
      h.active = true;
      hr = c.DisplayActivation(1);
    }
    if (!plat::failed(hr)) hr = c.EnableObservers(GetStatus());
    return hr;
  } catch (...) {
    return E_FAIL;
  }
}

void CDisplayDlgControl::park(Hosted& h) {
  releaseControl(h);
  parked_.emplace(h.id, &h);
  if (h.index >= 0 && h.index < static_cast<std::int32_t>(list_.size()))
    list_[static_cast<std::size_t>(h.index)] = nullptr;
  LayoutDisplay();
}

void CDisplayDlgControl::restore(Hosted& h) {
  if (h.index >= 0 && h.index < static_cast<std::int32_t>(list_.size()))
    list_[static_cast<std::size_t>(h.index)] = &h;
  eraseParked(h);
  recreate(h);
  LayoutDisplay();
}

HRESULT CDisplayDlgControl::SetValidity(std::string_view varId, const Variant& valid) {
  beginUpdate();
  applySetValidity(varId, valid);
  endUpdate();
  return S_OK;
}

void CDisplayDlgControl::applySetValidity(std::string_view varId, const Variant& valid) {
  try {
    bool isValid = false;
    try {
      isValid = valid.toBool();
    } catch (const plat::ComError&) {
      return;
    }
    if (isValid) {
      if (Hosted* h = firstParked(varId)) {
        h->valid = true;
        if (h->shown) restore(*h);
      }
    } else if (Hosted* h = firstListed(varId)) {
      h->valid = false;
      park(*h);
    } else if (Hosted* p = firstParked(varId)) {
      p->valid = false;
    }
  } catch (...) {
  }
}

void CDisplayDlgControl::showOrHide(const std::string& id, bool show) {
  if (show) {
    if (Hosted* h = firstParked(id)) {
      h->shown = true;
      if (h->valid) restore(*h);
    }
    return;
  }
  for (Hosted* h : list_) {
    if (!h || h->id != id) continue;
    if (h->parType == guixml::PAR_MODULE || h->parType == guixml::PAR_IMAGE ||
        h->parType == guixml::PAR_HEADLINE)
      continue;
    h->shown = false;
    park(*h);
    return;
  }
  if (Hosted* p = firstParked(id)) p->shown = false;
}

void CDisplayDlgControl::changeHandlingOf(Hosted& h, HandlingChange kind, std::uint32_t value,
                                          bool parked) {
  bool changed = false;
  switch (kind) {
    case HandlingChange::Value:
      changed = h.handlingValue != value;
      h.handlingValue = value;
      break;
    case HandlingChange::ReadOnlyMark:
      changed = h.readOnlyMark != ((value & 1) != 0);
      h.readOnlyMark = (value & 1) != 0;
      break;
    case HandlingChange::WriteDisabled:
      changed = h.writeDisabled != (value != 0);
      h.writeDisabled = value != 0;
      break;
  }
  if (parked || !changed) return;
  releaseControl(h);
  recreate(h);
  LayoutDisplay();
}

void CDisplayDlgControl::changeHandling(std::string_view id, HandlingChange kind,
                                        std::uint32_t value) {
  if (Hosted* p = firstParked(id)) {
    changeHandlingOf(*p, kind, value, true);
    return;
  }
  if (Hosted* h = firstListed(id)) changeHandlingOf(*h, kind, value, false);
}

HRESULT CDisplayDlgControl::SetHandling(std::string_view varId, const Variant& handling) {
  beginUpdate();
  applySetHandling(varId, handling);
  endUpdate();
  return S_OK;
}

void CDisplayDlgControl::applySetHandling(std::string_view varId, const Variant& handling) {
  try {
    changeHandling(varId, HandlingChange::Value, static_cast<std::uint32_t>(handling.toI4()));
  } catch (...) {
  }
}

HRESULT CDisplayDlgControl::SetDTMWriteHandling(std::int32_t writable) {
  beginUpdate();
  applySetDTMWriteHandling(writable);
  endUpdate();
  return S_OK;
}

void CDisplayDlgControl::applySetDTMWriteHandling(std::int32_t writable) {
  const bool disabled = writable == 0;
  if (disabled == writeDisabled_) return;
  writeDisabled_ = disabled;
  try {
    std::vector<Hosted*> parked;
    for (const auto& [id, h] : parked_) parked.push_back(h);
    for (Hosted* h : parked) changeHandlingOf(*h, HandlingChange::WriteDisabled, disabled, true);
    for (Hosted* h : std::vector<Hosted*>(list_))
      if (h && h->control) changeHandlingOf(*h, HandlingChange::WriteDisabled, disabled, false);
  } catch (...) {
  }
}

HRESULT CDisplayDlgControl::SetMenuItemsExt(const Variant& items) {
  beginUpdate();
  applySetMenuItemsExt(items);
  endUpdate();
  return S_OK;
}

void CDisplayDlgControl::applySetMenuItemsExt(const Variant& items) {
  if (items.vt() != (plat::VT_ARRAY | plat::VT_VARIANT)) return;
  // A value that is no table of identifiers and flags says nothing of the items.
  if (items.array().dims() != 2 || items.array().count(2) < 2) return;
  try {
    if (!built_.empty()) {
      std::map<std::string, std::int64_t, std::less<>> flags;
      const plat::SafeArray& table = items.array();
      {
        for (std::uint32_t r = 0; r < table.count(1); ++r) {
          try {
            const Variant id = table.get(static_cast<std::int32_t>(r), 0).deref();
            const Variant f = table.get(static_cast<std::int32_t>(r), 1).deref();
            if (!id.isString()) continue;
            flags.emplace(id.str(), f.toI8());
          } catch (const plat::ComError&) {
          }
        }
      }
      std::vector<std::string> ids;
      for (const auto& [id, h] : built_) ids.push_back(id);
      for (const std::string& id : ids) {
        const auto it = flags.find(id);
        const bool shown = it != flags.end() && !(it->second & contract::MENUITEM_HIDDEN);
        showOrHide(id, shown);
        if (rwroConditions_ && it != flags.end() && (firstListed(id) || firstParked(id)))
          changeHandling(id, HandlingChange::ReadOnlyMark,
                         static_cast<std::uint32_t>(it->second & contract::MENUITEM_READONLY));
      }
    }
    if (dynamicReferences_) resolveDynamicReferences(items);
  } catch (...) {
  }
}

void CDisplayDlgControl::resolveDynamicReferences(const Variant& items) {
  std::vector<GuiFrameworkBase::MenuEntryMatch> matches;
  for (const MenuRecord& m : menuRecords_) {
    GuiFrameworkBase::MenuEntryMatch e;
    e.positional = m.dynamic ? 1 : 0;
    e.group = m.number;
    e.text = m.id;
    matches.push_back(std::move(e));
  }
  std::int32_t changed = GuiFrameworkBase::MatchMenuEntryTexts(items, matches);
  for (std::size_t i = 0; i < matches.size() && changed > 0; ++i) {
    if (!matches[i].changed) continue;
    --changed;
    MenuRecord& m = menuRecords_[i];
    m.id = matches[i].text;
    m.changed = true;
    if (m.typeIndex < 0 || m.typeIndex >= static_cast<std::int32_t>(typeRecords_.size())) continue;
    TypeRecord& t = *typeRecords_[static_cast<std::size_t>(m.typeIndex)];
    t.id = m.id;
    t.typeLink.DisableAll();
    t.typeLink.DetachAll();
    if (auto setter = plat::query<cb::IStaticStatusCallback>(t.typeCallback))
      setter->SetTypeWindow(nullptr, 0);
    t.typeCallback = nullptr;
    t.typeLink.setAttribute(sdk::sdkAOType);
    t.varType = 0;
    plat::ComPtr<plat::Unknown> made;
    if (plat::failed(GuiFrameworkBase::CreateByProgId(cb::kStaticStatusCallbackProgId, made)))
      continue;
    if (auto setter = plat::query<cb::IStaticStatusCallback>(made))
      setter->SetTypeWindow(dialogUnknown(), t.ownIndex);
    t.typeCallback = made;
    t.typeLink.Attach(t.id, manager_.get(), plat::query<sdk::ISDKObserverCallback>(made).get(),
                      GetStatus());
    t.typeLink.SelectSlot(GetStatus());
  }
}

HRESULT CDisplayDlgControl::SetType(std::int32_t varType, std::int32_t idx) {
  beginUpdate();
  applySetType(varType, idx);
  endUpdate();
  return S_OK;
}

void CDisplayDlgControl::applySetType(std::int32_t varType, std::int32_t idx) {
  try {
    if (idx < 0 || idx >= static_cast<std::int32_t>(typeRecords_.size())) return;
    TypeRecord& t = *typeRecords_[static_cast<std::size_t>(idx)];
    const std::int32_t converted = VarTypeOfSdkType(varType);
    if (converted == t.varType) return;
    t.varType = converted;
    Initialize(moduleId_, menuId_, displayId_, nullptr, nullptr, nullptr, nullptr,
               static_cast<std::int32_t>(cmdWindow_), static_cast<std::int32_t>(progressWindow_),
               GetStatus(), displayType_);
  } catch (...) {
  }
}

}  // namespace CRVH__000DtmDisplayDlgCtrl
