// The image list of the form face: its ListImages collection over an image list of the message
// face (common_controls.h), which a tab strip shares by its handle (hImageList).
#include "platform/com/classes.h"
#include "platform/draw/gdi.h"
#include "platform/draw/image_picture.h"
#include "platform/ui/common_controls.h"
#include "platform/ui/control_metrics.h"
#include "platform/ui/intrinsic_face.h"
#include "platform/ui/keyed_items.h"

namespace plat::ui_detail {
namespace {

constexpr std::string_view kImageListWindowClass = "PlatUiImageList";
constexpr std::string_view kImageListSource = "ImageList";
// The largest image side a list takes, in pixels.
constexpr std::int32_t kMaxImageSize = 1024;

class ImageListFace;

// One image of the list: its picture as given, key and tag.
class ListImage final : public DispatchObject<ListImage> {
 public:
  static const DispatchTable& dispatchTable();
  ImageListFace* owner = nullptr;  // null once removed or the list is gone
  ComPtr<IPicture> picture;
  std::string key;
  Variant tag;
};

class ImageListFace final : public IntrinsicControl {
 public:
  ImageListFace() : IntrinsicControl(0, ui::kWindowColor) {}
  ~ImageListFace() override {
    for (auto& image : images_) image->owner = nullptr;
    ImageList_Destroy(list_);
  }
  EventTable Events() override { return {}; }

  HWND CreateControlWindow(HWND) override {
    static const ATOM atom = RegisterClass({kImageListWindowClass, &DefWindowProc, 0});
    if (!atom) raiseError(7, "ImageList", "Out of memory");
    const HWND h = CreateWindowEx(0, kImageListWindowClass, "", WS_POPUP, 0, 0, 0, 0, 0);
    if (!h) raiseError(7, "ImageList", "Out of memory");
    attachWindow(h);
    return 0;  // nothing to place: the list shows nowhere itself
  }

  HIMAGELIST handle() const { return list_; }
  std::size_t positionOf(const ListImage* image) const {
    for (std::size_t i = 0; i < images_.size(); ++i)
      if (images_[i].get() == image) return i;
    return images_.size();
  }

  // The picture's pixels at the list's size, the mask colour see-through when UseMaskColor.
  Pixmap pixelsOf(IPicture* picture) const {
    const auto pixels = picture ? picturePixels(picture) : nullptr;
    if (!pixels) raiseError(kErrInvalidPicture, std::string(kImageListSource), "Invalid picture");
    Pixmap image = *pixels;
    if (useMaskColor_) ui::clearMaskColor(image, resolveColor(maskColor_));
    return image;
  }

  ComPtr<ListImage> add(const Variant& index, const Variant& key, const ComPtr<IPicture>& picture) {
    const std::size_t at = newPosition(images_.size(), index, kImageListSource);
    std::string k = keys_.check(key, kImageListSource);
    const Pixmap image = pixelsOf(picture.get());
    // The list takes images at its end: the ones after the new place move up one.
    if (ui::imageListPut(list_, -1, image) < 0)
      raiseError(kErrInvalidPicture, std::string(kImageListSource), "Invalid picture");
    auto item = makeObject<ListImage>();
    item->owner = this;
    item->picture = picture;
    item->key = std::move(k);
    images_.insert(images_.begin() + static_cast<std::ptrdiff_t>(at), item);
    keys_.hold(item->key);
    resync(at);
    return item;
  }
  void remove(const Variant& indexOrKey) {
    const std::size_t at = keyedIndex(images_, indexOrKey, kImageListSource);
    images_[at]->owner = nullptr;
    keys_.release(images_[at]->key);
    images_.erase(images_.begin() + static_cast<std::ptrdiff_t>(at));
    ImageList_Remove(list_, static_cast<int>(images_.size()));
    resync(at);
  }
  void clear() {
    for (auto& image : images_) image->owner = nullptr;
    images_.clear();
    keys_.clear();
    ImageList_Remove(list_, -1);
  }
  void replace(ListImage& item, const ComPtr<IPicture>& picture) {
    const Pixmap image = pixelsOf(picture.get());
    item.picture = picture;
    ui::imageListPut(list_, static_cast<int>(positionOf(&item)), image);
    changed();
  }
  ComPtr<ListImage> item(const Variant& indexOrKey) const {
    return images_[keyedIndex(images_, indexOrKey, kImageListSource)];
  }
  std::size_t count() const { return images_.size(); }
  // An image's key changes: answers the new key, now held.
  std::string renameKey(std::string_view old, const Variant& key) {
    return keys_.rename(old, key, kImageListSource);
  }
  // Tells the windows that show the list's pictures (a tab strip) to paint again.
  void changed() {
    for (HWND w : GetThreadWindows())
      for (HWND child : GetChildren(w)) InvalidateRect(child, nullptr);
  }

