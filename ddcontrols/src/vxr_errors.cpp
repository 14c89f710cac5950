#include "ddcontrols/src/vxr_errors.h"

#include <exception>

#include "platform/win/prompt.h"

namespace VXRControls::VXRErrors {
namespace {

struct ErrorText {
  std::int32_t number;
  std::string_view text;
};

constexpr ErrorText kErrorTexts[] = {
    {kLetSetNotSupportedAtRunTime, "Let/Set not supported at run time."},
    {kLetSetNotSupportedAtDesignTime, "Let/Set not supported at design time."},
    {kGetNotSupportedAtRunTime, "Get not supported at run time."},
    {kGetNotSupportedAtDesignTime, "Get not supported at design time."},
    {kObjectNotInitialized, "Object is not initialized."},
    {kObjectAlreadyInitialized, "Object is already initialized."},
    {kObjectNotInCollection, "Object not in collection."},
};
static_assert(kObjectNotInCollection == -2147221501);

constexpr std::uint32_t kCriticalStop = 16;

// The class name of an object, the text of any other value.
std::string nameOrText(const plat::Variant& v) {
  if (v.isObject()) {
    if (auto named = plat::query<IVXRClassName>(v.objectPtr()))
      return std::string(named->ClassName());
    return "Object";
  }
  return v.toText();
}

}  // namespace

plat::Variant GetErrorText(std::int32_t number) {
  for (const ErrorText& row : kErrorTexts)
    if (row.number == number) return plat::Variant(std::string(row.text));
  return plat::Variant();
}

void RaiseError(std::int32_t number, const plat::Variant& source,
                const plat::Variant& description) {
  std::string src = source.isMissing() ? std::string(kLibraryName) : nameOrText(source);
  std::string text;
  if (!description.isMissing())
    text = nameOrText(description);
  else if (const plat::Variant known = GetErrorText(number); !known.isEmpty())
    text = known.toText();
  // An empty text takes the platform's default description of the number.
  throw plat::ComError(number, std::move(src), std::move(text));
}

void RaiseError(std::int32_t number, plat::Unknown* source) {
  RaiseError(number, plat::Variant(plat::ComPtr<plat::Unknown>(source)));
}

void ShowError(const plat::ComError& error) noexcept {
  plat::ignoreErrors([&] {
    const std::string text = "Error " + std::to_string(error.number()) + " from " + error.source() +
                             ": " + error.description();
    plat::MessageBox(0, text, kLibraryName, kCriticalStop);
  });
}

void ShowError() noexcept {
  const std::exception_ptr current = std::current_exception();
  if (!current) return;
  try {
    std::rethrow_exception(current);
  } catch (const plat::ComError& e) {
    ShowError(e);
  } catch (...) {
    ShowError(plat::ComError(plat::rt::InvalidCall, std::string(kLibraryName)));
  }
}

void requireRunTimeMember(bool userMode, bool write, plat::Unknown* self) {
  if (userMode) return;
  RaiseError(write ? kLetSetNotSupportedAtDesignTime : kGetNotSupportedAtDesignTime, self);
}

}  // namespace VXRControls::VXRErrors
