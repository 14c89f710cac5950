#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <span>

#include "platform/automation/collection.h"
#include "platform/dispatch/dispatch.h"
#include "testing/error_of.h"

using namespace plat;
using testing_support::errorOf;

namespace {

// A class called late-bound: a method with an optional and a by-reference argument, a
// property with get/put, a default member and an enumerator.
class Counter final : public DispatchObject<Counter> {
 public:
  // Add(amount, [factor], [ByRef total]): value += amount * factor (factor 1 when left out);
  // writes the new value into total when given; answers the new value.
  std::int32_t Add(std::int32_t amount, const Variant& factor, DispatchArgs& args) {
    value_ += amount * (factor.isMissing() ? 1 : factor.toI4());
    args.setRef(2, Variant(value_));
    sawMissing_ = factor.isMissing();
    return value_;
  }

  static const DispatchTable& dispatchTable() {
    static const DispatchTable table{
        {"Add", 1, DISPATCH_METHOD, 1, 3,
         [](void* s, std::uint16_t, DispatchArgs& a) -> Variant {
           auto* self = static_cast<Counter*>(s);
           return Variant(self->Add(a.value(0).toI4(), a.raw(1), a));
         }},
        {"Value", DISPID_VALUE, DISPATCH_PROPERTYGET | DISPATCH_PROPERTYPUT, 0, 0,
         [](void* s, std::uint16_t kind, DispatchArgs& a) -> Variant {
           auto* self = static_cast<Counter*>(s);
           if (kind == DISPATCH_PROPERTYPUT) {
             self->value_ = a.putValue().toI4();
             return {};
           }
           return Variant(self->value_);
         }},
        {"Fail", 2, DISPATCH_METHOD, 0, 0,
         [](void*, std::uint16_t, DispatchArgs&) -> Variant {
           raiseError(rt::InvalidCall, "Counter", "no");
         }},
        {"_NewEnum", DISPID_NEWENUM, DISPATCH_METHOD | DISPATCH_PROPERTYGET, 0, 0,
         [](void* s, std::uint16_t, DispatchArgs&) -> Variant {
           auto* self = static_cast<Counter*>(s);
           return Variant::unknown(makeVariantEnumerator({Variant(self->value_), Variant("end")}));
         }},
    };
    return table;
  }

