#include "platform/display/display.h"

#include <cairo/cairo-xcb.h>
#include <xcb/xcb.h>
// The XKB protocol header names a member "explicit", a keyword of C++.
#define explicit explicit_components
#include <xcb/xkb.h>
#undef explicit
#include <xkbcommon/xkbcommon-x11.h>
#include <xkbcommon/xkbcommon.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <span>
#include <unordered_map>
#include <utility>

#include "platform/display/event_translation.h"
#include "platform/draw/raster_target.h"
#include "platform/ui/dialog.h"
#include "platform/ui/form.h"
#include "platform/ui/input_router.h"
#include "platform/ui/scale.h"
#include "platform/ui/screen_image.h"
#include "platform/ui/window_paint.h"
#include "platform/win/wait_source.h"
#include "platform/win/win.h"

namespace plat::display {

DisplayError::~DisplayError() = default;

namespace {

// The glyphs of the core cursor font for the layer's cursors.
struct CursorGlyph {
  HCURSOR cursor;
  std::uint16_t glyph;
};
constexpr CursorGlyph kCursorGlyphs[] = {
    {IDC_ARROW, 68}, {IDC_IBEAM, 152}, {IDC_WAIT, 150}, {IDC_HAND, 60}};

constexpr std::uint32_t kEventMask = XCB_EVENT_MASK_KEY_PRESS | XCB_EVENT_MASK_KEY_RELEASE |
                                     XCB_EVENT_MASK_BUTTON_PRESS | XCB_EVENT_MASK_BUTTON_RELEASE |
                                     XCB_EVENT_MASK_POINTER_MOTION | XCB_EVENT_MASK_ENTER_WINDOW |
                                     XCB_EVENT_MASK_LEAVE_WINDOW | XCB_EVENT_MASK_EXPOSURE |
                                     XCB_EVENT_MASK_STRUCTURE_NOTIFY | XCB_EVENT_MASK_FOCUS_CHANGE;

// WM_NORMAL_HINTS flags.
constexpr std::uint32_t kUSPosition = 1, kPSize = 8, kPMinSize = 16, kPMaxSize = 32;

std::uint32_t atom(xcb_connection_t* c, std::string_view name) {
  xcb_intern_atom_reply_t* r = xcb_intern_atom_reply(
      c, xcb_intern_atom(c, 0, static_cast<std::uint16_t>(name.size()), name.data()), nullptr);
  const std::uint32_t a = r ? r->atom : 0;
  std::free(r);
  return a;
}

bool isChild(HWND h) { return (GetWindowLongPtr(h, GWL_STYLE) & WS_CHILD) != 0; }

// The key symbols and texts of the keyboard's layout (xkbcommon), under an event's state.
class XkbKeys final : public KeyLookup {
 public:
  ~XkbKeys() override { reset(); }
  void load(xcb_connection_t* c) {
    reset();
    if (!context_) context_ = xkb_context_new(XKB_CONTEXT_NO_FLAGS);
    const std::int32_t device = xkb_x11_get_core_keyboard_device_id(c);
    if (!context_ || device < 0) return;
    keymap_ = xkb_x11_keymap_new_from_device(context_, c, device, XKB_KEYMAP_COMPILE_NO_FLAGS);
    if (keymap_) state_ = xkb_x11_state_new_from_device(keymap_, c, device);
  }
  std::uint32_t symbol(std::uint8_t keycode, std::uint16_t state) const override {
    if (!set(state)) return 0;
    return xkb_state_key_get_one_sym(state_, keycode);
  }
  std::string text(std::uint8_t keycode, std::uint16_t state) const override {
    if (!set(state)) return {};
    char buffer[16] = {};
    xkb_state_key_get_utf8(state_, keycode, buffer, sizeof buffer);
    return buffer;
  }

 private:
  bool set(std::uint16_t state) const {
    if (!state_) return false;
    xkb_state_update_mask(state_, state & 0xFF, 0, 0, 0, 0, (state >> 13) & 3);
    return true;
  }
  void reset() {
    if (state_) xkb_state_unref(state_);
    if (keymap_) xkb_keymap_unref(keymap_);
    state_ = nullptr;
    keymap_ = nullptr;
  }
  xkb_context* context_ = nullptr;
  xkb_keymap* keymap_ = nullptr;
  xkb_state* state_ = nullptr;

