// Read searches over the commands kept as their last complete fill left them, on a kernel of a
// driver that promises its fills (the model Vireo 3x R2, registered for the test program): a
// search takes what is filed under a command's name as it stands at that search, whatever the
// searches before it took, and a kept command taken in place of its fill replays what the fill
// did.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "stdlib/kernel/tests/kernel_model.h"
#include "stdlib/kernel/tests/kernel_probe.h"
#include "testing/registered_servers.h"

namespace kernel_tests {
namespace {

using namespace VXRHartTypes;
using plat::ComPtr;
using VXRHCRVH__000Vav::KernelProbe;

constexpr std::string_view kSearchedDataModel = "VXRHCRV56E50202.DDDataModel";

// The model's kernel with the dynamic variables and device variable codes held (0 to 3 in
// turn), so that the commands' references need no read.
struct SearchedVireo : KernelModel {
  SearchedVireo() {
    static testing_support::RegisteredServers servers({"VXRHCRV56E50202"});
    model->builtinLibClass("VXRHCRVH__000Vav.CDDBuiltinLib");
    kernel->InitializeDB(kSearchedDataModel);
    const char* const codes[] = {
        "primary_variable_code",    "secondary_variable_code", "tertiary_variable_code",
        "quaternary_variable_code", "device_variable_code_1",  "device_variable_code_2",
        "device_variable_code_3",   "device_variable_code_4",  "device_variable_code"};
    std::int32_t code = 0;
    for (const char* name : codes) {
      db->WriteValue(def(name).get(), plat::Variant(code++ % 4));
      db->SetVariableAvailable(def(name).get(), true);
    }
  }
  std::string readerOf(std::string_view variable) {
    ComPtr<_CTransactionDef> t = kernel->FindReadCommand(def(variable).get(), nullptr);
    return t ? t->Command()->Definition()->Name() + "/" + std::to_string(t->Number()) : "-";
  }
  std::size_t fillsOf(std::string_view command) const {
    std::size_t n = 0;
    const std::string fill = "ComputeCmdAttrs " + std::string(command);
    for (const std::string& call : hostStub()->callsStartingWith(fill)) n += call == fill;
    return n;
  }
  // A copy of the command as the kernel hands it out.
  ComPtr<_CCommand> copyOf(std::string_view command) {
    return kernel->GetCommand(def(command, ddoKCommandDef).get())->GetCopy();
  }
};

constexpr std::string_view kSearchedVariable = "Sensitivity";
// A command whose fill reads nothing through the kernel and whose transactions read another
// variable.
constexpr std::string_view kOtherCommand = "read_message";

// What is filed under the name of the command a search found, after that search: the next
// search takes it as a kernel does that had it filed before any search. The command kept is
// replaced by another one (the variable is then read elsewhere or not at all), the fill's reads
// are filed with a reading that no longer holds (the command is filled again, once), or the
// fills are forgotten (every command is filled again).
TEST(KeptCommandSearches, TakeWhatIsFiledUnderTheNameAsItStandsAtEachSearch) {
  const struct Case {
    const char* what;
    std::function<void(SearchedVireo&, const std::string&)> change;
    std::size_t fillsAfter;  // of the command found first, in the search after the change
  } cases[] = {
      {"another command kept under the name",
       [](SearchedVireo& k, const std::string& found) {
         KernelProbe::keepCommand(*k.kernel, found, k.copyOf(kOtherCommand).get());
       },
       0},
      {"a reading filed that no longer holds",
       [](SearchedVireo& k, const std::string& found) {
         const ComPtr<_CDefinition> code = def("primary_variable_code");
         const KernelProbe::Readings stale{{code.get(), plat::Variant(9)}};
         KernelProbe::fileFill(*k.kernel, found, &stale);
       },
       1},
      {"the fills forgotten",
       [](SearchedVireo& k, const std::string&) {
         k.kernel->DataModel(k.kernel->DataModel().get());
       },
       1},
  };
  // The change, then a write of the same value: every object is to be computed again, so that
  // no stored command is handed out as it is.
  auto change = [](const Case& c, SearchedVireo& k, const std::string& found) {
    c.change(k, found);
    k.db->WriteValue(def("primary_variable_code").get(), plat::Variant(std::int32_t{0}));
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SearchedVireo searched;
    const std::string first = searched.readerOf(kSearchedVariable);
    ASSERT_NE(first, "-");
    const std::string found = first.substr(0, first.find('/'));
    ASSERT_NE(found, kOtherCommand);
    ASSERT_EQ(searched.readerOf(kSearchedVariable), first);
    const std::size_t fills = searched.fillsOf(found);
    change(c, searched, found);
    const std::string after = searched.readerOf(kSearchedVariable);
    EXPECT_EQ(searched.fillsOf(found) - fills, c.fillsAfter);

    // The same filed before the kernel's first search.
    SearchedVireo twin;
    twin.copyOf(found);
    twin.copyOf(kOtherCommand);
    change(c, twin, found);
    EXPECT_EQ(after, twin.readerOf(kSearchedVariable));
  }
}

// A command kept again under a name whose reads a search worked out before: a search reads
// what the transactions of the command kept now transfer, as a kernel does that kept that
// command before its first search. Kept again as it was, with the searched variable's reply
// item marked INFO, or with that item naming another variable.
TEST(KeptCommandSearches, ReadWhatTheTransactionsOfTheCommandKeptNowTransfer) {
  // A variable no other command reads.
  constexpr std::string_view kRenamedTo = "no_variable_of_the_model";
  const struct Case {
    const char* what;
    std::function<void(_CDataItem&)> change;
  } cases[] = {
      {"kept again as it was", [](_CDataItem&) {}},
      {"its reply item marked INFO", [](_CDataItem& i) { i.Info(true); }},
      {"its reply item naming another variable",
       [&](_CDataItem& i) { i.Definition(def(kRenamedTo).get()); }},
  };
  // A copy of the command with the change made to each reply item that names the variable (the
  // set hands out copies of its transactions: each is put back, in the set's order).
  auto changed = [](SearchedVireo& k, const std::string& command, const Case& c) {
    ComPtr<_CCommand> copy = k.copyOf(command);
    ComPtr<_CTransactionSet> transactions = copy->Transactions();
    std::vector<ComPtr<_CTransaction>> each;
    for (std::int32_t t = 1; t <= transactions->Count(); ++t) each.push_back(transactions->Item(t));
    for (const ComPtr<_CTransaction>& tr : each) {
      ComPtr<_CDataItemList> reply = tr->Reply();
      for (std::int32_t n = 1; n <= reply->Count(); ++n) {
        ComPtr<_CDataItem> i = reply->Item(plat::Variant(n));
        ComPtr<_CDefinition> d = i->Definition();
        if (d && d->Kind() == ddoKVariableDef && d->Name() == kSearchedVariable) c.change(*i);
      }
      transactions->Insert(tr.get());
    }
    return copy;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SearchedVireo searched;
    const std::string first = searched.readerOf(kSearchedVariable);
    ASSERT_NE(first, "-");
    const std::string found = first.substr(0, first.find('/'));
    // Searched again: the reads of the command kept are worked out.
    ASSERT_EQ(searched.readerOf(kSearchedVariable), first);
    KernelProbe::keepCommand(*searched.kernel, found, changed(searched, found, c).get());

    SearchedVireo twin;
    KernelProbe::keepCommand(*twin.kernel, found, changed(twin, found, c).get());
    for (std::string_view variable : {kSearchedVariable, kRenamedTo}) {
      SCOPED_TRACE(variable);
      EXPECT_EQ(searched.readerOf(variable), twin.readerOf(variable));
    }
  }
}

// A kept command taken in place of its fill advances the read counter as far as the fill did,
// where that fill read no variable through the kernel (an array's read advances it too): a
// search through every command of the list advances it further by that much.
TEST(KeptCommandSearches, AdvanceTheReadCounterAsFarAsTheFillTheyStandInFor) {
  auto advanceOfASearch = [](std::int32_t fillReadCount) {
    SearchedVireo k;
    k.copyOf(kOtherCommand);
    const KernelProbe::Readings none;
    KernelProbe::fileFill(*k.kernel, std::string(kOtherCommand), &none, fillReadCount);
    // The first search fills the other commands; the second takes each as kept.
    EXPECT_EQ(k.readerOf("no_variable_of_the_model"), "-");
    const std::int32_t before = KernelProbe::readCounter(*k.kernel);
    EXPECT_EQ(k.readerOf("no_variable_of_the_model"), "-");
    return KernelProbe::readCounter(*k.kernel) - before;
  };
  const std::int32_t none = advanceOfASearch(0);
  EXPECT_EQ(advanceOfASearch(3), none + 3);
  EXPECT_EQ(advanceOfASearch(7), none + 7);
}

}  // namespace
}  // namespace kernel_tests
