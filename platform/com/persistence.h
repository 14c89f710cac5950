// Persistence: the interfaces through which objects save and load their state (property bag,
// stream, storage), the in-memory property bag with its byte image, and a minimal storage of
// named streams.
//
// Property bag byte image (our own layout; all numbers little-endian):
//
//   offset  size  content
//   0       4     magic "VXPB"
//   4       2     version, 1
//   6       4     L: the number of bytes that follow this field
//   10      4     the number of entries
//   14      ...   the entries, in the order they were first written; L - 4 bytes in all
//
// An entry is: the name (4-byte byte count, then its UTF-8 bytes), the variant type (2 bytes,
// the VT code) and the value:
//   - EMPTY, NULL: nothing;
//   - I1, UI1: 1 byte; I2, UI2, BOOL (the raw 16-bit value): 2; I4, UI4, R4, ERROR (the
//     code): 4; I8, UI8, R8, CY (the scaled 64-bit integer), DATE (the OLE serial): 8;
//   - DECIMAL: scale (1), sign byte (1), bits 64..95 (4), bits 0..63 (8);
//   - BSTR: 4-byte byte count, then the UTF-8 bytes (U+0000 included); 0xFFFFFFFF is a null
//     text;
//   - ARRAY|UI1 (one dimension): lower bound (4, signed), element count (4), the bytes;
//   - UNKNOWN, DISPATCH: 0 (1 byte) for Nothing, or 1, the object's class identifier (16: the
//     GUID's fields little-endian as in memory on the platform, data4 as written) and the
//     object's own property bag as a complete image of this layout.
// Names are unique in a bag; they compare ignoring the case of ASCII letters.
//
// A reader takes exactly this layout and nothing else: another magic, another version, a
// length that disagrees with the data, a type it does not know, a value cut short, a
// repeated name, trailing bytes or objects nested more than kMaxBagNesting deep are refused
// with STG_E_DOCFILECORRUPT (or STG_E_UNKNOWN for another version) and a text saying why;
// the bag is then as it was. Images saved by other programs are not read.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/automation/variant.h"
#include "platform/base/ascii.h"
#include "platform/base/position_index.h"
#include "platform/com/streams.h"
#include "platform/objects/unknown.h"

namespace plat {

inline constexpr std::string_view kBagImageMagic = "VXPB";
inline constexpr std::uint16_t kBagImageVersion = 1;
inline constexpr std::size_t kBagImageHeaderSize = 14;
inline constexpr int kMaxBagNesting = 32;
// The stream of a storage that holds an object's state.
inline constexpr std::string_view kContentsStreamName = "Contents";

struct IPersist : Unknown {
  PLAT_INTERFACE(Unknown, "{0000010C-0000-0000-C000-000000000046}");
  virtual HRESULT GetClassID(Clsid* clsid) = 0;
};

struct IPropertyBag : Unknown {
  PLAT_INTERFACE(Unknown, "{55272A00-42CB-11CE-8135-00AA004BB851}");
  // E_INVALIDARG for a name the bag lacks. An object entry is loaded into the object value
  // holds when it can take it, else into a new object of the saved class.
  virtual HRESULT Read(std::string_view name, Variant* value) = 0;
  // Replaces or adds the entry; a persistable object is saved at once, as its class and its
  // own bag. DISP_E_BADVARTYPE for a type the image cannot hold.
  virtual HRESULT Write(std::string_view name, const Variant& value) = 0;
};

struct IPersistPropertyBag : IPersist {
  PLAT_INTERFACE(IPersist, "{37D84F60-42CB-11CE-8135-00AA004BB851}");
  virtual HRESULT InitNew() = 0;
  virtual HRESULT Load(IPropertyBag* bag) = 0;
  virtual HRESULT Save(IPropertyBag* bag, bool clearDirty, bool saveAllProperties) = 0;
};

struct IPersistStreamInit : IPersist {
  PLAT_INTERFACE(IPersist, "{7FD52380-4E07-101B-AE2D-08002B2EC713}");
  // S_OK when changed since the last save, S_FALSE when not.
  virtual HRESULT IsDirty() = 0;
  virtual HRESULT Load(IStream* stream) = 0;
  virtual HRESULT Save(IStream* stream, bool clearDirty) = 0;
  virtual HRESULT GetSizeMax(std::uint64_t* size) = 0;
  virtual HRESULT InitNew() = 0;
};

// A storage: named streams (names compare ignoring ASCII case).
struct IStorage : Unknown {
  PLAT_INTERFACE(Unknown, "{0000000B-0000-0000-C000-000000000046}");
  // A new empty stream under the name, replacing one of that name.
  virtual HRESULT CreateStream(std::string_view name, IStream** stream) = 0;
  // The stream of that name, positioned at its start; STG_E_FILENOTFOUND when absent.
  virtual HRESULT OpenStream(std::string_view name, IStream** stream) = 0;
  virtual HRESULT DestroyElement(std::string_view name) = 0;
};

struct IPersistStorage : IPersist {
  PLAT_INTERFACE(IPersist, "{0000010A-0000-0000-C000-000000000046}");
  virtual HRESULT IsDirty() = 0;
  virtual HRESULT InitNew(IStorage* storage) = 0;
  virtual HRESULT Load(IStorage* storage) = 0;
  virtual HRESULT Save(IStorage* storage, bool sameAsLoad) = 0;
  virtual HRESULT SaveCompleted(IStorage* storage) = 0;
  virtual HRESULT HandsOffStorage() = 0;
};

class PLAT_API PropertyBag final : public Implements<IPropertyBag> {
 public:
  PropertyBag();
  ~PropertyBag() override;