 public:
  void release() {
    reset();
    if (context_) xkb_context_unref(context_);
    context_ = nullptr;
  }
};

}  // namespace

struct Display::State final : InputSink {
  struct Shown {
    HWND hwnd = 0;
    std::uint32_t xid = 0;
    std::string caption;
    std::int32_t width = 0, height = 0;
    POINT at{0, 0};  // the client area's place on the layer's screen
    std::unique_ptr<RasterTarget> image;
    cairo_surface_t* surface = nullptr;
    std::vector<RECT> toRender;
    std::vector<RECT> toCopy;
  };

  xcb_connection_t* c = nullptr;
  xcb_screen_t* screen = nullptr;
  xcb_visualtype_t* visual = nullptr;
  int fd = -1;
  bool lost = false;
  std::size_t errorCount = 0;
  std::size_t keymapLoads = 0;
  bool changed = false;  // copied to the screen since screenChanged() was asked
  TranslationAtoms atoms;
  std::uint32_t netWmName = 0, utf8String = 0;
  XkbKeys keys;
  std::unique_ptr<EventTranslator> translator;
  std::vector<Shown> shown;
  std::unordered_map<HCURSOR, std::uint32_t> cursors;
  HCURSOR cursorShown = 0;
  std::size_t bellsRung = 0;
  std::uint32_t focused = 0;  // the X window the back end gave the input focus, or saw take it
  PaintObserver previousObserver;

  Shown* byWindow(HWND h) {
    for (Shown& s : shown)
      if (s.hwnd == h) return &s;
    return nullptr;
  }
  Shown* byXid(std::uint32_t xid) {
    for (Shown& s : shown)
      if (s.xid == xid) return &s;
    return nullptr;
  }

  bool alive() {
    if (!lost && xcb_connection_has_error(c)) {
      lost = true;
      removeWaitSource(fd);
    }
    return !lost;
  }

  // ---- InputSink: the router and the back end's window work ---------------------------------
  void mouseMove(POINT p) override { ui::Input::mouseMove(p); }
  void mouseButton(int button, bool down, POINT p) override {
    ui::Input::mouseButton(button, down, p);
  }
  void wheel(int delta, POINT p) override { ui::Input::wheel(delta, p); }
  void key(int vk, bool down) override { ui::Input::key(vk, down); }
  void character(char32_t cp) override { ui::Input::character(cp); }
  void focusWanted(std::uint32_t xid) override {
    // A window a modal loop disabled does not take the focus from its dialog.
    if (const Shown* s = byXid(xid); s && !IsWindowEnabled(s->hwnd)) return;
    focused = xid;
    xcb_set_input_focus(c, XCB_INPUT_FOCUS_PARENT, xid, XCB_CURRENT_TIME);
  }
  // The X focus that came to a window: its form becomes the active one, unless a modal loop
  // disabled it (its dialog keeps the keys: the focus goes back to the dialog's window).
  void activate(std::uint32_t xid, bool active) override {
    if (!active) return;
    Shown* s = byXid(xid);
    if (!s) return;
    Form* f = Form::fromWindow(s->hwnd);
    if (!f) return;
    if (!IsWindowEnabled(s->hwnd)) {
      focused = 0;  // given again by the next update
      return;
    }
    focused = xid;
    if (activeForm() != f) f->Activate();
  }
  void close(std::uint32_t xid) override {
    if (Shown* s = byXid(xid)) PostMessage(s->hwnd, WM_CLOSE);
  }
  // What the server lost is rendered afresh, not copied from the kept image: the screen then
  // shows the layer's windows as they are, whatever the image missed.
  void expose(std::uint32_t xid, const RECT& area) override {
    if (Shown* s = byXid(xid)) s->toRender.push_back(area);
  }
  void resized(std::uint32_t xid, std::int32_t width, std::int32_t height) override {
    Shown* s = byXid(xid);
    if (!s || (width == s->width && height == s->height)) return;
    Form* f = Form::fromWindow(s->hwnd);
    if (!f || (f->BorderStyle() != vbSizable && f->BorderStyle() != vbSizableToolWindow)) return;
    f->Move(f->Left(), f->Top(), width * kTwipsPerPixel, height * kTwipsPerPixel);
  }
  // The user (or a window manager) moved the window: the layer's window moves with it, so that
  // what the layer places by it (a dialog on its owner) finds it where it is.
  void moved(std::uint32_t xid, POINT origin) override {
    Shown* s = byXid(xid);
    if (!s || origin == s->at) return;
    s->at = origin;
    RECT r{};
    GetWindowRect(s->hwnd, &r);
    POINT client{0, 0};
    ClientToScreen(s->hwnd, &client);
    const std::int32_t left = r.left + origin.x - client.x, top = r.top + origin.y - client.y;
    if (Form* f = Form::fromWindow(s->hwnd))
      f->Move(left * kTwipsPerPixel, top * kTwipsPerPixel, f->Width(), f->Height());
    else
      MoveWindow(s->hwnd, left, top, r.width(), r.height());
  }
  void keymapChanged() override {
    keys.load(c);
    ++keymapLoads;
  }

