#include "platform/ui/window_prompt.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/base/wildcard.h"
#include "platform/com/persistence.h"
#include "platform/dispatch/dispatch.h"
#include "platform/draw/canvas.h"
#include "platform/ui/common_dialog.h"
#include "platform/ui/form.h"
#include "platform/ui/intrinsic_controls.h"

namespace plat::ui {

namespace {

constexpr int kPixels = 3;  // ScaleMode vbPixels
constexpr int kMargin = 12, kGap = 6, kButtonWidth = 75, kButtonHeight = 23;

constexpr COLORREF rgb(int r, int g, int b) { return static_cast<COLORREF>(r | g << 8 | b << 16); }
constexpr COLORREF kBasic[kBasicColourCount] = {
    rgb(255, 128, 128), rgb(255, 255, 128), rgb(128, 255, 128), rgb(0, 255, 128),
    rgb(128, 255, 255), rgb(0, 128, 255),   rgb(255, 128, 192), rgb(255, 128, 255),
    rgb(255, 0, 0),     rgb(255, 255, 0),   rgb(128, 255, 0),   rgb(0, 255, 64),
    rgb(0, 255, 255),   rgb(0, 128, 192),   rgb(128, 128, 192), rgb(255, 0, 255),
    rgb(128, 64, 64),   rgb(255, 128, 64),  rgb(0, 255, 0),     rgb(0, 128, 128),
    rgb(0, 64, 128),    rgb(128, 128, 255), rgb(128, 0, 64),    rgb(255, 0, 128),
    rgb(128, 0, 0),     rgb(255, 128, 0),   rgb(0, 128, 0),     rgb(0, 128, 64),
    rgb(0, 0, 255),     rgb(0, 0, 160),     rgb(128, 0, 128),   rgb(128, 0, 255),
    rgb(64, 0, 0),      rgb(128, 64, 0),    rgb(0, 64, 0),      rgb(0, 64, 64),
    rgb(0, 0, 128),     rgb(0, 0, 64),      rgb(64, 0, 64),     rgb(64, 0, 128),
    rgb(0, 0, 0),       rgb(128, 128, 0),   rgb(128, 128, 64),  rgb(128, 128, 128),
    rgb(64, 128, 128),  rgb(192, 192, 192), rgb(64, 0, 64),     rgb(255, 255, 255),
};
constexpr int kSwatch = 20, kSwatchGap = 4, kSwatchesARow = 8;

// The buttons of a message box style, in their order.
struct ButtonSet {
  UINT style;
  int buttons[3];
};
constexpr ButtonSet kButtonSets[] = {
    {MB_OK, {IDOK, 0, 0}},
    {MB_OKCANCEL, {IDOK, IDCANCEL, 0}},
    {MB_ABORTRETRYIGNORE, {IDABORT, IDRETRY, IDIGNORE}},
    {MB_YESNOCANCEL, {IDYES, IDNO, IDCANCEL}},
    {MB_YESNO, {IDYES, IDNO, 0}},
    {MB_RETRYCANCEL, {IDRETRY, IDCANCEL, 0}},
};
struct ButtonText {
  int id;
  const char* caption;
};
constexpr ButtonText kButtonTexts[] = {
    {IDOK, "OK"},          {IDCANCEL, "Cancel"}, {IDABORT, "&Abort"}, {IDRETRY, "&Retry"},
    {IDIGNORE, "&Ignore"}, {IDYES, "&Yes"},      {IDNO, "&No"}};
// The icon of a style: its colour and its letter.
struct IconLook {
  UINT style;
  COLORREF color;
  const char* letter;
};
constexpr IconLook kIcons[] = {{MB_ICONERROR, rgb(200, 0, 0), "X"},
                               {MB_ICONQUESTION, rgb(0, 80, 200), "?"},
                               {MB_ICONWARNING, rgb(230, 180, 0), "!"},
                               {MB_ICONINFORMATION, rgb(0, 80, 200), "i"}};

// The modal form of one question.
class DialogForm final : public Form {
 public:
  std::function<void(Canvas&)> paint;
  std::function<void(int x, int y)> pressed;
  // The close box: answers whether the form may close (it then gives the cancel answer).
  std::function<bool()> closing;
  HWND firstFocus = 0;

