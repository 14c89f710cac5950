// What the tank view shows of its values: the level with its unit, the percent output, the tank
// picture of the percent's step, the captions of the messages file and the panels of a mode.
#include <cmath>
#include <string>

#include "platform/automation/format.h"
#include "platform/draw/image_picture.h"
#include "platform/errors/errors.h"
#include "platform/sys/files.h"
#include "sdkmodules/tankview/src/tank_view.h"
#include "sdkmodules/tankview/src/tank_view_design.h"

namespace CRVTankView_E4 {

using plat::Variant;

namespace {

constexpr char kValuesSource[] = "ctlTankView";
constexpr std::string_view kInfinite = "IEEE+Infinite";

// The automation runtime's texts of infinities and NaN: "1.#INF", "-1.#IND", "1.#QNAN".
bool infiniteText(const std::string& text) { return text.find("1.#") != std::string::npos; }

std::string replaced(std::string text, std::string_view what, std::string_view with) {
  for (std::size_t at = text.find(what); at != std::string::npos;
       at = text.find(what, at + with.size()))
    text.replace(at, what.size(), with);
  return text;
}

// The part of a text in several languages ("m|de|m|ru|м": the first part, then language and
// text in turn) for the language; the first part when the language has none.
std::string languagePart(const std::string& text, std::string_view language) {
  const std::size_t first = text.find('|');
  if (first == std::string::npos) return text;
  for (std::size_t at = first; at != std::string::npos;) {
    const std::size_t textAt = text.find('|', at + 1);
    if (textAt == std::string::npos) break;
    const std::size_t next = text.find('|', textAt + 1);
    if (std::string_view(text).substr(at + 1, textAt - at - 1) == language)
      return text.substr(textAt + 1,
                         next == std::string::npos ? std::string::npos : next - textAt - 1);
    at = next;
  }
  return text.substr(0, first);
}

const clsVariableObserver& present(const plat::ComPtr<clsVariableObserver>& observer) {
  if (!observer) plat::raiseError(plat::rt::ObjectNotSet, kValuesSource);
  return *observer;
}

}  // namespace

double numberOf(const Variant& v) {
  const Variant value = v.deref();
  if (value.isEmpty())
    plat::raiseError(plat::rt::TypeMismatch, kValuesSource, "The value is no number");
  return value.toR8();
}

// The language of the texts: the one the host set last, else the DTM's.
std::string_view ctlTankView::language() const {
  return m_labels.LanguageId().empty() ? std::string_view(dtmLanguage_)
                                       : std::string_view(m_labels.LanguageId());
}

void ctlTankView::UpdateLevel() {
  const clsVariableObserver& level = present(m_varSource);
  const std::string unit = languagePart(level.VariableUnit(), language());
  const double value = numberOf(level.Value());
  const std::string text = level.Value().toText();
  const std::string_view format = unit == "m" ? "0.00" : unit == "ft" ? "0.000" : "0.0";
  if (infiniteText(text)) {
    setProperty("txtValue", "Text", Variant(std::string(kInfinite)));
    caption("lblLevelUnit", "");
  } else {
    setProperty("txtValue", "Text", Variant(plat::Format(Variant(value), format)));
    caption("lblLevelUnit", unit);
  }
}

void ctlTankView::UpdatePercentOutput() {
  const clsVariableObserver& percent = present(m_varPercent);
  if (infiniteText(percent.Value().toText())) {
    m_vPercent = 0.0;
    setProperty("txtPercent", "Text", Variant(std::string(kInfinite)));
    caption("lblPercentUnit", "");
  } else {
    double value = numberOf(percent.Value());
    if (value > 100) value = 100;
    if (value < 0) value = 0;
    m_vPercent = value;
    setProperty("txtPercent", "Text", Variant(plat::Format(Variant(m_vPercent), "0.0")));
    caption("lblPercentUnit", languagePart(percent.VariableUnit(), language()));
  }
  UpdateTankPicture();
}

void ctlTankView::UpdateTankPicture() {
  if (!m_SDKManager) return;
  plat::ignoreErrors([&] {
    const std::string folder = dataFolder();
    const double step = 5 * std::nearbyint(std::nearbyint(m_vPercent) / 5);
    const std::string file = replaced(replaced(m_strTankPicturesPattern, "{0}", folder), "{1}",
                                      std::to_string(static_cast<std::int32_t>(step)));
    // An empty name clears the picture, as loading no file gives none.
    plat::ComPtr<plat::IPicture> picture;
    if (!file.empty()) picture = plat::LoadPicture(plat::resolvePath(file));
    setProperty("imgTank", "Picture", Variant::dispatch(plat::ComPtr<plat::Unknown>(picture)));
    fitTankPicture();
  });
}

std::shared_ptr<const plat::Pixmap> ctlTankView::tankPicturePixels() const {
  const auto picture = plat::query<plat::IPicture>(property("imgTank", "Picture").objectPtr());
  return picture ? plat::picturePixels(picture.get()) : nullptr;
}

void ctlTankView::UpdateMessages() {
  const clsMode& mode = m_config.TakeMode(m_lMode);
  mode.Dump();
  if (mode.IsShowMessage) {
    caption("lblWarning", m_labels.GetLabel(mode.MessageRef));
  } else {
    const std::string label = languagePart(present(m_varSource).VariableLabel(), language());
    caption("lblLevel", label.empty() ? m_labels.GetLabel(mode.SourceTempLabelRef) : label);
  }
  caption("lblPercent", m_labels.GetLabel("Message.Output"));
  caption("lblHeader", m_labels.GetLabel("Message.Header"));
  caption("frmParameters", m_labels.GetLabel("Message.ParametersGroup"));
}

void ctlTankView::ShowControls(bool IsShow) {
  plat::ControlHost& c = Controls();
  for (std::string_view panel : {"picParBack", "picTankBack", "picCrvBack"})
    c.Visible(panel, IsShow);
  c.Visible("panelWarning", !IsShow);
}

}  // namespace CRVTankView_E4
