// The layering of the tree: which code may include which.
//
// Every file belongs to a unit: a platform library, a deliverable or a top-level folder. A
// unit may include its own headers and those of the units it uses, directly or through
// others; the table lists the units from the bottom up and a unit names only units above it
// in the list as used, so that a cycle between units cannot be written down (checked below at
// compile time). The path table places each file by its longest matching path prefix.
//
// Production code is everything outside tests/, bench/ and fuzz/ folders and outside
// testing/. Test code of a unit may also include the unit's own test helpers, those of the units
// it uses in its own top-level folder, and testing/; testing/ (fixtures linked only into tests)
// may include any production header, private ones too. Production code never includes test
// code or testing/.
//
// A header under a src/ folder or named internal.h is private to its unit; a unit with a
// public face lists the only headers other units may include. Production files of different
// folders never share a stem (the file name without its extension), except the conventional
// per-folder files listed below.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

namespace layering {

// A unit and the units below it that it uses directly, separated by blanks.
struct Unit {
  std::string_view name;
  std::string_view uses;
};

// Files whose path starts with prefix belong to unit.
struct Place {
  std::string_view prefix;
  std::string_view unit;
};

// The headers other units may include of a unit, separated by blanks.
struct PublicFace {
  std::string_view unit;
  std::string_view headers;
};

// A file name shared across folders by convention: an exact name, or "*.ext" for every file
// with that extension.
using StemException = std::string_view;

struct Rules {
  std::span<const Unit> units;
  std::span<const Place> places;
  std::span<const PublicFace> faces;
  std::span<const StemException> stemExceptions;
};

inline constexpr std::array kUnits = {
    // The platform libraries in the order of their link dependencies. plat_objects is the
    // header-only root of the object model (Unknown, GUIDs) that values hold objects through.
    Unit{"plat_base", ""},
    Unit{"plat_errors", "plat_base"},
    Unit{"plat_fileio", "plat_errors"},
    Unit{"plat_objects", "plat_errors"},
    Unit{"plat_automation", "plat_objects"},
    Unit{"plat_registry", "plat_automation plat_fileio"},
    Unit{"plat_com", "plat_registry"},
    Unit{"plat_dispatch", "plat_com"},
    Unit{"plat_win", "plat_automation"},
    // The drawing layer: canvas, text metrics, pictures, metafiles, printing; rich text on it.
    Unit{"plat_draw", "plat_com plat_win"},
    Unit{"plat_richtext", "plat_draw"},
    // The window layer: controls as windows, hosting, forms, scale modes, the paint cycle.
    Unit{"plat_ui", "plat_dispatch plat_richtext"},
    // The live display (X11): not part of the platform the DTM libraries stand on; only the
    // frame that shows windows uses it.
    Unit{"plat_display", "plat_ui"},
    Unit{"plat_sys", "plat_com"},
    Unit{"plat_xml", "plat_automation plat_fileio"},
    Unit{"platform", "plat_ui plat_sys plat_xml"},
    // The runtime helper servers, the DD object model, the contracts, the library.
    Unit{"LoomcastLib", "platform"},
    Unit{"VXRAsynchronizer", "platform"},
    Unit{"runtime", "LoomcastLib VXRAsynchronizer"},
    Unit{"VXRHartTypes", "runtime"},
    Unit{"interfaces", "VXRHartTypes"},
    // The library's string table (data only), also compiled into the test communication
    // wrapper, which shows the library's texts.
    Unit{"vav_string_table", "plat_base"},
    // The item codec of the HART communication wrappers: a shared library below the library
    // and the test communication wrapper, which both link it.
    Unit{"hart_item_codec", "interfaces"},
    Unit{"VXRHCRVH__000Vav", "interfaces vav_string_table hart_item_codec"},
    // What builds on the library. The drivers: their framework (drivers/common), the content
    // several models share (drivers/shared) and the models, each a unit of its own that uses the
    // framework, the shared content and at most the one model it is a revision of (whose tables
    // it takes with its changes), never another model.
    Unit{"dtm_driver_framework", "VXRHCRVH__000Vav"},
    Unit{"dtm_shared_content", "dtm_driver_framework"},
    Unit{"dtm_vireo3xr2", "dtm_shared_content"},
    Unit{"dtm_kestrelr2", "dtm_shared_content"},
    Unit{"dtm_plover2xr2", "dtm_shared_content"},
    Unit{"dtm_heron", "dtm_shared_content"},
    Unit{"dtm_vireo3x2", "dtm_vireo3xr2"},
    Unit{"dtm_kestrel", "dtm_kestrelr2"},
    Unit{"dtm_plover2x", "dtm_plover2xr2"},
    // The rest of drivers/ (its build file): every model.
    Unit{"drivers", "dtm_heron dtm_vireo3x2 dtm_kestrel dtm_plover2x"},
    Unit{"fdtmain", "VXRHCRVH__000Vav"},
    // The control library knows nothing of the DDs: it stands on the platform alone.
    Unit{"ddcontrols", "platform"},
    // The GUI container's control library: the platform, the runtime's public headers, the
    // contracts and the public headers of ddcontrols; the standard-code library it reaches
    // through the contracts and the class table only.
    Unit{"stdctrl", "ddcontrols interfaces"},
    // The GUI framework meets the DTM only through the SDK manager: it stands on the platform
    // and the contracts, never on the library. Its contracts (interfaces/guifw/) come first,
    // then the base display control library with the logger, the shared base classes of the
    // control libraries, and the libraries built on them (the description reader, the
    // controls, the generic frame).
    Unit{"guifw_interfaces", "interfaces"},
    Unit{"CRVH__000DtmBaseDisplayCtrl", "guifw_interfaces"},
    Unit{"dtm_guifw_base", "CRVH__000DtmBaseDisplayCtrl"},
    // The static display control library: the platform, the contracts, the base's and the
    // description model's public headers.
    Unit{"staticdisplay", "dtm_guifw_base"},
    // The button display control library: the same.
    Unit{"buttondisplay", "dtm_guifw_base"},
    // The edit display control library: the same and the static library's face (the callback
    // objects it creates by their ProgIDs).
    Unit{"editdisplay", "dtm_guifw_base staticdisplay"},
    Unit{"enumdisplay", "dtm_guifw_base staticdisplay"},
    // The image control and the module host stand on the base; the header control also on the
    // faces of the two controls it embeds by their ProgIDs.
    Unit{"imagectrl", "dtm_guifw_base"},
    Unit{"modulectrl", "dtm_guifw_base"},
    Unit{"headerctrl", "dtm_guifw_base staticdisplay modulectrl"},
    // The navigation tree control, reached by the frame through its one public header.
    Unit{"CRVH__000DtmNavigationCtrl", "dtm_guifw_base"},
    // The menu control library: as the static one, and the static one's public header (the
    // attribute callbacks it creates by ProgID).
    Unit{"menuctrl", "dtm_guifw_base staticdisplay"},
    // The display dialog: the base's classes it compiles in, the callback objects' and the
    // module host's faces.
    Unit{"displaydlg", "dtm_guifw_base staticdisplay modulectrl"},
    // The generic frame: its public header (the type library) for whoever creates its classes;
    // it uses the faces of the panel controls it hosts by their ProgIDs.
    Unit{"CRVH__000GenericDtmFrame",
         "dtm_guifw_base CRVH__000DtmNavigationCtrl headerctrl menuctrl displaydlg"},
    Unit{"guifw",
         "dtm_guifw_base staticdisplay buttondisplay editdisplay enumdisplay "
         "CRVH__000DtmNavigationCtrl menuctrl displaydlg"},
    // The SDK modules' contracts (the business objects' interfaces) and the business objects
    // (the curve object's two builds, the save-to-file object), which stand on the platform and
    // the contracts alone; the observation table is compiled into each of them.
    Unit{"sdkmodules_interfaces", "interfaces"},
    Unit{"sdk_observation", "interfaces"},
    Unit{"TKCRVCOMMONBOHART", "sdkmodules_interfaces sdk_observation"},
    Unit{"TKCRVSTFBO", "sdkmodules_interfaces sdk_observation"},
    // The SDK modules meet the DTM through the SDK manager alone: each stands on the platform,
    // the contracts (the curve business object's among them) and the library they share
    // (sdk_module_support); none includes another. The rest of sdkmodules/ comes after them.
    Unit{"sdk_module_support", "interfaces"},
    Unit{"echocurve", "interfaces sdkmodules_interfaces sdk_module_support"},
    Unit{"gwrecho", "interfaces sdkmodules_interfaces sdk_module_support"},
    Unit{"trendmodule", "interfaces sdk_module_support"},
    Unit{"savetofile", "interfaces sdkmodules_interfaces sdk_module_support"},
    Unit{"tankview", "interfaces sdkmodules_interfaces sdk_module_support"},
    Unit{"sdkmodules", "VXRHCRVH__000Vav echocurve gwrecho trendmodule savetofile tankview"},
    // The test communication wrapper takes of the library only its string table (compiled in)
    // and the item codec (linked); it meets the rest of the library through the contracts.
    Unit{"testcomm", "vav_string_table hart_item_codec"},
    // The custom-action contract between the installer engine and the libraries it loads.
    Unit{"installer_contract", "plat_base"},
    // The interop registration custom action, and the rest of the installer.
    Unit{"InteropRegistrar", "platform installer_contract"},
    Unit{"installer", "platform installer_contract"},
    // The bootstrap program: the platform, the engine's version entry and the live display.
    Unit{"Setup", "platform installer_contract plat_display"},
    // The installer engine: the automation object, the custom-action host, msiexec (whose
    // windows show on the live display).
    Unit{"installer_engine", "platform installer_contract plat_display"},
    // The stand-ins of outside components: on the platform and the contracts (the GUI
    // framework's among them, for the type converter and the toolbar control).
    Unit{"standins", "platform interfaces guifw_interfaces plat_display"},
    Unit{"tools", "platform"},
    // Test fixtures: above everything they stand in for.
    Unit{"testing",
         "drivers fdtmain stdctrl guifw TKCRVCOMMONBOHART TKCRVSTFBO sdkmodules testcomm "
         "InteropRegistrar installer Setup installer_engine standins tools"},
};

inline constexpr std::array kPlaces = {
    Place{"platform/base/", "plat_base"},
    Place{"platform/errors/", "plat_errors"},
    Place{"platform/fileio/", "plat_fileio"},
    Place{"platform/objects/", "plat_objects"},
    Place{"platform/com/", "plat_com"},
    Place{"platform/dispatch/", "plat_dispatch"},
    Place{"platform/automation/", "plat_automation"},
    Place{"platform/registry/", "plat_registry"},
    Place{"platform/win/", "plat_win"},
    Place{"platform/draw/", "plat_draw"},
    Place{"platform/richtext/", "plat_richtext"},
    Place{"platform/ui/", "plat_ui"},
    Place{"platform/display/", "plat_display"},
    Place{"platform/sys/", "plat_sys"},
    Place{"platform/xml/", "plat_xml"},
    Place{"platform/", "platform"},
    Place{"runtime/loomcast/", "LoomcastLib"},
    Place{"runtime/asynchronizer/", "VXRAsynchronizer"},
    Place{"runtime/", "runtime"},
    Place{"ddtypes/", "VXRHartTypes"},
    Place{"interfaces/installer/", "installer_contract"},
    Place{"interfaces/guifw/", "guifw_interfaces"},
    Place{"interfaces/sdkmodules/", "sdkmodules_interfaces"},
    Place{"interfaces/", "interfaces"},
    Place{"stdlib/infra/string_table.", "vav_string_table"},
    Place{"stdlib/codec/", "hart_item_codec"},
    Place{"stdlib/", "VXRHCRVH__000Vav"},
    Place{"drivers/common/", "dtm_driver_framework"},
    Place{"drivers/shared/", "dtm_shared_content"},
    Place{"drivers/vireo3xr2/", "dtm_vireo3xr2"},
    Place{"drivers/kestrelr2/", "dtm_kestrelr2"},
    Place{"drivers/plover2xr2/", "dtm_plover2xr2"},
    Place{"drivers/heron/", "dtm_heron"},
    Place{"drivers/vireo3x2/", "dtm_vireo3x2"},
    Place{"drivers/kestrel/", "dtm_kestrel"},
    Place{"drivers/plover2x/", "dtm_plover2x"},
    Place{"drivers/", "drivers"},
    Place{"fdtmain/", "fdtmain"},
    Place{"ddcontrols/", "ddcontrols"},
    Place{"stdctrl/", "stdctrl"},
    Place{"guifw/basedisplay/", "CRVH__000DtmBaseDisplayCtrl"},
    Place{"guifw/base/", "dtm_guifw_base"},
    Place{"guifw/staticdisplay/", "staticdisplay"},
    Place{"guifw/buttondisplay/", "buttondisplay"},
    Place{"guifw/editdisplay/", "editdisplay"},
    Place{"guifw/enumdisplay/", "enumdisplay"},
    Place{"guifw/imagectrl/", "imagectrl"},
    Place{"guifw/modulectrl/", "modulectrl"},
    Place{"guifw/headerctrl/", "headerctrl"},
    Place{"guifw/navigation/", "CRVH__000DtmNavigationCtrl"},
    Place{"guifw/genericframe/", "CRVH__000GenericDtmFrame"},
    Place{"guifw/menuctrl/", "menuctrl"},
    Place{"guifw/displaydlg/", "displaydlg"},
    Place{"guifw/", "guifw"},
    Place{"sdkmodules/curvebo/", "TKCRVCOMMONBOHART"},
    Place{"sdkmodules/stfbo/", "TKCRVSTFBO"},
    Place{"sdkmodules/observation/", "sdk_observation"},
    Place{"sdkmodules/support/", "sdk_module_support"},
    Place{"sdkmodules/echocurve/", "echocurve"},
    Place{"sdkmodules/gwrecho/", "gwrecho"},
    Place{"sdkmodules/trend/", "trendmodule"},
    Place{"sdkmodules/savetofile/", "savetofile"},
    Place{"sdkmodules/tankview/", "tankview"},
    Place{"sdkmodules/", "sdkmodules"},
    Place{"testcomm/", "testcomm"},
    Place{"installer/interop/", "InteropRegistrar"},
    Place{"installer/setup/", "Setup"},
    Place{"installer/", "installer"},
    Place{"standins/installer/", "installer_engine"},
    Place{"standins/", "standins"},
    Place{"tools/", "tools"},
    Place{"testing/", "testing"},
};

inline constexpr std::array kFaces = {
    PublicFace{"LoomcastLib", "runtime/loomcast/loomcast.h runtime/loomcast/constants.h"},
    PublicFace{"VXRAsynchronizer",
               "runtime/asynchronizer/asynchronizer.h runtime/asynchronizer/asynchronizer_link.h"},
    PublicFace{"VXRHartTypes",
               "ddtypes/ddtypes.h ddtypes/hart_date.h ddtypes/variable_look.h ddtypes/menu_look.h "
               "ddtypes/definition_look.h ddtypes/transaction_look.h"},
    PublicFace{"hart_item_codec",
               "stdlib/codec/item_codec.h stdlib/codec/hart_stream.h stdlib/codec/codec_api.h"},
    // The control library's callers see its control interfaces and enumerations.
    PublicFace{"ddcontrols", "ddcontrols/controls.h ddcontrols/enumerations.h"},
    // The GUI container's library: its ProgIDs and public interfaces.
    PublicFace{"stdctrl", "stdctrl/ctrl_interfaces.h"},
    // The base display control library: its exports (the logger, the layout values and
    // special-value texts, the export macro) and the binding rule its callbacks share.
    PublicFace{"CRVH__000DtmBaseDisplayCtrl",
               "guifw/basedisplay/logger.h guifw/basedisplay/basedisplay_api.h "
               "guifw/basedisplay/ckw_dtm_base.h guifw/basedisplay/target_binding.h"},
    // The static display control library: its ProgIDs and interfaces.
    PublicFace{"staticdisplay", "guifw/staticdisplay/static_display.h"},
    PublicFace{"buttondisplay", "guifw/buttondisplay/button_display.h"},
    PublicFace{"editdisplay", "guifw/editdisplay/edit_display.h"},
    PublicFace{"enumdisplay", "guifw/enumdisplay/enum_display.h"},
    PublicFace{"imagectrl", "guifw/imagectrl/image_ctrl.h"},
    // The menu control library: its ProgIDs and interfaces.
    PublicFace{"menuctrl", "guifw/menuctrl/menu_ctrl.h"},
    PublicFace{"modulectrl", "guifw/modulectrl/module_ctrl.h"},
    PublicFace{"headerctrl", "guifw/headerctrl/header_ctrl.h"},
    PublicFace{"displaydlg", "guifw/displaydlg/display_dialog.h"},
    // The curve business object is reached through its contracts and the class table only.
    PublicFace{"CRVH__000DtmNavigationCtrl", "guifw/navigation/navigation_ctrl.h"},
    PublicFace{"CRVH__000GenericDtmFrame", "guifw/genericframe/generic_frame.h"},
    PublicFace{"TKCRVCOMMONBOHART", ""},
    PublicFace{"TKCRVSTFBO", ""},
    // Other folders reach the library through the contracts and the class table only.
    PublicFace{"VXRHCRVH__000Vav", ""},
    // The SDK modules' shared library: its classes and its export mark. The modules themselves
    // are reached by ProgID only.
    PublicFace{"sdk_module_support",
               "sdkmodules/support/std_scroll_bar.h sdkmodules/support/attr_observer.h "
               "sdkmodules/support/attribute_slots.h sdkmodules/support/module_messages.h "
               "sdkmodules/support/menu_items_observer.h sdkmodules/support/picture_canvas.h "
               "sdkmodules/support/metafile_context.h sdkmodules/support/comments_form.h "
               "sdkmodules/support/automation_arithmetic.h sdkmodules/support/late_bound.h "
               "sdkmodules/support/constituents.h sdkmodules/support/echo_design_parts.h "
               "sdkmodules/support/empty_status.h sdkmodules/support/support_api.h"},
    PublicFace{"echocurve", ""},
    PublicFace{"gwrecho", ""},
    PublicFace{"trendmodule", ""},
    PublicFace{"savetofile", ""},
    PublicFace{"tankview", ""},
    // The custom action and the installer engine are reached by their exports, the engine's
    // ProgID and its program only (interfaces/installer/ holds the contract).
    PublicFace{"InteropRegistrar", ""},
    PublicFace{"installer_engine", ""},
};

inline constexpr std::array kStemExceptions = {
    StemException{"server.cpp"},     StemException{"internal.h"}, StemException{"fuzz_main.cpp"},
    StemException{"CMakeLists.txt"}, StemException{"*.cmake"},
};

inline constexpr Rules kRules{kUnits, kPlaces, kFaces, kStemExceptions};

// The blank-separated words of a list, one at a time: the word at index i, or empty.
constexpr std::string_view word(std::string_view list, std::size_t i) {
  for (;;) {
    std::size_t b = list.find_first_not_of(' ');
    if (b == std::string_view::npos) return {};
    list.remove_prefix(b);
    std::size_t e = list.find(' ');
    if (i == 0) return list.substr(0, e);
    if (e == std::string_view::npos) return {};
    list.remove_prefix(e);
    --i;
  }
}

// The index of a unit in the table, or units.size() when there is none of that name.
constexpr std::size_t unitIndex(std::span<const Unit> units, std::string_view name) {
  for (std::size_t i = 0; i < units.size(); ++i)
    if (units[i].name == name) return i;
  return units.size();
}

// True when every unit uses only units listed above it (so no cycle can form) and every place
// and public face names a unit of the table.
constexpr bool wellOrdered(const Rules& rules) {
  for (std::size_t i = 0; i < rules.units.size(); ++i) {
    for (std::size_t w = 0; !word(rules.units[i].uses, w).empty(); ++w)
      if (unitIndex(rules.units, word(rules.units[i].uses, w)) >= i) return false;
  }
  for (const Place& p : rules.places)
    if (unitIndex(rules.units, p.unit) == rules.units.size()) return false;
  for (const PublicFace& f : rules.faces)
    if (unitIndex(rules.units, f.unit) == rules.units.size()) return false;
  return true;
}

static_assert(wellOrdered(kRules), "the layering table must list units bottom up, without cycles");

}  // namespace layering
