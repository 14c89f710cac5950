#include "platform/dispatch/dispatch.h"

#include <algorithm>

#include "platform/automation/text.h"
#include "platform/base/ascii.h"

namespace plat {

// ---- arguments ----------------------------------------------------------------------------

const Variant& DispatchArgs::raw(std::size_t i) const {
  if (i >= args_.size()) raiseError(rt::ArgumentNotOptional);
  return args_[i];
}

Variant DispatchArgs::value(std::size_t i) const {
  if (!has(i)) raiseError(rt::ArgumentNotOptional);
  return args_[i].deref();
}

Variant DispatchArgs::value(std::size_t i, const Variant& fallback) const {
  return has(i) ? args_[i].deref() : fallback;
}

void DispatchArgs::setRef(std::size_t i, const Variant& v) {
  if (i < args_.size() && args_[i].isByRef()) args_[i].assign(v);
}

Variant DispatchArgs::putValue() const {
  if (args_.empty()) raiseError(rt::ArgumentNotOptional);
  return args_.back().deref();
}

// ---- member tables ------------------------------------------------------------------------

namespace {
std::vector<std::uint8_t> asciiNamesOf(const std::vector<DispatchMember>& members) {
  std::vector<std::uint8_t> out;
  out.reserve(members.size());
  for (const auto& m : members) out.push_back(isAsciiText(m.name) ? 1 : 0);
  return out;
}
}  // namespace

DispatchTable::DispatchTable(std::initializer_list<DispatchMember> members)
    : members_(members), asciiNames_(asciiNamesOf(members_)) {
  indexIds();
}
DispatchTable::DispatchTable(std::span<const DispatchMember> members)
    : members_(members.begin(), members.end()), asciiNames_(asciiNamesOf(members_)) {
  indexIds();
}

void DispatchTable::indexIds() {
  std::vector<std::uint32_t> byId(members_.size());
  for (std::size_t i = 0; i < byId.size(); ++i) byId[i] = static_cast<std::uint32_t>(i);
  std::stable_sort(byId.begin(), byId.end(), [&](std::uint32_t a, std::uint32_t b) {
    return members_[a].id < members_[b].id;
  });
  // The run of ids (in id order) that holds the most members within a span of at most twice
  // the table's size and a few: those get a place each.
  const std::int64_t most = 2 * static_cast<std::int64_t>(byId.size()) + 16;
  std::size_t from = 0, to = 0;  // the best run: byId[from, to)
  for (std::size_t first = 0, last = 0; first < byId.size(); ++first) {
    if (last < first) last = first;
    while (last < byId.size() &&
           std::int64_t{members_[byId[last]].id} - members_[byId[first]].id < most)
      ++last;
    if (last - first > to - from) from = first, to = last;
  }
  if (from < to) {
    idBase_ = members_[byId[from]].id;
    idSlots_.assign(static_cast<std::size_t>(members_[byId[to - 1]].id - idBase_ + 1), 0);
  }
  for (std::size_t k = 0; k < byId.size(); ++k) {
    if (k >= from && k < to) {
      std::uint32_t& slot = idSlots_[static_cast<std::size_t>(members_[byId[k]].id - idBase_)];
      if (!slot) slot = byId[k] + 1;  // the first of a repeated id
    } else {
      otherIds_.push_back(byId[k]);
    }
  }
}

const DispatchMember* DispatchTable::find(std::string_view name) const noexcept {
  // Names are compared as text; two ASCII names compare equal as text exactly when they do
  // without regard to ASCII case, which is the cheap test.
  const bool asciiName = isAsciiText(name);
  for (std::size_t i = 0; i < members_.size(); ++i) {
    const DispatchMember& m = members_[i];
    if (asciiName && asciiNames_[i]) {
      if (equalsNoCaseAscii(m.name, name)) return &m;
    } else if (StrComp(m.name, name, CompareMethod::Text) == 0) {
      return &m;
    }
  }
  return nullptr;
}

const DispatchMember* DispatchTable::find(DispId id) const noexcept {
  // An id within the placed ones is there or nowhere.
  const std::int64_t slot = std::int64_t{id} - idBase_;
  if (slot >= 0 && slot < static_cast<std::int64_t>(idSlots_.size())) {
    const std::uint32_t at = idSlots_[static_cast<std::size_t>(slot)];
    return at ? &members_[at - 1] : nullptr;
  }
  const auto at =
      std::lower_bound(otherIds_.begin(), otherIds_.end(), id,
                       [&](std::uint32_t i, DispId key) { return members_[i].id < key; });
  if (at == otherIds_.end() || members_[*at].id != id) return nullptr;
  return &members_[*at];
}

HRESULT DispatchTable::idOfName(std::string_view name, DispId* id) const noexcept {
  if (!id) return E_POINTER;
  const DispatchMember* m = find(name);
  *id = m ? m->id : DISPID_UNKNOWN;
  return m ? S_OK : DISP_E_UNKNOWNNAME;
}

HRESULT DispatchTable::invoke(void* self, DispId id, std::uint16_t flags,
                              std::vector<Variant>& args, Variant* result) const noexcept {
  const DispatchMember* m = find(id);
  if (!m) return DISP_E_MEMBERNOTFOUND;
  // The kind: a call that may be a method or a get takes what the member has.
  std::uint16_t kind = 0;
  for (std::uint16_t k :
       {DISPATCH_METHOD, DISPATCH_PROPERTYGET, DISPATCH_PROPERTYPUT, DISPATCH_PROPERTYPUTREF}) {
    if ((flags & k) && (m->kinds & k)) {
      kind = k;
      break;
    }
  }
  // A put of an object may land on a putref-only member and the other way round.
  if (!kind && (flags & (DISPATCH_PROPERTYPUT | DISPATCH_PROPERTYPUTREF)) &&
      (m->kinds & (DISPATCH_PROPERTYPUT | DISPATCH_PROPERTYPUTREF)))
    kind = (m->kinds & DISPATCH_PROPERTYPUT) ? DISPATCH_PROPERTYPUT : DISPATCH_PROPERTYPUTREF;
  if (!kind) return DISP_E_MEMBERNOTFOUND;
  bool put = kind == DISPATCH_PROPERTYPUT || kind == DISPATCH_PROPERTYPUTREF;
  std::size_t given = args.size();
  std::size_t maxArgs = m->maxArgs + (put ? 1u : 0u);
  std::size_t minArgs = m->minArgs + (put ? 1u : 0u);
  if (given > maxArgs) return DISP_E_BADPARAMCOUNT;
  if (given < minArgs) return DISP_E_PARAMNOTOPTIONAL;
  std::vector<Variant> full;
  std::vector<Variant>* use = &args;
  if (given < maxArgs) {
    // Optional arguments left out are missing; a put keeps its value last.
    full = args;
    if (put) {
      Variant value = full.back();
      full.pop_back();
      full.resize(maxArgs - 1, Variant::missing());
      full.push_back(value);
    } else {
      full.resize(maxArgs, Variant::missing());
    }
    use = &full;
  }
  for (std::size_t i = 0; i < minArgs && i < use->size(); ++i) {
    if (put && i + 1 == use->size()) break;
    if ((*use)[i].isMissing()) return DISP_E_PARAMNOTOPTIONAL;
  }
  return boundary([&]() -> HRESULT {
    DispatchArgs a(*use);
    Variant r = m->fn(self, kind, a);
    if (result) *result = std::move(r);
    return S_OK;
  });
}

// ---- calling ------------------------------------------------------------------------------

namespace {

ComPtr<IDispatch> dispatchOf(Unknown* object) {
  if (!object) raiseError(rt::ObjectNotSet);
  auto d = query<IDispatch>(object);
  if (!d) raiseError(rt::NoSuchMember);
  return d;
}

// The argument list of one call, taken from lists the thread keeps: their capacity stays, so
// a call copies its arguments without allocating once the thread has made a few calls. Calls
// made by a member while it runs take lists of their own.
class ArgumentList {
 public:
  explicit ArgumentList(std::span<const Variant> args) {
    auto& spare = spareLists();
    if (!spare.empty()) {
      list_ = std::move(spare.back());
      spare.pop_back();
    }
    list_.assign(args.begin(), args.end());
  }
  ~ArgumentList() {
    list_.clear();
    auto& spare = spareLists();
    if (spare.size() < kKept) spare.push_back(std::move(list_));  // within the reserved room
  }
  ArgumentList(const ArgumentList&) = delete;
  ArgumentList& operator=(const ArgumentList&) = delete;
  std::vector<Variant>& values() noexcept { return list_; }