 protected:
  void Form_QueryUnload(int& cancel, int unloadMode) override {
    if (unloadMode == vbFormControlMenu && (!closing || !closing())) cancel = 1;
  }
  void Form_Paint(Canvas& canvas) override {
    if (paint) paint(canvas);
  }
  void Form_Activate() override {
    if (firstFocus && IsWindow(firstFocus)) SetFocus(std::exchange(firstFocus, 0));
  }
  void Form_MouseDown(int button, int shift, float x, float y) override {
    if (pressed && button == vbLeftButton) pressed(static_cast<int>(x), static_cast<int>(y));
  }
};

// A question's form with its controls placed in pixels.
class Dialog {
 public:
  Dialog(const Prompt& p, int width, int height) : owner_(p.owner) {
    form_.Caption(p.title);
    form_.BorderStyle(vbFixedDialog);
    form_.StartUpPosition(p.owner ? vbStartUpOwner : vbStartUpScreen);
    form_.Move(0, 0, width * 15, height * 15);
    form_.Load();
    form_.scale().setScaleMode(kPixels);
  }
  ~Dialog() {
    if (form_.loaded()) ignoreErrors([&] { form_.Unload(); });
  }
  DialogForm& form() { return form_; }
  ControlHost& host() { return form_.Controls(); }
  // A drop-down list (a combo box of style 2) takes its style as saved: it is set at design time.
  HWND add(std::string_view progId, std::string_view name, RECT place) {
    AddOptions options;
    options.place = &place;
    ComPtr<PropertyBag> saved;
    if (progId == kComboBoxProgId) {
      saved = makePropertyBag();
      saved->Write("Style", Variant(std::int32_t{2}));
      options.saved = saved.get();
    }
    host().Add(progId, name, options);
    host().Visible(name, true);
    return host().windowOf(name);
  }
  void set(std::string_view name, std::string_view property, const Variant& v) {
    putProperty(host().Extender(name).get(), property, v);
  }
  Variant get(std::string_view name, std::string_view property) {
    return getProperty(host().Extender(name).get(), property);
  }
  void on(std::string_view name, std::string_view event, std::function<void()> f) {
    host().setHandler(name, event, [f = std::move(f)](std::span<Variant>) { f(); });
  }
  HWND button(std::string_view name, std::string_view caption, RECT place,
              std::function<void()> f) {
    const HWND h = add(kCommandButtonProgId, name, place);
    set(name, "Caption", Variant(std::string(caption)));
    on(name, "Click", std::move(f));
    return h;
  }
  void defaultButton(std::string_view name) { set(name, "Default", Variant(true)); }
  void cancelButton(std::string_view name) { set(name, "Cancel", Variant(true)); }
  // Shows the form modally until an answer hides it.
  void run() { form_.Show(1, owner_); }
  void done() { form_.Hide(); }

