// The runtime library's objects, created through the class table and called by DISPID.
#include "ddtypes/src/runtime_objects.h"

#include <atomic>

#include "platform/com/classes.h"
#include "platform/dispatch/dispatch.h"
#include "runtime/loomcast/loomcast.h"

namespace VXRHartTypes::runtime_objects {
namespace {

using plat::ComPtr;
using plat::Unknown;
using plat::Variant;
namespace id = ::LoomcastLib::dispid;
constexpr std::uint16_t kGet = plat::DISPATCH_PROPERTYGET;
constexpr std::uint16_t kPut = plat::DISPATCH_PROPERTYPUT;

// Creates a class of the runtime library. Its factory is taken from the class table once; a
// class the table does not hold yet is created by identifier (which loads its library once).
ComPtr<Unknown> make(const plat::Clsid& clsid, std::atomic<plat::CreateFn>& cache) {
  plat::CreateFn f = cache.load(std::memory_order_acquire);
  if (!f) {
    if (const auto e = plat::findClass(clsid)) {
      f = e->create;
      cache.store(f, std::memory_order_release);
    }
  }
  ComPtr<Unknown> out;
  if (f)
    plat::check(f(Unknown::iid, out.putVoid()), "VXRHartTypes");
  else
    plat::check(plat::createInstance(clsid, Unknown::iid, out.putVoid()), "VXRHartTypes");
  return out;
}

std::atomic<plat::CreateFn> gBitArray{nullptr};
std::atomic<plat::CreateFn> gByteStream{nullptr};
std::atomic<plat::CreateFn> gUnits{nullptr};

}  // namespace

ComPtr<Unknown> newBitArray(std::int32_t size) {
  ComPtr<Unknown> b = make(::LoomcastLib::IBitArray::clsid, gBitArray);
  plat::invokeById(b.get(), id::ArraySize, kPut, {Variant(size)});
  return b;
}
bool bitAt(Unknown* bits, std::int32_t index) {
  return plat::invokeById(bits, id::At, kGet, {Variant(index)}).toBool();
}
void setBitAt(Unknown* bits, std::int32_t index, bool on) {
  plat::invokeById(bits, id::At, kPut, {Variant(index), Variant(on)});
}
std::string stringMask(Unknown* bits) {
  return plat::invokeById(bits, id::StringMask, kGet).toText();
}
void setStringMask(Unknown* bits, std::string_view mask) {
  plat::invokeById(bits, id::StringMask, kPut, {Variant(mask)});
}

ComPtr<Unknown> newByteStream() { return make(::LoomcastLib::IByteStream::clsid, gByteStream); }
std::int32_t streamLength(Unknown* s) { return plat::invokeById(s, id::Length, kGet).toI4(); }
std::string streamAscii(Unknown* s, std::int32_t position, std::int32_t length) {
  return plat::invokeById(s, id::ASCII, kGet, {Variant(position), Variant(length)}).toText();
}
void setStreamAscii(Unknown* s, std::int32_t position, std::int32_t length, std::string_view text) {
  plat::invokeById(s, id::ASCII, kPut, {Variant(position), Variant(length), Variant(text)});
}
std::int32_t streamUnsigned(Unknown* s, std::int32_t position, std::int32_t length) {
  return plat::invokeById(s, id::Unsigned, kGet, {Variant(position), Variant(length)}).toI4();
}
void setStreamUnsigned(Unknown* s, std::int32_t position, std::int32_t length, std::int32_t value) {
  plat::invokeById(s, id::Unsigned, kPut, {Variant(position), Variant(length), Variant(value)});
}
std::string streamHex(Unknown* s, std::int32_t position, std::int32_t length) {
  return plat::invokeById(s, id::HexString, kGet, {Variant(position), Variant(length)}).toText();
}

double reScaleValue(double value, std::string_view oldUnit, std::string_view newUnit) {
  ComPtr<Unknown> u = make(::LoomcastLib::IHARTUnits::clsid, gUnits);
  return plat::invokeById(u.get(), id::ReScaleValue, plat::DISPATCH_METHOD,
                          {Variant(value), Variant(oldUnit), Variant(newUnit)})
      .toR8();
}

}  // namespace VXRHartTypes::runtime_objects
