#include "platform/com/weak_ref.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <utility>
#include <vector>

using namespace plat;

namespace {

struct IModel : Unknown {
  PLAT_INTERFACE(Unknown, "{2B7E0C94-5D1A-4F36-8E02-7C9A1B3D5E21}");
  virtual std::string Name() = 0;
};
struct IPart : Unknown {
  PLAT_INTERFACE(Unknown, "{2B7E0C94-5D1A-4F36-8E02-7C9A1B3D5E22}");
  virtual void Model(IModel* model) = 0;
  virtual ComPtr<IModel> Model() = 0;
};

// A part that keeps its model weakly, as the parts of a component model do.
class Part final : public Implements<IPart> {
 public:
  void Model(IModel* model) override { model_ = model; }
  ComPtr<IModel> Model() override { return model_.get(); }

 private:
  WeakRef<IModel> model_;
};

// A model that owns its part; its destructor records what the part still sees of it.
class Model final : public Implements<IModel, WeakReferenceable> {
 public:
  explicit Model(std::vector<std::string>* seenWhileGoing = nullptr) : seen_(seenWhileGoing) {}
  ~Model() override {
    if (seen_) seen_->push_back(part_->Model() ? "model" : "null");
  }
  std::string Name() override { return "model"; }
  void own(ComPtr<IPart> part) {
    part_ = std::move(part);
    part_->Model(this);
  }

 private:
  std::vector<std::string>* seen_;
  ComPtr<IPart> part_;
};

class Plain final : public Implements<IModel> {
 public:
  std::string Name() override { return "plain"; }
};

// Objects that are never referenced weakly keep the size of a table pointer and a count.
static_assert(sizeof(Plain) == 2 * sizeof(void*));

}  // namespace

TEST(WeakRef, ReadsTheObjectWhileItLivesAndNullOnceItIsReleased) {
  auto model = makeObject<Model>();
  WeakRef<IModel> weak(model);
  {
    ComPtr<IModel> read = weak.get();
    ASSERT_TRUE(read);
    EXPECT_EQ(read.get(), static_cast<IModel*>(model.get()));
    EXPECT_EQ(read->Name(), "model");
  }
  // A read holds a reference of its own: the object outlives the last outside reference.
  ComPtr<IModel> held = weak.get();
  model = nullptr;
  ASSERT_TRUE(weak.get());
  held = nullptr;
  EXPECT_FALSE(weak.get());
  EXPECT_FALSE(weak.get());
}

TEST(WeakRef, CopiesAndMovesReferToTheSameObjectAndOutliveIt) {
  auto model = makeObject<Model>();
  WeakRef<IModel> first(model);
  WeakRef<IModel> copy = first;
  WeakRef<IModel> assigned;
  assigned = copy;
  WeakRef<IModel> moved = std::move(copy);
  EXPECT_FALSE(copy.get());  // NOLINT(bugprone-use-after-move): a moved-from reference is empty
  WeakRef<IModel> moveAssigned;
  moveAssigned = std::move(assigned);
  EXPECT_FALSE(assigned.get());  // NOLINT(bugprone-use-after-move)
  for (const WeakRef<IModel>* w : {&first, &moved, &moveAssigned})
    EXPECT_EQ(w->get().get(), static_cast<IModel*>(model.get()));

  // The object goes while weak references remain; each then reads null, and the last of them
  // frees the shared block (the sanitizer build checks for a leak or a second free).
  model = nullptr;
  for (const WeakRef<IModel>* w : {&first, &moved, &moveAssigned}) EXPECT_FALSE(w->get());
  first.reset();
  moved = WeakRef<IModel>();
  EXPECT_FALSE(moveAssigned.get());
}

TEST(WeakRef, ReadsNullWhileTheObjectIsBeingDestroyed) {
  std::vector<std::string> seen;
  auto part = makeObject<Part>();
  {
    auto model = makeObject<Model>(&seen);
    model->own(part);
    EXPECT_EQ(part->Model().get(), static_cast<IModel*>(model.get()));
  }
  EXPECT_EQ(seen, std::vector<std::string>{"null"});
  EXPECT_FALSE(part->Model());
}

namespace {
// A model that refers to itself weakly from its constructor, as an object handing itself to the
// parts it makes there does.
class SelfNamed final : public Implements<IModel, WeakReferenceable> {
 public:
  SelfNamed() : self_(this, *this) { readInConstructor_ = static_cast<bool>(self_.get()); }
  std::string Name() override { return "self"; }
  const WeakRef<IModel>& self() const { return self_; }
  bool readInConstructor() const { return readInConstructor_; }

 private:
  WeakRef<IModel> self_;
  bool readInConstructor_ = true;
};
}  // namespace

// Made in the constructor, the reference reads null until the object has its first reference,
// then the object, then null once it is gone.
TEST(WeakRef, AnObjectReferredToFromItsConstructorIsReadOnceItHasAReference) {
  auto model = makeObject<SelfNamed>();
  EXPECT_FALSE(model->readInConstructor());
  const WeakRef<IModel> kept = model->self();
  ASSERT_TRUE(kept.get());
  EXPECT_EQ(kept.get()->Name(), "self");
  model = nullptr;
  EXPECT_FALSE(kept.get());
}

TEST(WeakRef, ObjectWithoutWeakSupportIsRefusedAndTheReferenceKept) {
  auto model = makeObject<Model>();
  auto plain = makeObject<Plain>();
  WeakRef<IModel> weak(model);
  try {
    weak = WeakRef<IModel>(plain.get());
    FAIL() << "no error";
  } catch (const ComError& e) {
    EXPECT_EQ(e.hresult(), E_NOINTERFACE);
  }
  EXPECT_EQ(weak.get().get(), static_cast<IModel*>(model.get()));
  weak = nullptr;
  EXPECT_FALSE(weak.get());
  EXPECT_FALSE(WeakRef<IModel>(static_cast<IModel*>(nullptr)).get());
}

TEST(WeakRef, ReadsOnAnotherThreadMeetTheLastReleaseSafely) {
  for (int round = 0; round < 200; ++round) {
    auto model = makeObject<Model>();
    WeakRef<IModel> weak(model);
    std::thread reader([weak] {
      // Each read either holds the living object or is null; once null it stays null.
      while (ComPtr<IModel> m = weak.get()) EXPECT_EQ(m->Name(), "model");
      EXPECT_FALSE(weak.get());
    });
    model = nullptr;
    reader.join();
  }
}