  HRESULT Read(std::string_view name, Variant* value) override;
  HRESULT Write(std::string_view name, const Variant& value) override;

  std::size_t count() const noexcept { return entries_.size(); }
  // The bytes of all entries' names together.
  std::size_t nameBytes() const noexcept { return names_.size(); }
  // Makes room for that many entries and bytes of names in all, so that a bag filled to a size
  // known beforehand does not grow on the way (it may raise; the bag is then unchanged).
  void reserve(std::size_t entries, std::size_t nameBytes);
  bool contains(std::string_view name) const noexcept;
  // The names in the order they were first written.
  std::vector<std::string> names() const;
  void clear() noexcept;

  // The byte image of the bag (layout above), appended to out.
  void appendImage(std::vector<std::uint8_t>& out) const;
  std::vector<std::uint8_t> image() const;
  // The same bytes in a block of their own, which is not zeroed before they are written.
  struct ImageBlock {
    std::unique_ptr<std::uint8_t[]> bytes;
    std::size_t size = 0;
  };
  ImageBlock imageBlock() const;
  // Replaces the contents with those of an image; raises (STG_E_DOCFILECORRUPT or
  // STG_E_UNKNOWN) and keeps the contents when the image is anything but the layout above.
  void loadImage(std::span<const std::uint8_t> image);
  // The same from a stream: reads one image at the stream's position (its length bounded by
  // the bytes the stream holds) and leaves the position after it.
  void loadImage(IStream* stream);

 private:
  struct Entry {
    Entry() = default;
    Entry(std::uint32_t at, std::uint32_t size, Variant&& v) noexcept
        : nameAt(at), nameSize(size), value(std::move(v)) {}
    std::uint32_t nameAt = 0;  // the name in names_
    std::uint32_t nameSize = 0;
    Variant value;              // scalars, texts and byte arrays; Empty for an object entry
    VarType objectVt = 0;       // VT_UNKNOWN or VT_DISPATCH for an object entry
    Clsid clsid{};              // class of a saved object
    ComPtr<PropertyBag> state;  // its own bag; null for Nothing
  };
  friend struct BagImageCodec;
  static std::uint32_t hashOf(std::string_view name) noexcept;
  // The slot holding the name, or the empty slot where it would go; the index is not empty.
  std::size_t slotOf(std::string_view name, std::uint32_t hash) const noexcept;
  Entry* find(std::string_view name) noexcept;
  std::string_view nameOf(const Entry& e) const noexcept {
    return {names_.data() + e.nameAt, e.nameSize};
  }
  // Adds an entry under the name holding the value (an object entry's content to be set);
  // raises (leaving the bag as it was) where there is no room.
  Entry& addEntry(std::string_view name, Variant&& value = Variant());
  // Makes room in the index for n entries in all (it may raise; the bag is then unchanged).
  void reserveIndex(std::size_t n);
  // Files the last entry under its name, whose hash is given; room was reserved.
  void indexLast(std::uint32_t hash) noexcept;

  // In the order they were first written; an entry moves when the vector grows (its move
  // does not raise), so no reference to one is kept across a call that may add one.
  std::vector<Entry> entries_;
  // The names of the entries one after the other: one text a bag, not one an entry.
  std::string names_;
  // The entries by name ignoring ASCII case, open addressing: no node per entry, at most half
  // the slots taken.
  PositionIndex index_;
  // The entry after the one found last: a bag read in the order it was written finds each
  // name there without the index.
  std::size_t next_ = 0;
};

PLAT_API ComPtr<PropertyBag> makePropertyBag();

// A storage in memory.
class PLAT_API MemoryStorage final : public Implements<IStorage> {
 public:
  HRESULT CreateStream(std::string_view name, IStream** stream) override;
  HRESULT OpenStream(std::string_view name, IStream** stream) override;
  HRESULT DestroyElement(std::string_view name) override;
  // The names of its streams, in the order they were created.
  std::vector<std::string> streamNames() const;

 private:
  std::vector<std::pair<std::string, ComPtr<MemoryStream>>> streams_;
};

PLAT_API ComPtr<MemoryStorage> makeMemoryStorage();

// Saving and loading an object that persists through a property bag, for classes that offer
// the stream and storage forms too: the stream holds the bag's image; the storage holds it in
// its stream "Contents". Result codes as the persistence interfaces answer them.
PLAT_API HRESULT saveThroughBag(IPersistPropertyBag* object, IStream* stream, bool clearDirty);
PLAT_API HRESULT loadThroughBag(IPersistPropertyBag* object, IStream* stream);
PLAT_API HRESULT saveThroughBag(IPersistPropertyBag* object, IStorage* storage, bool clearDirty);
PLAT_API HRESULT loadThroughBag(IPersistPropertyBag* object, IStorage* storage);

}  // namespace plat
