// Pango on cairo with a font configuration of the DejaVu files alone.
#include "platform/draw/pango_metric.h"

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>

#include <filesystem>
#include <mutex>
#include <unordered_map>

#include "platform/draw/pdf_document.h"

namespace plat {

namespace {

constexpr const char* kDejaVuFolder = "/usr/share/fonts/truetype/dejavu";

std::string keyOf(const FontSpec& f) {
  return f.name + '\x1f' + std::to_string(f.sizePoints) + '\x1f' + std::to_string(f.weight) +
         (f.italic ? "i" : "-");
}

// The one configuration of the process: the DejaVu sans files alone, made current so that
// every text the process draws (PDF pages too) finds the same faces. Null when the files are
// missing.
FcConfig* dejaVuConfig() {
  static FcConfig* const config = [] {
    FcConfig* c = FcConfigCreate();
    bool any = false;
    namespace fs = std::filesystem;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(kDejaVuFolder, ec)) {
      const std::string name = e.path().filename().string();
      if (name.rfind("DejaVuSans", 0) == 0 && name.find("Condensed") == std::string::npos &&
          name.find("ExtraLight") == std::string::npos)
        any = FcConfigAppFontAddFile(c, reinterpret_cast<const FcChar8*>(e.path().c_str())) || any;
    }
    if (!any) {
      FcConfigDestroy(c);
      return static_cast<FcConfig*>(nullptr);
    }
    FcConfigBuildFonts(c);
    FcConfigSetCurrent(c);  // fontconfig keeps it from here on
    FcConfigDestroy(c);
    return c;
  }();
  return config;
}

// The process's one font map, on the current configuration. Pango matches fonts for it on
// threads of its own, which outlive the layouts that started them and are never joined: the
// map is made once and never freed, and every metric lays out through it under one lock (a
// font map is not to be used from two threads at once).
struct FontMap {
  std::mutex mutex;
  PangoFontMap* map = nullptr;
  bool available = false;
};

FontMap& processFontMap() {
  static FontMap* const shared = [] {
    auto* m = new FontMap;  // lives as long as the process
    m->available = dejaVuConfig() != nullptr;
    m->map = pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT);
    pango_cairo_font_map_set_resolution(PANGO_CAIRO_FONT_MAP(m->map), 96);
    return m;
  }();
  return *shared;
}

}  // namespace

