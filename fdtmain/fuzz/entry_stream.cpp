#include "fdtmain/fuzz/entry_stream.h"

#include <cstdio>
#include <cstdlib>
#include <span>
#include <vector>

#include "fdtmain/src/internal.h"

namespace VXRHCRVFDT12Main::entryfuzz {
namespace {

[[noreturn]] void fail(const char* why) {
  std::fprintf(stderr, "%s\n", why);
  std::abort();
}

// No family is installed: every input stays with the entry object itself.
void useEmptyRegistry() {
  static const bool once = [] {
    plat::useRegistryFile("/nonexistent/entry-fuzz-registry.reg");
    return true;
  }();
  (void)once;
}

std::vector<std::uint8_t> saved(CFDT12BO& entry) {
  auto stream = plat::makeMemoryStream();
  if (entry.Save(stream.get(), true) != plat::S_OK) fail("a loaded entry object cannot save");
  return stream->bytes();
}

std::vector<std::uint8_t> exported(CFDT12BO& entry) {
  auto stream = plat::makeMemoryStream();
  FdtBool result = kTrue;
  if (entry.Export(stream.get(), &result) != plat::S_OK) fail("an entry object cannot export");
  return stream->bytes();
}

}  // namespace

void loadStreamAndImport(const std::uint8_t* data, std::size_t size) {
  useEmptyRegistry();
  const std::span<const std::uint8_t> bytes(data, size);

  ComPtr<CFDT12BO> entry = plat::makeObject<CFDT12BO>();
  if (entry->Load(plat::makeMemoryStream(bytes).get()) == plat::S_OK) {
    const std::vector<std::uint8_t> first = saved(*entry);
    ComPtr<CFDT12BO> again = plat::makeObject<CFDT12BO>();
    if (again->Load(plat::makeMemoryStream(first).get()) != plat::S_OK)
      fail("a saved stream does not load");
    if (saved(*again) != first) fail("a saved stream does not save back to its own bytes");
  }

  ComPtr<CFDT12BO> importer = plat::makeObject<CFDT12BO>();
  FdtBool result = kTrue;
  const HRESULT h = importer->Import(plat::makeMemoryStream(bytes).get(), &result);
  if (result != kFalse) fail("an import without business object answered True");
  if (h == plat::S_OK) {
    const std::vector<std::uint8_t> header = exported(*importer);
    ComPtr<CFDT12BO> again = plat::makeObject<CFDT12BO>();
    if (again->Import(plat::makeMemoryStream(header).get(), &result) != plat::S_OK)
      fail("an exported header does not import");
    if (exported(*again) != header) fail("an imported header does not export to its own bytes");
  }
}

}  // namespace VXRHCRVFDT12Main::entryfuzz
