#include <gtest/gtest.h>

#include <thread>

#include "platform/automation/collection.h"
#include "testing/error_of.h"

using namespace plat;
using testing_support::errorOf;

namespace {

TEST(Collection, OneBasedWithCaseInsensitiveUniqueKeys) {
  Collection c;
  c.Add("first", "Alpha");
  c.Add("second");
  c.Add(3, "gamma");
  EXPECT_EQ(c.Count(), 3);
  EXPECT_EQ(c.Item(1).str(), "first");
  EXPECT_EQ(c.Item("ALPHA").str(), "first");
  EXPECT_EQ(c.Item("Gamma").toI4(), 3);
  EXPECT_EQ(errorOf([&] { c.Add("again", "alpha"); }), rt::DuplicateKey);
  EXPECT_EQ(c.Count(), 3);
  EXPECT_EQ(errorOf([&] { c.Item(0); }), rt::SubscriptOutOfRange);
  EXPECT_EQ(errorOf([&] { c.Item(4); }), rt::SubscriptOutOfRange);
  EXPECT_EQ(errorOf([&] { c.Item("delta"); }), rt::InvalidCall);

  Variant out;
  EXPECT_TRUE(c.TryItem("gAMMA", &out));
  EXPECT_EQ(out.toI4(), 3);
  EXPECT_FALSE(c.TryItem("delta", &out));
  EXPECT_FALSE(c.TryItem(9, &out));
}

TEST(Collection, BeforeAfterAndRemove) {
  Collection c;
  c.Add("b", "kb");
  c.Add("a", "ka", 1);                         // before index 1
  c.Add("c", "kc", Variant::missing(), "kb");  // after key kb
  c.Add("z", Variant::missing(), Variant::missing(), 3);
  std::string order;
  for (const auto& v : c.Items()) order += v.str();
  EXPECT_EQ(order, "abcz");
  EXPECT_EQ(errorOf([&] { c.Add("x", Variant::missing(), 1, 2); }), rt::InvalidCall);
  EXPECT_EQ(errorOf([&] { c.Add("x", Variant::missing(), 9); }), rt::InvalidCall);
  c.Remove("KB");
  c.Remove(1);
  EXPECT_EQ(c.Count(), 2);
  EXPECT_EQ(c.Item(1).str(), "c");
  EXPECT_FALSE(c.Contains("kb"));
  c.Add("b2", "kb");  // a removed key is free again
  EXPECT_EQ(errorOf([&] { c.Remove(7); }), rt::SubscriptOutOfRange);
  EXPECT_EQ(errorOf([&] { c.Remove("nope"); }), rt::InvalidCall);
}

TEST(Collection, ReplaceKeepsThePlaceAndTheKey) {
  std::int32_t local = 1;
  Collection c;
  c.Add("a", "ka");
  c.AddReference(Variant::byRef(&local), "kb");
  c.Add("c");
  c.Replace(1, "A");
  c.Replace(2, Variant::byRef(&local));  // stores the value, no longer the reference
  local = 5;
  std::string order;
  for (const auto& v : c.Items()) order += v.toText();
  EXPECT_EQ(order, "A1c");
  EXPECT_EQ(c.Item("KA").str(), "A");
  EXPECT_EQ(c.KeyAt(2), "kb");
  EXPECT_EQ(errorOf([&] { c.Replace(0, "x"); }), rt::SubscriptOutOfRange);
  EXPECT_EQ(errorOf([&] { c.Replace(4, "x"); }), rt::SubscriptOutOfRange);
  EXPECT_EQ(c.Count(), 3);
}

// Appending to a text item changes that item only: a copy read before keeps its text, and
// items that are no text (numbers, references) are left as they are.
TEST(Collection, AppendTextChangesOnlyTheTextItemItself) {
  Variant referenced("ref");
  Collection c;
  c.Add("frame", "kf");
  c.Add(7, "kn");
  c.AddReference(Variant::byRef(&referenced), "kr");
  c.Add(Variant::nullString());
  const Variant before = c.Item(1);
  ASSERT_TRUE(c.AppendText(1, "\r\n", "line"));
  ASSERT_TRUE(c.AppendText(1, "\r\n", "next"));
  EXPECT_EQ(c.Item("KF").str(), "frame\r\nline\r\nnext");
  EXPECT_EQ(before.str(), "frame");
  EXPECT_EQ(c.KeyAt(1), "kf");
  EXPECT_FALSE(c.AppendText(2, "\r\n", "line"));
  EXPECT_EQ(c.Item(2).vt(), VT_I4);
  EXPECT_FALSE(c.AppendText(3, "\r\n", "line"));
  referenced = Variant("changed");
  EXPECT_EQ(c.Item(3).toText(), "changed");  // still the reference
  ASSERT_TRUE(c.AppendText(4, "", "text"));
  EXPECT_FALSE(c.Item(4).isNullString());
  EXPECT_EQ(c.Item(4).str(), "text");
  EXPECT_EQ(errorOf([&] { c.AppendText(0, "", "x"); }), rt::SubscriptOutOfRange);
  EXPECT_EQ(errorOf([&] { c.AppendText(5, "", "x"); }), rt::SubscriptOutOfRange);
}

// A stack of texts that come and go: a text item appended after removals reads as a new one
// (the removed text is never seen again, a reader's copy of a removed or kept item keeps what it
// read), keyed items are removed with their keys, and the indexes are checked as RemoveAt does.
TEST(Collection, TextItemsRemovedAndAppendedAgainReadAsNew) {
  Collection c;
  c.Add("keyed", "k");
  c.AppendTextItem("[ A", 8);
  ASSERT_TRUE(c.AppendText(2, "\r\n", "line of A"));
  c.RemoveAtKeepingRoom(2);
  c.AppendTextItem("[ B", 8);
  EXPECT_EQ(c.Count(), 2);
  EXPECT_EQ(c.Item(2).str(), "[ B");
  EXPECT_EQ(c.KeyAt(2), "");
  const Variant read = c.Item(2);  // shared now: not kept when removed
  c.RemoveAtKeepingRoom(2);
  c.AppendTextItem("[ C", 0);
  ASSERT_TRUE(c.AppendText(2, "", " and more"));
  EXPECT_EQ(read.str(), "[ B");
  EXPECT_EQ(c.Item(2).str(), "[ C and more");
  const std::string large(Collection::kKeptRoom + 1, 'x');  // too large to be kept
  c.AppendTextItem(large, 0);
  c.RemoveAtKeepingRoom(3);
  c.AppendTextItem("", 0);
  EXPECT_EQ(c.Item(3).str(), "");
  c.Add(5);  // an item that is no text is removed as RemoveAt removes it
  c.RemoveAtKeepingRoom(4);
  c.RemoveAtKeepingRoom(1);
  EXPECT_FALSE(c.Contains("k"));
  c.Add("again", "K");
  EXPECT_EQ(c.Count(), 3);
  EXPECT_EQ(c.Item(1).str(), "[ C and more");
  EXPECT_EQ(errorOf([&] { c.RemoveAtKeepingRoom(0); }), rt::SubscriptOutOfRange);
  EXPECT_EQ(errorOf([&] { c.RemoveAtKeepingRoom(4); }), rt::SubscriptOutOfRange);
  c.AppendTextItem("[ D", 4);
  c.RemoveAtKeepingRoom(4);
  c.FreeKeptRoom();
  c.AppendTextItem("[ E", 4);
  EXPECT_EQ(c.Item(4).str(), "[ E");
  EXPECT_EQ(c.Count(), 4);
}

// Text items removed from one stack serve the next stack's items: each stack reads only its own
// texts, and a collection destroyed or copied meanwhile leaves the others as they were.
TEST(Collection, TextItemsRemovedFromOneStackServeAnother) {
  auto first = std::make_unique<Collection>();
  Collection second;
  for (const char* t : {"[ A1", "[ A2", "[ A3", "[ A4", "[ A5"}) first->AppendTextItem(t, 8);
  second.AppendTextItem("[ B1", 8);
  const Collection copy(*first);
  for (int n = 5; n >= 2; --n) first->RemoveAtKeepingRoom(n);
  for (const char* t : {"[ B2", "[ B3", "[ B4", "[ B5", "[ B6"}) second.AppendTextItem(t, 0);
  ASSERT_TRUE(second.AppendText(6, "\r\n", "line of B6"));
  first->AppendTextItem("[ A again", 0);
  EXPECT_EQ(first->Count(), 2);
  EXPECT_EQ(first->Item(1).str(), "[ A1");
  EXPECT_EQ(first->Item(2).str(), "[ A again");
  ASSERT_EQ(second.Count(), 6);
  const char* seconds[] = {"[ B1", "[ B2", "[ B3", "[ B4", "[ B5", "[ B6\r\nline of B6"};
  for (int n = 1; n <= 6; ++n) EXPECT_EQ(second.Item(n).str(), seconds[n - 1]) << n;
  ASSERT_EQ(copy.Count(), 5);
  EXPECT_EQ(copy.Item(5).str(), "[ A5");
  for (int n = 6; n >= 1; --n) second.RemoveAtKeepingRoom(n);
  first.reset();
  Collection third;
  third.AppendTextItem("[ C", 0);
  EXPECT_EQ(third.Item(1).str(), "[ C");
  EXPECT_EQ(copy.Item(2).str(), "[ A2");
  EXPECT_EQ(second.Count(), 0);
}

// A thread keeps the entries of its removed text items for its own next ones, and frees them
// when it ends (the leak check of the test build sees any it left); another thread's items and
// the entries it keeps are its own.
TEST(Collection, TextItemsKeptByAThreadGoWithItAndServeOnlyIt) {
  Collection mine;
  mine.AppendTextItem("[ mine", 8);
  mine.RemoveAtKeepingRoom(1);
  for (int round = 0; round < 2; ++round) {
    std::thread([round] {
      Collection theirs;
      for (const char* t : {"[ T1", "[ T2", "[ T3", "[ T4", "[ T5", "[ T6"})
        theirs.AppendTextItem(t, 8);
      for (int n = 6; n >= 2; --n) theirs.RemoveAtKeepingRoom(n);
      theirs.AppendTextItem("[ T again", 0);
      EXPECT_EQ(theirs.Count(), 2) << round;
      EXPECT_EQ(theirs.Item(2).str(), "[ T again") << round;
      if (round == 1) theirs.FreeKeptRoom();
    }).join();
  }
  mine.AppendTextItem("[ mine again", 0);
  EXPECT_EQ(mine.Count(), 1);
  EXPECT_EQ(mine.Item(1).str(), "[ mine again");
}

// Append stores what Add(item) stores: the value at the end, without a key (a reference is
// read, not kept).
TEST(Collection, AppendAddsTheValueAtTheEndAsAddDoes) {
  std::int32_t local = 3;
  const Variant items[] = {Variant("text"), Variant(std::int32_t(7)), Variant::byRef(&local),
                           Variant::nullString(), Variant()};
  Collection appended, added;
  for (Collection* x : {&appended, &added}) x->Add("first", "kf");
  for (const Variant& item : items) {
    appended.Append(item);
    added.Add(item);
  }
  local = 9;
  ASSERT_EQ(appended.Count(), added.Count());
  for (std::int32_t i = 1; i <= added.Count(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(appended.ItemAt(i).vt(), added.ItemAt(i).vt());
    EXPECT_EQ(appended.ItemAt(i).toText(), added.ItemAt(i).toText());
    EXPECT_EQ(appended.KeyAt(i), added.KeyAt(i));
  }
  EXPECT_EQ(appended.ItemAt(4).toText(), "3") << "the reference was read when appended";
  EXPECT_TRUE(appended.ItemAt(5).isNullString());
}

TEST(Collection, ItemAtAndRemoveAtTakeTheNumberedPlaceAsItemAndRemoveDo) {
  Collection c, d;
  for (Collection* x : {&c, &d}) {
    x->Add("a", "ka");
    x->Add("b");
    x->Add("c", "kc");
  }
  for (std::int32_t i = 1; i <= 3; ++i) EXPECT_EQ(c.ItemAt(i).str(), c.Item(i).str());
  c.RemoveAt(3);
  d.Remove(3);
  c.RemoveAt(1);
  d.Remove(1);
  EXPECT_EQ(c.Count(), d.Count());
  EXPECT_EQ(c.ItemAt(1).str(), "b");
  EXPECT_FALSE(c.Contains("ka"));
  EXPECT_FALSE(c.Contains("kc"));
  c.Add("again", "kc");  // the key is free again
  for (std::int32_t bad : {0, 3, -1}) {
    EXPECT_EQ(errorOf([&] { c.ItemAt(bad); }), rt::SubscriptOutOfRange) << bad;
    EXPECT_EQ(errorOf([&] { c.RemoveAt(bad); }), rt::SubscriptOutOfRange) << bad;
  }
  EXPECT_EQ(c.Count(), 2);
}

}  // namespace

namespace {

TEST(Collection, AReferenceEntryReadsAndWritesWhatItRefersTo) {
  std::int32_t local = 1;
  Collection c;
  c.Add(Variant::byRef(&local), "copied");
  c.AddReference(Variant::byRef(&local), "bound");
  local = 7;
  EXPECT_EQ(c.Item("copied").toI4(), 1);
  EXPECT_EQ(c.Item("bound").toI4(), 7);
  c.Item("bound").assign(Variant(std::int32_t{9}));
  EXPECT_EQ(local, 9);
  // A key already present adds nothing.
  EXPECT_EQ(errorOf([&] { c.AddReference(Variant::byRef(&local), "BOUND"); }), rt::DuplicateKey);
  EXPECT_EQ(c.Count(), 2);
}

}  // namespace
