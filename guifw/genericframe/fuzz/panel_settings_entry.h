// The fuzz entry's step, shared with the replay of its corpus: the panel manager's Create and
// BuildGui on a control window of its own, with a description model double (put in the class
// table under the reader's ProgID) that answers decoded module features, header references and
// tab-module tables, a decoded init string, and the scripted SDK manager or none. False when
// something escapes the build or its settings break their rules: the MRU limit outside 1 to 20,
// a header height other than 0 or at least 80, a single-module build that does not answer E_FAIL.
//
// The bytes: the init string's entries (a key byte, a value), then for each of two modules a
// byte per feature (absent or a value), the header references, the two tab-module tables (a
// shape byte, then a kind byte and its value per cell) and a byte that says whether the SDK
// manager is there. A value is a byte choosing a known text or, above them, a short run of the
// input's own bytes.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "guifw/genericframe/fuzz/decoded_values.h"
#include "guifw/genericframe/src/panel_manager.h"
#include "guifw/genericframe/tests/panel_manager_probe.h"
#include "guifw/genericframe/tests/panel_window.h"
#include "platform/com/classes.h"
#include "platform/draw/text_metric.h"
#include "platform/ui/ax_host.h"
#include "platform/win/win.h"
#include "testing/doubles/recording_sdk_manager.h"
#include "testing/doubles/scripted_gui_xml_model.h"

namespace panel_settings_fuzz {

using frame_fuzz::Model;
using plat::Variant;

inline constexpr std::string_view kTexts[] = {
    "",        "Disabled", "disabled", "SYSTEM", "enabled", "ENABLED", "25",          "0",
    "-1",      "100",      "7",        "12345",  "x",       "FF00FF",  "fffffffffff", "1",
    "start|a", "m",        "n",        "ONLINE", "OFFLINE", " 9",      "0x1F",        "||"};
inline constexpr std::string_view kInitKeys[] = {
    "LoadModuleId",    "ModuleProgId", "ModuleInitstring", "RequiresOnline", "EnableMenuBar",
    "StartupMenuPath", "Other"};
inline constexpr std::string_view kFeatures[] = {
    "EnableUIHelpButton",    "UIHelpButtonIconIndex", "HeaderLeftLogoOnTop",
    "HeaderRightLogoOnTop",  "HeaderBackgroundColor", "InitialShowTreeview",
    "InitialShowHeaderview", "InitialShowPicture",    "EnableButtonTree",
    "EnableButtonHeader",    "EnableButtonPicture",   "MaxMRUdisplays"};
// The modules the features belong to: the one without a name (no start module found) and "m".
inline constexpr std::string_view kModules[] = {"", "m"};

using Bytes = frame_fuzz::DecodedBytes;
using frame_fuzz::cell;

// A tab-module table of any shape: none, no array, a list or a table of cells.
inline std::optional<Variant> table(Bytes& b) {
  const std::uint8_t shape = b.byte();
  if (shape < 40) return std::nullopt;
  if (shape >= 240) return Variant(b.text());
  const std::uint32_t rows = shape % 4, cols = (shape / 4) % 3;
  return frame_fuzz::cellTable(b, rows, cols);
}

using frame_fuzz::createModel;
using frame_fuzz::nextModel;

inline bool checkPanelSettings(std::string_view input) {
  // The double stands in the class table for this run only: a process that also creates the
  // registered reader (the corpus replay among other tests) finds it again afterwards.
  const plat::Clsid modelClass = *plat::Guid::parse("{5B0C8E61-7A14-4D0B-9E8A-2F63C1D0A7E5}");
  plat::addClass(plat::ClassEntry{"PanelSettingsModel",
                                  modelClass,
                                  CRVH__000GenericDtmFrame::kGuiXmlModelClass,
                                  {},
                                  plat::ThreadingModel::Apartment,
                                  &createModel});
  plat::FixedTextMetric fixed;
  plat::ScopedTextMetric scoped(fixed);
  Bytes b(input, kTexts);

  std::string init;
  for (std::uint8_t n = b.byte() % 6; n > 0; --n) {
    const std::uint8_t key = b.byte();
    init += std::string(kInitKeys[key % std::size(kInitKeys)]) + "=" + b.text() + "|";
  }
  auto model = plat::makeObject<Model>();
  model->initializeAnswer = plat::S_OK;
  for (std::string_view module : kModules)
    for (std::string_view name : kFeatures) {
      if (b.byte() % 2 == 0) continue;
      const std::string value = b.text();
      if (!value.empty())
        model->moduleFeatures[std::string(module) + "|" + std::string(name)] = value;
    }
  for (std::string_view module : kModules)
    if (b.byte() % 2) model->headerRefs[std::string(module)] = {b.text(), b.text()};
  for (const std::int32_t kind : {1, 0})
    if (auto t = table(b)) model->tabModules[kind] = std::move(*t);
  const bool withManager = b.byte() % 4 != 0;
  nextModel() = model;

  bool ok = true;
  // The control window with no panel manager bound: every message goes to the default.
  const plat::HWND control = frame_testing::makePanelWindow(640, 480);
  try {
    CRVH__000GenericDtmFrame::CGuiPanelManager panels;
    if (panels.Create(control) != plat::S_OK) ok = false;
    auto manager = plat::makeObject<testing_support::RecordingSdkManager>();
    panels.SetSdkContext("frame", 1, init, withManager ? manager.get() : nullptr);
    const plat::HRESULT hr =
        panels.BuildGui("C:\\data", "vadade.xml", "vadadeloc.xml", "en", 1, nullptr, 0);
    panels.SetLayoutSuppressed(false);
    panels.UpdateLayout();
    const std::int32_t mru = CRVH__000GenericDtmFrame::PanelManagerProbe::mruLimit(panels);
    if (mru < 1 || mru > CRVH__000GenericDtmFrame::kMaxMruLimit) ok = false;
    const std::int32_t header =
        CRVH__000GenericDtmFrame::PanelManagerProbe::headerRect(panels).height();
    if (header != 0 && header < CRVH__000GenericDtmFrame::HEIGHT_HEADER) ok = false;
    if (CRVH__000GenericDtmFrame::PanelManagerProbe::singleModule(panels) && hr != plat::E_FAIL)
      ok = false;
    // In full mode with a manager the double is the description read.
    if (!CRVH__000GenericDtmFrame::PanelManagerProbe::singleModule(panels) && withManager &&
        !CRVH__000GenericDtmFrame::PanelManagerProbe::presentationModel(panels).model())
      ok = false;
    panels.SetSdkContext("frame", 1, init, nullptr);
  } catch (...) {
    ok = false;
  }
  nextModel() = nullptr;
  plat::DestroyWindow(control);
  plat::removeClass(modelClass);
  return ok;
}

}  // namespace panel_settings_fuzz
