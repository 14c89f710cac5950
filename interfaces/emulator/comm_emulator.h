// The contract of the HART communication emulator program, as far as the library relies on
// it: the record of one emulated transaction, the callback through which the program reports
// that a transaction has finished, the program's communication class that starts one, and its
// lists of named values. Members in slot order; they follow interfaces/hartcomps/fwd.h.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/automation/variant.h"
#include "platform/objects/unknown.h"

namespace CommEmulatorApp {

using plat::ComPtr;

// The program's own classes.
inline constexpr plat::Clsid kCommunicationDataClass =
    plat::guid("{95E14709-5F05-11D4-A162-000000000000}");
inline constexpr plat::Clsid kCommunicationClass =
    plat::guid("{95E1470F-5F05-11D4-A162-000000000000}");
inline constexpr plat::Clsid kInfoListClass = plat::guid("{95E14707-5F05-11D4-A162-000000000000}");

// One named value of a list.
struct IInfoEntry : plat::Unknown {
  PLAT_INTERFACE(plat::Unknown, "{9CD01327-8FB5-11D4-80F1-00E0291221F9}");
  virtual std::string Name() = 0;
  virtual void Name(std::string_view v) = 0;
  virtual plat::Variant Value() = 0;
  virtual void Value(const plat::Variant& v) = 0;
};

// A list of named values, in the order added.
struct IInfoList : plat::Unknown {
  PLAT_INTERFACE(plat::Unknown, "{A06149BD-96F8-4379-B62C-6B424DCCB902}");
  virtual std::int32_t Count() = 0;
  // The entry at a 1-based position (9 when out of range).
  virtual ComPtr<IInfoEntry> Item(std::int32_t Index) = 0;
  virtual void Add(std::string_view Name, const plat::Variant& Value) = 0;
  virtual void Clear() = 0;
};

struct CommCallback;

// The record of one emulated transaction.
struct CommunicationData : plat::Unknown {
  PLAT_INTERFACE(plat::Unknown, "{9CD0132A-8FB5-11D4-80F1-00E0291221F9}");
  virtual std::int16_t PollingAddr() = 0;
  virtual void PollingAddr(std::int16_t v) = 0;
  virtual std::string Tag() = 0;
  virtual void Tag(std::string_view v) = 0;
  // Decimal text of a 16-bit number.
  virtual std::string LongAddr() = 0;
  virtual void LongAddr(std::string_view v) = 0;
  virtual std::int16_t Command() = 0;
  virtual void Command(std::int16_t v) = 0;
  // Bytes as hexadecimal text, two digits a byte, separated by blanks.
  virtual std::string RequestData() = 0;
  virtual void RequestData(std::string_view v) = 0;
  virtual ComPtr<IInfoList> RequestInfo() = 0;
  virtual void RequestInfo(IInfoList* v) = 0;
  // Response code, device status, then the data, as RequestData.
  virtual std::string ResponseData() = 0;
  virtual void ResponseData(std::string_view v) = 0;
  virtual ComPtr<IInfoList> ResponseInfo() = 0;
  virtual void ResponseInfo(IInfoList* v) = 0;
  // 1: the answer is in ResponseInfo by name; otherwise in ResponseData.
  virtual std::int32_t ResponseType() = 0;
  virtual void ResponseType(std::int32_t v) = 0;
  virtual ComPtr<CommCallback> Callback() = 0;
  virtual void Callback(CommCallback* v) = 0;
  // A free value for the caller: by value (copied) or, for an object, by reference.
  virtual plat::Variant TagData() = 0;
  virtual void TagData(const plat::Variant& v) = 0;
  virtual void TagDataRef(const plat::Variant& v) = 0;
  virtual std::int32_t CommandStatus() = 0;
  virtual void CommandStatus(std::int32_t v) = 0;
};

// Where the program reports that a transaction has finished ("Finisched", as published).
struct CommCallback : plat::Unknown {
  PLAT_INTERFACE(plat::Unknown, "{9CD01329-8FB5-11D4-80F1-00E0291221F9}");
  virtual void Finisched(CommunicationData* CommObject) = 0;
};

// The program's communication class.
struct ICommunication : plat::Unknown {
  PLAT_INTERFACE(plat::Unknown, "{9CD0132F-8FB5-11D4-80F1-00E0291221F9}");
  // Starts the emulated transaction of the record.
  virtual void StartTransaction(CommunicationData* Data) = 0;
};

}  // namespace CommEmulatorApp
