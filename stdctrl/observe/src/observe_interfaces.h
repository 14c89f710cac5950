// The private controls of the observe, simulation and trend pages, as their owners drive them:
// each is created at run time by the ProgID of the library's name, a point and the control's
// name (never registered, in no type library), and read no saved properties when made so.
//
// Contract (the behaviour of each member is told at the control's implementation):
// - Colours are 0x00BBGGRR; Booleans are C++ bool.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/automation/variant.h"
#include "platform/objects/unknown.h"
#include "platform/win/picture.h"

namespace VXRHartTypes {
struct _CVariable;
}

namespace VXRHCRVH__000Ctrl {

inline constexpr std::string_view kBarProgId = "VXRHCRVH__000Ctrl.ctrlBar";
inline constexpr std::string_view kIndicatorProgId = "VXRHCRVH__000Ctrl.ctrlIndicator";
inline constexpr std::string_view kSliderButtonProgId = "VXRHCRVH__000Ctrl.ctrlSliderButton";
inline constexpr std::string_view kSliderProgId = "VXRHCRVH__000Ctrl.ctrlSlider";
inline constexpr std::string_view kBarGraphProgId = "VXRHCRVH__000Ctrl.ctrlBarGraph";
inline constexpr std::string_view kBarHolderProgId = "VXRHCRVH__000Ctrl.ctrlBarHolder";

// One horizontal bar filled in proportion to a value, with the value or a caption across it.
// No events.
struct _ctrlBar : plat::Unknown {
  PLAT_CLASS_INTERFACE(plat::Unknown, "{3F7C2A10-6B1D-4E8F-9A25-1C0D7E4B5A01}",
                       "{3F7C2A10-6B1D-4E8F-9A25-1C0D7E4B5A02}");
  virtual double MinValue() = 0;
  virtual void MinValue(double v) = 0;
  virtual double MaxValue() = 0;
  virtual void MaxValue(double v) = 0;
  virtual double Value() = 0;
  virtual void Value(double v) = 0;
  virtual std::int32_t BarColor() = 0;
  virtual void BarColor(std::int32_t color) = 0;
  virtual std::int32_t BackColor() = 0;
  virtual void BackColor(std::int32_t color) = 0;
  virtual std::int32_t Alignment() = 0;
  virtual void Alignment(std::int32_t alignment) = 0;
  virtual std::int32_t LabelStyle() = 0;
  virtual void LabelStyle(std::int32_t style) = 0;
  virtual std::string Caption() = 0;
  virtual void Caption(std::string_view caption) = 0;
  virtual bool FontBold() = 0;
  virtual void FontBold(bool on) = 0;
  virtual std::int32_t BorderStyle() = 0;
  virtual void BorderStyle(std::int32_t style) = 0;
  virtual std::string CurrentFormat() = 0;
  virtual void CurrentFormat(std::string_view format) = 0;
  virtual bool AutoCalcFormat() = 0;
  virtual void AutoCalcFormat(bool on) = 0;
};

// A small picture whose pixels of the mask colour are transparent. No events.
struct _ctrlIndicator : plat::Unknown {
  PLAT_CLASS_INTERFACE(plat::Unknown, "{3F7C2A10-6B1D-4E8F-9A25-1C0D7E4B5A11}",
                       "{3F7C2A10-6B1D-4E8F-9A25-1C0D7E4B5A12}");
  virtual plat::ComPtr<plat::IPicture> Picture() = 0;
  virtual void Picture(plat::IPicture* picture) = 0;
  virtual std::int32_t MaskColor() = 0;
  virtual void MaskColor(std::int32_t color) = 0;
};

// The thumb of the slider: a value text the user edits, committed three seconds after the last
// accepted edit. Events: 1 ValueChange(Text), 2 MouseDown, 3 MouseMove, 4 MouseUp (Button,
// Shift, X, Y), 5 ValidateValue(Text, IsValid).
struct _ctrlSliderButton : plat::Unknown {
  PLAT_CLASS_INTERFACE(plat::Unknown, "{3F7C2A10-6B1D-4E8F-9A25-1C0D7E4B5A21}",
                       "{3F7C2A10-6B1D-4E8F-9A25-1C0D7E4B5A22}");
  virtual bool Enabled() = 0;
  virtual void Enabled(bool on) = 0;
  virtual std::string ValueText() = 0;
  virtual void ValueText(std::string_view text) = 0;
  virtual void SetValue(std::string& text) = 0;
};

// A number set on a horizontal scale by dragging or typing. Event: ValueChanged(Value).
struct _ctrlSlider : plat::Unknown {
  PLAT_CLASS_INTERFACE(plat::Unknown, "{3F7C2A10-6B1D-4E8F-9A25-1C0D7E4B5A31}",
                       "{3F7C2A10-6B1D-4E8F-9A25-1C0D7E4B5A32}");
  virtual void SetRange(double low, double high, double resolution) = 0;
  virtual void SetActualRange(double min, double max) = 0;
  virtual double Value() = 0;
  virtual void Value(double v) = 0;
  virtual bool SliderEnabled() = 0;
  virtual void SliderEnabled(bool on) = 0;
  virtual std::string DisplayFormat() = 0;
  virtual void DisplayFormat(std::string_view format) = 0;
  virtual std::int16_t GetMargin() = 0;
  virtual void SetValue(double& value) = 0;
};

// One number as a bar over the chart's value axis, with an optional slider above it and
// optional markers of the smallest and largest numbers shown. Event:
// SliderValueChange(Value) when the user has set a number with the slider.
struct _ctrlBarGraph : plat::Unknown {
  PLAT_CLASS_INTERFACE(plat::Unknown, "{3F7C2A10-6B1D-4E8F-9A25-1C0D7E4B5A41}",
                       "{3F7C2A10-6B1D-4E8F-9A25-1C0D7E4B5A42}");
  virtual std::int16_t BorderStyle() = 0;
  virtual void BorderStyle(std::int16_t style) = 0;
  virtual void SetRange(double low, double high) = 0;
  virtual void GetRange(double& low, double& high) = 0;
  virtual double Value() = 0;
  virtual void Value(double v) = 0;
  virtual std::string Label() = 0;
  virtual void Label(std::string_view label) = 0;
  virtual std::string Unit() = 0;
  virtual void Unit(std::string_view unit) = 0;
  virtual plat::Variant id() = 0;
  virtual void id(const plat::Variant& v) = 0;
  virtual bool SliderVisible() = 0;
  virtual void SliderVisible(bool on) = 0;
  virtual bool SliderEnabled() = 0;
  virtual void SliderEnabled(bool on) = 0;
  virtual void SetSliderValue(double& value) = 0;
  virtual std::int32_t BarColor() = 0;
  virtual void BarColor(std::int32_t color) = 0;
  virtual double SliderValue() = 0;
  virtual void SliderValue(double v) = 0;
  virtual bool ScaleInteractive() = 0;
  virtual void ScaleInteractive(bool on) = 0;
  virtual bool IndicatorsVisible() = 0;
  virtual void IndicatorsVisible(bool on) = 0;
  // No number yet: the bar empty and the text given in place of a value, until the next Value.
  virtual void NotRead(std::string_view text) = 0;
};

// One DD variable on a bar graph: its label, unit and value, the range taken from the variable
// once, its help text; collapsed while the variable is not valid or the bar is switched off.
// No events.
struct _ctrlBarHolder : plat::Unknown {
  PLAT_CLASS_INTERFACE(plat::Unknown, "{3F7C2A10-6B1D-4E8F-9A25-1C0D7E4B5A51}",
                       "{3F7C2A10-6B1D-4E8F-9A25-1C0D7E4B5A52}");
  virtual void RefreshVariable(VXRHartTypes::_CVariable* variable) = 0;
  virtual std::string Caption() = 0;
  virtual void GetRange(double& min, double& max) = 0;
  virtual void SetRange(double min, double max) = 0;
  virtual std::int32_t BarColor() = 0;
  virtual void BarColor(std::int32_t color) = 0;
  virtual plat::ComPtr<VXRHartTypes::_CVariable> Variable() = 0;
  virtual plat::ComPtr<VXRHartTypes::_CVariable> CurrentVariable() = 0;
  virtual void CurrentVariable(VXRHartTypes::_CVariable* variable) = 0;
  virtual bool BarVisible() = 0;
  virtual void BarVisible(bool on) = 0;
  virtual std::string Index() = 0;
  virtual void Index(std::string_view name) = 0;
  virtual std::string Help() = 0;
  virtual void Help(std::string_view text) = 0;
};

// The public pages of the part, registered with the library.
inline constexpr std::string_view kObserveProgId = "VXRHCRVH__000Ctrl.ctrlObserve";
inline constexpr std::string_view kSimulationProgId = "VXRHCRVH__000Ctrl.ctrlSimulation";

// The observe page: one bar holder per observed variable, top to bottom in the order added.
// No events.
struct _ctrlObserve : plat::Unknown {
  PLAT_CLASS_INTERFACE(plat::Unknown, "{A856A229-998B-4F19-A07A-84C0D758885F}",
                       "{9BAA5490-3BDB-4267-8FEC-97416B4F4794}");
  // Does nothing.
  virtual void BarChanged(std::string_view Index) = 0;
  virtual std::vector<plat::ComPtr<_ctrlBarHolder>> Bars() = 0;
  // Lays the bars out again.
  virtual void UpdateView() = 0;
};

// The observe page's event interface: it has no events.
struct __ctrlObserve : plat::Unknown {
  PLAT_INTERFACE(plat::Unknown, "{5BFF8B9A-BF3B-4ECF-85C4-30BCA440D2A5}");
};

// The simulation page: the loop current fixed by a slider. No members, no events.
struct _ctrlSimulation : plat::Unknown {
  PLAT_CLASS_INTERFACE(plat::Unknown, "{27A15F62-6A48-407C-832F-CBD815B964A9}",
                       "{64C9F61C-152A-4B4F-B023-60E510132C0C}");
};

// The simulation page's event interface: it has no events.
struct __ctrlSimulation : plat::Unknown {
  PLAT_INTERFACE(plat::Unknown, "{1F22C672-72C8-453C-B35F-525A838E2C1F}");
};

}  // namespace VXRHCRVH__000Ctrl
