#include "platform/com/persistence.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <memory>
#include <type_traits>

#include "platform/base/ascii.h"
#include "platform/com/classes.h"

namespace plat {

namespace {

constexpr const char* kSource = "plat::PropertyBag";

// The scalar types and the bytes their value takes in the image.
struct ScalarLayout {
  VarType vt;
  std::uint8_t size;
};
constexpr std::array kScalars = {
    ScalarLayout{VT_EMPTY, 0}, ScalarLayout{VT_NULL, 0},     ScalarLayout{VT_I1, 1},
    ScalarLayout{VT_UI1, 1},   ScalarLayout{VT_I2, 2},       ScalarLayout{VT_UI2, 2},
    ScalarLayout{VT_BOOL, 2},  ScalarLayout{VT_I4, 4},       ScalarLayout{VT_UI4, 4},
    ScalarLayout{VT_R4, 4},    ScalarLayout{VT_ERROR, 4},    ScalarLayout{VT_I8, 8},
    ScalarLayout{VT_UI8, 8},   ScalarLayout{VT_R8, 8},       ScalarLayout{VT_CY, 8},
    ScalarLayout{VT_DATE, 8},  ScalarLayout{VT_DECIMAL, 14},
};
static_assert(kScalars.size() == 17);
static_assert(kBagImageMagic.size() == 4);
static_assert(kBagImageHeaderSize == 4 + 2 + 4 + 4);

// The sizes by type code (every scalar code is below 32), -1 for a type that is no scalar.
constexpr std::array<std::int8_t, 32> kScalarSizes = [] {
  std::array<std::int8_t, 32> sizes{};
  sizes.fill(-1);
  for (const ScalarLayout& s : kScalars) sizes[s.vt] = static_cast<std::int8_t>(s.size);
  return sizes;
}();

constexpr int scalarSize(VarType vt) { return vt < kScalarSizes.size() ? kScalarSizes[vt] : -1; }
static_assert(scalarSize(VT_DECIMAL) == 14 && scalarSize(VT_BSTR) == -1);

constexpr std::uint32_t kNullText = 0xFFFFFFFFu;

bool isByteArray(const Variant& v) {
  return v.vt() == (VT_ARRAY | VT_UI1) && v.array().dims() == 1;
}

bool storable(const Variant& v) {
  return scalarSize(v.vt()) >= 0 || v.vt() == VT_BSTR || v.isObject() || isByteArray(v);
}

// ---- writing ----------------------------------------------------------------------------

// Writes an image into room made for it beforehand (its size worked out first); a write past
// that room is refused rather than made.
class Writer {
 public:
  Writer(std::uint8_t* at, std::uint8_t* end) : at_(at), end_(end) {}
  void bytes(const void* p, std::size_t n) {
    room(n);
    if (n) std::memcpy(at_, p, n);
    at_ += n;
  }
  template <int Size>
  void number(std::uint64_t v) {
    room(Size);
    // The image's order is little-endian: on such a machine the number's own bytes.
    if constexpr (std::endian::native == std::endian::little) {
      std::memcpy(at_, &v, Size);
      at_ += Size;
    } else {
      for (int i = 0; i < Size; ++i) *at_++ = static_cast<std::uint8_t>(v >> (8 * i));
    }
  }
  std::uint8_t* at() const noexcept { return at_; }

