// Command items' references of the model Vireo 3x R2, through the framework's resolver.
#include "drivers/shared/vireo3xr2_item_chains.h"

namespace SharedContent::Vireo3xR2Commands {

using namespace DriverFramework;

plat::ComPtr<VXRHartTypes::_CDefinition> resolveItem(const Context& c, const Chain& chain,
                                                     std::int32_t* unusedWidth) {
  const Site memberSite{chain.line, chain.memberColumn, chain.source};
  std::array<MemberStep, 2> steps{};
  std::size_t count = 0;
  for (std::string_view m : chain.members)
    if (!m.empty()) steps[count++] = {m, memberSite};
  const Reference reference{.array = chain.array,
                            .indexVariable = chain.indexVariable,
                            .index = chain.index,
                            .element = {chain.line, chain.elementColumn, chain.source},
                            .members = std::span(steps.data(), count),
                            .target = Target::Variable,
                            .variableSite = memberSite,
                            .wrongKind = kMustBeVariable};
  return resolve(c, reference, unusedWidth);
}

}  // namespace SharedContent::Vireo3xR2Commands
