// The enumerations the control library publishes: the kinds of value editors, value-check
// outcomes, parameter state bits, picture indexes of the state image list, page borders and
// title bars, button modes, action kinds and action states.
//
// Contract:
// - Every enumeration is a 32-bit signed integer; member names and values are fixed and part of
//   the published interface (note the lower-case b of vxrbuttonNone).
// - kEnumerationMembers lists every (enumeration, member, value) in the published order, for
//   callers that name members by text (the parameter page, the container's message box);
//   findEnumerationMember looks one up by its exact name.
#pragma once

#include <cstdint>
#include <iterator>
#include <optional>
#include <string_view>
#include <utility>

namespace VXRControls {

enum vxrValueType : std::int32_t {
  vxrTypeString = 0,
  vxrTypeInteger = 1,
  vxrTypeLong = 2,
  vxrTypeBoolean = 3,
  vxrTypeDouble = 4,
  vxrTypeDecimal = 5,
  vxrTypeDate = 6,
  vxrTypeCurrency = 7,
  vxrTypeList = 8,
  vxrTypeBitfield = 9,
};

enum vxrErrorCode : std::int32_t {
  vxrErrorNone = 0,
  vxrErrorUnknown = 1,
  vxrErrorTypeMismatch = 2,
  vxrErrorSyntax = 3,
  vxrErrorRange = 4,
  vxrErrorLength = 5,
  vxrErrorCharSet = 6,
};

// Bits that combine by OR.
enum vxrParamState : std::int32_t {
  vxrStateNormal = 0,
  vxrStateReadOnly = 1,
  vxrStateDynamic = 2,
  vxrStateChanged = 4,
  vxrStateNeeded = 8,
  vxrStateError = 16,
  vxrStateRangeError = 32,
  vxrStateOtherError = 64,
  vxrStateDataDirty = 128,
  vxrStateInitValue = 256,
  vxrStateDynOffline = 512,
};

// Values beyond 18 name pictures added at run time.
enum vxrImageId : std::int32_t {
  vxrImageBlank = 0,
  vxrImageFolder = 1,
  vxrImageMethod = 2,
  vxrImageDialog = 3,
  vxrImageInfo = 4,
  vxrImageLocked = 5,
  vxrImageInitValue = 6,
  vxrImageChanged = 7,
  vxrImageDynamic1 = 8,
  vxrImageDynamic2 = 9,
  vxrImageDynOffline = 10,
  vxrImageNeeded = 11,
  vxrImageError = 12,
  vxrImageRangeErr = 13,
  vxrImageInputErr = 14,
  vxrImageCritical = 15,
  vxrImageExclamation = 16,
  vxrImageQuestion = 17,
  vxrImageInformation = 18,
};

enum vxrEdgeType : std::int32_t {
  vxrEdgeNone = 0,
  vxrEdgeSimple = 1,
  vxrEdgeSunken = 2,
  vxrEdgeEngraved = 3,
  vxrEdgeBorder = 4,
};

enum vxrTitleStyle : std::int32_t {
  vxrTitleNone = 0,
  vxrTitleStandard = 1,
  vxrTitleDialog = 2,
};

enum vxrButtonMode : std::int32_t {
  vxrbuttonNone = 0,
  vxrButtonFlat = 1,
  vxrButtonEmbossed = 2,
};

enum ddtypeAction : std::int32_t {
  ddtypeMenu = 0,
  ddtypeMethod = 1,
  ddtypeEditBox = 2,
};

enum vxrActionState : std::int32_t {
  vxrActStateNormal = 0,
  vxrActStateReadOnly = 1,
};

struct EnumerationMember {
  std::string_view enumeration;
  std::string_view member;
  std::int32_t value;
};

inline constexpr EnumerationMember kEnumerationMembers[] = {
    {"vxrValueType", "vxrTypeString", vxrTypeString},
    {"vxrValueType", "vxrTypeInteger", vxrTypeInteger},
    {"vxrValueType", "vxrTypeLong", vxrTypeLong},
    {"vxrValueType", "vxrTypeBoolean", vxrTypeBoolean},
    {"vxrValueType", "vxrTypeDouble", vxrTypeDouble},
    {"vxrValueType", "vxrTypeDecimal", vxrTypeDecimal},
    {"vxrValueType", "vxrTypeDate", vxrTypeDate},
    {"vxrValueType", "vxrTypeCurrency", vxrTypeCurrency},
    {"vxrValueType", "vxrTypeList", vxrTypeList},
    {"vxrValueType", "vxrTypeBitfield", vxrTypeBitfield},
    {"vxrErrorCode", "vxrErrorNone", vxrErrorNone},
    {"vxrErrorCode", "vxrErrorUnknown", vxrErrorUnknown},
    {"vxrErrorCode", "vxrErrorTypeMismatch", vxrErrorTypeMismatch},
    {"vxrErrorCode", "vxrErrorSyntax", vxrErrorSyntax},
    {"vxrErrorCode", "vxrErrorRange", vxrErrorRange},
    {"vxrErrorCode", "vxrErrorLength", vxrErrorLength},
    {"vxrErrorCode", "vxrErrorCharSet", vxrErrorCharSet},
    {"vxrParamState", "vxrStateNormal", vxrStateNormal},
    {"vxrParamState", "vxrStateReadOnly", vxrStateReadOnly},
    {"vxrParamState", "vxrStateDynamic", vxrStateDynamic},
    {"vxrParamState", "vxrStateChanged", vxrStateChanged},
    {"vxrParamState", "vxrStateNeeded", vxrStateNeeded},
    {"vxrParamState", "vxrStateError", vxrStateError},
    {"vxrParamState", "vxrStateRangeError", vxrStateRangeError},
    {"vxrParamState", "vxrStateOtherError", vxrStateOtherError},
    {"vxrParamState", "vxrStateDataDirty", vxrStateDataDirty},
    {"vxrParamState", "vxrStateInitValue", vxrStateInitValue},
    {"vxrParamState", "vxrStateDynOffline", vxrStateDynOffline},
    {"vxrImageId", "vxrImageBlank", vxrImageBlank},
    {"vxrImageId", "vxrImageFolder", vxrImageFolder},
    {"vxrImageId", "vxrImageMethod", vxrImageMethod},
    {"vxrImageId", "vxrImageDialog", vxrImageDialog},
    {"vxrImageId", "vxrImageInfo", vxrImageInfo},
    {"vxrImageId", "vxrImageLocked", vxrImageLocked},
    {"vxrImageId", "vxrImageInitValue", vxrImageInitValue},
    {"vxrImageId", "vxrImageChanged", vxrImageChanged},
    {"vxrImageId", "vxrImageDynamic1", vxrImageDynamic1},
    {"vxrImageId", "vxrImageDynamic2", vxrImageDynamic2},
    {"vxrImageId", "vxrImageDynOffline", vxrImageDynOffline},
    {"vxrImageId", "vxrImageNeeded", vxrImageNeeded},
    {"vxrImageId", "vxrImageError", vxrImageError},
    {"vxrImageId", "vxrImageRangeErr", vxrImageRangeErr},
    {"vxrImageId", "vxrImageInputErr", vxrImageInputErr},
    {"vxrImageId", "vxrImageCritical", vxrImageCritical},
    {"vxrImageId", "vxrImageExclamation", vxrImageExclamation},
    {"vxrImageId", "vxrImageQuestion", vxrImageQuestion},
    {"vxrImageId", "vxrImageInformation", vxrImageInformation},
    {"vxrEdgeType", "vxrEdgeNone", vxrEdgeNone},
    {"vxrEdgeType", "vxrEdgeSimple", vxrEdgeSimple},
    {"vxrEdgeType", "vxrEdgeSunken", vxrEdgeSunken},
    {"vxrEdgeType", "vxrEdgeEngraved", vxrEdgeEngraved},
    {"vxrEdgeType", "vxrEdgeBorder", vxrEdgeBorder},
    {"vxrTitleStyle", "vxrTitleNone", vxrTitleNone},
    {"vxrTitleStyle", "vxrTitleStandard", vxrTitleStandard},
    {"vxrTitleStyle", "vxrTitleDialog", vxrTitleDialog},
    {"vxrButtonMode", "vxrbuttonNone", vxrbuttonNone},
    {"vxrButtonMode", "vxrButtonFlat", vxrButtonFlat},
    {"vxrButtonMode", "vxrButtonEmbossed", vxrButtonEmbossed},
    {"ddtypeAction", "ddtypeMenu", ddtypeMenu},
    {"ddtypeAction", "ddtypeMethod", ddtypeMethod},
    {"ddtypeAction", "ddtypeEditBox", ddtypeEditBox},
    {"vxrActionState", "vxrActStateNormal", vxrActStateNormal},
    {"vxrActionState", "vxrActStateReadOnly", vxrActStateReadOnly},
};

// The members each enumeration has, in table order.
inline constexpr std::pair<std::string_view, int> kEnumerationSizes[] = {
    {"vxrValueType", 10}, {"vxrErrorCode", 7}, {"vxrParamState", 11},
    {"vxrImageId", 19},   {"vxrEdgeType", 5},  {"vxrTitleStyle", 3},
    {"vxrButtonMode", 3}, {"ddtypeAction", 3}, {"vxrActionState", 2},
};

namespace enumeration_detail {
constexpr bool membersAreGroupedAndSized() {
  std::size_t i = 0;
  for (const auto& [name, count] : kEnumerationSizes)
    for (int k = 0; k < count; ++k, ++i)
      if (i >= std::size(kEnumerationMembers) || kEnumerationMembers[i].enumeration != name)
        return false;
  return i == std::size(kEnumerationMembers);
}
constexpr bool namesAreUnique() {
  for (std::size_t i = 0; i < std::size(kEnumerationMembers); ++i)
    for (std::size_t j = i + 1; j < std::size(kEnumerationMembers); ++j)
      if (kEnumerationMembers[i].member == kEnumerationMembers[j].member) return false;
  return true;
}
}  // namespace enumeration_detail

static_assert(std::size(kEnumerationMembers) == 63);
static_assert(enumeration_detail::membersAreGroupedAndSized());
static_assert(enumeration_detail::namesAreUnique());
static_assert(kEnumerationMembers[55].member == "vxrbuttonNone" &&
              kEnumerationMembers[55].value == 0);
static_assert(vxrStateDynOffline == 0x200 && vxrImageInformation == 18);

constexpr std::optional<std::int32_t> findEnumerationMember(std::string_view member) {
  for (const EnumerationMember& m : kEnumerationMembers)
    if (m.member == member) return m.value;
  return std::nullopt;
}

}  // namespace VXRControls
