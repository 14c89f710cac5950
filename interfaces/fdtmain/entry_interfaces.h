// The contracts of the entry object that a frame creates for every DTM instance:
// - IFDT12BO, its own dual interface: the properties it persists;
// - IInternalFDT12Util, the private contract through which it takes the business object's
//   persistent data as a byte image and hands it back.
// Result-code interfaces (see interfaces/fdt/fdt.h); members in slot order, the dispatch
// identifier of each being its position.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/automation/variant.h"
#include "platform/com/unknown.h"

namespace VXRHCRVFDT12Main {

using plat::HRESULT;

struct IFDT12BO : plat::Unknown {
  PLAT_INTERFACE(plat::Unknown, "{C6855528-308A-4145-A8A0-3ACF1928920B}");
  virtual HRESULT get_MajorVersion(std::int32_t* v) = 0;
  virtual HRESULT put_MajorVersion(std::int32_t v) = 0;
  virtual HRESULT get_MinorVersion(std::int32_t* v) = 0;
  virtual HRESULT put_MinorVersion(std::int32_t v) = 0;
  virtual HRESULT get_FDTClassName(std::string* v) = 0;
  virtual HRESULT put_FDTClassName(std::string_view v) = 0;
  virtual HRESULT get_SubDeviceType(std::string* v) = 0;
  virtual HRESULT put_SubDeviceType(std::string_view v) = 0;
  // The business object's persistent data, encoded as text.
  virtual HRESULT get_InternalDtmData(std::string* v) = 0;
  virtual HRESULT put_InternalDtmData(std::string_view v) = 0;
};

struct IInternalFDT12Util : plat::Unknown {
  PLAT_INTERFACE(plat::Unknown, "{2D864D85-1FB7-4A71-A10D-AA0C4169F838}");
  // Fills Buffer with the byte image (VT_ARRAY | VT_UI1) of the persistent data.
  virtual HRESULT GetPersistentData(plat::Variant* Buffer) = 0;
  // Loads the persistent data from such a byte image.
  virtual HRESULT SetPersistentData(plat::Variant* Buffer) = 0;
  // Does nothing and succeeds.
  virtual HRESULT PrepareForcedDestruction() = 0;
};

}  // namespace VXRHCRVFDT12Main