  // Dispatches what the router posted, as the test harness does after each input: a key's
  // characters are made while its shift state holds, and in the order the keys came.
  static void serveQueue() {
    while (DoEvents() > 0) {
    }
  }

  void handle(xcb_generic_event_t* e) {
    if (e->response_type == 0) {
      ++errorCount;  // an error of one request: counted, never fatal
      return;
    }
    translator->translate(std::span(reinterpret_cast<const std::uint8_t*>(e), 32));
    serveQueue();
  }

  void readEvents() {
    if (!alive()) return;
    while (xcb_generic_event_t* e = xcb_poll_for_event(c)) {
      handle(e);
      std::free(e);
    }
    translator->flush();
    serveQueue();
    alive();
  }

  // ---- windows --------------------------------------------------------------------------------
  void setTitle(Shown& s) {
    const std::string& t = s.caption;
    const auto n = static_cast<std::uint32_t>(t.size());
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, s.xid, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, n,
                        t.data());
    if (netWmName && utf8String)
      xcb_change_property(c, XCB_PROP_MODE_REPLACE, s.xid, netWmName, utf8String, 8, n, t.data());
  }

  void setSizeHints(const Shown& s, POINT at, bool fixed) {
    std::uint32_t hints[18] = {};
    hints[0] = kUSPosition | kPSize | (fixed ? kPMinSize | kPMaxSize : 0);
    hints[1] = static_cast<std::uint32_t>(at.x);
    hints[2] = static_cast<std::uint32_t>(at.y);
    hints[3] = static_cast<std::uint32_t>(s.width);
    hints[4] = static_cast<std::uint32_t>(s.height);
    hints[5] = hints[7] = static_cast<std::uint32_t>(s.width);
    hints[6] = hints[8] = static_cast<std::uint32_t>(s.height);
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, s.xid, XCB_ATOM_WM_NORMAL_HINTS,
                        XCB_ATOM_WM_SIZE_HINTS, 32, 18, hints);
  }

  // Forms and dialogs are the windows a window manager frames and titles; a dialog keeps its
  // template's size.
  static bool isManaged(HWND h) { return Form::fromWindow(h) != nullptr || ui::isDialog(h); }
  static bool fixedSize(HWND h) {
    const Form* f = Form::fromWindow(h);
    if (!f) return ui::isDialog(h);
    return f->BorderStyle() != vbSizable && f->BorderStyle() != vbSizableToolWindow;
  }

  void show(HWND h) {
    RECT r{};
    GetClientRect(h, &r);
    POINT at{0, 0};
    ClientToScreen(h, &at);
    Shown s;
    s.hwnd = h;
    s.xid = xcb_generate_id(c);
    s.width = std::max(1, r.width());
    s.height = std::max(1, r.height());
    s.caption = GetWindowText(h);
    s.at = at;
    const bool managed = isManaged(h);
    const std::uint32_t values[] = {screen->white_pixel, managed ? 0u : 1u, kEventMask};
    xcb_create_window(c, XCB_COPY_FROM_PARENT, s.xid, screen->root, static_cast<std::int16_t>(at.x),
                      static_cast<std::int16_t>(at.y), static_cast<std::uint16_t>(s.width),
                      static_cast<std::uint16_t>(s.height), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                      screen->root_visual,
                      XCB_CW_BACK_PIXEL | XCB_CW_OVERRIDE_REDIRECT | XCB_CW_EVENT_MASK, values);
    if (managed) {
      xcb_change_property(c, XCB_PROP_MODE_REPLACE, s.xid, atoms.wmProtocols, XCB_ATOM_ATOM, 32, 1,
                          &atoms.wmDeleteWindow);
      setTitle(s);
      setSizeHints(s, at, fixedSize(h));
    }
    s.image = std::make_unique<RasterTarget>(s.width, s.height);
    s.surface = cairo_xcb_surface_create(c, s.xid, visual, s.width, s.height);
    s.toRender.push_back(RECT{0, 0, s.width, s.height});
    translator->addWindow(s.xid, at);
    xcb_map_window(c, s.xid);
    if (cursorShown) applyCursor(s.xid, cursorShown);
    shown.push_back(std::move(s));
  }

  void drop(Shown& s) {
    translator->removeWindow(s.xid);
    if (s.surface) cairo_surface_destroy(s.surface);
    s.surface = nullptr;
    if (alive()) xcb_destroy_window(c, s.xid);
  }

  // The X focus follows the layer's active form: a form the program shows and activates (a
  // message box, a dialog) takes the keys at once, as no window manager may be there to give
  // it the focus.
  void focusActiveForm() {
    const Form* a = activeForm();
    const Shown* s = a ? byWindow(a->hWnd()) : nullptr;
    if (!s) s = byWindow(topLevelOf(GetFocus()));  // a dialog that holds the focus
    if (!s || s->xid == focused || !IsWindowEnabled(s->hwnd)) return;
    focused = s->xid;
    xcb_set_input_focus(c, XCB_INPUT_FOCUS_PARENT, s->xid, XCB_CURRENT_TIME);
  }

  static HWND topLevelOf(HWND h) {
    while (h && (GetWindowLongPtr(h, GWL_STYLE) & WS_CHILD)) h = GetParent(h);
    return h;
  }

  // Follows the layer's place, size and caption of a shown window.
  void follow(Shown& s) {
    RECT r{};
    GetClientRect(s.hwnd, &r);
    POINT at{0, 0};
    ClientToScreen(s.hwnd, &at);
    translator->moveWindow(s.xid, at);
    if (at.x != s.at.x || at.y != s.at.y) {
      s.at = at;
      const std::uint32_t place[] = {static_cast<std::uint32_t>(at.x),
                                     static_cast<std::uint32_t>(at.y)};
      xcb_configure_window(c, s.xid, XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, place);
    }
    const std::int32_t w = std::max(1, r.width()), h = std::max(1, r.height());
    if (w != s.width || h != s.height) {
      s.width = w;
      s.height = h;
      const std::uint32_t size[] = {static_cast<std::uint32_t>(w), static_cast<std::uint32_t>(h)};
      xcb_configure_window(c, s.xid, XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT, size);
      cairo_xcb_surface_set_size(s.surface, w, h);
      s.image = std::make_unique<RasterTarget>(w, h);
      s.toRender.assign(1, RECT{0, 0, w, h});
      if (isManaged(s.hwnd)) setSizeHints(s, at, fixedSize(s.hwnd));
    }
    if (std::string caption = GetWindowText(s.hwnd); caption != s.caption) {
      s.caption = std::move(caption);
      if (isManaged(s.hwnd)) setTitle(s);
    }
  }

  // Renders what the layer painted into the window's image and copies it, with what Expose
  // asked for, to the X window.
  bool copy(Shown& s) {
    // Rendering brings windows up to date, which may paint more: render until none is left.
    for (int round = 0; round < 4 && !s.toRender.empty(); ++round) {
      std::vector<RECT> areas;
      areas.swap(s.toRender);
      coalesceAreas(areas);
      for (const RECT& a : areas) {
        const RECT area = intersectRect(a, RECT{0, 0, s.width, s.height});
        if (isEmptyRect(area)) continue;
        renderArea(s.hwnd, *s.image, area);
        s.toCopy.push_back(area);
      }
    }
    s.toRender.clear();
    if (s.toCopy.empty()) return false;
    auto& pixels = s.image->pixels();
    cairo_surface_t* source =
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixels.data()),
                                            CAIRO_FORMAT_RGB24, s.width, s.height, s.width * 4);
    cairo_t* cr = cairo_create(s.surface);
    cairo_set_source_surface(cr, source, 0, 0);
    for (const RECT& a : s.toCopy)
      cairo_rectangle(cr, a.left, a.top, a.right - a.left, a.bottom - a.top);
    cairo_fill(cr);
    cairo_destroy(cr);
    cairo_surface_destroy(source);
    cairo_surface_flush(s.surface);
    s.toCopy.clear();
    return true;
  }

  void applyCursor(std::uint32_t xid, HCURSOR cursor) {
    auto it = cursors.find(cursor);
    if (it == cursors.end()) {
      const CursorGlyph* glyph = nullptr;
      for (const CursorGlyph& g : kCursorGlyphs)
        if (g.cursor == cursor) glyph = &g;
      if (!glyph) glyph = &kCursorGlyphs[0];
      const std::uint32_t font = xcb_generate_id(c);
      xcb_open_font(c, font, 6, "cursor");
      const std::uint32_t id = xcb_generate_id(c);
      xcb_create_glyph_cursor(c, id, font, font, glyph->glyph, glyph->glyph + 1, 0, 0, 0, 0xFFFF,
                              0xFFFF, 0xFFFF);
      xcb_close_font(c, font);
      it = cursors.emplace(cursor, id).first;
    }
    xcb_change_window_attributes(c, xid, XCB_CW_CURSOR, &it->second);
  }

  bool update() {
    readEvents();
    if (!alive()) return false;
    // Windows the layer no longer shows go.
    for (auto it = shown.begin(); it != shown.end();) {
      if (!IsWindow(it->hwnd) || !IsWindowVisible(it->hwnd) || isChild(it->hwnd)) {
        drop(*it);
        it = shown.erase(it);
      } else {
        ++it;
      }
    }
    for (HWND h : GetThreadWindows())
      if (!isChild(h) && IsWindowVisible(h) && !byWindow(h)) show(h);
    bool copied = false;
    for (Shown& s : shown) {
      follow(s);
      copied = copy(s) || copied;
    }
    focusActiveForm();
    if (const HCURSOR cursor = GetCursor(); cursor != cursorShown) {
      cursorShown = cursor;
      for (const Shown& s : shown) applyCursor(s.xid, cursor);
    }
    if (const std::size_t rung = ui::beeps().size(); rung != bellsRung) {
      if (rung > bellsRung) xcb_bell(c, 0);
      bellsRung = rung;
    }
    xcb_flush(c);
    changed = changed || copied;
    return copied;
  }
};