 private:
  static constexpr std::size_t kKept = 8;
  static std::vector<std::vector<Variant>>& spareLists() {
    thread_local std::vector<std::vector<Variant>> lists = [] {
      std::vector<std::vector<Variant>> l;
      l.reserve(kKept);
      return l;
    }();
    return lists;
  }
  std::vector<Variant> list_;
};

// The DISPID of a member by name; 438 when the object has none of that name.
DispId idOfName(IDispatch* d, std::string_view name) {
  DispId id = DISPID_UNKNOWN;
  if (failed(d->GetIDsOfNames(name, &id))) raiseError(rt::NoSuchMember, std::string(name));
  return id;
}

Variant invokeOn(IDispatch* d, DispId id, std::uint16_t flags, std::vector<Variant>& args) {
  Variant result;
  clearErrorInfo();
  HRESULT h = d->Invoke(id, flags, args, &result);
  if (h == DISP_E_MEMBERNOTFOUND || h == DISP_E_UNKNOWNNAME) raiseError(rt::NoSuchMember);
  if (h == DISP_E_BADPARAMCOUNT || h == DISP_E_PARAMNOTOPTIONAL)
    raiseError(h == DISP_E_BADPARAMCOUNT ? rt::WrongArgumentCount : rt::ArgumentNotOptional);
  check(h);
  return result;
}

// Reads an object's default value for the Variant conversions.
Variant readDefaultValue(Unknown* object) {
  auto d = query<IDispatch>(object);
  if (!d) raiseError(rt::TypeMismatch);
  std::vector<Variant> none;
  return invokeOn(d.get(), DISPID_VALUE, DISPATCH_PROPERTYGET | DISPATCH_METHOD, none);
}

[[maybe_unused]] const bool installed = [] {
  setDefaultValueReader(&readDefaultValue);
  return true;
}();

}  // namespace

Variant invokeById(Unknown* object, DispId id, std::uint16_t flags, std::span<const Variant> args) {
  auto d = dispatchOf(object);
  ArgumentList list(args);
  return invokeOn(d.get(), id, flags, list.values());
}

namespace {
// A call by name; a property put passes its value, which goes last among the arguments.
Variant invokeNamed(Unknown* object, std::string_view name, std::uint16_t flags,
                    std::span<const Variant> args, const Variant* putValue = nullptr) {
  auto d = dispatchOf(object);
  const DispId id = idOfName(d.get(), name);
  ArgumentList list(args);
  if (putValue) list.values().push_back(*putValue);
  return invokeOn(d.get(), id, flags, list.values());
}
}  // namespace

Variant invokeByName(Unknown* object, std::string_view name, std::uint16_t flags,
                     std::span<const Variant> args) {
  return invokeNamed(object, name, flags, args);
}

Variant callByName(Unknown* object, std::string_view name, std::span<const Variant> args) {
  return invokeByName(object, name, DISPATCH_METHOD | DISPATCH_PROPERTYGET, args);
}

Variant getProperty(Unknown* object, std::string_view name, std::span<const Variant> args) {
  return invokeByName(object, name, DISPATCH_PROPERTYGET, args);
}

void putProperty(Unknown* object, std::string_view name, const Variant& value,
                 std::span<const Variant> index) {
  invokeNamed(object, name, value.isObject() ? DISPATCH_PROPERTYPUTREF : DISPATCH_PROPERTYPUT,
              index, &value);
}

ComPtr<IEnumVariant> enumeratorOf(Unknown* object) {
  Variant e = invokeById(object, DISPID_NEWENUM, DISPATCH_METHOD | DISPATCH_PROPERTYGET);
  auto en = query<IEnumVariant>(e.objectPtr());
  if (!en) raiseError(rt::ObjectRequired);
  return en;
}

// ---- enumerators --------------------------------------------------------------------------

namespace {

class VariantEnumerator final : public Implements<IEnumVariant> {
 public:
  explicit VariantEnumerator(std::shared_ptr<const std::vector<Variant>> items, std::size_t pos = 0)
      : items_(std::move(items)), pos_(pos) {}

