// The contracts of the FDT tools: a keyed list of values, the list of a DTM's channel objects
// that the frame receives from GetChannels, and the stream helper that writes a byte array
// to a stream and reads it back.
//
// Result-code interfaces (see interfaces/fdt/fdt.h): arguments that the automation form
// passes by pointer come as pointers, and a null one is answered E_POINTER. Keys are texts
// (compared ignoring case) or 1-based positions; a missing optional key is a missing Variant.
#pragma once

#include <cstdint>
#include <string_view>

#include "interfaces/fdt/fdt.h"
#include "platform/automation/variant.h"
#include "platform/com/streams.h"
#include "platform/dispatch/dispatch.h"

namespace VXRFDTTools {

using plat::HRESULT;

// The dispatch identifiers of both collection interfaces.
inline constexpr plat::DispId kDispItem = 0x60030000;
inline constexpr plat::DispId kDispCount = 0x60030001;
inline constexpr plat::DispId kDispNewEnum = plat::DISPID_NEWENUM;
inline constexpr plat::DispId kDispAdd = 1;
inline constexpr plat::DispId kDispRemove = 2;
inline constexpr plat::DispId kDispRemoveAll = 3;
inline constexpr plat::DispId kDispExists = 4;

struct IVariantCollection : plat::IDispatch {
  PLAT_CLASS_INTERFACE(plat::IDispatch, "{67F20861-13D8-11D6-8A58-0002B362028A}",
                       "{67F20863-13D8-11D6-8A58-0002B362028A}");
  virtual HRESULT Item(const plat::Variant* key, plat::Variant* result) = 0;
  virtual HRESULT putrefItem(const plat::Variant* key, const plat::Variant* value) = 0;
  virtual HRESULT putItem(const plat::Variant* key, const plat::Variant* value) = 0;
  virtual HRESULT Count(std::int32_t* result) = 0;
  virtual HRESULT NewEnum(plat::IEnumVariant** result) = 0;
  virtual HRESULT Add(const plat::Variant* value, const plat::Variant* key) = 0;
  virtual HRESULT Remove(const plat::Variant* key) = 0;
  virtual HRESULT RemoveAll() = 0;
  virtual HRESULT Exists(const plat::Variant* key, FDT::FdtBool* result) = 0;
};

struct IChannelCollection : plat::IDispatch {
  PLAT_CLASS_INTERFACE(plat::IDispatch, "{67F20862-13D8-11D6-8A58-0002B362028A}",
                       "{67F20864-13D8-11D6-8A58-0002B362028A}");
  // Null (and S_OK) when the value found is no channel.
  virtual HRESULT Item(const plat::Variant* key, FDT::IFdtChannel** result) = 0;
  virtual HRESULT putrefItem(const plat::Variant* key, FDT::IFdtChannel* channel) = 0;
  virtual HRESULT Count(std::int32_t* result) = 0;
  virtual HRESULT NewEnum(plat::IEnumVariant** result) = 0;
  virtual HRESULT Add(FDT::IFdtChannel* channel, const plat::Variant* key) = 0;
  virtual HRESULT Remove(const plat::Variant* key) = 0;
  virtual HRESULT RemoveAll() = 0;
  virtual HRESULT Exists(const plat::Variant* key, FDT::FdtBool* result) = 0;
};

// The header text of the stream layout and the counts around it.
inline constexpr std::string_view kVBIStreamHeader = "VXRFDT12Tools.Stream V0.0";
inline constexpr std::uint32_t kVBIStreamHeaderBytes = 52;  // UTF-16LE text and its zero
static_assert(kVBIStreamHeaderBytes == (kVBIStreamHeader.size() + 1) * 2);

struct IVBIStream : plat::IDispatch {
  PLAT_CLASS_INTERFACE(plat::IDispatch, "{BE5E2870-E5DE-11D6-8B1D-0002B362028A}",
                       "{BE5E2871-E5DE-11D6-8B1D-0002B362028A}");
  // Reads a byte image into buffer (VT_ARRAY | VT_UI1, lower bound 0). S_OK or E_FAIL.
  virtual HRESULT Read(plat::IStream* ip, plat::Variant* buffer) = 0;
  // Writes the header and the one-byte array of buffer. S_OK or E_FAIL.
  virtual HRESULT Write(plat::IStream* ip, const plat::Variant& buffer) = 0;
};

}  // namespace VXRFDTTools