 private:
  void room(std::size_t n) const {
    if (n > static_cast<std::size_t>(end_ - at_))
      raiseError(E_UNEXPECTED, kSource, "The property bag's image outgrew its size");
  }
  std::uint8_t* at_;
  std::uint8_t* end_;
};

template <int Size>
void put(Writer& out, std::uint64_t v) {
  out.number<Size>(v);
}
void putBytes(Writer& out, const void* p, std::size_t n) { out.bytes(p, n); }
void putText(Writer& out, std::string_view s) {
  put<4>(out, s.size());
  putBytes(out, s.data(), s.size());
}
void putGuid(Writer& out, const Guid& g) {
  put<4>(out, g.data1);
  put<2>(out, g.data2);
  put<2>(out, g.data3);
  putBytes(out, g.data4.data(), g.data4.size());
}

template <class T>
std::uint64_t bitsOf(T v) {
  static_assert(sizeof(T) <= 8);
  std::uint64_t bits = 0;
  std::memcpy(&bits, &v, sizeof(T));
  return bits;
}

void putScalar(Writer& out, const Variant& v) {
  switch (v.vt()) {
    case VT_EMPTY:
    case VT_NULL: return;
    case VT_I1: return put<1>(out, bitsOf(v.toI1()));
    case VT_UI1: return put<1>(out, v.toUI1());
    case VT_I2: return put<2>(out, bitsOf(v.toI2()));
    case VT_UI2: return put<2>(out, v.toUI2());
    case VT_BOOL: return put<2>(out, bitsOf(v.boolValue()));
    case VT_I4: return put<4>(out, bitsOf(v.toI4()));
    case VT_UI4: return put<4>(out, v.toUI4());
    case VT_R4: return put<4>(out, bitsOf(v.toR4()));
    case VT_ERROR: return put<4>(out, bitsOf(v.scode()));
    case VT_I8: return put<8>(out, bitsOf(v.toI8()));
    case VT_UI8: return put<8>(out, v.toUI8());
    case VT_R8: return put<8>(out, bitsOf(v.toR8()));
    case VT_CY: return put<8>(out, bitsOf(v.cyValue().value));
    case VT_DATE: return put<8>(out, bitsOf(v.dateValue()));
    case VT_DECIMAL: {
      Decimal d = v.decValue();
      put<1>(out, d.scale);
      put<1>(out, d.negative ? 0x80 : 0);
      put<4>(out, d.hi);
      return put<8>(out, d.lo);
    }
    default: raiseError(DISP_E_BADVARTYPE, kSource);
  }
}

// ---- reading ----------------------------------------------------------------------------

[[noreturn]] void corrupt(const std::string& why) {
  raiseError(STG_E_DOCFILECORRUPT, kSource, "The property bag image is damaged: " + why);
}

class Reader {
 public:
  explicit Reader(std::span<const std::uint8_t> bytes) : b_(bytes) {}
  std::size_t left() const { return b_.size() - pos_; }
  std::uint64_t get(int size, const char* what) {
    need(static_cast<std::size_t>(size), what);
    const std::uint8_t* const at = b_.data() + pos_;
    pos_ += static_cast<std::size_t>(size);
    // The sizes the image holds are read as one number each where the machine's order is the
    // image's (little-endian); any other size, or order, byte by byte.
    if constexpr (std::endian::native == std::endian::little) {
      switch (size) {
        case 1: return at[0];
        case 2: return fixed<std::uint16_t>(at);
        case 4: return fixed<std::uint32_t>(at);
        case 8: return fixed<std::uint64_t>(at);
        default: break;
      }
    }
    std::uint64_t v = 0;
    for (int i = 0; i < size; ++i) v |= std::uint64_t{at[i]} << (8 * i);
    return v;
  }
  std::span<const std::uint8_t> take(std::size_t n, const char* what) {
    need(n, what);
    auto s = b_.subspan(pos_, n);
    pos_ += n;
    return s;
  }
  std::string_view text(std::size_t n, const char* what) {
    auto s = take(n, what);
    return {reinterpret_cast<const char*>(s.data()), s.size()};
  }