namespace {

// The display of the thread, brought up to date on its refresh timer in every loop, modal
// ones included.
thread_local Display* tDisplay = nullptr;
constexpr UINT kRefreshMs = 30;

void refresh(HWND, UINT, UINT_PTR, DWORD) {
  if (tDisplay) tDisplay->update();
}

}  // namespace

Display::Display(std::string_view name) : s_(std::make_unique<State>()) {
  const std::string display(name);
  int screenNumber = 0;
  s_->c = xcb_connect(display.empty() ? nullptr : display.c_str(), &screenNumber);
  if (const int err = xcb_connection_has_error(s_->c)) {
    xcb_disconnect(s_->c);
    const char* env = std::getenv("DISPLAY");
    const std::string shown = !display.empty() ? display : env ? env : "";
    throw DisplayError("cannot open the display \"" + shown + "\" (" +
                       (err == XCB_CONN_CLOSED_PARSE_ERR ? std::string("its name is not valid")
                        : err == XCB_CONN_CLOSED_INVALID_SCREEN
                            ? std::string("it has no such screen")
                            : "no server answers, error " + std::to_string(err)) +
                       ")");
  }
  xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(s_->c));
  for (int i = 0; i < screenNumber && it.rem; ++i) xcb_screen_next(&it);
  s_->screen = it.data;
  for (auto d = xcb_screen_allowed_depths_iterator(s_->screen); d.rem && !s_->visual;
       xcb_depth_next(&d))
    for (auto v = xcb_depth_visuals_iterator(d.data); v.rem; xcb_visualtype_next(&v))
      if (v.data->visual_id == s_->screen->root_visual) {
        s_->visual = v.data;
        break;
      }
  s_->atoms.wmProtocols = atom(s_->c, "WM_PROTOCOLS");
  s_->atoms.wmDeleteWindow = atom(s_->c, "WM_DELETE_WINDOW");
  s_->atoms.root = s_->screen->root;
  s_->netWmName = atom(s_->c, "_NET_WM_NAME");
  s_->utf8String = atom(s_->c, "UTF8_STRING");
  std::uint16_t major = 0, minor = 0;
  std::uint8_t base = 0, errorBase = 0;
  if (xkb_x11_setup_xkb_extension(
          s_->c, XKB_X11_MIN_MAJOR_XKB_VERSION, XKB_X11_MIN_MINOR_XKB_VERSION,
          XKB_X11_SETUP_XKB_EXTENSION_NO_FLAGS, &major, &minor, &base, &errorBase)) {
    s_->keys.load(s_->c);
    s_->keymapLoads = 1;
    s_->atoms.xkbEventBase = base;
    // A new keyboard or a change of its map (a program binding a spare key) is taken up at once.
    constexpr std::uint16_t kEvents =
        XCB_XKB_EVENT_TYPE_NEW_KEYBOARD_NOTIFY | XCB_XKB_EVENT_TYPE_MAP_NOTIFY;
    constexpr std::uint16_t kParts =
        XCB_XKB_MAP_PART_KEY_TYPES | XCB_XKB_MAP_PART_KEY_SYMS | XCB_XKB_MAP_PART_MODIFIER_MAP |
        XCB_XKB_MAP_PART_EXPLICIT_COMPONENTS | XCB_XKB_MAP_PART_KEY_ACTIONS |
        XCB_XKB_MAP_PART_VIRTUAL_MODS | XCB_XKB_MAP_PART_VIRTUAL_MOD_MAP;
    xcb_xkb_select_events(s_->c, XCB_XKB_ID_USE_CORE_KBD, kEvents, 0, kEvents, kParts, kParts,
                          nullptr);
  }
  s_->translator = std::make_unique<EventTranslator>(s_->atoms, s_->keys, *s_);
  setScreenSize(s_->screen->width_in_pixels, s_->screen->height_in_pixels);
  s_->bellsRung = ui::beeps().size();
  State* state = s_.get();
  s_->previousObserver = setPaintObserver([state](HWND top, const RECT& area) {
    if (Display::State::Shown* s = state->byWindow(top)) s->toRender.push_back(area);
  });
  s_->fd = xcb_get_file_descriptor(s_->c);
  if (!addWaitSource(s_->fd, [state] { state->readEvents(); })) {
    setPaintObserver(std::move(s_->previousObserver));
    xcb_disconnect(s_->c);
    throw DisplayError("the display needs the system clock");
  }
  previousDisplay_ = tDisplay;
  tDisplay = this;
  refreshTimer_ = SetTimer(0, 0, kRefreshMs, refresh);
}

