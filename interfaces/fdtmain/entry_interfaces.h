// The contracts of the entry object that a frame creates for every DTM instance:
// - IFDT12BO, its own dual interface (also its class's default interface): the properties it
//   persists, each answered late-bound too at the dispatch identifier of its position;
// - IInternalFDT12Util, the private contract through which it takes the business object's
//   persistent data as a byte image and hands it back.
// Result-code interfaces (see interfaces/fdt/fdt.h); members in slot order. A text property
// tells a null text (std::nullopt) from an empty one, as its persisted forms do.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/automation/variant.h"
#include "platform/dispatch/dispatch.h"
#include "platform/objects/unknown.h"

namespace VXRHCRVFDT12Main {

using plat::HRESULT;

using OptionalText = std::optional<std::string>;

// The dispatch identifiers of the properties, in the order they are saved and loaded.
inline constexpr plat::DispId kDispMajorVersion = 1;
inline constexpr plat::DispId kDispMinorVersion = 2;
inline constexpr plat::DispId kDispFDTClassName = 3;
inline constexpr plat::DispId kDispSubDeviceType = 4;
inline constexpr plat::DispId kDispInternalDtmData = 5;

struct IFDT12BO : plat::IDispatch {
  PLAT_CLASS_INTERFACE(plat::IDispatch, "{C6855528-308A-4145-A8A0-3ACF1928920B}",
                       "{DBDEB31E-F3C7-4FB1-948F-FC9DE6B90820}");
  virtual HRESULT get_MajorVersion(std::int32_t* v) = 0;
  virtual HRESULT put_MajorVersion(std::int32_t v) = 0;
  virtual HRESULT get_MinorVersion(std::int32_t* v) = 0;
  virtual HRESULT put_MinorVersion(std::int32_t v) = 0;
  virtual HRESULT get_FDTClassName(OptionalText* v) = 0;
  virtual HRESULT put_FDTClassName(const OptionalText& v) = 0;
  virtual HRESULT get_SubDeviceType(OptionalText* v) = 0;
  virtual HRESULT put_SubDeviceType(const OptionalText& v) = 0;
  // The business object's persistent data, encoded as text (one character per image byte
  // after a leading one; shorter than two characters: no data). Setting an image the business
  // object refuses answers its error and leaves the entry object as it was; a load of the
  // persisted forms that meets such an image fails the same way.
  virtual HRESULT get_InternalDtmData(OptionalText* v) = 0;
  virtual HRESULT put_InternalDtmData(const OptionalText& v) = 0;
};

struct IInternalFDT12Util : plat::Unknown {
  PLAT_INTERFACE(plat::Unknown, "{2D864D85-1FB7-4A71-A10D-AA0C4169F838}");
  // Fills Buffer with the byte image (VT_ARRAY | VT_UI1) of the persistent data.
  virtual HRESULT GetPersistentData(plat::Variant* Buffer) = 0;
  // Loads the persistent data from such a byte image; an image that does not read fails with
  // the reader's error and changes nothing.
  virtual HRESULT SetPersistentData(plat::Variant* Buffer) = 0;
  // Does nothing and succeeds.
  virtual HRESULT PrepareForcedDestruction() = 0;
};

}  // namespace VXRHCRVFDT12Main
