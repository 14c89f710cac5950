// The entry of the type converter: its one class, created by ProgID.
#include "platform/com/server.h"
#include "standins/typeconverter/src/kw_type_converter.h"

namespace KWTypeConverter {
namespace {

constexpr plat::Guid kTypeLib = plat::guid("{8AA45666-1ACD-425B-AEAB-356C0EE53231}");

const plat::ClassEntry kClasses[] = {
    plat::classEntry<KWTypeConverter, IKWTypeConverter>("KWTypeConverter", kTypeConverterProgId),
};

}  // namespace
}  // namespace KWTypeConverter

PLAT_SERVER(kTypeConverterServer, "KWTypeConverter", KWTypeConverter::kTypeLib,
            KWTypeConverter::kClasses)
