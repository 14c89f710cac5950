// The data-set and storage states of a component model, kept in the host variables
// "__VXR__DATASETSTATE" and "__VXR__STORAGESTATE" of its worker database.
#pragma once

#include <cstdint>

#include "interfaces/hartcomps/fwd.h"

namespace VXRHCRVH__000Vav::modFDTDataModel {

inline constexpr std::int32_t kDataSetValidModified = 1;

// Stores the state as a 32-bit integer, whatever its value.
void SetDataSetState(VXRHartComps::IDDComponents* componentModel, std::int32_t state);
// Stores 1 (16-bit integer) when the state is 1, else 0.
void SetStorageState(VXRHartComps::IDDComponents* componentModel, std::int32_t state);
// The stored value as a 32-bit integer; raises when the worker database lacks the variable.
std::int32_t GetDataSetState(VXRHartComps::IDDComponents* componentModel);
std::int32_t GetStorageState(VXRHartComps::IDDComponents* componentModel);

}  // namespace VXRHCRVH__000Vav::modFDTDataModel
