#include "platform/errors/errors.h"

#include <cstdio>

namespace plat {

namespace {

struct ErrorTextRow {
  std::int32_t number;
  std::string_view text;
};

constexpr ErrorTextRow kErrorTexts[] = {
    {rt::InvalidCall, "Invalid argument or procedure call"},
    {rt::Overflow, "Numeric overflow"},
    {rt::OutOfMemory, "Not enough memory"},
    {rt::SubscriptOutOfRange, "Index out of range"},
    {rt::DivisionByZero, "Division by zero"},
    {rt::TypeMismatch, "Types do not match"},
    {rt::BadFileName, "Bad file name"},
    {rt::FileNotFound, "File not found"},
    {rt::PathNotFound, "Path not found"},
    {rt::ObjectNotSet, "Object reference not set"},
    {rt::InvalidUseOfNull, "Null used where a value is required"},
    {rt::ObjectRequired, "An object is required"},
    {rt::CannotCreateObject, "The component cannot create the object"},
    {rt::NoSuchMember, "The object has no such property or method"},
    {rt::ArgumentNotOptional, "A required argument is missing"},
    {rt::WrongArgumentCount, "Wrong number of arguments"},
    {rt::DuplicateKey, "Key already used by another element of the collection"},
    {E_NOTIMPL, "Not implemented"},
    {E_NOINTERFACE, "Interface not supported"},
    {E_POINTER, "Invalid pointer"},
    {E_ABORT, "Operation aborted"},
    {E_FAIL, "Unspecified failure"},
    {E_UNEXPECTED, "Unexpected failure"},
    {E_ACCESSDENIED, "Access denied"},
    {E_OUTOFMEMORY, "Not enough memory"},
    {E_INVALIDARG, "Invalid argument"},
    {DISP_E_MEMBERNOTFOUND, "Member not found"},
    {DISP_E_UNKNOWNNAME, "Unknown name"},
    {DISP_E_TYPEMISMATCH, "Types do not match"},
    {DISP_E_BADPARAMCOUNT, "Wrong number of arguments"},
    {DISP_E_PARAMNOTOPTIONAL, "A required argument is missing"},
    {DISP_E_OVERFLOW, "Numeric overflow"},
    {DISP_E_BADINDEX, "Index out of range"},
    {REGDB_E_CLASSNOTREG, "Class not registered"},
    {CLASS_E_CLASSNOTAVAILABLE, "Class not available from this server"},
    {CO_E_CLASSSTRING, "Invalid class name"},
    {CO_E_DLLNOTFOUND, "Server library not found"},
    {CO_E_ERRORINDLL, "Server library has no class entry"},
};

thread_local std::optional<ComError> tErrorInfo;

}  // namespace

std::string_view errorText(std::int32_t number) {
  for (const auto& row : kErrorTexts)
    if (row.number == number) return row.text;
  return {};
}

HRESULT hresultFromNumber(std::int32_t number) {
  if (number > 0 && number <= 0xFFFF) return hr(0x800A0000u | static_cast<std::uint32_t>(number));
  // 0 and positive numbers beyond the run-time range would read as success codes.
  if (number >= 0) return E_FAIL;
  return number;
}

std::int32_t numberFromHresult(HRESULT h) {
  auto u = static_cast<std::uint32_t>(h);
  if ((u & 0xFFFF0000u) == 0x800A0000u) return static_cast<std::int32_t>(u & 0xFFFFu);
  return h;
}

ComError::ComError(std::int32_t number, std::string source, std::string description)
    : number_(number), source_(std::move(source)), description_(std::move(description)) {
  if (description_.empty()) {
    description_ = std::string(errorText(number_));
    if (description_.empty()) {
      char buf[40];
      std::snprintf(buf, sizeof buf, "Automation error 0x%08X", static_cast<unsigned>(hresult()));
      description_ = buf;
    }
  }
  what_ = std::to_string(number_) + " : " + description_;
  if (!source_.empty()) what_ += " (" + source_ + ")";
}

ComError::~ComError() = default;

const char* ComError::what() const noexcept { return what_.c_str(); }

void raiseError(std::int32_t number, std::string source, std::string description) {
  throw ComError(number, std::move(source), std::move(description));
}

void setErrorInfo(const ComError& e) { tErrorInfo = e; }
void clearErrorInfo() { tErrorInfo.reset(); }

std::optional<ComError> takeErrorInfo() {
  std::optional<ComError> out;
  out.swap(tErrorInfo);
  return out;
}

void check(HRESULT h, std::string_view source) {
  if (succeeded(h)) return;
  if (auto info = takeErrorInfo(); info && info->hresult() == h) throw *info;
  throw ComError(numberFromHresult(h), std::string(source));
}

}  // namespace plat
