// Failures: COM errors with number, source and description, result codes, and the helpers
// that run a step with errors ignored or turn a thrown error into a result code.
#pragma once

#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#define PLAT_API __attribute__((visibility("default")))

namespace plat {

using HRESULT = std::int32_t;

constexpr HRESULT hr(std::uint32_t v) { return static_cast<HRESULT>(v); }

inline constexpr HRESULT S_OK = 0;
inline constexpr HRESULT S_FALSE = 1;
inline constexpr HRESULT E_NOTIMPL = hr(0x80004001);
inline constexpr HRESULT E_NOINTERFACE = hr(0x80004002);
inline constexpr HRESULT E_POINTER = hr(0x80004003);
inline constexpr HRESULT E_ABORT = hr(0x80004004);
inline constexpr HRESULT E_FAIL = hr(0x80004005);
inline constexpr HRESULT E_UNEXPECTED = hr(0x8000FFFF);
inline constexpr HRESULT E_ACCESSDENIED = hr(0x80070005);
inline constexpr HRESULT E_HANDLE = hr(0x80070006);
inline constexpr HRESULT E_OUTOFMEMORY = hr(0x8007000E);
inline constexpr HRESULT E_INVALIDARG = hr(0x80070057);
inline constexpr HRESULT DISP_E_UNKNOWNINTERFACE = hr(0x80020001);
inline constexpr HRESULT DISP_E_MEMBERNOTFOUND = hr(0x80020003);
inline constexpr HRESULT DISP_E_PARAMNOTFOUND = hr(0x80020004);
inline constexpr HRESULT DISP_E_TYPEMISMATCH = hr(0x80020005);
inline constexpr HRESULT DISP_E_UNKNOWNNAME = hr(0x80020006);
inline constexpr HRESULT DISP_E_BADVARTYPE = hr(0x80020008);
inline constexpr HRESULT DISP_E_EXCEPTION = hr(0x80020009);
inline constexpr HRESULT DISP_E_OVERFLOW = hr(0x8002000A);
inline constexpr HRESULT DISP_E_BADINDEX = hr(0x8002000B);
inline constexpr HRESULT DISP_E_BADPARAMCOUNT = hr(0x8002000E);
inline constexpr HRESULT DISP_E_PARAMNOTOPTIONAL = hr(0x8002000F);
inline constexpr HRESULT TYPE_E_ELEMENTNOTFOUND = hr(0x8002802B);
inline constexpr HRESULT CLASS_E_NOAGGREGATION = hr(0x80040110);
inline constexpr HRESULT CLASS_E_CLASSNOTAVAILABLE = hr(0x80040111);
inline constexpr HRESULT REGDB_E_CLASSNOTREG = hr(0x80040154);
inline constexpr HRESULT CO_E_CLASSSTRING = hr(0x800401F3);
inline constexpr HRESULT CO_E_DLLNOTFOUND = hr(0x800401F8);
inline constexpr HRESULT CO_E_ERRORINDLL = hr(0x800401F9);
inline constexpr HRESULT CONNECT_E_NOCONNECTION = hr(0x80040200);
inline constexpr HRESULT CONNECT_E_ADVISELIMIT = hr(0x80040201);
inline constexpr HRESULT CONNECT_E_CANNOTCONNECT = hr(0x80040202);
inline constexpr HRESULT SELFREG_E_TYPELIB = hr(0x80040200);
inline constexpr HRESULT SELFREG_E_CLASS = hr(0x80040201);
inline constexpr HRESULT STG_E_FILENOTFOUND = hr(0x80030002);
inline constexpr HRESULT STG_E_READFAULT = hr(0x8003001E);
inline constexpr HRESULT STG_E_WRITEFAULT = hr(0x8003001D);
inline constexpr HRESULT INET_E_OBJECT_NOT_FOUND = hr(0x800C0006);

// Base of the numbers a component raises for its own errors.
inline constexpr std::int32_t vbObjectError = hr(0x80040000);

constexpr bool succeeded(HRESULT h) { return h >= 0; }
constexpr bool failed(HRESULT h) { return h < 0; }

// Run-time error numbers of the automation runtime.
namespace rt {
inline constexpr int InvalidCall = 5;
inline constexpr int Overflow = 6;
inline constexpr int OutOfMemory = 7;
inline constexpr int SubscriptOutOfRange = 9;
inline constexpr int DivisionByZero = 11;
inline constexpr int TypeMismatch = 13;
inline constexpr int BadFileName = 52;
inline constexpr int FileNotFound = 53;
inline constexpr int PathFileAccess = 75;  // a file that cannot be read or written
inline constexpr int PathNotFound = 76;
inline constexpr int ObjectNotSet = 91;
inline constexpr int InvalidUseOfNull = 94;
inline constexpr int ObjectRequired = 424;
inline constexpr int CannotCreateObject = 429;
inline constexpr int NoSuchMember = 438;
inline constexpr int ArgumentNotOptional = 449;
inline constexpr int WrongArgumentCount = 450;
inline constexpr int DuplicateKey = 457;
}  // namespace rt

// Our own text for a run-time error number, or for a known result code; empty when unknown.
PLAT_API std::string_view errorText(std::int32_t number);

// The result code that carries an error number: run-time numbers (1..65535) travel in the
// control facility (0x800A0000 | n); negative numbers are already result codes; any other
// number fails as E_FAIL (its error record keeps the number).
PLAT_API HRESULT hresultFromNumber(std::int32_t number);
// The error number a caller sees for a failed result code (the inverse of the above).
PLAT_API std::int32_t numberFromHresult(HRESULT h);

class PLAT_API ComError : public std::exception {
 public:
  // An empty description takes our text for the number, where we have one.
  explicit ComError(std::int32_t number, std::string source = {}, std::string description = {});
  ~ComError() override;