  HRESULT Next(std::uint32_t count, Variant* out, std::uint32_t* fetched) override {
    if (!out && count) return E_POINTER;
    std::uint32_t n = 0;
    while (n < count && pos_ < items_->size()) out[n++] = (*items_)[pos_++];
    if (fetched) *fetched = n;
    return n == count ? S_OK : S_FALSE;
  }
  HRESULT Skip(std::uint32_t count) override {
    std::size_t left = items_->size() - pos_;
    pos_ += std::min<std::size_t>(count, left);
    return count <= left ? S_OK : S_FALSE;
  }
  HRESULT Reset() override {
    pos_ = 0;
    return S_OK;
  }
  HRESULT Clone(IEnumVariant** out) override {
    if (!out) return E_POINTER;
    *out = makeObject<VariantEnumerator>(items_, pos_).detach();
    return S_OK;
  }

 private:
  std::shared_ptr<const std::vector<Variant>> items_;
  std::size_t pos_;
};

}  // namespace

ComPtr<IEnumVariant> makeVariantEnumerator(std::vector<Variant> items) {
  return makeObject<VariantEnumerator>(
      std::make_shared<const std::vector<Variant>>(std::move(items)));
}

// ---- connection points --------------------------------------------------------------------

ConnectionPoint::ConnectionPoint(const Iid& eventIid, std::uint32_t maxSinks)
    : iid_(eventIid), max_(maxSinks) {}

ConnectionPoint::~ConnectionPoint() { UnadviseAll(); }

HRESULT ConnectionPoint::Advise(Unknown* sink, std::uint32_t* cookie) noexcept {
  if (!cookie) return E_POINTER;
  *cookie = 0;
  if (!sink) return E_POINTER;
  auto d = query<IDispatch>(sink);
  if (!d) return CONNECT_E_CANNOTCONNECT;
  std::lock_guard<std::mutex> lock(mutex_);
  if (max_ && sinkCountLocked() >= max_) return CONNECT_E_ADVISELIMIT;
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    if (!slots_[i]) {
      slots_[i] = std::move(d);
      *cookie = static_cast<std::uint32_t>(i + 1);
      return S_OK;
    }
  }
  slots_.push_back(std::move(d));
  *cookie = static_cast<std::uint32_t>(slots_.size());
  return S_OK;
}

