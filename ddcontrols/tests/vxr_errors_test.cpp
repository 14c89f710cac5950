#include "ddcontrols/src/vxr_errors.h"

#include <gtest/gtest.h>

#include "ddcontrols/controls.h"
#include "ddcontrols/enumerations.h"
#include "ddcontrols/src/hidden_ref.h"
#include "platform/com/weak_ref.h"
#include "testing/error_of.h"
#include "testing/ui_harness.h"

using namespace VXRControls;
using testing_support::raised;

namespace {

// An object of the library, named like the item collection.
class NamedCollection final : public plat::Implements<IVXRClassName, plat::WeakReferenceable> {
 public:
  std::string_view ClassName() override { return "clsVXRCollection"; }
};

plat::Variant objectValue(plat::Unknown* p) {
  return plat::Variant(plat::ComPtr<plat::Unknown>(p));
}

}  // namespace

TEST(PublishedEnumerations, MembersAreFoundByTheirExactNames) {
  struct Case {
    std::string_view member;
    std::optional<std::int32_t> value;
  };
  const Case cases[] = {
      {"vxrbuttonNone", 0},        {"vxrButtonNone", std::nullopt}, {"vxrButtonEmbossed", 2},
      {"vxrStateDynOffline", 512}, {"vxrImageInformation", 18},     {"ddtypeEditBox", 2},
      {"vxrActStateReadOnly", 1},  {"vxrErrorCharSet", 6},          {"vxrTypeBitfield", 9},
      {"vxrEdgeBorder", 4},        {"vxrTitleDialog", 2},
  };
  for (const Case& c : cases) EXPECT_EQ(findEnumerationMember(c.member), c.value) << c.member;
}

TEST(LibraryErrors, TextsOfTheLibrarysNumbers) {
  struct Case {
    std::int32_t number;
    const char* text;  // null: an empty variant
  };
  const Case cases[] = {
      {0, nullptr},
      {382, "Let/Set not supported at run time."},
      {383, "Let/Set not supported at design time."},
      {393, "Get not supported at run time."},
      {394, "Get not supported at design time."},
      {plat::vbObjectError + 1, "Object is not initialized."},
      {plat::vbObjectError + 2, "Object is already initialized."},
      {-2147221501, "Object not in collection."},
      {1000, nullptr},
  };
  for (const Case& c : cases) {
    const plat::Variant text = VXRErrors::GetErrorText(c.number);
    if (c.text)
      EXPECT_EQ(text.toText(), c.text) << c.number;
    else
      EXPECT_TRUE(text.isEmpty()) << c.number;
  }
}

TEST(LibraryErrors, RaiseNamesItsSourceAndTakesTheTableTextWhenNoneIsGiven) {
  auto collection = plat::makeObject<NamedCollection>();
  struct Case {
    const char* name;
    std::int32_t number;
    plat::Variant source, description;
    std::string wantSource, wantDescription;
  };
  const Case cases[] = {
      {"an object of the library", VXRErrors::kObjectNotInCollection,
       objectValue(collection->identity()), plat::Variant::missing(), "clsVXRCollection",
       "Object not in collection."},
      {"a text", 383, plat::Variant(std::string("Caller")), plat::Variant::missing(), "Caller",
       "Let/Set not supported at design time."},
      {"no source", 394, plat::Variant::missing(), plat::Variant::missing(), "VXRControls",
       "Get not supported at design time."},
      {"a number outside the table", 1000, plat::Variant::missing(), plat::Variant::missing(),
       "VXRControls", plat::ComError(1000).description()},
      {"a description given", 382, plat::Variant(std::string("X")),
       plat::Variant(std::string("Own text")), "X", "Own text"},
      {"an object as description", 5, plat::Variant::missing(), objectValue(collection->identity()),
       "VXRControls", "clsVXRCollection"},
  };
  for (const Case& c : cases) {
    const plat::ComError e =
        raised([&] { VXRErrors::RaiseError(c.number, c.source, c.description); });
    EXPECT_EQ(e.number(), c.number) << c.name;
    EXPECT_EQ(e.source(), c.wantSource) << c.name;
    EXPECT_EQ(e.description(), c.wantDescription) << c.name;
  }
}

TEST(LibraryErrors, ShowErrorAsksTheCriticalMessageAndNeverRaises) {
  testing_support::UiHarness ui;
  auto collection = plat::makeObject<NamedCollection>();
  ui.prompt().answerButton(plat::IDOK);
  try {
    VXRErrors::RaiseError(VXRErrors::kObjectNotInCollection, collection->identity());
  } catch (const plat::ComError&) {
    VXRErrors::ShowError();
  }
  ASSERT_EQ(ui.prompt().questions().size(), 1u);
  const plat::Prompt& shown = ui.prompt().questions()[0];
  EXPECT_EQ(shown.text, "Error -2147221501 from clsVXRCollection: Object not in collection.");
  EXPECT_EQ(shown.style, 16u);
  EXPECT_EQ(shown.title, "VXRControls");

  // Nobody answers the next one: the failure to show is swallowed.
  EXPECT_NO_THROW(VXRErrors::ShowError(plat::ComError(5, "Source")));
  EXPECT_EQ(ui.prompt().questions().size(), 2u);
}

TEST(HiddenReference, ReadsNothingOnceTheObjectIsGoneOrCleared) {
  auto owner = plat::makeObject<NamedCollection>();
  HiddenRef ref;
  EXPECT_FALSE(ref.Item());
  ref.Item(owner->identity());
  EXPECT_EQ(ref.Item().get(), owner->identity());
  ref.Item(nullptr);
  EXPECT_FALSE(ref.Item()) << "cleared";
  ref.Item(owner->identity());
  owner = nullptr;
  EXPECT_FALSE(ref.Item()) << "the object is gone: the reference did not keep it";
}
