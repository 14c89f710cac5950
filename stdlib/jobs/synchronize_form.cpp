// The synchronize dialog: its design, texts, answers and timer.
#include "stdlib/jobs/synchronize_form.h"

#include "platform/dispatch/dispatch.h"
#include "platform/ui/control_metrics.h"
#include "platform/ui/input_router.h"
#include "platform/ui/intrinsic_controls.h"
#include "stdlib/infra/resource_text.h"
#include "stdlib/jobs/synchronize_pictures.h"

namespace VXRHCRVH__000Vav {

using plat::ComPtr;
using plat::Variant;

namespace {

constexpr std::int32_t kSyncFace = static_cast<std::int32_t>(plat::ui::kFaceColor);
constexpr int kArrowPointer = 1, kDefaultPointer = 0;

// The explanation and the buttons' labels: several lines, read-only, on the face colour.
constexpr plat::DesignProperty kSyncText[] = {{"BackColor", kSyncFace},
                                              {"BorderStyle", 0},
                                              {"MultiLine", true},
                                              {"Locked", true},
                                              {"TabStop", false}};
constexpr plat::DesignProperty kSyncPictureButton[] = {
    {"Style", 1}, {"UseMaskColor", true}, {"MaskColor", static_cast<std::int32_t>(kSyncMaskColor)}};
constexpr plat::DesignProperty kSyncCancelLook[] = {{"Caption", "Cancel"}};
constexpr plat::DesignProperty kSyncTimer[] = {{"Interval", 100}, {"Enabled", true}};

// clang-format off
constexpr plat::DesignedControl kSyncDesign[] = {
    {"txtSyncInfo", plat::ui::kTextBoxProgId, "", 120, 120, 5775, 855, kSyncText},
    {"cmdUpload", plat::ui::kCommandButtonProgId, "", 120, 1080, 660, 660, kSyncPictureButton},
    {"txtUpload", plat::ui::kTextBoxProgId, "", 960, 1200, 4695, 495, kSyncText},
    {"cmdDownload", plat::ui::kCommandButtonProgId, "", 120, 1800, 660, 660, kSyncPictureButton},
    {"txtDownload", plat::ui::kTextBoxProgId, "", 960, 1920, 4695, 495, kSyncText},
    {"cmdWrite", plat::ui::kCommandButtonProgId, "", 120, 2520, 660, 660, kSyncPictureButton},
    {"txtWrite", plat::ui::kTextBoxProgId, "", 960, 2640, 4695, 495, kSyncText},
    {"CancelButton", plat::ui::kCommandButtonProgId, "", 4680, 3360, 1215, 375, kSyncCancelLook},
    {"Timer1", plat::ui::kTimerProgId, "", 0, 0, 0, 0, kSyncTimer},
};
// clang-format on

struct SyncAction {
  std::string_view button, label;
  std::int32_t title, description;
  std::int16_t result;
  ComPtr<plat::IPicture> (*picture)();
};
constexpr SyncAction kSyncActions[] = {
    {"cmdUpload", "txtUpload", 1603, 1604, kSyncAnswerUpload, &syncUploadPicture},
    {"cmdDownload", "txtDownload", 1605, 1606, kSyncAnswerDownload, &syncDownloadPicture},
    {"cmdWrite", "txtWrite", 1607, 1608, kSyncAnswerWrite, &syncWritePicture},
};

}  // namespace

frmSynchronize::frmSynchronize() {
  Caption("Synchronization");
  BorderStyle(plat::vbFixedDialog);
  ShowInTaskbar(false);
  StartUpPosition(plat::vbStartUpScreen);
  Move(kSyncLeft, kSyncTop, kSyncWidth, kSyncHeight);
}

std::span<const plat::DesignedControl> frmSynchronize::designedControls() const {
  return kSyncDesign;
}

std::string frmSynchronize::text(std::int32_t id) const {
  return StdCodeLibCompat::LangText(StdCodeLibCompat::ResStringVar(id).toText(), Variant(Language));
}

void frmSynchronize::Form_Load() {
  plat::ControlHost& c = Controls();
  auto put = [&](std::string_view control, std::string_view property, const Variant& v) {
    plat::putProperty(c.Extender(control).get(), property, v);
  };
  Caption(DTMCaption + " - " + text(21001));
  put("txtSyncInfo", "Text", Variant(text(21002)));
  for (const SyncAction& a : kSyncActions) {
    put(a.label, "Text", Variant(text(a.title) + "\r\n" + text(a.description)));
    put(a.button, "Picture", Variant::dispatch(ComPtr<plat::Unknown>(a.picture())));
    const std::int16_t result = a.result;
    c.setHandler(a.button, "Click", [this, result](std::span<Variant>) { answer(result); });
  }
  put("cmdWrite", "Enabled", Variant(IncSyncEnabled));
  put("CancelButton", "Cancel", Variant(true));
  c.setHandler("CancelButton", "Click", [this](std::span<Variant>) { answer(kSyncAnswerCancel); });
  c.setHandler("Timer1", "Timer", [this](std::span<Variant>) { ZOrder(0); });
  QuestionResult = kSyncAnswerNone;
}

void frmSynchronize::Form_Activate() { plat::ui::setScreenMousePointer(kArrowPointer); }

void frmSynchronize::answer(std::int16_t result) {
  QuestionResult = result;
  Hide();
  plat::ui::setScreenMousePointer(kDefaultPointer);
}

}  // namespace VXRHCRVH__000Vav