 private:
  void need(std::size_t n, const char* what) {
    if (n > left()) corrupt(std::string(what) + " is cut short");
  }
  template <class Number>
  static std::uint64_t fixed(const std::uint8_t* at) noexcept {
    Number n;
    std::memcpy(&n, at, sizeof n);
    return n;
  }
  std::span<const std::uint8_t> b_;
  std::size_t pos_ = 0;
};

template <class T>
T fromBits(std::uint64_t bits) {
  T v;
  std::memcpy(&v, &bits, sizeof(T));
  return v;
}

Variant getScalar(Reader& r, VarType vt) {
  const int size = scalarSize(vt);
  if (size < 0) corrupt("unknown variant type " + std::to_string(vt));
  const std::uint64_t bits = vt == VT_DECIMAL ? 0 : r.get(size, "a value");
  switch (vt) {
    case VT_EMPTY: return Variant();
    case VT_NULL: return Variant::null();
    case VT_I1: return Variant(fromBits<std::int8_t>(bits));
    case VT_UI1: return Variant(static_cast<std::uint8_t>(bits));
    case VT_I2: return Variant(fromBits<std::int16_t>(bits));
    case VT_UI2: return Variant(static_cast<std::uint16_t>(bits));
    case VT_BOOL: return Variant::fromBoolRaw(fromBits<std::int16_t>(bits));
    case VT_I4: return Variant(fromBits<std::int32_t>(bits));
    case VT_UI4: return Variant(static_cast<std::uint32_t>(bits));
    case VT_R4: return Variant(fromBits<float>(bits));
    case VT_ERROR: return Variant::error(fromBits<std::int32_t>(bits));
    case VT_I8: return Variant(fromBits<long long>(bits));
    case VT_UI8: return Variant(static_cast<unsigned long long>(bits));
    case VT_R8: return Variant(fromBits<double>(bits));
    case VT_CY: return Variant::currency(fromBits<std::int64_t>(bits));
    case VT_DATE: return Variant::date(fromBits<double>(bits));
    case VT_DECIMAL: {
      Decimal d;
      d.scale = static_cast<std::uint8_t>(r.get(1, "a decimal"));
      const auto sign = r.get(1, "a decimal");
      d.hi = static_cast<std::uint32_t>(r.get(4, "a decimal"));
      d.lo = r.get(8, "a decimal");
      if (d.scale > Decimal::maxScale || (sign != 0 && sign != 0x80))
        corrupt("a decimal is out of range");
      d.negative = sign != 0;
      return Variant(d);
    }
    default: corrupt("unknown variant type " + std::to_string(vt));
  }
}

}  // namespace

// Reads and writes the image; a friend of PropertyBag.
struct BagImageCodec {
  // The bytes append writes (a value the image cannot hold counts nothing: writing it raises).
  static std::size_t sizeOf(const PropertyBag& bag) {
    std::size_t n = kBagImageHeaderSize;
    for (const PropertyBag::Entry& e : bag.entries_) {
      n += 4 + e.nameSize + 2;
      if (e.objectVt) {
        n += 1;
        if (e.state) n += 16 + sizeOf(*e.state);
        continue;
      }
      const Variant& v = e.value;
      if (v.vt() == VT_BSTR)
        n += 4 + (v.isNullString() ? 0 : v.str().size());
      else if (isByteArray(v))
        n += 8 + v.array().size();
      else if (const int size = scalarSize(v.vt()); size > 0)
        n += static_cast<std::size_t>(size);
    }
    return n;
  }

