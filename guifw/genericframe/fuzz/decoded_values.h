// What the frame's fuzz entries decode alike: texts (one of a target's own list, or up to six
// bytes of the input), cells of a table, tables of any shape, and the description model the next
// creation by the reader's ProgID answers.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/automation/variant.h"
#include "platform/objects/unknown.h"
#include "testing/doubles/scripted_gui_xml_model.h"

namespace frame_fuzz {

class DecodedBytes {
 public:
  DecodedBytes(std::string_view bytes, std::span<const std::string_view> texts)
      : bytes_(bytes), texts_(texts) {}
  std::uint8_t byte() { return at_ < bytes_.size() ? static_cast<std::uint8_t>(bytes_[at_++]) : 0; }
  bool more() const { return at_ < bytes_.size(); }
  std::string text() {
    const std::uint8_t choice = byte();
    if (choice < texts_.size()) return std::string(texts_[choice]);
    const std::size_t length = choice % 7;
    std::string out;
    for (std::size_t i = 0; i < length && at_ < bytes_.size(); ++i) out += bytes_[at_++];
    return out;
  }

 private:
  std::string_view bytes_;
  std::span<const std::string_view> texts_;
  std::size_t at_ = 0;
};

inline plat::Variant cell(DecodedBytes& b) {
  switch (b.byte() % 5) {
    case 0: return plat::Variant(b.text());
    case 1: return plat::Variant(static_cast<std::int32_t>(static_cast<std::int8_t>(b.byte())));
    case 2: return plat::Variant();
    case 3: return plat::Variant::null();
    default: return plat::Variant(static_cast<double>(b.byte()) / 3);
  }
}

// A list of rows cells (no columns) or a table of rows x cols cells.
inline plat::Variant cellTable(DecodedBytes& b, std::uint32_t rows, std::uint32_t cols) {
  if (cols == 0) {
    plat::Variant list = plat::Variant::array(plat::VT_VARIANT, 0, rows);
    for (std::uint32_t r = 0; r < rows; ++r)
      list.arrayForWrite().put(static_cast<std::int32_t>(r), cell(b));
    return list;
  }
  plat::Variant t = plat::Variant::array2(plat::VT_VARIANT, 0, rows, 0, cols);
  for (std::uint32_t r = 0; r < rows; ++r)
    for (std::uint32_t c = 0; c < cols; ++c)
      t.arrayForWrite().put(static_cast<std::int32_t>(r), static_cast<std::int32_t>(c), cell(b));
  return t;
}

using Model = testing_support::ScriptedGuiXmlModel;

// The model the next creation by the reader's ProgID answers (a new one when none is set).
inline plat::ComPtr<Model>& nextModel() {
  static thread_local plat::ComPtr<Model> model;
  return model;
}

inline plat::HRESULT createModel(const plat::Iid& iid, void** out) {
  *out = nullptr;
  plat::ComPtr<Model> model = nextModel() ? nextModel() : plat::makeObject<Model>();
  return model->QueryInterface(iid, out);
}

}  // namespace frame_fuzz