Display::~Display() {
  KillTimer(0, refreshTimer_);
  tDisplay = previousDisplay_;
  setPaintObserver(std::move(s_->previousObserver));
  removeWaitSource(s_->fd);
  for (State::Shown& s : s_->shown) s_->drop(s);
  s_->shown.clear();
  if (!s_->lost)
    for (const auto& [cursor, id] : s_->cursors) xcb_free_cursor(s_->c, id);
  s_->keys.release();
  xcb_disconnect(s_->c);
}

bool Display::connected() const { return s_->alive(); }

bool Display::update() { return s_->update(); }

void Display::pump() { s_->readEvents(); }

bool Display::screenChanged() { return std::exchange(s_->changed, false); }

std::uint32_t Display::windowOf(HWND h) const {
  const State::Shown* s = s_->byWindow(h);
  return s ? s->xid : 0;
}

std::vector<std::uint32_t> Display::readPixels(HWND h, const RECT& r) {
  const State::Shown* s = s_->byWindow(h);
  if (!s || !s_->alive() || isEmptyRect(r)) return {};
  xcb_get_image_reply_t* reply = xcb_get_image_reply(
      s_->c,
      xcb_get_image(s_->c, XCB_IMAGE_FORMAT_Z_PIXMAP, s->xid, static_cast<std::int16_t>(r.left),
                    static_cast<std::int16_t>(r.top), static_cast<std::uint16_t>(r.width()),
                    static_cast<std::uint16_t>(r.height()), ~0u),
      nullptr);
  std::vector<std::uint32_t> pixels;
  const auto count = static_cast<std::size_t>(r.width()) * static_cast<std::size_t>(r.height());
  if (reply && static_cast<std::size_t>(xcb_get_image_data_length(reply)) >= count * 4) {
    pixels.resize(count);
    std::memcpy(pixels.data(), xcb_get_image_data(reply), count * 4);
    for (std::uint32_t& p : pixels) p &= 0x00FFFFFF;
  }
  std::free(reply);
  return pixels;
}

void Display::sendClose(HWND h) {
  const State::Shown* s = s_->byWindow(h);
  if (!s || !s_->alive()) return;
  xcb_client_message_event_t m{};
  m.response_type = XCB_CLIENT_MESSAGE;
  m.format = 32;
  m.window = s->xid;
  m.type = s_->atoms.wmProtocols;
  m.data.data32[0] = s_->atoms.wmDeleteWindow;
  m.data.data32[1] = XCB_CURRENT_TIME;
  xcb_send_event(s_->c, 0, s->xid, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&m));
  xcb_flush(s_->c);
}

std::size_t Display::errors() const { return s_->errorCount; }

std::size_t Display::keymapLoads() const { return s_->keymapLoads; }

}  // namespace plat::display
