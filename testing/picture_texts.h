// The texts a picture shows, to hold a saved picture against the screen: those a rendering of
// windows leaves to be seen (SeenTexts: every text but one a later fill or image paints over
// wholly within its clip, as windows erase and paint over what lies beneath them), and those an
// enhanced metafile holds, read back record by record with libuemf (metafileTexts; a test that
// uses it links uemf).
#pragma once

extern "C" {
#include <uemf.h>
}

#include <compare>
#include <cstdint>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "platform/draw/canvas.h"

namespace testing_support {

// A text and the top left of its cell.
struct PlacedText {
  std::string text;
  std::int32_t x = 0, y = 0;
  auto operator<=>(const PlacedText&) const = default;
};
inline std::ostream& operator<<(std::ostream& out, const PlacedText& t) {
  return out << "'" << t.text << "' at " << t.x << "," << t.y;
}

class SeenTexts final : public plat::CanvasTarget {
 public:
  void execute(const plat::DrawOp& op) override {
    if (op.kind == plat::OpKind::Text) {
      plat::Canvas measure(1, 1);
      measure.setFont(op.font);
      const plat::TextSize size = measure.textExtent(op.text);
      const plat::POINT at = op.points.at(0);
      const plat::RECT shown =
          plat::intersectRect({at.x, at.y, at.x + size.cx, at.y + size.cy}, op.clip);
      if (!plat::isEmptyRect(shown)) seen_.push_back({{op.text, at.x, at.y}, shown});
    } else if (op.kind == plat::OpKind::FillRect || op.kind == plat::OpKind::Image) {
      const plat::RECT over = plat::intersectRect(op.rect, op.clip);
      std::erase_if(seen_, [&](const auto& s) {
        const plat::RECT& r = s.second;
        return r.left >= over.left && r.top >= over.top && r.right <= over.right &&
               r.bottom <= over.bottom;
      });
    }
  }
  std::vector<PlacedText> texts() const {
    std::vector<PlacedText> out;
    for (const auto& s : seen_) out.push_back(s.first);
    return out;
  }

 private:
  std::vector<std::pair<PlacedText, plat::RECT>> seen_;
};

inline std::vector<PlacedText> metafileTexts(const std::string& bytes) {
  std::vector<PlacedText> out;
  const char* p = bytes.data();
  const char* const limit = p + bytes.size();
  while (p < limit) {
    std::uint32_t size = 0, type = 0;
    if (!U_emf_record_sizeok(p, limit, &size, &type, 1)) break;
    if (type == U_EMR_EXTTEXTOUTW) {
      const auto* t = reinterpret_cast<const U_EMREXTTEXTOUTW*>(p);
      const auto* chars = reinterpret_cast<const std::uint16_t*>(p + t->emrtext.offString);
      PlacedText placed{{}, t->emrtext.ptlReference.x, t->emrtext.ptlReference.y};
      for (std::uint32_t i = 0; i < t->emrtext.nChars; ++i)
        placed.text.push_back(static_cast<char>(chars[i]));
      out.push_back(placed);
    }
    p += size;
    if (type == U_EMR_EOF) break;
  }
  return out;
}

}  // namespace testing_support