 private:
  const DispatchTable& table() const override;
  std::string_view windowClass() const override { return kImageListWindowClass; }
  DWORD windowStyle() const override { return 0; }

  // The list's images from position `from` on follow the collection's order again.
  void resync(std::size_t from) {
    for (std::size_t i = from; i < images_.size(); ++i)
      ui::imageListPut(list_, static_cast<int>(i), pixelsOf(images_[i]->picture.get()));
    changed();
  }

  void readProperties(ControlPropertyBag& bag) override {
    const std::int32_t width = bag.readLong("ImageWidth", 0);
    const std::int32_t height = bag.readLong("ImageHeight", 0);
    if (width < 0 || height < 0 || width > kMaxImageSize || height > kMaxImageSize)
      invalidValue("ImageList");
    setBackColor(bag.readColor("BackColor", ui::kWindowColor));
    maskColor_ = bag.readColor("MaskColor", 0xC0C0C0);
    useMaskColor_ = bag.readBoolean("UseMaskColor", true);
    ImageList_Destroy(list_);
    list_ = ImageList_Create(width, height, ILC_COLOR32 | ILC_MASK, 4, 4);
    const std::int32_t n = bag.readCount("ListImageCount", kImageListSource);
    for (std::int32_t i = 1; i <= n; ++i) {
      const std::string suffix = std::to_string(i);
      const ComPtr<IPicture> picture = bag.readPicture("Picture" + suffix);
      if (!picture) break;
      auto item = add(Variant::missing(), Variant(bag.readString("Key" + suffix, "")), picture);
      item->tag = Variant(bag.readString("Tag" + suffix, ""));
    }
  }
  void writeProperties(ControlPropertyBag& bag) override {
    int cx = 0, cy = 0;
    ImageList_GetIconSize(list_, &cx, &cy);
    bag.WriteProperty("ImageWidth", Variant(std::int32_t{cx}), Variant(std::int32_t{0}));
    bag.WriteProperty("ImageHeight", Variant(std::int32_t{cy}), Variant(std::int32_t{0}));
    bag.WriteProperty("BackColor", Variant(static_cast<std::int32_t>(backColor())),
                      Variant(static_cast<std::int32_t>(ui::kWindowColor)));
    bag.WriteProperty("MaskColor", Variant(static_cast<std::int32_t>(maskColor_)),
                      Variant(std::int32_t{0xC0C0C0}));
    bag.WriteProperty("UseMaskColor", Variant(useMaskColor_), Variant(true));
    bag.WriteProperty("ListImageCount", Variant(static_cast<std::int32_t>(images_.size())),
                      Variant(std::int32_t{0}));
    for (std::size_t i = 0; i < images_.size(); ++i) {
      const std::string suffix = std::to_string(i + 1);
      bag.writePicture("Picture" + suffix, images_[i]->picture.get());
      bag.WriteProperty("Key" + suffix, Variant(images_[i]->key), Variant(""));
      bag.WriteProperty("Tag" + suffix, Variant(images_[i]->tag.toText()), Variant(""));
    }
  }

