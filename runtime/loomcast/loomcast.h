// The classes of the LoomcastLib server as its callers see them: dispatch interfaces, called
// late-bound by DISPID or by name, and the byte stream's fields for callers in the process.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/dispatch/dispatch.h"
#include "runtime/loomcast/constants.h"

namespace LoomcastLib {

inline constexpr plat::Guid kTypeLib = plat::guid("{2F65CE74-5CCB-11D4-80C0-00E0291221F9}");

// The dispatch interface of each class, with the class's identifier.
struct IByteStream : plat::IDispatch {
  PLAT_CLASS_INTERFACE(plat::IDispatch, "{2F65CE81-5CCB-11D4-80C0-00E0291221F9}",
                       "{2F65CE82-5CCB-11D4-80C0-00E0291221F9}");
};
// The byte stream's typed fields without the dispatch, for a caller in the same process: each
// member does what the dispatch member it names does when called with these arguments (the put
// members take the value last, as a put passes it) and answers as Invoke answers: S_OK, or the
// failure's result code with the thread's error record set to the error. A caller runs
// plat::clearErrorInfo() before and plat::check() after a call to meet what a late-bound call
// would raise.
struct IByteStreamFields : plat::Unknown {
  PLAT_INTERFACE(plat::Unknown, "{77AB12E7-0479-446C-A2E7-9A416C7A6832}");
  virtual plat::HRESULT GetLength(std::int32_t* length) = 0;
  virtual plat::HRESULT PutLength(std::int32_t length) = 0;
  virtual plat::HRESULT GetUnsigned(std::int32_t pos, std::int32_t len, std::int32_t* value) = 0;
  virtual plat::HRESULT GetSigned(std::int32_t pos, std::int32_t len, std::int32_t* value) = 0;
  // The put of Unsigned and of Signed.
  virtual plat::HRESULT PutInteger(std::int32_t pos, std::int32_t len, std::int32_t value) = 0;
  virtual plat::HRESULT GetFloat(std::int32_t pos, float* value) = 0;
  virtual plat::HRESULT PutFloat(std::int32_t pos, float value) = 0;
  virtual plat::HRESULT GetDouble(std::int32_t pos, double* value) = 0;
  virtual plat::HRESULT PutDouble(std::int32_t pos, double value) = 0;
  virtual plat::HRESULT GetASCII(std::int32_t pos, std::int32_t len, std::string* text) = 0;
  virtual plat::HRESULT PutASCII(std::int32_t pos, std::int32_t len, std::string_view text) = 0;
  virtual plat::HRESULT GetCompressedASCII(std::int32_t pos, std::int32_t len,
                                           std::string* text) = 0;
  virtual plat::HRESULT PutCompressedASCII(std::int32_t pos, std::int32_t len,
                                           std::string_view text) = 0;
  virtual plat::HRESULT GetHexString(std::int32_t pos, std::int32_t len, std::string* text) = 0;
  virtual plat::HRESULT PutHexString(std::int32_t pos, std::int32_t len, std::string_view text) = 0;
  virtual plat::HRESULT GetMaskUnsigned(std::int32_t pos, std::int32_t byteLen, std::int32_t mask,
                                        std::int32_t* value) = 0;
  // The put of MaskUnsigned and of MaskSigned.
  virtual plat::HRESULT PutMask(std::int32_t pos, std::int32_t byteLen, std::int32_t mask,
                                std::int32_t value) = 0;
};
struct IBitArray : plat::IDispatch {
  PLAT_CLASS_INTERFACE(plat::IDispatch, "{2F65CE84-5CCB-11D4-80C0-00E0291221F9}",
                       "{2F65CE85-5CCB-11D4-80C0-00E0291221F9}");
};
struct IHARTUnits : plat::IDispatch {
  PLAT_CLASS_INTERFACE(plat::IDispatch, "{398601B1-6DDE-11D4-80D5-00E0291221F9}",
                       "{398601B2-6DDE-11D4-80D5-00E0291221F9}");
};
struct IImportScan : plat::IDispatch {
  PLAT_CLASS_INTERFACE(plat::IDispatch, "{5E9E85D8-84B1-11D4-80E6-00E0291221F9}",
                       "{5E9E85D9-84B1-11D4-80E6-00E0291221F9}");
};
struct IMessageLoop : plat::IDispatch {
  PLAT_CLASS_INTERFACE(plat::IDispatch, "{100CF1A1-F6F7-11D6-8B2B-0002B362028A}",
                       "{100CF1A2-F6F7-11D6-8B2B-0002B362028A}");
};

// Dispatch identifiers.
namespace dispid {
inline constexpr plat::DispId ByteArray = 0, ByteArrayByName = 1, Length = 101, Unsigned = 201,
                              Signed = 202, Float = 203, Double = 204, ASCII = 205,
                              CompressedASCII = 206, BitMask = 207, HexString = 208,
                              MaskUnsigned = 210, MaskSigned = 211, BitMaskToString = 301,
                              StringToBitMask = 302, AND = 303, OR = 304, XOR = 305, NOT = 306,
                              SHL = 307, SHR = 308;
inline constexpr plat::DispId At_ = 0, At = 101, StringMask = 102, ArraySize = 103;
inline constexpr plat::DispId ReScaleValue = 212, HARTUnitToInteger = 309, IntegerToHARTUnit = 310;
inline constexpr plat::DispId DDFile = 401, DEFFile = 402, FindFirstDevice = 421,
                              FindNextDevice = 422, FindNextImport = 423, VersionManagement = 424;
inline constexpr plat::DispId InitializeLoop = 501, DispatchMessages = 502, TerminateLoop = 503,
                              GetActiveLoopsCount = 504;
}  // namespace dispid

}  // namespace LoomcastLib
