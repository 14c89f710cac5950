// The fuzz entry's step, shared with the replay of its corpus: a header control hosted by its
// ProgID, initialised on a description model answering decoded header entries and the scripted
// SDK manager, its places made of place controls whose answers are decoded too, then a decoded
// sequence of reconnects, resizes and layout requests. False when something escapes or the
// header breaks its rules: a shown place reaching the width left for the grid, a needed height
// other than 3 x H (H the largest height a made place measured), a made place without its
// control or its window.
//
// The bytes: a settings byte (status, logos on top, a missing interface), the client width (16
// bits) and height (a byte), a byte each for the right and the left logo's picture, the model
// member that fails (a byte); then a count of entries of a mode, a mapping, a type, the identifiers
// and, for a module, the width and height the model answers (32 bits, any value). Then a count of
// the place controls' answers, one record each (taken in the order the header makes the controls),
// the header's background colour (32 bits) and the steps. Missing bytes read as 0.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <deque>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include <unistd.h>

#include "guifw/headerctrl/fuzz/header_grid_entry.h"
#include "guifw/headerctrl/fuzz/place_control_double.h"
#include "guifw/headerctrl/src/header_control.h"
#include "guifw/headerctrl/tests/header_control_probe.h"
#include "platform/draw/picture_files.h"
#include "platform/draw/text_metric.h"
#include "platform/ui/ax_host.h"
#include "platform/ui/form.h"
#include "testing/doubles/recording_sdk_manager.h"
#include "testing/doubles/scripted_gui_xml_model.h"