std::size_t ConnectionPoint::sinkCountLocked() const noexcept {
  return static_cast<std::size_t>(
      std::count_if(slots_.begin(), slots_.end(), [](const auto& s) { return s != nullptr; }));
}

HRESULT ConnectionPoint::Unadvise(std::uint32_t cookie) noexcept {
  ComPtr<IDispatch> gone;  // released outside the lock
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (cookie == 0 || cookie > slots_.size() || !slots_[cookie - 1]) return CONNECT_E_NOCONNECTION;
    gone = std::move(slots_[cookie - 1]);
    slots_[cookie - 1] = nullptr;
  }
  return S_OK;
}

std::size_t ConnectionPoint::sinkCount() const noexcept {
  std::lock_guard<std::mutex> lock(mutex_);
  return sinkCountLocked();
}

void ConnectionPoint::Fire(DispId id, std::span<const Variant> args) noexcept {
  // The sinks as they are now, held in order: the first without an allocation (most points
  // have one sink), released first as well.
  std::vector<ComPtr<IDispatch>> more;
  ComPtr<IDispatch> first;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    for (const auto& s : slots_) {
      if (!s) continue;
      if (!first)
        first = s;
      else
        more.push_back(s);
    }
  }
  auto deliver = [&](IDispatch* s) {
    ignoreErrors([&] {
      ArgumentList a(args);  // each sink sees the arguments as sent
      s->Invoke(id, DISPATCH_METHOD, a.values(), nullptr);
    });
  };
  if (first) deliver(first.get());
  for (auto& s : more) deliver(s.get());
}

void ConnectionPoint::UnadviseAll() noexcept {
  std::vector<ComPtr<IDispatch>> gone;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    gone.swap(slots_);
  }
}

}  // namespace plat