  std::int32_t value_ = 0;
  bool sawMissing_ = false;
};

TEST(Dispatch, CallByNameWithOptionalLeftOutAndByRefChanged) {
  auto c = makeObject<Counter>();
  std::int32_t total = 0;
  Variant r = callByName(c.get(), "aDD", {Variant(5), Variant::missing(), Variant::byRef(&total)});
  EXPECT_EQ(r.toI4(), 5);
  EXPECT_EQ(total, 5);
  EXPECT_TRUE(c->sawMissing_);

  // By DISPID, trailing optionals left out entirely; a by-reference Variant local.
  Variant local;
  invokeById(c.get(), 1, DISPATCH_METHOD, {Variant(2), Variant(10), Variant::byRef(&local)});
  EXPECT_EQ(local.toI4(), 25);
  EXPECT_EQ(invokeById(c.get(), 1, DISPATCH_METHOD, {Variant(1)}).toI4(), 26);
  EXPECT_TRUE(c->sawMissing_);
}

// The argument lists a thread keeps for its calls: a member that makes late-bound calls of
// its own while it runs keeps its arguments, arguments never leak into a later call, and a
// list does not keep an object argument alive after the call.
TEST(Dispatch, NestedCallsKeepTheirOwnArguments) {
  auto inner = makeObject<Counter>();
  auto outer = makeObject<Counter>();
  // Outer Add(3, [factor], total) runs while an inner call is made through a second object.
  std::int32_t total = 0;
  struct Reentrant final : DispatchObject<Reentrant> {
    static const DispatchTable& dispatchTable() {
      static const DispatchTable table{
          {"Run", 1, DISPATCH_METHOD, 2, 2,
           [](void*, std::uint16_t, DispatchArgs& a) -> Variant {
             Unknown* target = a.value(0).objectPtr();
             const Variant before = a.value(1);
             for (int i = 0; i < 20; ++i)  // deeper than the lists a thread keeps
               invokeById(target, 1, DISPATCH_METHOD, {Variant(i), Variant(2)});
             EXPECT_EQ(a.value(1).toI4(), before.toI4()) << "arguments kept through inner calls";
             return a.value(1);
           }},
      };
      return table;
    }
  };
  auto r = makeObject<Reentrant>();
  EXPECT_EQ(callByName(r.get(), "Run", {Variant::unknown(inner), Variant(77)}).toI4(), 77);
  EXPECT_EQ(inner->value_, 2 * (19 * 20 / 2));
  EXPECT_EQ(invokeById(outer.get(), 1, DISPATCH_METHOD,
                       {Variant(3), Variant::missing(), Variant::byRef(&total)})
                .toI4(),
            3);
  EXPECT_EQ(total, 3);
  EXPECT_TRUE(outer->sawMissing_) << "no argument of an earlier call is left over";

  auto held = makeObject<Counter>();
  const std::uint32_t refs = held->AddRef() - 1;
  held->Release();
  callByName(r.get(), "Run", {Variant::unknown(held), Variant(1)});
  EXPECT_EQ(held->AddRef() - 1, refs) << "the kept lists hold no object";
  held->Release();
}

TEST(Dispatch, PropertiesDefaultMemberAndErrors) {
  auto c = makeObject<Counter>();
  putProperty(c.get(), "value", Variant(41));
  EXPECT_EQ(getProperty(c.get(), "VALUE").toI4(), 41);
  // The default member gives an object's value in conversions.
  Variant obj = Variant::dispatch(ComPtr<Unknown>(c->identity()));
  EXPECT_EQ(obj.toI4(), 41);
  EXPECT_EQ(obj.toText(), "41");

  EXPECT_EQ(errorOf([&] { callByName(c.get(), "NoSuch"); }), rt::NoSuchMember);
  EXPECT_EQ(errorOf([&] { callByName(c.get(), "Add"); }), rt::ArgumentNotOptional);
  EXPECT_EQ(errorOf([&] { callByName(c.get(), "Add", {1, 2, 3, 4}); }), rt::WrongArgumentCount);
  try {
    callByName(c.get(), "Fail");
    FAIL();
  } catch (const ComError& e) {
    EXPECT_EQ(e.number(), rt::InvalidCall);
    EXPECT_EQ(e.description(), "no");
  }
  EXPECT_EQ(errorOf([] { callByName(nullptr, "Add"); }), rt::ObjectNotSet);
}

TEST(Dispatch, EnumeratorTakesASnapshot) {
  auto c = makeObject<Counter>();
  c->value_ = 7;
  auto en = enumeratorOf(c.get());
  c->value_ = 8;  // later changes do not reach the enumerator
  Variant items[3];
  std::uint32_t got = 0;
  EXPECT_EQ(en->Next(3, items, &got), S_FALSE);
  ASSERT_EQ(got, 2u);
  EXPECT_EQ(items[0].toI4(), 7);
  EXPECT_EQ(items[1].toText(), "end");
  ComPtr<IEnumVariant> clone;
  en->Reset();
  en->Skip(1);
  ASSERT_EQ(en->Clone(clone.put()), S_OK);
  EXPECT_EQ(clone->Next(1, items, &got), S_OK);
  EXPECT_EQ(items[0].toText(), "end");
}

// A class with a dual interface (one that extends IDispatch) and a second interface: the
// late-bound calls reach the same table through either dispatch pointer.
struct IGauge : IDispatch {
  PLAT_INTERFACE(IDispatch, "{6A1E8C0E-2B1F-4E59-9E43-55B0C0A1D002}");
  virtual std::int32_t Level() = 0;
};
struct IResettable : Unknown {
  PLAT_INTERFACE(Unknown, "{6A1E8C0E-2B1F-4E59-9E43-55B0C0A1D003}");
  virtual void Reset() = 0;
};

class Gauge final : public DispatchObject<Gauge, IGauge, IResettable> {
 public:
  std::int32_t Level() override { return level_; }
  void Reset() override { level_ = 0; }
  static const DispatchTable& dispatchTable() {
    static const DispatchTable table{
        {"Level", DISPID_VALUE, DISPATCH_PROPERTYGET | DISPATCH_PROPERTYPUT, 0, 0,
         [](void* s, std::uint16_t kind, DispatchArgs& a) -> Variant {
           auto* self = static_cast<Gauge*>(s);
           if (kind == DISPATCH_PROPERTYPUT) self->level_ = a.putValue().toI4();
           return Variant(self->level_);
         }},
    };
    return table;
  }