  static void append(const PropertyBag& bag, Writer& out) {
    std::uint8_t* const start = out.at();
    putBytes(out, kBagImageMagic.data(), kBagImageMagic.size());
    put<2>(out, kBagImageVersion);
    put<4>(out, 0);  // the length, filled in below
    put<4>(out, bag.entries_.size());
    for (const PropertyBag::Entry& e : bag.entries_) {
      putText(out, bag.nameOf(e));
      if (e.objectVt) {
        put<2>(out, e.objectVt);
        put<1>(out, e.state ? 1 : 0);
        if (e.state) {
          putGuid(out, e.clsid);
          append(*e.state, out);
        }
        continue;
      }
      const Variant& v = e.value;
      put<2>(out, v.vt());
      if (v.vt() == VT_BSTR) {
        if (v.isNullString()) {
          put<4>(out, kNullText);
        } else {
          putText(out, v.str());
        }
      } else if (isByteArray(v)) {
        const SafeArray& a = v.array();
        put<4>(out, bitsOf(a.lower()));
        put<4>(out, a.size());
        if (a.size()) putBytes(out, a.bytes(), a.size());
      } else {
        putScalar(out, v);
      }
    }
    const std::uint64_t rest = static_cast<std::uint64_t>(out.at() - start) - 10;
    if (rest > 0xFFFFFFFFu) raiseError(STG_E_MEDIUMFULL, kSource, "The property bag is too large");
    for (int i = 0; i < 4; ++i) start[6 + i] = static_cast<std::uint8_t>(rest >> (8 * i));
  }

