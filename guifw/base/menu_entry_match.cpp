#include "guifw/base/menu_entry_match.h"

#include <optional>

#include "interfaces/guifw/display_contract.h"

namespace GuiFrameworkBase {
namespace {

struct TextRow {
  std::string text;
  bool used = false;
};

// The text of row i when it takes part in the pairing: its three cells read, a text in cell 0,
// something in cell 2, no hidden flag, kind 0.
std::optional<std::string> partakingText(const plat::SafeArray& table, std::int32_t i) {
  try {
    const plat::Variant text = table.get(i, 0).deref();
    const plat::Variant flags = table.get(i, 1).deref();
    const plat::Variant kind = table.get(i, 2).deref();
    if (text.isEmpty() || kind.isEmpty() || !text.isString()) return std::nullopt;
    if (flags.toI8() & CRVH__000DTMBASEDISPLAYCTRLLib::MENUITEM_HIDDEN) return std::nullopt;
    if (kind.toI8() != 0) return std::nullopt;
    return text.str();
  } catch (const plat::ComError&) {
    return std::nullopt;
  }
}

std::vector<TextRow> textRows(const plat::Variant& rows, std::vector<MenuEntryMatch>& records) {
  std::vector<TextRow> out;
  const plat::SafeArray& table = rows.array();
  const std::uint32_t count = table.count(1);
  for (std::uint32_t i = 0; i < count; ++i) {
    std::optional<std::string> text = partakingText(table, static_cast<std::int32_t>(i));
    if (!text) continue;
    TextRow row{std::move(*text), false};
    if (!row.text.empty()) {
      const std::int32_t index = static_cast<std::int32_t>(out.size());
      for (MenuEntryMatch& r : records) {
        if (r.matched || r.positional || r.text != row.text) continue;
        r.matched = true;
        r.rowIndex = index;
        row.used = true;
      }
    }
    out.push_back(std::move(row));
  }
  return out;
}

// Pairs the record with the row: it takes the row's text where it differs.
void pairWith(MenuEntryMatch& r, std::int32_t index, const std::vector<TextRow>& rows,
              std::int32_t& replaced) {
  r.matched = true;
  r.rowIndex = index;
  const std::string& text = rows[static_cast<std::size_t>(index)].text;
  if (r.text == text) return;
  r.text = text;
  r.changed = true;
  ++replaced;
}

// The row for positional record j: by its nearest paired neighbour before it, else after it,
// else the first row not used; -1 when every row is used.
std::int32_t rowForPositional(const std::vector<MenuEntryMatch>& records, std::size_t j,
                              const std::vector<TextRow>& rows) {
  const auto m = static_cast<std::int64_t>(rows.size());
  const auto usable = [&](std::int64_t c) {
    return c >= 0 && c < m && !rows[static_cast<std::size_t>(c)].used;
  };
  for (std::size_t l = j; l-- > 0;) {
    if (!records[l].matched) continue;
    const std::int64_t c =
        records[l].rowIndex + static_cast<std::int64_t>(j) - static_cast<std::int64_t>(l);
    if (usable(c)) return static_cast<std::int32_t>(c);
    break;
  }
  for (std::size_t l = j + 1; l < records.size(); ++l) {
    if (!records[l].matched) continue;
    const std::int64_t c =
        records[l].rowIndex - (static_cast<std::int64_t>(l) - static_cast<std::int64_t>(j));
    if (usable(c)) return static_cast<std::int32_t>(c);
    break;
  }
  for (std::size_t c = 0; c < rows.size(); ++c)
    if (!rows[c].used) return static_cast<std::int32_t>(c);
  return -1;
}

}  // namespace

std::int32_t MatchMenuEntryTexts(const plat::Variant& rows, std::vector<MenuEntryMatch>& records) {
  if (rows.vt() != (plat::VT_ARRAY | plat::VT_VARIANT) || records.empty()) return -1;
  for (MenuEntryMatch& r : records) {
    r.matched = false;
    r.changed = false;
    r.rowIndex = -1;
  }
  std::int32_t replaced = 0;
  std::vector<TextRow> texts = textRows(rows, records);
  for (std::size_t j = 0; j < records.size(); ++j) {
    if (records[j].matched || !records[j].positional) continue;
    const std::int32_t c = rowForPositional(records, j, texts);
    if (c < 0) continue;
    texts[static_cast<std::size_t>(c)].used = true;
    pairWith(records[j], c, texts, replaced);
    // The others of its group: a free row of the same text each, else the same row.
    for (std::size_t k = 0; k < records.size(); ++k) {
      if (k == j || records[k].matched || records[k].group != records[j].group) continue;
      std::int32_t s = c;
      for (std::size_t t = 0; t < texts.size(); ++t) {
        if (static_cast<std::int32_t>(t) == c || texts[t].used ||
            texts[t].text != texts[static_cast<std::size_t>(c)].text)
          continue;
        s = static_cast<std::int32_t>(t);
        texts[t].used = true;
        break;
      }
      pairWith(records[k], s, texts, replaced);
    }
  }
  return replaced;
}

}  // namespace GuiFrameworkBase