 private:
  std::int32_t level_ = 3;
};

TEST(Dispatch, DualInterfaceAndIDispatchAreOneTable) {
  auto gauge = makeObject<Gauge>();
  ComPtr<IDispatch> byIid = query<IDispatch>(gauge);
  ComPtr<IGauge> dual = query<IGauge>(gauge);
  ASSERT_TRUE(byIid);
  ASSERT_TRUE(dual);
  // One IDispatch in the object: the one the dual interface extends.
  EXPECT_EQ(byIid.get(), static_cast<IDispatch*>(dual.get()));
  putProperty(query<IResettable>(gauge).get(), "Level", Variant(9));
  EXPECT_EQ(dual->Level(), 9);
  EXPECT_EQ(getProperty(byIid.get(), "level").toI4(), 9);
  query<IResettable>(gauge)->Reset();
  EXPECT_EQ(invokeById(dual.get(), DISPID_VALUE, DISPATCH_PROPERTYGET).toI4(), 0);
}

class Sink final : public DispatchObject<Sink> {
 public:
  explicit Sink(bool fail) : fail_(fail) {}
  static const DispatchTable& dispatchTable() {
    static const DispatchTable table{
        {"Changed", 1, DISPATCH_METHOD, 1, 2,
         [](void* s, std::uint16_t, DispatchArgs& a) -> Variant {
           auto* self = static_cast<Sink*>(s);
           self->received_.push_back(a.value(0).toText());
           if (self->fail_) raiseError(rt::InvalidCall);
           a.setRef(1, Variant(true));
           return {};
         }},
    };
    return table;
  }
  bool fail_;
  std::vector<std::string> received_;
};

struct NotDispatch final : Implements<Unknown> {};

TEST(ConnectionPoint, EverySinkGetsTheEventEvenWhenOneRaises) {
  static constexpr Iid events = guid("{6A1E8C0E-2B1F-4E59-9E43-55B0C0A1D001}");
  ConnectionPoint cp(events);
  auto first = makeObject<Sink>(true), second = makeObject<Sink>(false);
  std::uint32_t c1 = 0, c2 = 0;
  ASSERT_EQ(cp.Advise(first->identity(), &c1), S_OK);
  ASSERT_EQ(cp.Advise(second->identity(), &c2), S_OK);
  EXPECT_NE(c1, c2);
  bool handled = false;
  cp.Fire(1, {Variant("level"), Variant::byRef(&handled)});
  EXPECT_EQ(first->received_, std::vector<std::string>{"level"});
  EXPECT_EQ(second->received_, std::vector<std::string>{"level"});
  EXPECT_TRUE(handled);

  EXPECT_EQ(cp.Unadvise(c1), S_OK);
  EXPECT_EQ(cp.Unadvise(c1), CONNECT_E_NOCONNECTION);
  cp.Fire(1, {Variant("again")});
  EXPECT_EQ(first->received_.size(), 1u);
  EXPECT_EQ(second->received_.size(), 2u);

  auto plain = makeObject<NotDispatch>();
  std::uint32_t c3 = 0;
  EXPECT_EQ(cp.Advise(plain->identity(), &c3), CONNECT_E_CANNOTCONNECT);
  ConnectionPoint one(events, 1);
  EXPECT_EQ(one.Advise(first->identity(), &c3), S_OK);
  EXPECT_EQ(one.Advise(second->identity(), &c3), CONNECT_E_ADVISELIMIT);
}

// A sink that writes its name into a log shared with the other sinks.
class LoggingSink final : public DispatchObject<LoggingSink> {
 public:
  LoggingSink(std::string name, std::vector<std::string>& log)
      : name_(std::move(name)), log_(log) {}
  static const DispatchTable& dispatchTable() {
    static const DispatchTable table{
        {"Changed", 1, DISPATCH_METHOD, 1, 1,
         [](void* s, std::uint16_t, DispatchArgs& a) -> Variant {
           auto* self = static_cast<LoggingSink*>(s);
           self->log_.push_back(self->name_ + ":" + a.value(0).toText());
           return {};
         }},
    };
    return table;
  }
  std::string name_;
  std::vector<std::string>& log_;
};

TEST(ConnectionPoint, SinksGetEachEventInTheOrderOfTheirSlots) {
  static constexpr Iid events = guid("{6A1E8C0E-2B1F-4E59-9E43-55B0C0A1D002}");
  ConnectionPoint cp(events);
  std::vector<std::string> log;
  auto a = makeObject<LoggingSink>("a", log), b = makeObject<LoggingSink>("b", log),
       c = makeObject<LoggingSink>("c", log), d = makeObject<LoggingSink>("d", log);
  std::uint32_t ca = 0, cb = 0, cc = 0, cd = 0;
  cp.Fire(1, {Variant("none")});
  EXPECT_TRUE(log.empty());
  ASSERT_EQ(cp.Advise(a->identity(), &ca), S_OK);
  cp.Fire(1, {Variant("1")});
  ASSERT_EQ(cp.Advise(b->identity(), &cb), S_OK);
  ASSERT_EQ(cp.Advise(c->identity(), &cc), S_OK);
  cp.Fire(1, {Variant("2")});
  // The first slot freed and taken again: the newest sink is then the first one.
  ASSERT_EQ(cp.Unadvise(ca), S_OK);
  cp.Fire(1, {Variant("3")});
  ASSERT_EQ(cp.Advise(d->identity(), &cd), S_OK);
  cp.Fire(1, {Variant("4")});
  const std::vector<std::string> expected{"a:1", "a:2", "b:2", "c:2", "b:3",
                                          "c:3", "d:4", "b:4", "c:4"};
  EXPECT_EQ(log, expected);
}

}  // namespace

