// The texts the GUI container derives its keys from: the function identifier of the frame's
// function-call document, the page key of a started menu and the SDK configuration's number of
// a function.
//
// Contract:
// - PopToken answers the text up to the first separator and leaves what follows it in text;
//   without the separator it answers the whole text and leaves text empty. found tells which;
//   trim trims the token's blanks.
// - FunctionIdOfCall reads the identifier the function call names after "func:functionId", "="
//   and a quote (single quotes count as double ones) up to the next quote; a missing separator
//   takes the whole rest. No identifier text answers nothing; otherwise the leading decimal
//   number of the text (0 when it has none) rounded to a 32-bit integer, halves to even. A
//   number beyond 32 bits raises kErrFunctionCall (0x80041004). Nothing else is raised.
// - MakePageKey joins HartName, "_", the ProgID's library name, "_", its class name, then
//   drops leading "_" one at a time. A ProgID without "." gives HartName, "_" and the whole
//   ProgID while useErrorHandler holds, and raises 9 otherwise.
// - SdkConfFunctionId answers the SDK configuration's identifier of an FDT function identifier
//   text (trimmed): a text the table does not list is its own.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace VXRHCRVH__000Ctrl {

inline constexpr std::int32_t kErrFunctionCall = static_cast<std::int32_t>(0x80041004u);

std::string PopToken(std::string& text, std::string_view separator = ",", bool* found = nullptr,
                     bool trim = false);
std::optional<std::int32_t> FunctionIdOfCall(std::string_view functionCall);
std::string MakePageKey(std::string_view hartName, std::string_view subCtrlName,
                        bool useErrorHandler);
std::string SdkConfFunctionId(std::string_view functionId);

}  // namespace VXRHCRVH__000Ctrl
