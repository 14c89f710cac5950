// A kernel for the menus of the model Vireo 3x R2: ReadVariable answers the values a case sets
// (and raises for any other name), counting the reads; the members of "DTMData" resolve to
// the variables they stand for ("TAG": tag, "ADDRESSNr": polling_address), every other member
// to nothing.
#pragma once

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "drivers/common/driver_frame.h"
#include "testing/doubles/scripted_kernel.h"

namespace vireo_menus {

class MenuKernel final : public testing_support::ScriptedKernel {
 public:
  void value(const std::string& name, const plat::Variant& v) {
    auto var = VXRHartTypes::create<VXRHartTypes::_CVariable>();
    var->Definition(DriverFramework::definition(name, VXRHartTypes::ddoKVariableDef).get());
    var->Value(v);
    variable(name, var);
  }
  std::size_t readsOf(std::string_view name) const {
    return static_cast<std::size_t>(std::count(reads().begin(), reads().end(), name));
  }
  const std::vector<std::string>& collectionCalls() const { return collectionCalls_; }

  plat::ComPtr<VXRHartTypes::_CCollection> GetCollection(VXRHartTypes::_CDefinition* d) override {
    collectionCalls_.push_back("GetCollection " + d->Name());
    auto c = VXRHartTypes::create<VXRHartTypes::_CCollection>();
    c->Definition(d);
    return c;
  }
  plat::ComPtr<VXRHartTypes::_CObject> ReadCollectionMember(VXRHartTypes::_CCollection* c,
                                                            const plat::Variant& ident) override {
    collectionCalls_.push_back("ReadCollectionMember " + c->Definition()->Name() + " " +
                               ident.str());
    const std::map<std::string, std::string> members = {{"TAG", "tag"},
                                                        {"ADDRESSNr", "polling_address"}};
    auto it = members.find(ident.str());
    if (!resolveMembers_ || c->Definition()->Name() != "DTMData" || it == members.end()) return {};
    auto v = VXRHartTypes::create<VXRHartTypes::_CVariable>();
    v->Definition(DriverFramework::definition(it->second, VXRHartTypes::ddoKVariableDef).get());
    return v->MakeObject();
  }

  // Members resolve to nothing, as for a collection that lacks them.
  void membersMissing() { resolveMembers_ = false; }

 private:
  std::vector<std::string> collectionCalls_;
  bool resolveMembers_ = true;
};

}  // namespace vireo_menus
