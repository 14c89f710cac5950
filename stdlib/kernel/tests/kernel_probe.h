// What the kernel's white-box tests read of its state that has no face outside.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "stdlib/kernel/hart_kernel.h"
#include "stdlib/kernel/kernel_trace.h"

namespace VXRHCRVH__000Vav {

struct KernelProbe {
  static bool suppressesDeviceReads(const CHARTKernel& k) { return k.suppressDeviceReads_; }
  static std::int32_t readCounter(const CHARTKernel& k) { return k.readCounter_; }
  // Whether an object's fill is running (its reads become its dependencies).
  static bool computesAnObject(const CHARTKernel& k) { return k.objectBeingComputed_ != nullptr; }
  static VXRHartTypes::_CDefinitionList* relationList(const CHARTKernel& k) {
    return k.relationList_.get();
  }
  // The static relations filed under a variable's name (null when none).
  static VXRHartTypes::_CDefinitionSet* staticRelationsOf(const CHARTKernel& k,
                                                          std::string_view variable) {
    auto filed = k.staticRelations_.find(variable);
    return filed == k.staticRelations_.end() ? nullptr : filed->second.get();
  }
  // Whether a fill of the relation of that name is kept.
  static bool keepsRelationFill(CHARTKernel& k, std::string_view relation) {
    return k.keptRelations_.find(relation) != nullptr;
  }
  // The object kept as the last fill of the array or collection of that name (null: none).
  static const void* keptGroupFill(const CHARTKernel& k, std::string_view name) {
    auto kept = k.keptGroups_.find(CHARTKernel::HashedName(name));
    return kept == k.keptGroups_.end() ? nullptr : kept->second.get();
  }
  // Files a complete fill of that name that read each variable available with its value and
  // advanced the read counter by readCount (none: an incomplete fill).
  using Readings = std::vector<std::pair<VXRHartTypes::_CDefinition*, plat::Variant>>;
  static void fileFill(CHARTKernel& k, const std::string& name, const Readings* readings,
                       std::int32_t readCount = 0) {
    if (!readings) return k.fileFillReads(name, nullptr);
    CHARTKernel::FillReads reads;
    for (const auto& [variable, value] : *readings)
      reads.reads.push_back({plat::ComPtr<VXRHartTypes::_CDefinition>(variable), value, -1, true});
    reads.readCount = readCount;
    k.fileFillReads(name, &reads);
  }
  // The command kept under that name as the last complete fill of the name's command.
  static void keepCommand(CHARTKernel& k, const std::string& name, VXRHartTypes::_CCommand* c) {
    k.fileKeptCommand(name, plat::ComPtr<VXRHartTypes::_CCommand>(c));
  }
  // What a fill recorded while the step ran: whether it ended complete, and how many variables
  // it read.
  struct Recorded {
    bool complete = false;
    std::size_t reads = 0;
  };
  static Recorded record(CHARTKernel& k, const std::function<void()>& step) {
    CHARTKernel::FillReads running;
    k.recordings_.push_back(&running);
    step();
    k.recordings_.pop_back();
    return {running.complete, running.reads.size()};
  }
  // The stored object of that name taken inside the recorded fill, as its fill left it.
  static void takeStored(CHARTKernel& k, std::string_view name) { k.noteStoredFill(name); }
  // An array or collection a relation's fill took, as the kept relation's check asks for it
  // again and again; whether that check finds it taking its kept fill again (a fill that read
  // nothing holds without the database).
  struct TakenGroup {
    CHARTKernel::FillGroup group;
  };
  static bool takenAgain(CHARTKernel& k, const TakenGroup& taken) {
    return k.keptGroupHolds(CHARTKernel::Parts(), taken.group);
  }
  // The object kept as the last fill of the group of that name, or none kept under it.
  static void keepGroup(CHARTKernel& k, const std::string& name, plat::Unknown* kept) {
    k.keepGroup(name, plat::ComPtr<plat::Unknown>(kept));
  }
  static void dropKeptGroup(CHARTKernel& k, const std::string& name) { k.dropKeptGroup(name); }
};

}  // namespace VXRHCRVH__000Vav
