#include "sdkmodules/gwrecho/src/gwr_summary_record.h"

#include "platform/errors/errors.h"

namespace TKCRVE5HEchoCurveGUI {

void clsECSummaryData::Store(const plat::Variant& record) {
  const plat::Variant data = record.deref();
  if (!data.isArray() || data.array().dims() != 1)
    plat::raiseError(plat::rt::TypeMismatch, "TKCVEchoCtrl");
  const plat::SafeArray& a = data.array();
  std::int32_t* const members[kElements] = {&EchoPoints,           &EchoWidth,
                                            &FiducialPosition,     &BlockingDistancePosition,
                                            &LevelPosition,        &InterfaceLevelPosition,
                                            &SensorReferencePoint, &EndOfProbe,
                                            &LevelOffset,          &Threshold,
                                            &InterfaceThreshold,   &EoPThreshold};
  // An element past the upper bound raises 9 with the ones before it stored.
  const std::int32_t lower = a.lower();
  for (int i = 0; i < kElements; ++i) *members[i] = a.get(lower + i).toI4();
  for (std::int32_t* m :
       {&EchoPoints, &FiducialPosition, &BlockingDistancePosition, &LevelPosition,
        &InterfaceLevelPosition, &SensorReferencePoint, &EndOfProbe, &LevelOffset})
    *m = ConvertUInt16_Int16(*m);
}

}  // namespace TKCRVE5HEchoCurveGUI