namespace header_places_fuzz {

namespace guixml = CRVH__000GUIXMLREADERLib;
namespace sdk = SdkTypeCatalog;
using Header = CRVH__000DtmHeaderCtrl::CHeaderControl;
using Model = testing_support::ScriptedGuiXmlModel;
using plat::HRESULT;

using Bytes = header_grid_fuzz::Reader;

// The mapping names the header asks for, and a few it never asks for.
inline constexpr std::string_view kMappings[] = {"DEVICENAME",
                                                 "DEVICETYPE",
                                                 "DEVICETAG1",
                                                 "DEVICETAG2",
                                                 "DEVICEMEASUREDVALUE1",
                                                 "DEVICEMEASUREDVALUE2",
                                                 "DEVICESAVEDDATE",
                                                 "DEVICESAVEDTIME",
                                                 "DEVICESTATUS",
                                                 "LEFT",
                                                 "V0H0",
                                                 "V0H1",
                                                 "V0H2",
                                                 "V1H0",
                                                 "V1H1",
                                                 "V1H2",
                                                 "V2H0",
                                                 "V2H1",
                                                 "V2H2",
                                                 "V3H0",
                                                 "V0H3",
                                                 "devicename"};
inline constexpr guixml::HeaderVarType kTypes[] = {
    guixml::HEADERVARTYPE_UNDEF,  guixml::HEADERVARTYPE_STATIC,
    guixml::HEADERVARTYPE_LED,    guixml::HEADERVARTYPE_LED_HANDLING,
    guixml::HEADERVARTYPE_MODULE, static_cast<guixml::HeaderVarType>(77)};
inline constexpr guixml::Mode kModes[] = {guixml::MODE_GENERAL, guixml::MODE_ONLINE,
                                          guixml::MODE_OFFLINE, static_cast<guixml::Mode>(9)};
// Model members made to fail (the first: none).
inline constexpr const char* kFailing[] = {"",           "GetParameterType", "GetHeaderCtrlInfo",
                                           "GetLogo",    "GetParameterRef",  "GetHeaderVarRef",
                                           "GetLanguage"};

// Pictures for the logos, written once into a folder of the process's own that goes with it:
// none, a missing file, a small and a wide picture, a file that is no picture.
class LogoFiles {
 public:
  LogoFiles()
      : dir_(std::filesystem::temp_directory_path() /
             ("header_places_fuzz_" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(dir_);
    std::ofstream((dir_ / "text.bmp").string()) << "not a picture";
    files_ = {"", (dir_ / "missing.bmp").string(), picture("small.bmp", 24, 12),
              picture("wide.bmp", 700, 40), (dir_ / "text.bmp").string()};
  }
  ~LogoFiles() {
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
  }
  const std::string& pick(std::uint8_t n) const { return files_[n % files_.size()]; }

 private:
  std::string picture(const char* name, std::int32_t w, std::int32_t h) const {
    const plat::Pixmap p{w, h,
                         std::vector<std::uint32_t>(static_cast<std::size_t>(w * h), 0xFF2050A0u)};
    const std::vector<std::uint8_t> bytes = plat::writeBmp(p);
    std::ofstream((dir_ / name).string(), std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    return (dir_ / name).string();
  }
  std::filesystem::path dir_;
  std::vector<std::string> files_;
};

// The header's rules as its last layout left it: every made place has its control and its
// window, shown exactly when the layout shows it and then short of the width left for the grid,
// and the layout needs 3 x the largest height a made place measured, which GetNeededHeight
// answers as far as 32 bits hold it.
inline bool withinRules(Header& h) {
  const CRVH__000DtmHeaderCtrl::HeaderLayout& layout =
      CRVH__000DtmHeaderCtrl::HeaderControlProbe::lastLayout(h);
  std::int64_t largest = 0;
  for (int i = 0; i < CRVH__000DtmHeaderCtrl::kPlaces; ++i) {
    const Header::Place& p = CRVH__000DtmHeaderCtrl::HeaderControlProbe::place(h, i / 3, i % 3);
    if (!p.created) continue;
    if (!p.control || !p.window || !plat::IsWindow(p.window)) return false;
    const CRVH__000DtmHeaderCtrl::PlacedPlace& q = layout.places[i];
    if (plat::IsWindowVisible(p.window) != q.shown) return false;
    if (q.shown && q.x + q.width >= layout.availableWidth) return false;
    largest = std::max<std::int64_t>(largest, p.height);
  }
  if (layout.neededHeight != 3 * largest || layout.rowHeight != largest) return false;
  std::int32_t needed = -1;
  h.GetNeededHeight(&needed);
  return needed ==
         std::min<std::int64_t>(layout.neededHeight, std::numeric_limits<std::int32_t>::max());
}

inline bool buildDecoded(std::string_view bytes) {
  static const bool once = [] {
    plat::ui::registerAxHostClass();
    header_fuzz_doubles::addPlaceControls();
    return true;
  }();
  (void)once;
  Bytes b(bytes);
  plat::FixedTextMetric fixed;
  plat::ScopedTextMetric scoped(fixed);
  plat::Form form;
  form.Show();
  plat::MoveWindow(form.hWnd(), 0, 0, 1200, 300);

  const std::uint8_t settings = b.byte();
  const std::int32_t status = settings & 3;
  const bool leftOnTop = settings & 4, rightOnTop = settings & 8;
  const int missing = (settings >> 4) & 3;  // 1: no manager, 2: no DD processing
  const std::int32_t width = static_cast<std::int32_t>(b.byte() | (b.byte() << 8));
  const std::int32_t height = b.byte();
  static const LogoFiles files;
  const std::string right = files.pick(b.byte());
  const std::string left = files.pick(b.byte());

  auto model = plat::makeObject<Model>();
  auto manager = plat::makeObject<testing_support::RecordingSdkManager>();
  if (const char* failing = kFailing[b.byte() % std::size(kFailing)]; *failing)
    model->answer(failing, plat::E_FAIL, "failed");
  model->logos[guixml::LOGO_VENDOR] = {"first", right};
  model->parameterRefs["leftpicture"] = left;
  for (std::uint8_t n = b.byte() % 24; n > 0; --n) {
    const guixml::Mode mode = kModes[b.byte() % std::size(kModes)];
    const std::string mapping(kMappings[b.byte() % std::size(kMappings)]);
    const std::uint8_t kinds = b.byte();
    Model::HeaderEntry e;
    e.type = kTypes[kinds % std::size(kTypes)];
    const std::uint8_t id = b.byte();
    e.parameter = mapping == "LEFT" ? "leftpicture" : id == 0 ? "" : "p" + std::to_string(id % 16);
    e.origin = (kinds & 0x40) ? guixml::PAR_IMAGE : guixml::PAR_VARIABLE;
    e.statusId = (kinds & 0x80) ? "s" + std::to_string(id % 3) : "";
    e.labelRef = (kinds & 0x20) ? "label" : "";
    model->headerEntries[Model::headerKey(mode, mapping)] = e;
    if (e.type == guixml::HEADERVARTYPE_MODULE && (kinds & 0x10) == 0) {
      Model::HeaderControlEntry c;
      c.id = "module" + std::to_string(id % 4);
      c.progId = "Some.Module";
      c.width = b.number();
      c.height = b.number();
      model->headerControls[Model::headerKey(mode, mapping)] = c;
    }
    Model::Parameter p;
    p.type = p.declaredType = guixml::TYPE_DD_FLOAT;
    model->parameters[e.parameter] = p;
  }
  header_fuzz_doubles::PlaceScript& script = header_fuzz_doubles::placeScript();
  script = {};
  for (std::uint8_t n = b.byte() % 12; n > 0; --n) {
    header_fuzz_doubles::PlaceAnswers a;
    a.failing = b.byte();
    a.label = b.number();
    a.control = b.number();
    a.unit = b.number();
    a.height = b.number();
    script.answers.push_back(a);
  }

  plat::ComPtr<sdk::ISDKDDProcessing> processing;
  manager->get_DDProcessing(processing.put());
  const plat::HWND host =
      plat::CreateWindowEx(0, plat::kAxHostClass, CRVH__000DTMHEADERCTRLLib::kHeaderControlProgId,
                           plat::WS_CHILD | plat::WS_VISIBLE, 0, 0, width, height, form.hWnd());
  Header* h = host ? dynamic_cast<Header*>(plat::ui::hostedControl(host).get()) : nullptr;
  if (!h) return false;
  bool ok = true;
  try {
    plat::MoveWindow(h->hWnd(), 0, 0, width, height);
    plat::ShowWindow(h->hWnd(), plat::SW_SHOW);
    h->Initialize(static_cast<guixml::IGuiXmlModel*>(model.get()),
                  missing == 1 ? nullptr : static_cast<sdk::ISDKManager*>(manager.get()),
                  missing == 2 ? nullptr : processing.get(), status, 0, leftOnTop ? 1 : 0,
                  rightOnTop ? 1 : 0, b.number(), "header", 7);
    ok = withinRules(*h);
    for (int steps = 0; ok && !b.done() && steps < 8; ++steps) {
      const std::uint8_t step = b.byte();
      switch (step % 5) {
        case 0:
          h->Disconnect(step & 8 ? 1 : 2);
          h->Connect((step >> 4) & 1);
          break;
        case 1: {
          const std::int32_t w = static_cast<std::int32_t>(b.byte() | (b.byte() << 8));
          plat::MoveWindow(h->hWnd(), 0, 0, w, height);
          break;
        }
        case 2: h->LayoutDisplay(); break;
        case 3: h->OnLanguageIDChange(static_cast<guixml::IGuiXmlModel*>(model.get())); break;
        default:
          h->LockGUI();
          h->UnlockGUI();
          break;
      }
      ok = withinRules(*h);
    }
    h->Disconnect(0);
  } catch (...) {
    ok = false;
  }
  plat::DestroyWindow(host);
  return ok;
}

}  // namespace header_places_fuzz
