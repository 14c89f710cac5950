// The controls a header's places are made of in its fuzz entry, put into the class table under
// the ProgIDs the header names: a static place (IBaseDisplayCtrl and IStaticDisplayCtrl) and a
// module place (IBaseDisplayCtrl alone, sized by its font information as the module host is).
// Each control made takes the next record of the script (in a circle): the four measures its
// GetDimension answers and which of its members fail (an error, S_FALSE or an exception).
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "guifw/staticdisplay/static_display.h"
#include "platform/com/classes.h"
#include "platform/ui/composite_control.h"
#include "platform/ui/dialog_template.h"
#include "platform/ui/resources.h"
#include "testing/doubles/display_control_defaults.h"

namespace header_fuzz_doubles {

namespace staticlib = CRVH__000DTMSTATICDISPLAYCTRLLib;
using plat::HRESULT;
using plat::S_OK;
using plat::Variant;

// Which members of a place control fail.
enum PlaceFailure : std::uint8_t {
  kVariableInfoFalse = 1,
  kVariableInfoError = 2,
  kTypeError = 4,
  kObserversFalse = 8,
  kLayoutError = 16,
  kDimensionError = 32,
  kVariableInfoThrows = 64,
  kStatusOrFontError = 128,
};

struct PlaceAnswers {
  std::uint8_t failing = 0;
  std::int32_t label = 40, control = 100, unit = 0, height = 20;
};
struct PlaceScript {
  std::vector<PlaceAnswers> answers;
  std::size_t made = 0;
  PlaceAnswers next() {
    return answers.empty() ? PlaceAnswers{} : answers[made++ % answers.size()];
  }
};
inline PlaceScript& placeScript() {
  static PlaceScript s;
  return s;
}

inline constexpr plat::HINSTANCE kPlaceInstance = 0x72A1;
inline constexpr std::uint32_t kPlaceDialog = 310;
inline constexpr plat::DialogTemplate kPlaceTemplate{plat::WS_CHILD | plat::DS_SETFONT,
                                                     plat::WS_EX_CONTROLPARENT,
                                                     0,
                                                     0,
                                                     40,
                                                     10,
                                                     {"MS Sans Serif", 8},
                                                     {},
                                                     {}};
inline constexpr plat::ResourceEntry kPlaceResources[] = {
    plat::dialogResource(kPlaceDialog, kPlaceTemplate)};

template <class Faces>
class PlaceControl : public Faces {
 public:
  PlaceControl() : Faces(kPlaceInstance, kPlaceDialog), answers_(placeScript().next()) {}

  HRESULT SetVariableInfo(std::string_view, std::string_view, std::string_view, std::int32_t,
                          std::string_view, std::string_view, plat::Unknown*, plat::Unknown*,
                          plat::Unknown*, std::int32_t) override {
    if (fails(kVariableInfoThrows)) throw std::runtime_error("a place that throws");
    if (fails(kVariableInfoError)) return plat::E_FAIL;
    return fails(kVariableInfoFalse) ? plat::S_FALSE : S_OK;
  }
  HRESULT GetDimension(std::int32_t* l, std::int32_t* c, std::int32_t* u,
                       std::int32_t* dy) override {
    if (fails(kDimensionError)) return plat::E_FAIL;
    *l = answers_.label;
    *c = module_ ? fontWidth_ : answers_.control;
    *u = answers_.unit;
    *dy = module_ ? fontHeight_ : answers_.height;
    return S_OK;
  }
  HRESULT SetLayout(std::int32_t, std::int32_t, std::int32_t) override {
    return fails(kLayoutError) ? plat::E_FAIL : S_OK;
  }
  HRESULT SetType(std::int32_t p, std::int32_t v, std::int32_t c) override {
    types_[0] = p, types_[1] = v, types_[2] = c;
    return fails(kTypeError) ? plat::E_FAIL : S_OK;
  }
  HRESULT EnableObservers(std::int32_t) override {
    return fails(kObserversFalse) ? plat::S_FALSE : S_OK;
  }
  HRESULT SetFontInfo(const Variant&, const Variant&, const Variant&, const Variant& height,
                      const Variant& weight, const Variant&, const Variant&) override {
    fontHeight_ = height.toI4();
    fontWidth_ = weight.toI4();
    return fails(kStatusOrFontError) ? plat::E_FAIL : S_OK;
  }
  // The members the static display interface shares.
  HRESULT GetType(std::int32_t* p, std::int32_t* v, std::int32_t* c) override {
    *p = types_[0], *v = types_[1], *c = types_[2];
    return S_OK;
  }
  HRESULT GetSize(std::int32_t* dx, std::int32_t* dy) override {
    return testing_support::DisplayCtrlDefaults::GetSize(dx, dy);
  }
  HRESULT SetSize(std::int32_t, std::int32_t) override { return plat::S_FALSE; }
  HRESULT Disconnect() override { return S_OK; }
  HRESULT OnLanguageIDChange(plat::Unknown*) override { return S_OK; }

 protected:
  bool fails(std::uint8_t failure) const { return (answers_.failing & failure) != 0; }
  bool module_ = false;

 private:
  PlaceAnswers answers_;
  std::int32_t types_[3] = {0, 0, 0};
  std::int32_t fontWidth_ = 0, fontHeight_ = 0;
};

class StaticPlace final
    : public PlaceControl<plat::ui::CompositeControlFaces<testing_support::DisplayCtrlDefaults,
                                                          staticlib::IStaticDisplayCtrl>> {
 public:
  static constexpr plat::Clsid clsid = plat::guid("{5B7C2E90-3D41-4A6F-8E25-C19D07B3F4A1}");
  HRESULT SetStatePosition(std::int32_t) override { return S_OK; }
  HRESULT ModifyStyleStatic(std::int32_t, std::int32_t, std::int32_t) override { return S_OK; }
  HRESULT SetInHeader(std::int32_t, plat::Unknown*) override { return S_OK; }
  HRESULT SetStatusVarRef(std::string_view) override {
    return fails(kStatusOrFontError) ? plat::E_FAIL : S_OK;
  }
};

class ModulePlace final
    : public PlaceControl<plat::ui::CompositeControlFaces<testing_support::DisplayCtrlDefaults>> {
 public:
  static constexpr plat::Clsid clsid = plat::guid("{5B7C2E91-3D41-4A6F-8E25-C19D07B3F4A1}");
  ModulePlace() { module_ = true; }
};

// Puts both place controls into the class table under the header's ProgIDs.
inline void addPlaceControls() {
  plat::registerResources(kPlaceInstance, kPlaceResources);
  plat::addClass(plat::classEntry<StaticPlace>("StaticPlace", "CRVH__000Gui.StaticDisplayCtrl"));
  plat::addClass(plat::classEntry<ModulePlace>("ModulePlace", "CRVH__000Gui.ModuleCtrl"));
}

inline void removePlaceControls() {
  plat::removeClass(StaticPlace::clsid);
  plat::removeClass(ModulePlace::clsid);
}

}  // namespace header_fuzz_doubles