  // Reads one whole image into bag (which is new and empty).
  static void read(std::span<const std::uint8_t> image, PropertyBag& bag, int depth) {
    if (depth > kMaxBagNesting) corrupt("objects are nested too deeply");
    if (image.size() < kBagImageHeaderSize ||
        std::memcmp(image.data(), kBagImageMagic.data(), kBagImageMagic.size()) != 0)
      raiseError(STG_E_DOCFILECORRUPT, kSource, "The data is not a property bag image");
    Reader r(image.subspan(kBagImageMagic.size()));
    const auto version = r.get(2, "the header");
    if (version != kBagImageVersion)
      raiseError(STG_E_UNKNOWN, kSource,
                 "The property bag image has version " + std::to_string(version) +
                     ", which this program does not read");
    if (r.get(4, "the header") != r.left()) corrupt("its length disagrees with its data");
    const auto count = r.get(4, "the header");
    // An entry takes at least its name count and its type: a damaged count reserves no more.
    const auto expected = static_cast<std::size_t>(std::min<std::uint64_t>(count, r.left() / 6));
    bag.reserveIndex(expected);
    bag.entries_.reserve(expected);
    for (std::uint64_t i = 0; i < count; ++i) {
      const auto nameLength = r.get(4, "a name");
      std::string_view name = r.text(nameLength, "a name");
      const std::uint32_t hash = PropertyBag::hashOf(name);
      bag.reserveIndex(bag.entries_.size() + 1);
      // The slot the look-up ends on is where the entry is filed: nothing below touches the
      // index (a nested object is read into a bag of its own).
      const std::size_t slot = bag.slotOf(name, hash);
      if (bag.index_[slot].item != 0) corrupt("the name \"" + std::string(name) + "\" repeats");
      // The entry is made in its place and filled there: a damaged one leaves it, and its name,
      // in the new bag, which is dropped. Nothing below adds to this bag's entries (a nested
      // object is read into a bag of its own), so the reference stays.
      PropertyBag::Entry& e = bag.entries_.emplace_back();
      e.nameAt = static_cast<std::uint32_t>(bag.names_.size());
      e.nameSize = static_cast<std::uint32_t>(name.size());
      bag.names_.append(name);
      const auto vt = static_cast<VarType>(r.get(2, "a variant type"));
      if (vt == VT_UNKNOWN || vt == VT_DISPATCH) {
        e.objectVt = vt;
        const auto present = r.get(1, "an object");
        if (present > 1) corrupt("an object flag is neither 0 nor 1");
        if (present) {
          e.clsid.data1 = static_cast<std::uint32_t>(r.get(4, "a class identifier"));
          e.clsid.data2 = static_cast<std::uint16_t>(r.get(2, "a class identifier"));
          e.clsid.data3 = static_cast<std::uint16_t>(r.get(2, "a class identifier"));
          auto d4 = r.take(8, "a class identifier");
          std::memcpy(e.clsid.data4.data(), d4.data(), 8);
          // The nested image states its own length in its header.
          if (r.left() < kBagImageHeaderSize) corrupt("an object's state is cut short");
          auto head = r.take(10, "an object's state");
          std::uint64_t rest = 0;
          for (int k = 0; k < 4; ++k) rest |= std::uint64_t{head[6 + k]} << (8 * k);
          auto body = r.take(rest, "an object's state");
          e.state = makeObject<PropertyBag>();
          read(std::span<const std::uint8_t>(head.data(), head.size() + body.size()), *e.state,
               depth + 1);
        }
      } else if (vt == VT_BSTR) {
        const auto n = r.get(4, "a text");
        e.value = n == kNullText ? Variant::nullString() : Variant(r.text(n, "a text"));
      } else if (vt == (VT_ARRAY | VT_UI1)) {
        const auto lower = fromBits<std::int32_t>(r.get(4, "a byte array"));
        const auto n = r.get(4, "a byte array");
        auto bytes = r.take(n, "a byte array");
        e.value = Variant::bytes(bytes.data(), bytes.size(), lower);
      } else {
        e.value = getScalar(r, vt);
      }
      bag.index_.put(slot, hash, bag.entries_.size() - 1);
    }
    if (r.left() != 0) corrupt("bytes follow its last entry");
  }
};

PropertyBag::PropertyBag() = default;
PropertyBag::~PropertyBag() = default;

std::uint32_t PropertyBag::hashOf(std::string_view name) noexcept {
  return static_cast<std::uint32_t>(AsciiFoldHash{}(name));
}

std::size_t PropertyBag::slotOf(std::string_view name, std::uint32_t hash) const noexcept {
  return index_.find(hash,
                     [&](std::size_t at) { return AsciiFoldEqual{}(nameOf(entries_[at]), name); });
}

PropertyBag::Entry* PropertyBag::find(std::string_view name) noexcept {
  // A name read as it was written is the same bytes: compared as they are before folding.
  if (next_ < entries_.size()) {
    const std::string_view there = nameOf(entries_[next_]);
    if (there == name || AsciiFoldEqual{}(there, name)) return &entries_[next_++];
  }
  if (index_.empty()) return nullptr;
  const auto& slot = index_[slotOf(name, hashOf(name))];
  if (slot.item == 0) return nullptr;
  next_ = slot.item;
  return &entries_[slot.item - 1];
}

bool PropertyBag::contains(std::string_view name) const noexcept {
  return !index_.empty() && index_[slotOf(name, hashOf(name))].item != 0;
}

void PropertyBag::reserveIndex(std::size_t n) { index_.reserve(n); }

void PropertyBag::reserve(std::size_t entries, std::size_t nameBytes) {
  index_.reserve(entries);
  entries_.reserve(entries);
  names_.reserve(nameBytes);
}

void PropertyBag::indexLast(std::uint32_t hash) noexcept { index_.add(hash, entries_.size() - 1); }

HRESULT PropertyBag::Read(std::string_view name, Variant* value) {
  if (!value) return E_POINTER;
  return boundary([&] {
    const Entry* e = find(name);
    if (!e) return E_INVALIDARG;
    if (!e->objectVt) {
      *value = e->value;
      return S_OK;
    }
    // What the entry holds is taken before the object is made and loaded: the entries may
    // move when the bag grows.
    const VarType objectVt = e->objectVt;
    const Clsid clsid = e->clsid;
    const ComPtr<PropertyBag> state = e->state;
    ComPtr<Unknown> object;
    if (state) {
      ComPtr<IPersistPropertyBag> target = query<IPersistPropertyBag>(value->objectPtr());
      Clsid current{};
      if (!target || failed(target->GetClassID(&current)) || !(current == clsid)) {
        ComPtr<Unknown> made;
        check(createInstance(clsid, Unknown::iid, made.putVoid()), kSource);
        target = query<IPersistPropertyBag>(made);
        if (!target)
          raiseError(E_NOINTERFACE, kSource, "The saved object's class cannot load a property bag");
      }
      check(target->Load(state.get()), kSource);
      object = query<Unknown>(target);
    }
    *value = objectVt == VT_DISPATCH ? Variant::dispatch(object) : Variant::unknown(object);
    return S_OK;
  });
}

HRESULT PropertyBag::Write(std::string_view name, const Variant& value) {
  return boundary([&] {
    // The value behind a reference is a copy; any other value is taken as it is.
    Variant referenced;
    if (value.isByRef()) referenced = value.deref();
    const Variant& v = value.isByRef() ? referenced : value;
    if (!storable(v)) {
      raiseError(DISP_E_BADVARTYPE, kSource,
                 "A property bag cannot hold a value of type " + vtName(v.vt()));
    }
    const std::uint32_t hash = hashOf(name);
    if (!v.isObject()) {
      // A value: set in place, or a new entry made with it (the value copied once). The
      // index has room for one more first, so that the slot found for a new name is where it
      // is filed.
      reserveIndex(entries_.size() + 1);
      const std::size_t slot = slotOf(name, hash);
      if (const std::uint32_t item = index_[slot].item; item != 0) {
        Entry& e = entries_[item - 1];
        e.value = v;
        e.objectVt = 0;
        e.clsid = Clsid{};
        e.state = nullptr;
        return;
      }
      Variant entryValue(v);
      addEntry(name, std::move(entryValue));
      index_.put(slot, hash, entries_.size() - 1);
      return;
    }
    Entry fresh;
    {
      fresh.objectVt = v.vt();
      if (Unknown* object = v.objectPtr()) {
        ComPtr<IPersistPropertyBag> persist = query<IPersistPropertyBag>(object);
        if (!persist)
          raiseError(DISP_E_BADVARTYPE, kSource, "The object cannot save itself in a property bag");
        check(persist->GetClassID(&fresh.clsid), kSource);
        fresh.state = makeObject<PropertyBag>();
        check(persist->Save(fresh.state.get(), false, true), kSource);
      }
    }
    if (!index_.empty()) {
      if (const auto& slot = index_[slotOf(name, hash)]; slot.item != 0) {
        Entry& e = entries_[slot.item - 1];
        e.value = std::move(fresh.value);
        e.objectVt = fresh.objectVt;
        e.clsid = fresh.clsid;
        e.state = std::move(fresh.state);
        return;
      }
    }
    reserveIndex(entries_.size() + 1);
    Entry& e = addEntry(name);
    e.objectVt = fresh.objectVt;
    e.clsid = fresh.clsid;
    e.state = std::move(fresh.state);
    indexLast(hash);
  });
}

std::vector<std::string> PropertyBag::names() const {
  std::vector<std::string> out;
  out.reserve(entries_.size());
  for (const Entry& e : entries_) out.emplace_back(nameOf(e));
  return out;
}

PropertyBag::Entry& PropertyBag::addEntry(std::string_view name, Variant&& value) {
  // The entries grow as a vector: a move that raised would break the strong guarantee.
  static_assert(std::is_nothrow_move_constructible_v<Entry>);
  if (names_.size() + name.size() > 0xFFFFFFFFu)
    raiseError(STG_E_MEDIUMFULL, kSource, "The property bag's names are too long");
  const std::size_t at = names_.size();
  names_.append(name);
  try {
    Entry& e = entries_.emplace_back(static_cast<std::uint32_t>(at),
                                     static_cast<std::uint32_t>(name.size()), std::move(value));
    return e;
  } catch (...) {
    names_.resize(at);
    throw;
  }
}

void PropertyBag::clear() noexcept {
  index_.clear();
  entries_.clear();
  names_.clear();
  next_ = 0;
}

void PropertyBag::appendImage(std::vector<std::uint8_t>& out) const {
  const std::size_t start = out.size();
  out.resize(start + BagImageCodec::sizeOf(*this));
  try {
    Writer writer(out.data() + start, out.data() + out.size());
    BagImageCodec::append(*this, writer);
    if (writer.at() != out.data() + out.size())
      raiseError(E_UNEXPECTED, kSource, "The property bag's image fell short of its size");
  } catch (...) {
    out.resize(start);
    throw;
  }
}

PropertyBag::ImageBlock PropertyBag::imageBlock() const {
  ImageBlock block;
  block.size = BagImageCodec::sizeOf(*this);
  block.bytes = std::make_unique_for_overwrite<std::uint8_t[]>(block.size);
  Writer writer(block.bytes.get(), block.bytes.get() + block.size);
  BagImageCodec::append(*this, writer);
  if (writer.at() != block.bytes.get() + block.size)
    raiseError(E_UNEXPECTED, kSource, "The property bag's image fell short of its size");
  return block;
}

std::vector<std::uint8_t> PropertyBag::image() const {
  std::vector<std::uint8_t> out;
  appendImage(out);
  return out;
}

void PropertyBag::loadImage(std::span<const std::uint8_t> image) {
  PropertyBag fresh;
  BagImageCodec::read(image, fresh, 0);
  entries_.swap(fresh.entries_);
  index_.swap(fresh.index_);
  names_.swap(fresh.names_);
  next_ = 0;
}

namespace {
// An image's head: its magic and the length of the rest, in its first ten bytes.
constexpr std::size_t kImageHeadSize = 10;

// The length of the rest the head states, got of its bytes read: a head that is short or not
// an image's is refused.
std::uint64_t restOfImage(const std::uint8_t* head, std::size_t got) {
  if (got < kImageHeadSize || std::memcmp(head, kBagImageMagic.data(), kBagImageMagic.size()) != 0)
    raiseError(STG_E_DOCFILECORRUPT, kSource, "The data is not a property bag image");
  std::uint64_t rest = 0;
  for (int k = 0; k < 4; ++k) rest |= std::uint64_t{head[6 + k]} << (8 * k);
  return rest;
}

// loadImage of a stream in memory, read where its bytes are (no copy): the steps of the reads
// of any other stream, each moving the position as far as that read would have.
void loadImageInPlace(PropertyBag& bag, MemoryStream& stream) {
  const std::vector<std::uint8_t>& bytes = stream.bytes();
  const std::uint64_t at = stream.position();
  const std::uint64_t left = at < bytes.size() ? bytes.size() - at : 0;
  const auto got = static_cast<std::size_t>(std::min<std::uint64_t>(kImageHeadSize, left));
  check(stream.Seek(static_cast<std::int64_t>(got), SeekOrigin::Current, nullptr), kSource);
  const std::uint8_t* const head = got ? bytes.data() + at : nullptr;
  const std::uint64_t rest = restOfImage(head, got);
  if (rest > left - kImageHeadSize) corrupt("it states more bytes than the stream holds");
  check(stream.Seek(static_cast<std::int64_t>(rest), SeekOrigin::Current, nullptr), kSource);
  bag.loadImage(
      std::span<const std::uint8_t>(head, kImageHeadSize + static_cast<std::size_t>(rest)));
}
}  // namespace

void PropertyBag::loadImage(IStream* stream) {
  if (!stream) raiseError(E_POINTER, kSource);
  if (auto* memory = dynamic_cast<MemoryStream*>(stream)) return loadImageInPlace(*this, *memory);
  std::uint8_t head[kImageHeadSize];
  std::uint32_t got = 0;
  check(stream->Read(head, sizeof head, &got), kSource);
  const std::uint64_t rest = restOfImage(head, got);
  if (rest > bytesLeft(stream)) corrupt("it states more bytes than the stream holds");
  // A block of its own, not zeroed: the stream's read fills it, and a short read refuses it.
  const std::size_t size = sizeof head + static_cast<std::size_t>(rest);
  const auto image = std::make_unique_for_overwrite<std::uint8_t[]>(size);
  std::memcpy(image.get(), head, sizeof head);
  check(stream->Read(image.get() + sizeof head, static_cast<std::uint32_t>(rest), &got), kSource);
  if (got != rest) corrupt("the stream ended inside it");
  loadImage(std::span<const std::uint8_t>(image.get(), size));
}

ComPtr<PropertyBag> makePropertyBag() { return makeObject<PropertyBag>(); }

// ---- storage ------------------------------------------------------------------------------

HRESULT MemoryStorage::CreateStream(std::string_view name, IStream** stream) {
  if (!stream) return E_POINTER;
  *stream = nullptr;
  return boundary([&] {
    ComPtr<MemoryStream> s = makeMemoryStream();
    AsciiFoldEqual same;
    auto it = streams_.begin();
    while (it != streams_.end() && !same(it->first, name)) ++it;
    if (it == streams_.end()) {
      streams_.emplace_back(std::string(name), s);
    } else {
      it->second = s;
    }
    *stream = ComPtr<IStream>(s).detach();
  });
}

HRESULT MemoryStorage::OpenStream(std::string_view name, IStream** stream) {
  if (!stream) return E_POINTER;
  *stream = nullptr;
  AsciiFoldEqual same;
  for (auto& [n, s] : streams_) {
    if (!same(n, name)) continue;
    s->Seek(0, SeekOrigin::Set, nullptr);
    *stream = ComPtr<IStream>(s).detach();
    return S_OK;
  }
  return STG_E_FILENOTFOUND;
}

HRESULT MemoryStorage::DestroyElement(std::string_view name) {
  AsciiFoldEqual same;
  for (auto it = streams_.begin(); it != streams_.end(); ++it) {
    if (same(it->first, name)) {
      streams_.erase(it);
      return S_OK;
    }
  }
  return STG_E_FILENOTFOUND;
}

std::vector<std::string> MemoryStorage::streamNames() const {
  std::vector<std::string> out;
  for (const auto& s : streams_) out.push_back(s.first);
  return out;
}

ComPtr<MemoryStorage> makeMemoryStorage() { return makeObject<MemoryStorage>(); }

// ---- objects through their bag --------------------------------------------------------------

HRESULT saveThroughBag(IPersistPropertyBag* object, IStream* stream, bool clearDirty) {
  if (!object || !stream) return E_POINTER;
  return boundary([&] {
    ComPtr<PropertyBag> bag = makePropertyBag();
    check(object->Save(bag.get(), clearDirty, true), kSource);
    const PropertyBag::ImageBlock image = bag->imageBlock();
    std::uint32_t written = 0;
    check(stream->Write(image.bytes.get(), static_cast<std::uint32_t>(image.size), &written),
          kSource);
    if (written != image.size) raiseError(STG_E_MEDIUMFULL, kSource);
  });
}

HRESULT loadThroughBag(IPersistPropertyBag* object, IStream* stream) {
  if (!object || !stream) return E_POINTER;
  return boundary([&] {
    ComPtr<PropertyBag> bag = makePropertyBag();
    bag->loadImage(stream);
    return object->Load(bag.get());
  });
}

HRESULT saveThroughBag(IPersistPropertyBag* object, IStorage* storage, bool clearDirty) {
  if (!object || !storage) return E_POINTER;
  ComPtr<IStream> contents;
  if (HRESULT h = storage->CreateStream(kContentsStreamName, contents.put()); failed(h)) return h;
  return saveThroughBag(object, contents.get(), clearDirty);
}

HRESULT loadThroughBag(IPersistPropertyBag* object, IStorage* storage) {
  if (!object || !storage) return E_POINTER;
  ComPtr<IStream> contents;
  if (HRESULT h = storage->OpenStream(kContentsStreamName, contents.put()); failed(h)) return h;
  return loadThroughBag(object, contents.get());
}

}  // namespace plat
