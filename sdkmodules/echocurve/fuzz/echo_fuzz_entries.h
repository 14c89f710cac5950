// The fuzz entries of the echo curve display's readers of outside input, shared by the fuzz
// programs (`make fuzz`) and the replay of their corpora in the tests:
// - messagesEntry: any bytes as the messages file, then every identifier of the module, a few
//   with quotation marks, in each language and none, and the echo list modes it gives.
// - summaryEntry: any bytes as a summary array (summaryOf), taken and converted, each failure
//   the raised error it is allowed to be.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "platform/automation/variant.h"
#include "platform/errors/errors.h"
#include "sdkmodules/echocurve/src/echo_list_modes.h"
#include "sdkmodules/echocurve/src/summary_record.h"
#include "sdkmodules/echocurve/src/xml_labels.h"
#include "sdkmodules/echocurve/tests/echo_message_ids.h"

namespace echo_curve_fuzz {

inline void messagesEntry(const std::uint8_t* data, std::size_t size) {
  auto labels = plat::makeObject<ECHO_CURVE_GUI::clsXmlLabels>();
  labels->ReadLabelsFromText(std::string_view(reinterpret_cast<const char*>(data), size));
  for (std::string_view language : {"", "en", "de", "ru", "e\"n"}) {
    labels->LanguageId(language);
    for (std::string_view id : echo_curve_tests::kEchoMessageIds) labels->GetLabel(id);
    for (std::string_view id : {"\"", "a\"b", "cmdRefresh\"]", ""}) labels->GetLabel(id);
  }
  for (std::string_view id : echo_curve_tests::kEchoVarNameIds) labels->GetVarName(id);
  labels->GetVarName("VarName.\"Tag");
  for (std::string_view id : echo_curve_tests::kEchoVarValueIds) labels->GetVarValue(id);
  (void)ECHO_CURVE_GUI::echoListModesOf(*labels);
}

// The bytes as an array: the first gives the element type (VARIANT or I4), the lower bound and
// the count; then each element is a kind byte and its payload (a 32-bit number, a double, a
// text of up to 15 bytes, Empty, Null, a Boolean, a nested array).
inline plat::Variant summaryOf(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return plat::Variant();
  std::size_t at = 1;
  const std::uint8_t head = data[0];
  if (head == 0xFF) return plat::Variant(static_cast<std::int32_t>(size));  // no array
  const auto next = [&](std::size_t n) {
    std::uint64_t v = 0;
    for (std::size_t i = 0; i < n && at < size; ++i) v = v << 8 | data[at++];
    return v;
  };
  const std::int32_t lower = (head & 0x40) ? 1 : 0;
  const auto count = static_cast<std::uint32_t>(head & 0x1F);
  plat::Variant array =
      plat::Variant::array((head & 0x80) ? plat::VT_I4 : plat::VT_VARIANT, lower, count);
  for (std::uint32_t i = 0; i < count && at < size; ++i) {
    plat::Variant e;
    switch (data[at++] % 7) {
      case 0: e = plat::Variant(static_cast<std::int32_t>(next(4))); break;
      case 1: {
        const std::uint64_t bits = next(8);
        double d = 0;
        static_assert(sizeof d == sizeof bits);
        std::memcpy(&d, &bits, sizeof d);
        e = plat::Variant(d);
        break;
      }
      case 2: {
        const std::size_t n = std::min<std::size_t>(next(1) % 16, size - at);
        e = plat::Variant(std::string_view(reinterpret_cast<const char*>(data + at), n));
        at += n;
        break;
      }
      case 3: break;
      case 4: e = plat::Variant::null(); break;
      case 5: e = plat::Variant(next(1) % 2 == 0); break;
      default: e = plat::Variant::array(plat::VT_I4, 0, 2);
    }
    plat::ignoreErrors([&] { array.arrayForWrite().put(lower + static_cast<std::int32_t>(i), e); });
  }
  return array;
}

inline void summaryEntry(const std::uint8_t* data, std::size_t size) {
  ECHO_CURVE_GUI::clsECSummaryData record;
  const plat::Variant summary = summaryOf(data, size);
  // Raising is the record's answer to a summary it cannot take (not an array, too short, an
  // element that does not convert); whatever it took is converted all the same.
  plat::ignoreErrors([&] { record.TakeData(summary); });
  record.ConvertUInt16_Int16();
  record.ConvertUInt16_Int16();
  record.PrepareDefData();
}

}  // namespace echo_curve_fuzz
