// The echo curve control's data path: what a read of the business object hands the control
// (the summary, the parts of the echo and rejection curves, progress, errors, units, the end)
// and the chart curves it goes into.
//
// The chart's curves: 0 the echo curve shown, 1 the rejection curve shown, 2 the peak threshold
// line, 3 the echo curve being read, 4 the rejection curve being read. Every amplitude is drawn
// 5 higher than the device gives it.
#include "sdkmodules/echocurve/src/echo_control.h"

#include "platform/errors/errors.h"
#include "sdkmodules/echocurve/src/echo_arithmetic.h"
#include "sdkmodules/echocurve/src/echo_chart.h"

namespace ECHO_CURVE_GUI {

namespace sdk = SdkTypeCatalog;
using plat::ComPtr;
using plat::Variant;

namespace {

constexpr double kAmplitudeShift = 5.0;
constexpr std::int32_t kShownEcho = 0, kShownRejection = 1, kThreshold = 2, kReadEcho = 3,
                       kReadRejection = 4;
constexpr std::int32_t kOffIndicatorMs = 500, kErrorIndicatorMs = 1000;
constexpr double kLargestProgress = 100;
// The system colour of button faces.
constexpr std::int32_t kButtonFace = static_cast<std::int32_t>(0x8000000Fu);
constexpr std::int32_t kCurveBlack = 0x000000, kCurveRed = 0x0000FF, kCurveBlue = 0xFF0000;

// The array a member receives by reference, as an array of values: one dimension (13 for any
// other value).
Variant arrayOf(const Variant* varData) {
  if (!varData) plat::raiseError(plat::rt::InvalidCall, std::string(kEchoControlSource));
  Variant data = varData->deref();
  if (!data.isArray() || data.array().dims() != 1)
    plat::raiseError(plat::rt::TypeMismatch, std::string(kEchoControlSource));
  return data;
}

// One point appended to a chart curve: its position, then its amplitude with the value 0.
void appendPoint(plat::Unknown* t, std::int32_t curve, double x, double y) {
  std::int32_t status = 0;
  chart::call(t, chart::trend::AddCurveX, {Variant(curve), Variant::byRef(&x), Variant(1)});
  chart::call(
      t, chart::trend::AddCurveY,
      {Variant(curve), Variant::byRef(&y), Variant::byRef(&status), Variant(false), Variant(1)});
}

std::int32_t pointCount(plat::Unknown* t, std::int32_t curve) {
  return chart::call(t, chart::trend::CurveValueCount, {Variant::byRef(&curve)}).toI4();
}

}  // namespace

// ---- ITKCRVBOCallback --------------------------------------------------------------------------

plat::HRESULT TKCVEchoCtrl::OnGetCurveData(Variant* varData) {
  return plat::boundary([&] {
    AddEchoPoints(arrayOf(varData));
    showIndicator(DesignedPicture::IndicatorOn);
    setProperty("tmrOffIndicator", "Interval", Variant(kOffIndicatorMs));
    setProperty("tmrOffIndicator", "Enabled", Variant(true));
  });
}

plat::HRESULT TKCVEchoCtrl::OnGetSummaryData(Variant* varData) {
  return plat::boundary([&] {
    setProperty("ProgressBar1", "Value", Variant(0.0));
    // A summary that is no array is one PrepareData cannot take: it ends there.
    Variant data;
    if (varData) data = varData->deref();
    PrepareData(data);
    UpdateView(true);
  });
}

plat::HRESULT TKCVEchoCtrl::OnGetRJData(Variant* varData) {
  return plat::boundary([&] { AddRJPoints(arrayOf(varData)); });
}

plat::HRESULT TKCVEchoCtrl::OnDataFinished() {
  return plat::boundary([&] {
    ++readsEnded_;
    CopyDataFromCompleteCurve(kShownEcho, kReadEcho);
    CopyDataFromCompleteCurve(kShownRejection, kReadRejection);
    enable("cmdRefresh", true);
    enable("cbxChangeMode", true);
    caption("cmdRefresh", m_Labels->GetLabel("cmdRefresh"));
    setProperty("ProgressBar1", "Value", Variant(0.0));
    const bool allowed = privateDialogEnabled();
    updatePrintSave(allowed);
    enable("cmdComments", allowed);
    m_TransactionRunning = false;
    if (!m_EchoRejectionDisabled) enable("cmdTR", true);
    enable("chkDisplayEchoRejection", true);
    showIndicator(DesignedPicture::IndicatorOff);
    std::int32_t given = 0;
    if (!m_BO) plat::raiseError(plat::rt::ObjectNotSet, std::string(kEchoControlSource));
    m_BO->AllocateResource(m_BOHandle, 0, 0, &given);
    UpdateZoomInButton();
    UpdateZoomOutButton();
    UpdateScrollBarEnabled();
  });
}

plat::HRESULT TKCVEchoCtrl::OnErrorInfo(const Variant& varMessage) {
  return plat::boundary([&] {
    showIndicator(DesignedPicture::IndicatorError);
    if (m_UserInteraction) {
      plat::ignoreErrors([&] {
        std::int32_t code = 0;
        plat::ignoreErrors([&] { code = varMessage.toI4(); });
        std::string text = m_Labels->GetLabel("Message.ErrorComm_" + std::to_string(code));
        if (text.empty()) text = m_Labels->GetLabel("Message.ErrorComm");
        if (text.empty()) text = "Unknown Error!";
        m_UserInteraction->ErrorMessage(m_ModuleID, text);
      });
    }
    setProperty("tmrOffIndicator", "Interval", Variant(kErrorIndicatorMs));
    setProperty("tmrOffIndicator", "Enabled", Variant(true));
  });
}

plat::HRESULT TKCVEchoCtrl::OnUnitsChanged(TKCRVCOMMONBOLibrary::enumHARTUnits NewUnits) {
  return plat::boundary([&] {
    summaryRecord().LevelUnits = NewUnits;
    SetXScaleUnits();
    UpdateView(false);
  });
}

plat::HRESULT TKCVEchoCtrl::OnProgress(const Variant&, const Variant& varProgress) {
  return plat::boundary([&] {
    double progress = varProgress.toR8();
    if (progress > kLargestProgress) progress = kLargestProgress;
    setProperty("ProgressBar1", "Value", Variant(progress));
  });
}

// ---- the summary and the parts ----------------------------------------------------------------

// Takes a summary and works out the spacing of the points; an error ends it at that step.
void TKCVEchoCtrl::PrepareData(const Variant& Data) {
  plat::ignoreErrors([&] {
    clsECSummaryData& s = summaryRecord();
    s.TakeData(Data);
    s.ConvertUInt16_Int16();
    m_dEchoX = 0;
    s.SensorReferenseNegativePointOffset = 0;
    UpdateScrollInformation();
    const std::int32_t echoStart = BuildTraits::kScaleFromReference
                                       ? s.SensorReferenseNegativePointOffset
                                       : s.SensorReferncePoint;
    m_dEchoXStep = arith::divide(arith::subtractLong(s.EchoCurveWidth, echoStart),
                                 arith::subtractLong(s.NumberOfEchoPoints, 1));
    const std::int32_t rejectionStart =
        BuildTraits::kScaleFromReference ? s.EchoRejectionOffset : s.SensorReferncePoint;
    m_dRejectionXStep = arith::divide(arith::subtractLong(s.EchoRejectionEndpoint, rejectionStart),
                                      arith::subtractLong(s.NumberOfEcohoRejectionPoints, 1));
    m_dRejectionX = s.EchoRejectionOffset;
    DynUpdateScales();
  });
}

void TKCVEchoCtrl::AddEchoPoints(const Variant& Data) {
  const plat::SafeArray& a = Data.array();
  const std::int32_t lower = a.lower(), upper = a.upper();
  if (m_ZoomFactor <= 1.0) {
    const double start =
        BuildTraits::kScaleFromReference ? 0.0 : summaryRecord().SensorReferncePoint;
    for (std::int32_t i = lower; i <= upper; ++i) {
      appendPoint(trend(), kReadEcho, start + m_dEchoX, a.get(i).toR8() + kAmplitudeShift);
      m_dEchoX += m_dEchoXStep;
    }
    return;
  }
  // Zoomed in: the part goes into the shown curve in place, from the partial read's index.
  plat::Unknown* const t = trend();
  const std::int16_t n = arith::toInteger(pointCount(t, kShownEcho));
  if (n < 1)
    plat::raiseError(plat::rt::InvalidCall, std::string(kEchoControlSource), "No points to write");
  if (upper >= lower) {
    const std::int64_t first = static_cast<std::int64_t>(m_iPartialTransactionIndex) + lower;
    const std::int64_t last = static_cast<std::int64_t>(m_iPartialTransactionIndex) + upper;
    if (first < 0 || last >= n)
      plat::raiseError(plat::rt::SubscriptOutOfRange, std::string(kEchoControlSource));
  }
  Variant values = Variant::array(plat::VT_R8, 0, static_cast<std::uint32_t>(n));
  Variant statuses = Variant::array(plat::VT_I4, 0, static_cast<std::uint32_t>(n));
  chart::call(t, chart::trend::GetCurveY,
              {Variant(kShownEcho), Variant(1), Variant::byRef(&values), Variant::byRef(&statuses),
               Variant(false), Variant(static_cast<std::int32_t>(n))});
  plat::SafeArray& buffer = values.arrayForWrite();
  for (std::int32_t i = lower; i <= upper; ++i)
    buffer.put(m_iPartialTransactionIndex + i, Variant(a.get(i).toR8() + kAmplitudeShift));
  chart::put(t, chart::trend::LockUpdate, Variant(true));
  const std::int32_t failed = plat::ignoreErrors([&] {
    chart::call(t, chart::trend::SetCurveY,
                {Variant(kShownEcho), Variant(1), Variant::byRef(&values),
                 Variant::byRef(&statuses), Variant(false), Variant(static_cast<std::int32_t>(n))});
  });
  chart::put(t, chart::trend::LockUpdate, Variant(false));
  if (failed != 0) plat::raiseError(failed, std::string(kEchoControlSource));
  m_iPartialTransactionIndex = arith::addLong(m_iPartialTransactionIndex, upper - lower + 1);
}

void TKCVEchoCtrl::AddRJPoints(const Variant& Data) {
  const plat::SafeArray& a = Data.array();
  for (std::int32_t i = a.lower(); i <= a.upper(); ++i) {
    appendPoint(trend(), kReadRejection, m_dRejectionX, a.get(i).toR8() + kAmplitudeShift);
    m_dRejectionX += m_dRejectionXStep;
  }
}

// Curve dst takes every point of curve src, which is emptied and hidden; a src without points
// changes nothing.
void TKCVEchoCtrl::CopyDataFromCompleteCurve(std::int32_t dst, std::int32_t src) {
  plat::Unknown* const t = trend();
  const std::int32_t n = pointCount(t, src);
  if (n < 1) return;
  chart::call(t, chart::trend::ClearCurve, {Variant(dst)});
  chart::put(t, chart::trend::CurveVisible, src, Variant(false));
  for (std::int32_t index = 1; index <= n; ++index) {
    double x = 0, y = 0;
    std::int32_t status = 0;
    chart::call(t, chart::trend::GetCurveX,
                {Variant(src), Variant(index), Variant::byRef(&x), Variant(1)});
    chart::call(t, chart::trend::AddCurveX, {Variant(dst), Variant::byRef(&x), Variant(1)});
    chart::call(t, chart::trend::GetCurveY,
                {Variant(src), Variant(index), Variant::byRef(&y), Variant::byRef(&status),
                 Variant(false), Variant(1)});
    chart::call(
        t, chart::trend::AddCurveY,
        {Variant(dst), Variant::byRef(&y), Variant::byRef(&status), Variant(false), Variant(1)});
  }
  chart::call(t, chart::trend::ClearCurve, {Variant(src)});
}

// The peak threshold line across the x range shown.
void TKCVEchoCtrl::addAdditionalCurves() {
  clsECSummaryData& s = summaryRecord();
  plat::Unknown* const t = trend();
  const double amplitude = arith::addLong(s.PeakThreshold, 5);
  appendPoint(t, kThreshold,
              chart::get(t, chart::trend::XScRangeMin).toR8() + s.SensorReferncePoint, amplitude);
  appendPoint(t, kThreshold,
              chart::get(t, chart::trend::XScRangeMax).toR8() + s.EchoRejectionOffset, amplitude);
}

// What the view shows before a curve was read.
void TKCVEchoCtrl::PrepareDefData() {
  clsECSummaryData& s = summaryRecord();
  s.PrepareDefData();
  m_ZoomFactor = 1.0;
  setProperty("ctrlHScroll", "Value", Variant(0));
  UpdateScrollInformation();
  UpdateZoomInButton();
  m_dEchoX = 0;
  m_dEchoXStep = arith::divide(s.EchoCurveWidth, s.NumberOfEchoPoints);
  // A scale without room keeps its step, as the scale update does.
  const double usable = width("Scale1") - m_iXHScaleMargin - m_iXLScaleMargin;
  if (usable != 0) m_dScaleStep = arith::divide(s.EchoCurveWidth, usable);
}

// ---- the chart's set-up ------------------------------------------------------------------------

void TKCVEchoCtrl::InitTrendCurves() {
  plat::Unknown* const t = trend();
  for (std::int32_t c : {0, 1, 2}) chart::put(t, chart::trend::CurveVisible, c, Variant(true));
  chart::put(t, chart::trend::CurveColor, 0, Variant(kCurveBlack));
  chart::put(t, chart::trend::CurveColor, 1, Variant(kCurveRed));
  chart::put(t, chart::trend::CurveColor, 2, Variant(kCurveBlue));
  for (std::int32_t c : {0, 1, 2})
    chart::put(t, chart::trend::CurveOption2, c, Variant(std::int16_t{1}));
  for (std::int32_t c : {5, 6}) chart::put(t, chart::trend::CurveVisible, c, Variant(false));
  for (std::int32_t k : {1, 2, 3})
    chart::put(t, chart::trend::YScForeColor, k, Variant(kButtonFace));
  for (std::int32_t c : {0, 1, 2}) chart::put(t, chart::trend::CurveOption, c, Variant(-1));
  const std::pair<std::int32_t, std::int32_t> reading[] = {{kReadEcho, kCurveBlack},
                                                           {kReadRejection, kCurveRed}};
  for (const auto& [c, colour] : reading) {
    chart::put(t, chart::trend::CurveScale, c, Variant(1));
    chart::put(t, chart::trend::CurveColor, c, Variant(colour));
    chart::put(t, chart::trend::CurveOption2, c, Variant(std::int16_t{1}));
    chart::put(t, chart::trend::YScForeColor, c + 1, Variant(kButtonFace));
    chart::put(t, chart::trend::CurveOption, c, Variant(-1));
  }
  UpdateScalePositions();
  PrepareDefData();
  UpdateView(false);
}

}  // namespace ECHO_CURVE_GUI
