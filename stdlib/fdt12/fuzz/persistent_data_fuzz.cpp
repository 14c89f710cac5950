#include "stdlib/fdt12/fuzz/persistent_data_fuzz.h"

#include "stdlib/fdt12/fdt_business_object.h"

namespace persistent_data_fuzz {

void setPersistentData(const std::uint8_t* data, std::size_t size) {
  auto bo = plat::makeObject<VXRHCRVH__000Vav::clsFDT12BusinessObject>();
  plat::Variant buffer = plat::Variant::bytes(data, size);
  if (bo->SetPersistentData(&buffer) < 0) return;
  plat::Variant saved;
  (void)bo->GetPersistentData(&saved);
}

}  // namespace persistent_data_fuzz
