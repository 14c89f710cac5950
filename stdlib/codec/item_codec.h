// The item codec of the HART communication wrappers: the bytes of a transaction's data items
// and the decoding of a reply into its variables, one library that the FDT wrapper and the
// test wrapper both link. Where the two wrappers differ, the difference is an option of this
// code (Options, with one preset each); what a wrapper shows or sets on a fault is its own
// (ItemCodecOwner).
//
// - encodeItems: the request (or proposed reply) bytes. A command number above 255 goes first
//   as a signed 16-bit value. Masked items share a group of 1 to 4 bytes that closes when every
//   bit of it is taken; an unmasked item that finds a group open reports 1010 (not critical)
//   and closes it. Variables by their type: floats and doubles as IEEE values (a NaN or
//   infinite float as 7F A0 00 00, a NaN or infinite double as 7F F8 00 00 00 00 00 00),
//   integers, unsigned kinds, ASCII and password texts by size, packed ASCII in size * 3 / 4
//   bytes, dates in 3 bytes; a constant in one byte. An item without variable reports 1000, a
//   type no transaction carries 1011 (both critical); a variable in recursion is taken from the
//   worker database, and a type no transaction carries ends the bytes there. A value that
//   cannot be written leaves its field zero.
// - decodeItems: the reply bytes in the same layout (a 16-bit command's echo before the third
//   item passed over) into the reply variables. A decoded value is stored, error text "" and
//   available, unless the item is Info or the variable has an unsent change. A reply too short
//   for its items (a field of any kind, a text too, that the bytes do not hold whole) marks the
//   failing item's and every later variable that has no error yet with 0x100000 and the owner's
//   text (1012), the owner setting its result; the failing item's variable keeps its value.
// Both raise nothing for bad data items or bytes; errors of the stream's creation reach the
// caller under Options::errorSource.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "ddtypes/ddtypes.h"
#include "interfaces/hartcomps/workerdb.h"
#include "stdlib/codec/codec_api.h"
#include "stdlib/codec/hart_stream.h"

namespace HartItemCodec {

inline constexpr std::int32_t kTextUndefined = 1000;    // "Variable "%{s}" not defined!"
inline constexpr std::int32_t kTextMaskOpen = 1010;     // "Masked command request byte ..."
inline constexpr std::int32_t kTextUnsupported = 1011;  // "... has an unsupported type!"
inline constexpr std::int32_t kReplyTooShortCode = 0x100000;
inline constexpr std::int32_t kDefaultDate = 65792;  // 01 01 00: 1 January 1900

// What the codec reports to the wrapper that runs it.
class ItemCodecOwner {
 public:
  // A fault of the DD data: text 1000 or 1011 (critical) or 1010 (not critical), the item's
  // name for "%{s}" ("" for none). Answers whether the owner's result is now failed (its
  // LastResult -1).
  virtual bool ItemFault(std::int32_t textId, bool critical, std::string_view name) = 0;
  // The reply ran out of bytes: the owner sets its result as it does and answers the error
  // text of the variables left without value (text 1012).
  virtual std::string ReplyTooShort() = 0;
  // The worker database a variable in recursion is read again from (null: none).
  virtual plat::ComPtr<VXRHartComps::IDDWorkerDB> WorkerDB() = 0;

 protected:
  ~ItemCodecOwner() = default;
};

// How a wrapper runs the codec.
struct Options {
  // A fault that fails the owner's result stops the work: the encoder empties its bytes and
  // values and stops, the decoder stops where it is. Off: both go on with the next item.
  bool stopWhenFailed;
  // A masked group is as wide as the masks it took so far; off: as the mask that opened it.
  bool groupWidthGrows;
  // A masked variable in recursion is taken from the worker database too; off: unmasked only.
  bool maskedFromStore;
  // Decoding: an item without variable reports 1000 and a type no reply carries 1011, each
  // ending the decoding. Off: items at the end whose reference reached nothing (a
  // dynamic-variable slot the device does not use) end it quietly, a masked item without
  // variable reports 1000 and the decoding goes on, and any other item without variable or of
  // a type no reply carries ends the decoding as a reply too short.
  bool decodeFaultsReported;
  // Decoding: a date its variable refuses becomes 1 January 1900 (kDefaultDate).
  bool refusedDateIsDefault;
  // Decoding: a stored value clears the variable's error code as well as its text.
  bool decodedValueClearsCode;
  // The name errors of the byte stream are raised under.
  std::string_view errorSource;
};

// The FDT wrapper's request records: decoding runs before the status evaluation.
inline constexpr Options kChannelOptions{
    .stopWhenFailed = false,
    .groupWidthGrows = false,
    .maskedFromStore = false,
    .decodeFaultsReported = false,
    .refusedDateIsDefault = true,
    .decodedValueClearsCode = true,
    .errorSource = "CDDCommWrapper",
};
// The test wrapper on the emulator program: the status evaluation runs first.
inline constexpr Options kProgramOptions{
    .stopWhenFailed = true,
    .groupWidthGrows = true,
    .maskedFromStore = true,
    .decodeFaultsReported = true,
    .refusedDateIsDefault = false,
    .decodedValueClearsCode = false,
    .errorSource = "CDDTestCommWrapper",
};

// Where the encoder puts each item's value, by the name of its variable ("" for a constant).
class NamedValues {
 public:
  virtual void Add(std::string_view name, const plat::Variant& value) = 0;
  // Forgets every value added (the encoding stopped).
  virtual void Clear() = 0;

 protected:
  ~NamedValues() = default;
};

// A value the encoder takes in place of a variable's own, by the item's variable.
using ValueOverrides = std::map<VXRHartTypes::_CVariable*, plat::Variant>;

// The bytes of the items (number: the command's, above 255 written first; 0 for none). values
// (when given) gets each item's value in order; overrides (when given) replace variables'
// values.
HART_CODEC_API HartStream encodeItems(const Options& options, ItemCodecOwner& owner,
                                      VXRHartTypes::_CDataItemList* items, std::int16_t number,
                                      NamedValues* values = nullptr,
                                      const ValueOverrides* overrides = nullptr);

enum class DecodeEnd {
  Complete,  // every item decoded, or the decoding ended where the items say so
  Stopped,   // a reported fault ended it
  TooShort,  // the bytes ran out (or, on the channel, an item could not be decoded)
};

// Decodes the reply bytes into the items' variables (number as for encodeItems).
HART_CODEC_API DecodeEnd decodeItems(const Options& options, ItemCodecOwner& owner,
                                     VXRHartTypes::_CDataItemList* items, std::int16_t number,
                                     const HartStream& bytes);

// Stores a decoded value as the decoder does (nothing for an Info item or an unsent change).
HART_CODEC_API void storeDecoded(const Options& options, VXRHartTypes::_CDataItem* item,
                                 VXRHartTypes::_CVariable* var, const plat::Variant& value);

// The kind of a variable's type (ddvTUndefined without one) and its size in bytes or
// characters (0 for floats and doubles).
HART_CODEC_API VXRHartTypes::enumDDVariableType variableKind(VXRHartTypes::_CVariable* var,
                                                             std::int32_t& size);
// The bytes a field of the kind takes; -1 for a kind no transaction carries.
HART_CODEC_API std::int32_t fieldBytes(VXRHartTypes::enumDDVariableType kind, std::int32_t size);
// The name of an item's definition ("" without one).
HART_CODEC_API std::string itemName(VXRHartTypes::_CDataItem* item);

}  // namespace HartItemCodec
