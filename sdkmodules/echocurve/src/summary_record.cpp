#include "sdkmodules/echocurve/src/summary_record.h"

#include <array>

#include "sdkmodules/echocurve/src/trace_output.h"

namespace ECHO_CURVE_GUI {
namespace {

using Member = std::int32_t clsECSummaryData::*;
using S = clsECSummaryData;

// Members 1 to 13 in declaration order: the Heron build's elements, one to one. The Kestrel
// build's elements 0 to 10 go by absolute index onto these less EchoRejectionOffset, which the
// device's summary of this type has no element for: element 2 goes there too.
constexpr std::array<Member, 13> kDeclared = {
    &S::NumberOfEchoPoints,
    &S::EchoCurveWidth,
    &S::SensorReferncePoint,
    &S::BlockingDistancePosition,
    &S::MediaPosition,
    &S::LevelOffset,
    &S::EndOfRange,
    &S::EchoRejectionOffset,
    &S::EchoRejectionEndpoint,
    &S::NumberOfEcohoRejectionPoints,
    &S::PeakThreshold,
    &S::TargetAmplitude,
    &S::LevelUnits,
};
constexpr std::size_t kRejectionOffset = 7;  // EchoRejectionOffset's place in kDeclared
constexpr std::size_t kSharedElement = 2;
static_assert(kDeclared[kRejectionOffset] == &S::EchoRejectionOffset);
static_assert(BuildTraits::kSummaryElements == (BuildTraits::kSummaryOneToOne ? 13 : 11));

// The member element i of the build's summary goes into.
constexpr Member memberOfElement(std::size_t i) {
  return kDeclared[BuildTraits::kSummaryOneToOne || i < kRejectionOffset ? i : i + 1];
}

// The positions a device word carries: converted once per taken summary.
constexpr std::array<Member, 8> kSignedPositions = {
    &S::NumberOfEchoPoints,  &S::SensorReferncePoint,   &S::BlockingDistancePosition,
    &S::MediaPosition,       &S::LevelOffset,           &S::EndOfRange,
    &S::EchoRejectionOffset, &S::EchoRejectionEndpoint,
};

constexpr std::array<std::string_view, 13> kDumpLabels = {
    "0   NumberOfEchoPoints            = ", "1   EchoCurveWidth                = ",
    "2   SensorReferncePoint           = ", "3   BlockingDistancePosition      = ",
    "4   MediaPosition                 = ", "5   LevelOffset                   = ",
    "6   EndOfRange                    = ", "7   EchoRejectionOffset           = ",
    "8   EchoRejectionEndpoint         = ", "9   NumberOfEcohoRejectionPoints  = ",
    "10  PeakThreshold                 = ", "11  TargetAmplitude               = ",
    "12  LevelUnits                    = ",
};
constexpr std::string_view kDumpRule = "########################";

}  // namespace

void clsECSummaryData::TakeData(const plat::Variant& Data) {
  converted_ = false;
  const plat::Variant value = Data.deref();
  const plat::SafeArray& elements = value.array();
  for (std::size_t i = 0; i < BuildTraits::kSummaryElements; ++i) {
    const std::int32_t v = elements.get(static_cast<std::int32_t>(i)).toI4();
    this->*memberOfElement(i) = v;
    if (!BuildTraits::kSummaryOneToOne && i == kSharedElement) EchoRejectionOffset = v;
  }
}

void clsECSummaryData::ConvertUInt16_Int16() {
  if (converted_) return;
  converted_ = true;
  Dump();
  for (Member m : kSignedPositions) this->*m = modConvert::UInt16ToInt16(this->*m);
  Dump();
}

void clsECSummaryData::PrepareDefData() {
  NumberOfEchoPoints = 1;
  EchoCurveWidth = 1250;
  SensorReferncePoint = 2000;
  BlockingDistancePosition = -1;
  MediaPosition = -1;
  LevelOffset = -1;
  PeakThreshold = -1;
  TargetAmplitude = -1;
}

void clsECSummaryData::Dump(std::string_view Text) const {
  if (Text.empty())
    mod_Logging::WriteTrace(kDumpRule);
  else
    mod_Logging::WriteTrace("clsECSummaryData.Dump " + std::string(Text) + " " +
                            std::string(kDumpRule));
  for (std::size_t i = 0; i < kDeclared.size(); ++i)
    mod_Logging::WriteTrace(std::string(kDumpLabels[i]) + std::to_string(this->*kDeclared[i]));
}

}  // namespace ECHO_CURVE_GUI