struct PangoTextMetric::Impl {
  std::mutex& mutex = processFontMap().mutex;
  PangoFontMap* fontMap = processFontMap().map;
  PangoContext* context = nullptr;
  PangoLayout* layout = nullptr;
  bool available = processFontMap().available;
  std::size_t layouts = 0;
  std::unordered_map<std::string, std::pair<std::int32_t, std::int32_t>> lines;  // height, ascent
  // Widths per font, then per text (looked up without copying the text).
  struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const noexcept {
      return std::hash<std::string_view>{}(s);
    }
  };
  using Widths = std::unordered_map<std::string, std::int32_t, TextHash, std::equal_to<>>;
  std::unordered_map<std::string, Widths> widths;
  FontSpec lastFont;
  Widths* lastWidths = nullptr;
  // Likewise the line of the font asked for last (the entries of `lines` stay where they are).
  FontSpec lastLineFont;
  const std::pair<std::int32_t, std::int32_t>* lastLine = nullptr;

  Impl() {
    std::lock_guard lock(mutex);
    context = pango_font_map_create_context(fontMap);
    layout = pango_layout_new(context);
  }
  ~Impl() {
    // The metric's own context and layout go; the map and its fonts stay with the process.
    std::lock_guard lock(mutex);
    g_object_unref(layout);
    g_object_unref(context);
  }

  PangoFontDescription* describe(const FontSpec& f) {
    PangoFontDescription* d = pango_font_description_new();
    pango_font_description_set_family(d, dejaVuFamilyFor(f.name));
    pango_font_description_set_size(d, static_cast<gint>(f.sizePoints * PANGO_SCALE));
    pango_font_description_set_weight(d, f.bold() ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_style(d, f.italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    return d;
  }

  void setUp(PangoLayout* l, const FontSpec& f, std::string_view text) {
    PangoFontDescription* d = describe(f);
    pango_layout_set_font_description(l, d);
    pango_font_description_free(d);
    pango_layout_set_text(l, text.data(), static_cast<int>(text.size()));
    ++layouts;
  }

  const std::pair<std::int32_t, std::int32_t>& lineOf(const FontSpec& f) {
    if (lastLine && lastLineFont == f) return *lastLine;
    const std::string key = keyOf(f);
    auto it = lines.find(key);
    if (it == lines.end()) {
      setUp(layout, f, "|");
      PangoRectangle logical;
      pango_layout_get_pixel_extents(layout, nullptr, &logical);
      const std::int32_t baseline = PANGO_PIXELS(pango_layout_get_baseline(layout));
      it = lines.emplace(key, std::pair{logical.height, baseline}).first;
    }
    lastLineFont = f;
    lastLine = &it->second;
    return it->second;
  }
};

PangoTextMetric::PangoTextMetric() : impl_(std::make_unique<Impl>()) {}
PangoTextMetric::~PangoTextMetric() = default;

std::int32_t PangoTextMetric::lineHeight(const FontSpec& font) {
  std::lock_guard lock(impl_->mutex);
  return impl_->lineOf(font).first;
}

std::int32_t PangoTextMetric::ascent(const FontSpec& font) {
  std::lock_guard lock(impl_->mutex);
  return impl_->lineOf(font).second;
}

std::int32_t PangoTextMetric::lineWidth(const FontSpec& font, std::string_view line) {
  if (line.empty()) return 0;
  std::lock_guard lock(impl_->mutex);
  // Most measurements follow one another in one font: its table is kept at hand.
  if (!impl_->lastWidths || !(impl_->lastFont == font)) {
    impl_->lastWidths = &impl_->widths[keyOf(font)];
    impl_->lastFont = font;
  }
  Impl::Widths& widths = *impl_->lastWidths;
  auto it = widths.find(line);
  if (it != widths.end()) return it->second;
  impl_->setUp(impl_->layout, font, line);
  PangoRectangle logical;
  pango_layout_get_pixel_extents(impl_->layout, nullptr, &logical);
  return widths.emplace(std::string(line), logical.width).first->second;
}

void PangoTextMetric::draw(cairo_t* cr, const FontSpec& font, std::string_view line, double x,
                           double y) {
  std::lock_guard lock(impl_->mutex);
  PangoLayout* l = pango_layout_new(impl_->context);
  impl_->setUp(l, font, line);
  --impl_->layouts;  // drawing is not measuring
  pango_cairo_update_context(cr, impl_->context);
  pango_layout_context_changed(l);
  cairo_move_to(cr, x, y);
  pango_cairo_show_layout(cr, l);
  g_object_unref(l);
}

std::string PangoTextMetric::resolvedFamily(const FontSpec& font) {
  std::lock_guard lock(impl_->mutex);
  PangoFontDescription* d = impl_->describe(font);
  PangoFont* f = pango_font_map_load_font(impl_->fontMap, impl_->context, d);
  pango_font_description_free(d);
  if (!f) return {};
  PangoFontDescription* actual = pango_font_describe(f);
  std::string family =
      pango_font_description_get_family(actual) ? pango_font_description_get_family(actual) : "";
  pango_font_description_free(actual);
  g_object_unref(f);
  return family;
}

std::size_t PangoTextMetric::layoutsMade() const {
  std::lock_guard lock(impl_->mutex);
  return impl_->layouts;
}

bool PangoTextMetric::available() const { return impl_->available; }

PangoTextMetric& pangoTextMetric() {
  static PangoTextMetric* metric = new PangoTextMetric();  // lives as long as the program
  return *metric;
}

}  // namespace plat
