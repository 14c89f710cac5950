// The codec's byte stream calls the runtime library's stream through its fields interface: every
// field answers, and fails, exactly as the late-bound call of the same member on a stream of
// its own does.
#include "stdlib/codec/hart_stream.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/automation/variant.h"
#include "platform/dispatch/dispatch.h"
#include "platform/errors/errors.h"
#include "runtime/loomcast/loomcast.h"

namespace hart_stream_tests {
namespace {

using HartItemCodec::HartStream;
using plat::Variant;
namespace id = LoomcastLib::dispid;

// What a step gave: its result as text, or its error.
struct Outcome {
  std::string result;
  std::int32_t number = 0;
  std::string source, description;
  bool operator==(const Outcome&) const = default;
};

template <class Step>
Outcome outcomeOf(Step&& step) {
  Outcome o;
  try {
    o.result = step();
  } catch (const plat::ComError& e) {
    o.number = e.number();
    o.source = e.source();
    o.description = e.description();
  }
  return o;
}

std::ostream& operator<<(std::ostream& out, const Outcome& o) {
  return out << "{" << o.result << " | " << o.number << " " << o.source << ": " << o.description
             << "}";
}

Variant get(plat::Unknown* s, plat::DispId member, std::initializer_list<Variant> args) {
  return plat::invokeById(s, member, plat::DISPATCH_PROPERTYGET, args);
}
std::string put(plat::Unknown* s, plat::DispId member, std::initializer_list<Variant> args) {
  plat::invokeById(s, member, plat::DISPATCH_PROPERTYPUT, args);
  return "put";
}
std::string text(const Variant& v) { return v.toText(); }

struct Step {
  const char* name;
  std::function<std::string(HartStream&)> fields;
  std::function<std::string(plat::Unknown*)> lateBound;
  bool fails = false;  // the stream refuses it
};

TEST(HartStreamFields, EachFieldAnswersAndFailsAsItsLateBoundCall) {
  const Step steps[] = {
      {"length put", [](HartStream& s) { return s.Length(5), std::string("put"); },
       [](plat::Unknown* s) { return put(s, id::Length, {Variant(5)}); }},
      {"length get", [](HartStream& s) { return std::to_string(s.Length()); },
       [](plat::Unknown* s) { return text(get(s, id::Length, {})); }},
      {"unsigned put", [](HartStream& s) { return s.Unsigned(0, 2, 0x1234), std::string("put"); },
       [](plat::Unknown* s) {
         return put(s, id::Unsigned, {Variant(0), Variant(2), Variant(0x1234)});
       }},
      {"unsigned get", [](HartStream& s) { return std::to_string(s.Unsigned(0, 2)); },
       [](plat::Unknown* s) {
         return text(get(s, id::Unsigned, {Variant(0), Variant(2)}));
       }},
      {"unsigned past the end", [](HartStream& s) { return std::to_string(s.Unsigned(3, 4)); },
       [](plat::Unknown* s) {
         return text(get(s, id::Unsigned, {Variant(3), Variant(4)}));
       },
       true},
      {"signed appended", [](HartStream& s) { return s.Signed(-1, 1, -3), std::string("put"); },
       [](plat::Unknown* s) {
         return put(s, id::Signed, {Variant(-1), Variant(1), Variant(-3)});
       }},
      {"signed get", [](HartStream& s) { return std::to_string(s.Signed(5, 1)); },
       [](plat::Unknown* s) {
         return text(get(s, id::Signed, {Variant(5), Variant(1)}));
       }},
      {"signed at a negative place", [](HartStream& s) { return std::to_string(s.Signed(-2, 1)); },
       [](plat::Unknown* s) {
         return text(get(s, id::Signed, {Variant(-2), Variant(1)}));
       },
       true},
      {"float put", [](HartStream& s) { return s.Float(-1, 1.5f), std::string("put"); },
       [](plat::Unknown* s) {
         return put(s, id::Float, {Variant(-1), Variant(1.5f)});
       }},
      {"float get", [](HartStream& s) { return text(Variant(s.Float(6))); },
       [](plat::Unknown* s) { return text(get(s, id::Float, {Variant(6)})); }},
      {"double put", [](HartStream& s) { return s.Double(-1, -2.25), std::string("put"); },
       [](plat::Unknown* s) {
         return put(s, id::Double, {Variant(-1), Variant(-2.25)});
       }},
      {"double get", [](HartStream& s) { return text(Variant(s.Double(10))); },
       [](plat::Unknown* s) { return text(get(s, id::Double, {Variant(10)})); }},
      {"double past the end", [](HartStream& s) { return text(Variant(s.Double(12))); },
       [](plat::Unknown* s) { return text(get(s, id::Double, {Variant(12)})); }, true},
      {"ascii put", [](HartStream& s) { return s.ASCII(0, 5, "ab\xC3\xA4"), std::string("put"); },
       [](plat::Unknown* s) {
         return put(s, id::ASCII, {Variant(0), Variant(5), Variant("ab\xC3\xA4")});
       }},
      {"ascii get", [](HartStream& s) { return s.ASCII(0, 5); },
       [](plat::Unknown* s) {
         return text(get(s, id::ASCII, {Variant(0), Variant(5)}));
       }},
      {"packed put",
       [](HartStream& s) { return s.CompressedASCII(-1, 8, "emulated"), std::string("put"); },
       [](plat::Unknown* s) {
         return put(s, id::CompressedASCII, {Variant(-1), Variant(8), Variant("emulated")});
       }},
      {"packed get", [](HartStream& s) { return s.CompressedASCII(18, 8); },
       [](plat::Unknown* s) {
         return text(get(s, id::CompressedASCII, {Variant(18), Variant(8)}));
       }},
      {"hex put", [](HartStream& s) { return s.HexString(1, "0A 1b FF"), std::string("put"); },
       [](plat::Unknown* s) {
         return put(s, id::HexString, {Variant(1), Variant(-1), Variant("0A 1b FF")});
       }},
      {"hex get", [](HartStream& s) { return s.HexString(0, -1); },
       [](plat::Unknown* s) {
         return text(get(s, id::HexString, {Variant(0), Variant(-1)}));
       }},
      {"hex get cut by the end", [](HartStream& s) { return s.HexString(20, 9); },
       [](plat::Unknown* s) {
         return text(get(s, id::HexString, {Variant(20), Variant(9)}));
       }},
      {"mask put",
       [](HartStream& s) { return s.MaskUnsigned(0, 2, 0x0FF0, 0x5A), std::string("put"); },
       [](plat::Unknown* s) {
         return put(s, id::MaskUnsigned, {Variant(0), Variant(2), Variant(0x0FF0), Variant(0x5A)});
       }},
      {"mask get", [](HartStream& s) { return std::to_string(s.MaskUnsigned(0, 2, 0x0FF0)); },
       [](plat::Unknown* s) {
         return text(get(s, id::MaskUnsigned, {Variant(0), Variant(2), Variant(0x0FF0)}));
       }},
      {"negative length", [](HartStream& s) { return s.Length(-1), std::string("put"); },
       [](plat::Unknown* s) { return put(s, id::Length, {Variant(-1)}); }, true},
      {"length past the limit", [](HartStream& s) { return s.Length(2000000), std::string("put"); },
       [](plat::Unknown* s) { return put(s, id::Length, {Variant(2000000)}); }, true},
      {"whole stream", [](HartStream& s) { return s.hex(); },
       [](plat::Unknown* s) {
         return text(get(s, id::HexString, {Variant(0), Variant(-1)}));
       }},
  };
  HartStream fields, lateBound;
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    const Outcome direct = outcomeOf([&] { return step.fields(fields); });
    const Outcome dispatched = outcomeOf([&] { return step.lateBound(lateBound.object()); });
    EXPECT_EQ(direct, dispatched);
    EXPECT_EQ(direct.number != 0, step.fails) << direct;
    EXPECT_EQ(fields.bytes(), lateBound.bytes());
  }
}

// A failed call through the fields raises the stream's error, and a call that succeeds after it
// leaves no error behind for a later check of another result, as a late-bound call leaves none.
TEST(HartStreamFields, ACallLeavesTheErrorRecordAsALateBoundCallLeavesIt) {
  for (const bool failFirst : {false, true}) {
    SCOPED_TRACE(failFirst);
    HartStream fields, lateBound;
    // What a check of the earlier error's result code raises after the calls: the earlier
    // error itself only while the record still holds it.
    const plat::ComError earlier(5, "Earlier", "an earlier error");
    auto recordAfter = [&](auto&& call) {
      plat::setErrorInfo(earlier);
      if (failFirst) outcomeOf([&] { return std::to_string(call(3, 4)); });
      call(0, 0);
      return outcomeOf([&] { return plat::check(earlier.hresult()), std::string(); });
    };
    fields.Length(4);
    lateBound.Length(4);
    const Outcome direct = recordAfter([&](int p, int n) { return fields.Unsigned(p, n); });
    const Outcome dispatched = recordAfter([&](int p, int n) {
      return get(lateBound.object(), id::Unsigned, {Variant(p), Variant(n)}).toI4();
    });
    EXPECT_EQ(direct, dispatched);
  }
}

}  // namespace
}  // namespace hart_stream_tests