  friend struct ImageListMembers;
  HIMAGELIST list_ = ImageList_Create(0, 0, ILC_COLOR32 | ILC_MASK, 4, 4);
  std::vector<ComPtr<ListImage>> images_;
  ItemKeys keys_;
  COLORREF maskColor_ = 0xC0C0C0;
  bool useMaskColor_ = true;
};

ImageListFace& ownerOf(ListImage& image) {
  if (!image.owner) raiseError(35605, std::string(kImageListSource), "Control has been deleted");
  return *image.owner;
}

// The ListImages collection: a view of its control.
class ListImages final : public DispatchObject<ListImages> {
 public:
  static const DispatchTable& dispatchTable() {
    static const DispatchTable t{
        {"Item", DISPID_VALUE, kGet, 1, 1,
         [](void* p, std::uint16_t, DispatchArgs& a) {
           return Variant::dispatch(static_cast<ListImages*>(p)->face->item(a.value(0)));
         }},
        {"Add", 1, DISPATCH_METHOD, 0, 3,
         [](void* p, std::uint16_t, DispatchArgs& a) {
           const Variant picture = a.value(2, Variant::missing());
           ComPtr<IPicture> pic;
           if (picture.isObject()) pic = query<IPicture>(picture.objectPtr());
           return Variant::dispatch(static_cast<ListImages*>(p)->face->add(
               a.value(0, Variant::missing()), a.value(1, Variant::missing()), pic));
         }},
        {"Remove", 2, DISPATCH_METHOD, 1, 1,
         [](void* p, std::uint16_t, DispatchArgs& a) {
           static_cast<ListImages*>(p)->face->remove(a.value(0));
           return Variant();
         }},
        {"Clear", 3, DISPATCH_METHOD, 0, 0,
         [](void* p, std::uint16_t, DispatchArgs&) {
           static_cast<ListImages*>(p)->face->clear();
           return Variant();
         }},
        {"Count", 4, kGet, 0, 0,
         [](void* p, std::uint16_t, DispatchArgs&) {
           return Variant(static_cast<std::int32_t>(static_cast<ListImages*>(p)->face->count()));
         }},
    };
    return t;
  }
  ComPtr<ImageListFace> face;
};

const DispatchTable& ListImage::dispatchTable() {
  static const DispatchTable t{
      {"Picture", DISPID_VALUE, kGetPut, 0, 0,
       [](void* p, std::uint16_t k, DispatchArgs& a) {
         auto& image = *static_cast<ListImage*>(p);
         if (!(k & kPuts)) return Variant::dispatch(image.picture);
         const Variant v = a.putValue();
         ComPtr<IPicture> pic = v.isObject() ? query<IPicture>(v.objectPtr()) : nullptr;
         ownerOf(image).replace(image, pic);
         return Variant();
       }},
      {"Key", 1, kGetPut, 0, 0,
       [](void* p, std::uint16_t k, DispatchArgs& a) {
         auto& image = *static_cast<ListImage*>(p);
         if (!(k & kPuts)) return Variant(image.key);
         image.key = ownerOf(image).renameKey(image.key, a.putValue());
         return Variant();
       }},
      {"Tag", 2, kGetPut, 0, 0,
       [](void* p, std::uint16_t k, DispatchArgs& a) {
         auto& image = *static_cast<ListImage*>(p);
         if (!(k & kPuts)) return image.tag;
         image.tag = a.putValue();
         return Variant();
       }},
      {"Index", 3, kGet, 0, 0,
       [](void* p, std::uint16_t, DispatchArgs&) {
         auto& image = *static_cast<ListImage*>(p);
         return Variant(static_cast<std::int32_t>(ownerOf(image).positionOf(&image) + 1));
       }},
      {"Draw", 4, DISPATCH_METHOD, 1, 4,
       [](void* p, std::uint16_t, DispatchArgs& a) {
         auto& image = *static_cast<ListImage*>(p);
         ImageListFace& face = ownerOf(image);
         const std::int32_t style = a.value(3, Variant(std::int32_t{0})).toI4();
         // Drawn normally, the see-through pixels show the control's BackColor.
         ImageList_SetBkColor(face.handle(), resolveColor(face.backColor()));
         ImageList_Draw(face.handle(), static_cast<int>(face.positionOf(&image)),
                        static_cast<HDC>(a.value(0).toI4()), a.value(1, Variant(0)).toI4(),
                        a.value(2, Variant(0)).toI4(), style == 1 ? ILD_TRANSPARENT : ILD_NORMAL);
         return Variant();
       }},
  };
  return t;
}

struct ImageListMembers {
  using F = ImageListFace;
  // ImageWidth (horizontal) or ImageHeight, in pixels: fixed once the list holds an image.
  static Variant size(void* p, std::uint16_t k, DispatchArgs& a, bool horizontal) {
    F& f = IntrinsicControl::self<F>(p);
    int cx = 0, cy = 0;
    ImageList_GetIconSize(f.list_, &cx, &cy);
    if (!(k & kPuts)) return Variant(std::int32_t{horizontal ? cx : cy});
    const std::int32_t v = a.putValue().toI4();
    if (v == (horizontal ? cx : cy)) return Variant();
    if (v < 0 || v > kMaxImageSize)
      IntrinsicControl::invalidValue(horizontal ? "ImageWidth" : "ImageHeight");
    if (f.count())
      raiseError(35611, std::string(kImageListSource),
                 "Property is read-only if image list contains images");
    ImageList_Destroy(f.list_);
    f.list_ =
        ImageList_Create(horizontal ? v : cx, horizontal ? cy : v, ILC_COLOR32 | ILC_MASK, 4, 4);
    return Variant();
  }
};

const DispatchTable& ImageListFace::table() const {
  using M = ImageListMembers;
  using F = ImageListFace;
  static const DispatchMember own[] = {
      {"ListImages", 0, kGet, 0, 0,
       [](void* p, std::uint16_t, DispatchArgs&) {
         auto images = makeObject<ListImages>();
         images->face = ComPtr<ImageListFace>(&self<F>(p));
         return Variant::dispatch(images);
       }},
      {"ImageWidth", 1, kGetPut, 0, 0,
       [](void* p, std::uint16_t k, DispatchArgs& a) { return M::size(p, k, a, true); }},
      {"ImageHeight", 2, kGetPut, 0, 0,
       [](void* p, std::uint16_t k, DispatchArgs& a) { return M::size(p, k, a, false); }},
      {"MaskColor", 3, kGetPut, 0, 0,
       [](void* p, std::uint16_t k, DispatchArgs& a) {
         F& f = self<F>(p);
         if (!(k & kPuts)) return Variant(static_cast<std::int32_t>(f.maskColor_));
         f.maskColor_ = static_cast<COLORREF>(a.putValue().toI4());
         return Variant();
       }},
      {"UseMaskColor", 4, kGetPut, 0, 0,
       [](void* p, std::uint16_t k, DispatchArgs& a) {
         F& f = self<F>(p);
         if (!(k & kPuts)) return Variant(f.useMaskColor_);
         f.useMaskColor_ = a.putValue().toBool();
         return Variant();
       }},
      {"hImageList", 5, kGet, 0, 0,
       [](void* p, std::uint16_t, DispatchArgs&) {
         return Variant(static_cast<std::int32_t>(self<F>(p).list_));
       }},
  };
  static const DispatchTable t(withCommonMembers(own));
  return t;
}

}  // namespace

HRESULT createImageList(const Iid& iid, void** out) {
  return createInstance<ImageListFace>(iid, out);
}

}  // namespace plat::ui_detail