// A call by id reaches the member with that id, the first one where a table repeats an id, and
// no member for an id the table lacks: tables with ids dense, sparse, negative, repeated and
// out of order, as the classes have them.
TEST(Dispatch, AnIdFindsItsFirstMemberAndNoOther) {
  constexpr DispatchFn none = nullptr;
  const DispatchMember dense[] = {{"A", 0, DISPATCH_METHOD, 0, 0, none},
                                  {"B", 1, DISPATCH_METHOD, 0, 0, none},
                                  {"C", 2, DISPATCH_METHOD, 0, 0, none},
                                  {"D", 3, DISPATCH_METHOD, 0, 0, none}};
  const DispatchMember sparse[] = {{"Far", 0x60020000, DISPATCH_METHOD, 0, 0, none},
                                   {"Value", DISPID_VALUE, DISPATCH_PROPERTYGET, 0, 0, none},
                                   {"Enum", DISPID_NEWENUM, DISPATCH_METHOD, 0, 0, none},
                                   {"Mid", 40, DISPATCH_METHOD, 0, 0, none},
                                   {"Low", -1, DISPATCH_METHOD, 0, 0, none},
                                   {"Near", 7, DISPATCH_METHOD, 0, 0, none}};
  const DispatchMember repeated[] = {
      {"Get", 5, DISPATCH_PROPERTYGET, 0, 0, none}, {"Other", 2, DISPATCH_METHOD, 0, 0, none},
      {"Put", 5, DISPATCH_PROPERTYPUT, 0, 0, none}, {"Twice", 2, DISPATCH_METHOD, 0, 0, none},
      {"Last", 9, DISPATCH_METHOD, 0, 0, none},     {"Again", 5, DISPATCH_METHOD, 0, 0, none}};
  const std::span<const DispatchMember> tables[] = {dense, sparse, repeated, {}};
  const DispId absent[] = {DISPID_UNKNOWN,
                           -2,
                           4,
                           6,
                           8,
                           10,
                           39,
                           41,
                           0x60020001,
                           0x7FFFFFFF,
                           std::numeric_limits<DispId>::min()};
  for (const auto members : tables) {
    const DispatchTable table(members);
    for (std::size_t i = 0; i < members.size(); ++i) {
      std::size_t first = 0;
      while (members[first].id != members[i].id) ++first;
      const DispatchMember* found = table.find(members[i].id);
      ASSERT_NE(found, nullptr) << members[i].name;
      EXPECT_EQ(found, &table.members()[first]) << members[i].name;
    }
    for (const DispId id : absent) {
      const bool inTable = std::any_of(members.begin(), members.end(),
                                       [&](const DispatchMember& m) { return m.id == id; });
      if (!inTable) EXPECT_EQ(table.find(id), nullptr) << id;
    }
  }
}