 private:
  HWND owner_;
  DialogForm form_;
};

// The height wrapped text takes in a width, with the dialogs' font.
int textHeight(std::string_view text, int width) {
  Canvas c(width, 1);
  RECT r{0, 0, width, 0};
  c.drawText(text, r, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
  return std::max(r.bottom - r.top, 13);
}

// Places buttons in a row ending at the right edge (centred when centre) at the given top.
std::vector<RECT> buttonRow(int count, int width, int top, bool centre) {
  const int total = count * kButtonWidth + (count - 1) * kGap;
  int left = centre ? (width - total) / 2 : width - kMargin - total;
  std::vector<RECT> places;
  for (int i = 0; i < count; ++i, left += kButtonWidth + kGap)
    places.push_back(RECT{left, top, left + kButtonWidth, top + kButtonHeight});
  return places;
}

PromptAnswer messageBox(const Prompt& p) {
  const ButtonSet* set = &kButtonSets[0];
  for (const ButtonSet& s : kButtonSets)
    if (s.style == (p.style & 0xF)) set = &s;
  std::vector<int> ids;
  for (int id : set->buttons)
    if (id) ids.push_back(id);
  const IconLook* icon = nullptr;
  for (const IconLook& i : kIcons)
    if (i.style == (p.style & 0xF0)) icon = &i;
  const int textLeft = icon ? kMargin + 32 + kMargin : kMargin;
  const int textWidth = 320;
  const int height = textHeight(p.text, textWidth);
  const int buttonsTop = kMargin + std::max(height, icon ? 32 : 0) + kMargin;
  const int width = std::max(textLeft + textWidth + kMargin,
                             static_cast<int>(ids.size()) * (kButtonWidth + kGap) + 2 * kMargin);
  Dialog d(p, width, buttonsTop + kButtonHeight + kMargin);
  int answer = 0;
  d.add(kLabelProgId, "Message", RECT{textLeft, kMargin, textLeft + textWidth, kMargin + height});
  d.set("Message", "Caption", Variant(p.text));
  d.set("Message", "UseMnemonic", Variant(false));
  if (icon)
    d.form().paint = [icon](Canvas& c) {
      const RECT box{kMargin, kMargin, kMargin + 32, kMargin + 32};
      c.setPen(Pen{icon->color});
      c.setBrush(Brush{icon->color});
      c.ellipse(box);
      c.setBkMode(TRANSPARENT);
      c.setTextColor(rgb(255, 255, 255));
      FontSpec f = c.font();
      f.weight = 700;
      f.sizePoints = 14;
      c.setFont(f);
      RECT r = box;
      c.drawText(icon->letter, r, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    };
  const std::vector<RECT> places = buttonRow(static_cast<int>(ids.size()), width, buttonsTop, true);
  const std::size_t defaultAt = std::min<std::size_t>((p.style >> 8) & 0xF, ids.size() - 1);
  std::optional<int> cancelAnswer;
  if (std::find(ids.begin(), ids.end(), IDCANCEL) != ids.end()) cancelAnswer = IDCANCEL;
  if (ids.size() == 1 && ids[0] == IDOK) cancelAnswer = IDOK;
  for (std::size_t i = 0; i < ids.size(); ++i) {
    const int id = ids[i];
    const char* caption = "";
    for (const ButtonText& t : kButtonTexts)
      if (t.id == id) caption = t.caption;
    const std::string name = "Button" + std::to_string(i + 1);
    const HWND h = d.button(name, caption, places[i], [&d, &answer, id] {
      answer = id;
      d.done();
    });
    if (i == defaultAt) {
      d.defaultButton(name);
      d.form().firstFocus = h;
    }
    if (cancelAnswer && id == *cancelAnswer) d.cancelButton(name);
  }
  d.form().closing = [&] {
    if (!cancelAnswer) return false;
    answer = *cancelAnswer;
    return true;
  };
  d.run();
  if (answer == 0) answer = cancelAnswer.value_or(ids[defaultAt]);
  return PromptAnswer{answer, {}};
}

PromptAnswer inputBox(const Prompt& p) {
  constexpr int width = 360;
  const int height = textHeight(p.text, width - 3 * kMargin - kButtonWidth);
  const int fieldTop = kMargin + std::max(height, 2 * kButtonHeight + kGap) + kMargin;
  Dialog d(p, width, fieldTop + 21 + kMargin);
  PromptAnswer answer{IDCANCEL, {}};
  d.add(kLabelProgId, "Prompt",
        RECT{kMargin, kMargin, width - 2 * kMargin - kButtonWidth, kMargin + height});
  d.set("Prompt", "Caption", Variant(p.text));
  d.form().firstFocus =
      d.add(kTextBoxProgId, "Answer", RECT{kMargin, fieldTop, width - kMargin, fieldTop + 21});
  d.set("Answer", "Text", Variant(p.initial));
  const int right = width - kMargin;
  d.button("OK", "OK", RECT{right - kButtonWidth, kMargin, right, kMargin + kButtonHeight}, [&] {
    answer = PromptAnswer{IDOK, d.get("Answer", "Text").toText()};
    d.done();
  });
  d.button("Cancel", "Cancel",
           RECT{right - kButtonWidth, kMargin + kButtonHeight + kGap, right,
                kMargin + 2 * kButtonHeight + kGap},
           [&] { d.done(); });
  d.defaultButton("OK");
  d.cancelButton("Cancel");
  d.form().closing = [] { return true; };
  d.run();
  return answer;
}

// ---- file dialogs ----------------------------------------------------------------------------

bool isFolder(const std::string& path) {
  std::error_code ec;
  return std::filesystem::is_directory(path, ec);
}

std::string joined(const std::string& folder, const std::string& name) {
  if (!name.empty() && name.front() == '/') return name;
  return folder == "/" ? "/" + name : folder + "/" + name;
}

class FileDialog {
 public:
  explicit FileDialog(const Prompt& p) : p_(p), filters_(fileTypesOf(p.filter)), d_(p, 430, 330) {
    filter_ = std::clamp(p.filterIndex, 1, static_cast<int>(filters_.size()));
    std::string initial = p.initial;
    folder_ = p.initialDir;
    if (const std::size_t slash = initial.rfind('/'); slash != std::string::npos) {
      if (folder_.empty()) folder_ = slash == 0 ? "/" : initial.substr(0, slash);
      initial = initial.substr(slash + 1);
    }
    std::error_code ec;
    if (folder_.empty() || !isFolder(folder_)) folder_ = std::filesystem::current_path(ec).string();
    folder_ = std::filesystem::weakly_canonical(folder_, ec).string();
    // A question without a title is the dialog's own.
    if (p.title.empty())
      d_.form().Caption(save() ? "Save As" : folderOnly() ? "Select Folder" : "Open");
    build(initial);
  }

  PromptAnswer run() {
    d_.run();
    return answer_;
  }

 private:
  bool folderOnly() const { return p_.kind == PromptKind::Folder; }
  bool save() const { return p_.kind == PromptKind::SaveFile; }

  void build(const std::string& initial) {
    d_.add(kLabelProgId, "Folder", RECT{kMargin, kMargin, 418, kMargin + 16});
    d_.set("Folder", "UseMnemonic", Variant(false));
    d_.add(kListBoxProgId, "Entries", RECT{kMargin, 34, 418, 220});
    d_.on("Entries", "Click", [this] { picked(); });
    d_.on("Entries", "DblClick", [this] { opened(); });
    d_.add(kLabelProgId, "NameLabel", RECT{kMargin, 234, 90, 250});
    d_.set("NameLabel", "Caption", Variant(folderOnly() ? "Folder:" : "File &name:"));
    d_.form().firstFocus = d_.add(kTextBoxProgId, "Name", RECT{90, 230, 330, 251});
    d_.set("Name", "Text", Variant(folderOnly() ? std::string() : initial));
    // The proposed name selected, so that what the user types replaces it.
    SendMessage(d_.host().windowOf("Name"), EM_SETSEL, 0, -1);
    d_.add(kLabelProgId, "FilterLabel", RECT{kMargin, 266, 90, 282});
    d_.set("FilterLabel", "Caption", Variant("Files of &type:"));
    d_.add(kComboBoxProgId, "Filter", RECT{90, 262, 330, 283});
    for (const FileType& f : filters_)
      invokeByName(d_.host().Extender("Filter").get(), "AddItem", DISPATCH_METHOD,
                   {Variant(f.text)});
    d_.set("Filter", "ListIndex", Variant(filter_ - 1));
    d_.on("Filter", "Click", [this] {
      filter_ = d_.get("Filter", "ListIndex").toI4() + 1;
      fill();
    });
    d_.button("OK",
              save()         ? "&Save"
              : folderOnly() ? "OK"
                             : "&Open",
              RECT{343, 229, 418, 252}, [this] { accept(); });
    d_.button("Cancel", "Cancel", RECT{343, 261, 418, 284}, [this] { d_.done(); });
    d_.defaultButton("OK");
    d_.cancelButton("Cancel");
    d_.form().closing = [] { return true; };
    fill();
  }

  // Lists the folder: its folders first ("[..]" unless it is the root), then the files of the
  // chosen filter, each group by name.
  void fill() {
    d_.set("Folder", "Caption", Variant(folder_));
    Unknown* list = d_.host().Extender("Entries").get();
    invokeByName(list, "Clear", DISPATCH_METHOD);
    rows_.clear();
    std::vector<std::string> folders, files;
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(folder_, ec)) {
      const std::string name = e.path().filename().string();
      std::error_code typeError;
      if (e.is_directory(typeError)) {
        folders.push_back(name);
      } else if (!folderOnly()) {
        const FileType& f = filters_[static_cast<std::size_t>(filter_ - 1)];
        if (std::any_of(f.patterns.begin(), f.patterns.end(), [&](const std::string& pattern) {
              return wildcardMatch(pattern == "*.*" ? "*" : pattern, name);
            }))
          files.push_back(name);
      }
    }
    std::sort(folders.begin(), folders.end());
    std::sort(files.begin(), files.end());
    if (folder_ != "/") folders.insert(folders.begin(), "..");
    for (const std::string& f : folders) add(list, "[" + f + "]", f, true);
    for (const std::string& f : files) add(list, f, f, false);
  }
  void add(Unknown* list, const std::string& shown, const std::string& name, bool folder) {
    invokeByName(list, "AddItem", DISPATCH_METHOD, {Variant(shown)});
    rows_.push_back({name, folder});
  }

  const std::pair<std::string, bool>* row() {
    const int i = d_.get("Entries", "ListIndex").toI4();
    if (i < 0 || static_cast<std::size_t>(i) >= rows_.size()) return nullptr;
    return &rows_[static_cast<std::size_t>(i)];
  }
  void picked() {
    if (const auto* r = row(); r && !(folderOnly() && r->first == ".."))
      d_.set("Name", "Text", Variant(r->first));
  }
  void opened() {
    const auto* r = row();
    if (!r) return;
    if (r->second)
      enter(r->first);
    else
      accept();
  }
  void enter(const std::string& name) {
    std::error_code ec;
    const std::string target =
        std::filesystem::weakly_canonical(joined(folder_, name), ec).string();
    if (ec || !isFolder(target)) return;
    folder_ = target;
    d_.set("Name", "Text", Variant(std::string()));
    fill();
  }

  // OK or Enter: a folder's name enters it; a file's name answers, after the questions its
  // flags ask.
  void accept() {
    const std::string name = d_.get("Name", "Text").toText();
    if (folderOnly()) {
      if (!name.empty() && isFolder(joined(folder_, name)) && name != "..") {
        enter(name);
        return;
      }
      answer_ = PromptAnswer{IDOK, folder_};
      d_.done();
      return;
    }
    if (name.empty()) return;
    if (isFolder(joined(folder_, name))) {
      enter(name);
      return;
    }
    const ChosenFile chosen =
        chosenFile(joined(folder_, name), p_.filter, filter_, p_.defaultExt, save());
    const std::string& path = chosen.path;
    std::error_code ec;
    if (save() && (p_.flags & cdlOFNOverwritePrompt) && std::filesystem::exists(path, ec)) {
      Prompt q;
      q.owner = d_.form().hWnd();
      q.title = p_.title.empty() ? "Save" : p_.title;
      q.text = path + " already exists.\r\nDo you want to replace it?";
      q.style = MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2;
      if (messageBox(q).button != IDYES) return;
    }
    if (!save() && (p_.flags & cdlOFNFileMustExist) && !std::filesystem::exists(path, ec)) {
      Prompt q;
      q.owner = d_.form().hWnd();
      q.title = p_.title.empty() ? "Open" : p_.title;
      q.text = path + ": the file does not exist.";
      q.style = MB_OK | MB_ICONWARNING;
      messageBox(q);
      return;
    }
    answer_ = PromptAnswer{IDOK, path, chosen.type};
    d_.done();
  }

  const Prompt& p_;
  std::vector<FileType> filters_;
  Dialog d_;
  std::string folder_;
  int filter_ = 1;
  std::vector<std::pair<std::string, bool>> rows_;  // name, folder
  PromptAnswer answer_{IDCANCEL, {}};
};

// ---- colour and printer ----------------------------------------------------------------------

RECT swatchPlace(int i) {
  const int left = kMargin + (i % kSwatchesARow) * (kSwatch + kSwatchGap);
  const int top = kMargin + (i / kSwatchesARow) * (kSwatch + kSwatchGap);
  return RECT{left, top, left + kSwatch, top + kSwatch};
}

PromptAnswer colourDialog(const Prompt& p) {
  constexpr int width = kMargin * 2 + kSwatchesARow * (kSwatch + kSwatchGap) + 150;
  constexpr int gridBottom = kMargin + 6 * (kSwatch + kSwatchGap);
  Dialog d(p, width, gridBottom + kButtonHeight + 2 * kMargin);
  COLORREF chosen = p.colour & 0xFFFFFF;
  PromptAnswer answer{IDCANCEL, {}};
  const int fieldsLeft = width - 150 + kMargin;
  const char* const names[] = {"Red", "Green", "Blue"};
  for (int i = 0; i < 3; ++i) {
    const int top = kMargin + i * 28;
    const std::string label = std::string(names[i]) + "Label";
    d.add(kLabelProgId, label, RECT{fieldsLeft, top + 3, fieldsLeft + 50, top + 19});
    d.set(label, "Caption", Variant(std::string("&") + names[i] + ":"));
    d.add(kTextBoxProgId, names[i], RECT{fieldsLeft + 55, top, fieldsLeft + 105, top + 21});
  }
  auto show = [&] {
    d.set("Red", "Text", Variant(std::to_string(chosen & 0xFF)));
    d.set("Green", "Text", Variant(std::to_string(chosen >> 8 & 0xFF)));
    d.set("Blue", "Text", Variant(std::to_string(chosen >> 16 & 0xFF)));
    InvalidateRect(d.form().hWnd(), nullptr);
  };
  // The fields' numbers, where each is a whole number from 0 to 255; else the colour as it was.
  auto read = [&]() -> COLORREF {
    COLORREF c = 0;
    for (int i = 0; i < 3; ++i) {
      const std::string text = d.get(names[i], "Text").toText();
      if (text.empty() || text.size() > 3 ||
          !std::all_of(text.begin(), text.end(), [](char ch) { return ch >= '0' && ch <= '9'; }))
        return chosen;
      const int v = std::stoi(text);
      if (v > 255) return chosen;
      c |= static_cast<COLORREF>(v) << (8 * i);
    }
    return c;
  };
  d.form().paint = [&](Canvas& c) {
    for (int i = 0; i < kBasicColourCount; ++i) {
      const RECT r = swatchPlace(i);
      c.fillRect(r, kBasic[i]);
      c.frameRect(r, kBasic[i] == chosen ? rgb(0, 0, 0) : rgb(128, 128, 128));
    }
    const int top = kMargin + 3 * 28;
    c.fillRect(RECT{fieldsLeft, top, fieldsLeft + 105, top + 40}, chosen);
    c.frameRect(RECT{fieldsLeft, top, fieldsLeft + 105, top + 40}, rgb(0, 0, 0));
  };
  d.form().pressed = [&](int x, int y) {
    for (int i = 0; i < kBasicColourCount; ++i) {
      const RECT r = swatchPlace(i);
      if (x >= r.left && x < r.right && y >= r.top && y < r.bottom) {
        chosen = kBasic[i];
        show();
      }
    }
  };
  const std::vector<RECT> places = buttonRow(2, width, gridBottom + kMargin, false);
  d.button("OK", "OK", places[0], [&] {
    chosen = read();
    answer = PromptAnswer{IDOK, {}};
    answer.colour = chosen;
    d.done();
  });
  d.button("Cancel", "Cancel", places[1], [&] { d.done(); });
  d.defaultButton("OK");
  d.cancelButton("Cancel");
  d.form().closing = [] { return true; };
  show();
  d.run();
  return answer;
}

PromptAnswer printerDialog(const Prompt& question) {
  // A question without a title is the print dialog's own. The one printer writes PDF files:
  // the dialog asks for the file too (the question proposes one).
  Prompt p = question;
  if (p.title.empty()) p.title = "Print";
  constexpr int width = 420;
  Dialog d(p, width, 160);
  PromptAnswer answer{IDCANCEL, {}};
  d.add(kLabelProgId, "PrinterLabel", RECT{kMargin, 16, 70, 32});
  d.set("PrinterLabel", "Caption", Variant("&Printer:"));
  d.add(kComboBoxProgId, "Printer", RECT{75, 12, width - kMargin, 33});
  invokeByName(d.host().Extender("Printer").get(), "AddItem", DISPATCH_METHOD, {Variant("PDF")});
  d.set("Printer", "ListIndex", Variant(0));
  d.add(kOptionButtonProgId, "Portrait", RECT{75, 44, 170, 64});
  d.set("Portrait", "Caption", Variant("P&ortrait"));
  d.set("Portrait", "Value", Variant(true));
  d.add(kOptionButtonProgId, "Landscape", RECT{175, 44, width - kMargin, 64});
  d.set("Landscape", "Caption", Variant("&Landscape"));
  d.add(kLabelProgId, "FileLabel", RECT{kMargin, 80, 70, 96});
  d.set("FileLabel", "Caption", Variant("&File:"));
  d.form().firstFocus = d.add(kTextBoxProgId, "File", RECT{75, 76, width - kMargin, 97});
  d.set("File", "Text", Variant(p.initial));
  // The proposed file selected, so that what the user types replaces it.
  SendMessage(d.host().windowOf("File"), EM_SETSEL, 0, -1);
  const std::vector<RECT> places = buttonRow(2, width, 116, false);
  d.button("OK", "OK", places[0], [&] {
    const std::string file = d.get("File", "Text").toText();
    if (file.empty()) return;
    std::error_code ec;
    if (std::filesystem::is_regular_file(file, ec)) {
      Prompt q;
      q.owner = d.form().hWnd();
      q.title = p.title;
      q.text = file + " already exists.\r\nDo you want to replace it?";
      q.style = MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2;
      if (messageBox(q).button != IDYES) return;
    }
    answer = PromptAnswer{IDOK, file};
    d.done();
  });
  d.button("Cancel", "Cancel", places[1], [&] { d.done(); });
  d.defaultButton("OK");
  d.cancelButton("Cancel");
  d.form().closing = [] { return true; };
  d.run();
  return answer;
}

}  // namespace

const COLORREF* basicColours() { return kBasic; }

PromptAnswer WindowPrompt::ask(const Prompt& p) {
  switch (p.kind) {
    case PromptKind::Message: return messageBox(p);
    case PromptKind::Input: return inputBox(p);
    case PromptKind::OpenFile:
    case PromptKind::SaveFile:
    case PromptKind::Folder: return FileDialog(p).run();
    case PromptKind::Colour: return colourDialog(p);
    case PromptKind::Printer: return printerDialog(p);
  }
  return defaultAnswer(p);
}

}  // namespace plat::ui
