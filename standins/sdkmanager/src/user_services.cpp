#include "standins/sdkmanager/src/user_services.h"

#include "standins/sdkmanager/src/manager_core.h"

namespace VXRHSDKCRVH__000Manager {

namespace sdk = SdkTypeCatalog;

namespace {

struct ButtonGroup {
  sdk::enumSDKMessageBoxButtonGroup group;
  plat::UINT style;
  sdk::enumSDKMessageBoxButton buttons[3];
  int count;
};
constexpr ButtonGroup kGroups[] = {
    {sdk::sdkMBBGok, plat::MB_OK, {sdk::sdkMBBok}, 1},
    {sdk::sdkMBBGokcancel, plat::MB_OKCANCEL, {sdk::sdkMBBok, sdk::sdkMBBcancel}, 2},
    {sdk::sdkMBBGyesno, plat::MB_YESNO, {sdk::sdkMBByes, sdk::sdkMBBno}, 2},
    {sdk::sdkMBBGyesnocancel,
     plat::MB_YESNOCANCEL,
     {sdk::sdkMBByes, sdk::sdkMBBno, sdk::sdkMBBcancel},
     3},
};

constexpr plat::UINT kIcons[] = {0, plat::MB_ICONINFORMATION, plat::MB_ICONWARNING,
                                 plat::MB_ICONQUESTION, plat::MB_ICONERROR};
constexpr plat::UINT kDefaults[] = {plat::MB_DEFBUTTON1, plat::MB_DEFBUTTON2, plat::MB_DEFBUTTON3};

template <class Read>
plat::HRESULT answerText(const std::weak_ptr<ManagerCore>& weak, std::string* v, Read read) {
  if (!v) return plat::E_POINTER;
  v->clear();
  const std::shared_ptr<ManagerCore> core = liveCore(weak);
  if (!core || !core->provider()) return plat::E_UNEXPECTED;
  *v = read(*core);
  return plat::S_OK;
}

}  // namespace

plat::HRESULT DDInformation::get_DataPath(std::string* v) {
  return answerText(core_, v, [](ManagerCore& core) { return core.dataFolder(); });
}

plat::HRESULT DDInformation::get_LanguageIdentifier(std::string* v) {
  return answerText(core_, v, [](ManagerCore& core) { return core.language(); });
}

std::optional<plat::UINT> messageBoxStyle(sdk::enumSDKMessageBoxTypes type,
                                          sdk::enumSDKMessageBoxButtonGroup group,
                                          sdk::enumSDKMessageBoxButton defaultButton) {
  if (type < 0 || type >= static_cast<std::int32_t>(std::size(kIcons))) return std::nullopt;
  for (const ButtonGroup& g : kGroups) {
    if (g.group != group) continue;
    plat::UINT style = g.style | kIcons[type];
    for (int i = 0; i < g.count; ++i)
      if (g.buttons[i] == defaultButton) style |= kDefaults[i];
    return style;
  }
  return std::nullopt;
}

sdk::enumSDKMessageBoxButton pressedButton(int answer) {
  switch (answer) {
    case plat::IDOK: return sdk::sdkMBBok;
    case plat::IDRETRY: return sdk::sdkMBBretry;
    case plat::IDYES: return sdk::sdkMBByes;
    case plat::IDNO: return sdk::sdkMBBno;
    default: return sdk::sdkMBBcancel;
  }
}

}  // namespace VXRHSDKCRVH__000Manager
