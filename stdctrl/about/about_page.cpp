// The about page: its design, Init and release, the fill and its fixed size.
#include "stdctrl/about/about_page.h"

#include "interfaces/fdt/fdt.h"
#include "interfaces/library/fdt_callbacks.h"
#include "interfaces/library/gui_manager_class.h"
#include "interfaces/library/model_provider.h"
#include "platform/dispatch/dispatch.h"
#include "platform/errors/errors.h"
#include "platform/ui/control_metrics.h"
#include "platform/ui/intrinsic_controls.h"
#include "stdctrl/about/about_pictures.h"
#include "stdctrl/about/dtm_information.h"
#include "stdctrl/observe/src/page_support.h"
#include "stdctrl/support/ctrl_strings.h"
#include "stdctrl/support/dtm_status.h"
#include "stdctrl/support/page_keys.h"
#include "stdctrl/tools/shared_tools.h"

namespace VXRHCRVH__000Ctrl {

using plat::ComPtr;
using plat::Variant;

namespace {

constexpr std::string_view kAboutSource = "VXRHCRVH__000Ctrl.ctrlAbout";
constexpr std::int32_t kAboutFace = static_cast<std::int32_t>(plat::ui::kFaceColor);

// The texts the page shows: read-only, borderless on the face colour.
constexpr plat::DesignProperty kShownText[] = {
    {"Locked", true}, {"BorderStyle", 0}, {"BackColor", kAboutFace}, {"TabStop", false}};
constexpr plat::DesignProperty kHeading[] = {{"Caption", "Device"}, {"AutoSize", false}};
constexpr plat::DesignProperty kDescription[] = {{"Caption", "(Description)"}, {"WordWrap", true}};
constexpr plat::DesignProperty kFdtDtm[] = {{"Caption", "FDT 1.2 DTM"}, {"Alignment", 1}};
constexpr plat::DesignProperty kLabel1[] = {{"Caption", "VXRHCRVH__000 HART DTM library"}};
constexpr plat::DesignProperty kLabel2[] = {{"Caption", "HART device managers after FDT 1.2"}};
constexpr plat::DesignProperty kLabel3[] = {{"Caption", "Vexor HART DTMs"}};
constexpr plat::DesignProperty kUpperLine[] = {
    {"X1", 240.0}, {"Y1", 2640.0}, {"X2", 7860.0}, {"Y2", 2640.0}, {"BorderColor", 0x808080}};
constexpr plat::DesignProperty kLowerLine[] = {
    {"X1", 240.0}, {"Y1", 4920.0}, {"X2", 7860.0}, {"Y2", 4920.0}, {"BorderColor", 0x808080}};
constexpr plat::DesignProperty kFrameShape[] = {{"BorderColor", 0x800000}};

// clang-format off
constexpr plat::DesignedControl kAboutDesign[] = {
    {"Shape1", plat::ui::kShapeProgId, "", 120, 120, 7860, 2400, kFrameShape},
    {"picDevice", plat::ui::kImageProgId, "", 240, 240, 960, 960},
    {"lblDevice", plat::ui::kLabelProgId, "", 1440, 240, 2640, 255, kHeading},
    {"txtDevice", plat::ui::kTextBoxProgId, "", 1440, 495, 4200, 315, kShownText},
    {"lblDescripition", plat::ui::kLabelProgId, "", 1440, 840, 4200, 360, kDescription},
    {"lblFDTDTM", plat::ui::kLabelProgId, "", 5760, 240, 2040, 255, kFdtDtm},
    {"picManufacturer", plat::ui::kImageProgId, "", 240, 1440, 960, 960},
    {"lblManufacturer", plat::ui::kLabelProgId, "", 1440, 1440, 2640, 255},
    {"txtManufacturer", plat::ui::kTextBoxProgId, "", 1440, 1695, 4200, 315, kShownText},
    {"lblVersion", plat::ui::kLabelProgId, "", 240, 2760, 2400, 255},
    {"txtVersion", plat::ui::kTextBoxProgId, "", 2760, 2730, 5100, 315, kShownText},
    {"lblDDVersion", plat::ui::kLabelProgId, "", 240, 3120, 2400, 255},
    {"txtDDVersion", plat::ui::kTextBoxProgId, "", 2760, 3090, 5100, 315, kShownText},
    {"lblInstallPathHead", plat::ui::kLabelProgId, "", 240, 3600, 2400, 255},
    {"lblStandardCode", plat::ui::kLabelProgId, "", 480, 3960, 2160, 255},
    {"txtStandardCode", plat::ui::kTextBoxProgId, "", 2760, 3930, 5100, 315, kShownText},
    {"lblDevCode", plat::ui::kLabelProgId, "", 480, 4320, 2160, 255},
    {"txtDevCode", plat::ui::kTextBoxProgId, "", 2760, 4290, 5100, 315, kShownText},
    {"Line1", plat::ui::kLineProgId, "", 0, 0, 0, 0, kUpperLine},
    {"Line2", plat::ui::kLineProgId, "", 0, 0, 0, 0, kLowerLine},
    {"lblGenerated", plat::ui::kLabelProgId, "", 240, 5040, 5400, 255},
    {"Picture1", plat::ui::kImageProgId, "", 240, 5280, 960, 960},
    {"Label1", plat::ui::kLabelProgId, "", 1440, 5340, 5400, 255, kLabel1},
    {"Label2", plat::ui::kLabelProgId, "", 1440, 5640, 5400, 255, kLabel2},
    {"Label3", plat::ui::kLabelProgId, "", 1440, 5940, 5400, 255, kLabel3},
    {"Picture2", plat::ui::kImageProgId, "", 6900, 5280, 960, 960},
};
// clang-format on

// The captions of the string table: label, entry, suffix.
struct AboutCaption {
  std::string_view label;
  std::int32_t entry;
  std::string_view suffix;
};
constexpr AboutCaption kAboutCaptions[] = {
    {"lblDevice", 21504, ""},           {"lblManufacturer", 21505, ":"},
    {"lblVersion", 21506, ":"},         {"lblDDVersion", 21507, ":"},
    {"lblInstallPathHead", 21508, ":"}, {"lblStandardCode", 21509, ":"},
    {"lblDevCode", 21510, ":"},         {"lblGenerated", 21511, ""},
};

// The controls whose font follows the language's character set.
constexpr std::string_view kAboutCharsetControls[] = {
    "lblDevice",    "txtDevice",          "lblDescripition", "txtManufacturer", "txtVersion",
    "txtDDVersion", "txtStandardCode",    "txtDevCode",      "lblManufacturer", "lblVersion",
    "lblDDVersion", "lblInstallPathHead", "lblStandardCode", "lblDevCode",      "lblGenerated"};

[[noreturn]] void objectNotSet() {
  plat::raiseError(plat::rt::ObjectNotSet, std::string(kAboutSource),
                   "Object variable or With block variable not set");
}

// The GUI manager of the DTM's offline component model; raises when there is none.
ComPtr<VXRHCRVH__000Vav::_CDDDTMGUI> offlineGuiManager(FDT::IDtm* dtm) {
  auto provider = plat::query<VXRHCRVH__000Vav::IFdtModelProvider>(dtm);
  if (!provider) objectNotSet();
  ComPtr<VXRHartComps::IDDComponents> offline = provider->OfflineComponentsObject();
  if (!offline) objectNotSet();
  auto manager = plat::query<VXRHCRVH__000Vav::_CDDDTMGUI>(offline->DDGUI().get());
  if (!manager) objectNotSet();
  return manager;
}

}  // namespace

plat::ClassEntry aboutClassEntry() {
  return plat::classEntry<ctrlAbout, _ctrlAbout>("ctrlAbout", kAboutProgId);
}

ctrlAbout::ctrlAbout() {
  Size(kAboutWidth, kAboutHeight);
  designWidth_ = Width();
  designHeight_ = Height();
}

ctrlAbout::~ctrlAbout() = default;

plat::HRESULT ctrlAbout::QueryInterface(const plat::Iid& iid, void** out) {
  if (!out) return plat::E_POINTER;
  *out = nullptr;
  using plat::detail::castTo;
  if (iid != plat::Unknown::iid &&
      (castTo<_ctrlAbout>(static_cast<_ctrlAbout*>(this), iid, out) ||
       castTo<FDT::IDtmActiveXControl>(static_cast<FDT::IDtmActiveXControl*>(this), iid, out) ||
       castTo<VXRHartComps::IDDDTMGUI>(static_cast<VXRHartComps::IDDDTMGUI*>(this), iid, out) ||
       castTo<VXRHCRVH__000Vav::IGuiContainer>(static_cast<VXRHCRVH__000Vav::IGuiContainer*>(this),
                                               iid, out))) {
    AddRef();
    return plat::S_OK;
  }
  return plat::UserControl::QueryInterface(iid, out);
}

std::span<const plat::DesignedControl> ctrlAbout::designedControls() const { return kAboutDesign; }

void ctrlAbout::UserControl_InitProperties() {
  designWidth_ = Width();
  designHeight_ = Height();
  plat::putProperty(Controls().Extender("Picture1").get(), "Picture",
                    Variant::dispatch(ComPtr<plat::Unknown>(libraryMarkPicture())));
  plat::putProperty(Controls().Extender("Picture2").get(), "Picture",
                    Variant::dispatch(ComPtr<plat::Unknown>(makerMarkPicture())));
}

void ctrlAbout::UserControl_Resize() {
  if (Width() != designWidth_ || Height() != designHeight_) Size(designWidth_, designHeight_);
}

// The GUI manager holds the page it registered: taken out of its container, the page lets go
// of it, or neither would ever end.
void ctrlAbout::SetSite(plat::IControlSite* site) {
  if (!site) {
    plat::ignoreErrors([&] { leaveGuiManager(); });
    dtm_ = nullptr;
  }
  plat::UserControl::SetSite(site);
}

// ---- Init and release ----------------------------------------------------------------------

plat::HRESULT ctrlAbout::Init(std::string_view invokeId, std::string_view functionCall,
                              FDT::IDtm* dtm, FDT::FdtBool* result) {
  if (!result) return plat::E_POINTER;
  *result = 0;
  return plat::boundary([&] { *result = init(invokeId, functionCall, dtm) ? -1 : 0; });
}

bool ctrlAbout::init(std::string_view invokeId, std::string_view functionCall, FDT::IDtm* dtm) {
  if (!dtm) return false;
  const std::optional<std::int32_t> functionId = FunctionIdOfCall(functionCall);
  if (!functionId) return false;
  invokeId_ = std::string(invokeId);
  if (auto callback = plat::query<VXRHCRVH__000Vav::IActiveXCallBack>(dtm)) {
    if (!callback->ActiveXControlInit(*functionId)) return false;
    callback->ActiveXControlOpened(invokeId_);
  }
  dtm_ = dtm;
  // The manager hands the page its language, which fills it.
  offlineGuiManager(dtm)->RegisterCtrl(static_cast<VXRHartComps::IDDDTMGUI*>(this));
  return true;
}

plat::HRESULT ctrlAbout::PrepareToRelease(FDT::FdtBool* result) {
  if (!result) return plat::E_POINTER;
  *result = 0;
  return plat::boundary([&] { *result = prepareToRelease() ? -1 : 0; });
}

bool ctrlAbout::prepareToRelease() {
  auto provider = plat::query<VXRHCRVH__000Vav::IFdtModelProvider>(dtm_.get());
  if (!provider) return true;
  if (auto events = plat::query<FDT::IDtmEvents>(provider->ParentContainer().get()))
    events->OnInvokedFunctionFinished(provider->systemTag(), invokeId_, -1);
  if (auto callback = plat::query<VXRHCRVH__000Vav::IActiveXCallBack>(dtm_.get())) {
    callback->ActiveXControlClosed(invokeId_);
    callback->ActiveXControlRelease(kAboutFunctionId);
  }
  leaveGuiManager();
  dtm_ = nullptr;
  return true;
}

void ctrlAbout::leaveGuiManager() {
  if (!dtm_) return;
  offlineGuiManager(dtm_.get())->UnregisterCtrl(static_cast<VXRHartComps::IDDDTMGUI*>(this));
}

// ---- the fill ------------------------------------------------------------------------------

void ctrlAbout::LanguageID(std::string_view v) {
  if (v == languageId_) return;
  languageId_ = std::string(v);
  FillPage();
}

void ctrlAbout::FillPage() {
  if (!dtm_) return;
  modDTMInformation::DTMInformation info;
  modDTMInformation::GetDTMInformation(
      plat::query<VXRHCRVH__000Vav::IFdtModelProvider>(dtm_.get()).get(), info);
  plat::ControlHost& host = Controls();
  auto set = [&](std::string_view control, std::string_view property, const Variant& value) {
    plat::putProperty(host.Extender(control).get(), property, value);
  };
  auto picture = [](const ComPtr<plat::IPicture>& p) {
    return Variant::dispatch(ComPtr<plat::Unknown>(p));
  };
  if (info.DeviceIconBig) set("picDevice", "Picture", picture(info.DeviceIconBig));
  setCharset();
  set("txtDevice", "Text", Variant(info.DeviceName));
  set("lblDescripition", "Caption", Variant(info.DeviceDescription));
  if (info.ManufacturerIconBig)
    set("picManufacturer", "Picture", picture(info.ManufacturerIconBig));
  set("txtManufacturer", "Text", Variant(info.ManufacturerName));
  set("txtVersion", "Text", Variant(info.Version));
  set("txtDDVersion", "Text", Variant(info.DDVersion));
  set("txtStandardCode", "Text", Variant(info.StandardCodePath));
  set("txtDevCode", "Text", Variant(info.DeviceCodePath));
  VXRHCRVH__000Vav::_Tools* tools = ToolsModule::sharedTools();
  const Variant language(languageId_);
  for (const AboutCaption& c : kAboutCaptions)
    set(c.label, "Caption",
        Variant(tools->LangText(findCtrlString(c.entry), language) + std::string(c.suffix)));
}

void ctrlAbout::setCharset() {
  pages::setFontsCharset(Controls(), kAboutCharsetControls, languageCharset(languageId_));
}

}  // namespace VXRHCRVH__000Ctrl