  std::int32_t number() const noexcept { return number_; }
  const std::string& source() const noexcept { return source_; }
  const std::string& description() const noexcept { return description_; }
  HRESULT hresult() const noexcept { return hresultFromNumber(number_); }
  const char* what() const noexcept override;

 private:
  std::int32_t number_;
  std::string source_;
  std::string description_;
  std::string what_;
};

[[noreturn]] PLAT_API void raiseError(std::int32_t number, std::string source = {},
                                      std::string description = {});

// The error record that travels beside a failed result code on this thread.
PLAT_API void setErrorInfo(const ComError& e);
PLAT_API void clearErrorInfo();
PLAT_API std::optional<ComError> takeErrorInfo();

// Throws for a failed result code: the thread's error record when it carries that code,
// else an error made of the code alone.
PLAT_API void check(HRESULT h, std::string_view source = {});

// Runs each step; an error of a step is dropped and the next step runs. Answers the number
// of the last error seen, 0 when every step succeeded.
template <class... Steps>
std::int32_t ignoreErrors(Steps&&... steps) noexcept {
  std::int32_t last = 0;
  auto run = [&last](auto&& step) noexcept {
    try {
      step();
    } catch (const ComError& e) {
      last = e.number();
    } catch (...) {
      last = rt::InvalidCall;
    }
  };
  (run(std::forward<Steps>(steps)), ...);
  return last;
}

// The boundary of a member that returns a result code: runs the body, turns a thrown error
// into its result code (with the error record set), never throws. A body that returns a
// result code has it passed on.
template <class Body>
HRESULT boundary(Body&& body) noexcept {
  try {
    if constexpr (std::is_same_v<std::invoke_result_t<Body>, HRESULT>) {
      return body();
    } else {
      body();
      return S_OK;
    }
  } catch (const ComError& e) {
    setErrorInfo(e);
    return e.hresult();
  } catch (const std::bad_alloc&) {
    return E_OUTOFMEMORY;
  } catch (...) {
    return E_FAIL;
  }
}

}  // namespace plat
