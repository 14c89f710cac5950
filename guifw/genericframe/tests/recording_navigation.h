// A navigation control for tests: every member writes its call down ("UpdateVariable 0 4 12.5")
// and answers S_OK, or the failure the test sets for every call; GetLastMenu delivers the menu
// the test sets.
#pragma once

#include <string>
#include <vector>

#include "guifw/navigation/navigation_ctrl.h"

namespace frame_testing {

using plat::HRESULT;

class RecordingNavigation final
    : public plat::Implements<CRVH__000DtmNavigationCtrl::INavigationCtrl> {
 public:
  std::vector<std::string> calls;
  HRESULT failure = plat::S_OK;
  // What GetLastMenu delivers.
  plat::Variant lastMenu;

  HRESULT UpdateMenu(std::int32_t m, std::int32_t i, const plat::Variant& v) override {
    return note("UpdateMenu " + pair(m, i) + " " + shape(v));
  }
  HRESULT UpdateVariable(std::int32_t m, std::int32_t i, std::string_view t) override {
    return note("UpdateVariable " + pair(m, i) + " " + std::string(t));
  }
  HRESULT AddModule(std::string_view icon, std::string_view label, std::int32_t list,
                    std::string_view language, std::string_view id, std::int32_t* n) override {
    if (n) *n = modules++;
    return note("AddModule " + std::string(label) + " " + std::to_string(list) + " " +
                std::string(language) + " " + std::string(id));
  }
  HRESULT LoadStdImageList(std::int32_t, std::int32_t res, std::uint32_t mask) override {
    return note("LoadStdImageList " + std::to_string(res) + " " + std::to_string(mask));
  }
  HRESULT LoadUserImageList(std::int32_t, std::int32_t, std::uint32_t, std::int32_t*) override {
    return note("LoadUserImageList");
  }
  HRESULT LoadUserImageListFromFile(std::string_view, std::uint32_t, std::int32_t* n) override {
    if (n) *n = 1;
    return note("LoadUserImageListFromFile");
  }
  HRESULT SetActiveModule(std::int32_t m) override {
    return note("SetActiveModule " + std::to_string(m));
  }
  HRESULT GetActiveModule(std::int32_t*) override { return plat::S_OK; }
  HRESULT AddRootMenu(std::int32_t m, std::string_view id, std::string_view label,
                      std::int32_t icon, std::int32_t kind, std::int32_t* h) override {
    if (h) *h = items++;
    return note("AddRootMenu " + std::to_string(m) + " " + std::string(id) + " " +
                std::string(label) + " " + std::to_string(icon) + " " + std::to_string(kind));
  }
  HRESULT InsertTreeItem(std::int32_t m, std::int32_t parent, std::string_view id,
                         std::string_view label, std::int32_t icon, std::int32_t kind,
                         std::int32_t* h) override {
    if (h) *h = items++;
    return note("InsertTreeItem " + pair(m, parent) + " " + std::string(id) + " " +
                std::string(label) + " " + std::to_string(icon) + " " + std::to_string(kind));
  }
  HRESULT UpdateVariableUnit(std::int32_t m, std::int32_t i, std::string_view t) override {
    return note("UpdateVariableUnit " + pair(m, i) + " " + std::string(t));
  }
  HRESULT SetCmdHandlerWnd(std::int32_t) override { return note("SetCmdHandlerWnd"); }
  HRESULT SelectTreeItem(std::int32_t m, std::int32_t i, std::int32_t f) override {
    return note("SelectTreeItem " + pair(m, i) + " " + std::to_string(f));
  }
  HRESULT Disconnect() override { return note("Disconnect"); }
  HRESULT SetStatus(std::int16_t s) override { return note("SetStatus " + std::to_string(s)); }
  HRESULT GetControlWindow(std::int32_t* w) override {
    if (w) *w = 0;
    return plat::S_OK;
  }
  HRESULT KWSetFocus() override { return note("KWSetFocus"); }
  HRESULT OnLanguageIDChangeTreeItem(std::int32_t m, std::int32_t i,
                                     std::string_view label) override {
    return note("OnLanguageIDChangeTreeItem " + pair(m, i) + " " + std::string(label));
  }
  HRESULT UpdateValidity(std::int32_t m, std::int32_t i, std::int32_t v) override {
    return note("UpdateValidity " + pair(m, i) + " " + std::to_string(v));
  }
  HRESULT ExpandRoot(std::int32_t m) override { return note("ExpandRoot " + std::to_string(m)); }
  HRESULT OnLanguageIDChangeModuleItem(std::int32_t m, std::string_view label,
                                       std::string_view language) override {
    return note("OnLanguageIDChangeModuleItem " + std::to_string(m) + " " + std::string(label) +
                " " + std::string(language));
  }
  HRESULT SetConditionalLabels(std::int32_t m, std::int32_t i, const plat::Variant& v) override {
    return note("SetConditionalLabels " + pair(m, i) + " " + shape(v));
  }
  HRESULT UpdateLabelRef(std::int32_t m, std::int32_t i, const plat::Variant& v) override {
    return note("UpdateLabelRef " + pair(m, i) + " " + shape(v));
  }
  HRESULT GetLastMenu(plat::Variant* v) override {
    if (v) *v = lastMenu;
    return plat::S_OK;
  }
  HRESULT UpdateLabel(std::int32_t m, std::int32_t i, std::string_view t) override {
    return note("UpdateLabel " + pair(m, i) + " " + std::string(t));
  }
  HRESULT Initialize(plat::Unknown*, plat::Unknown*) override { return note("Initialize"); }
  HRESULT UpdateDisplayValidity(std::int32_t m, std::int32_t i, std::int32_t v) override {
    return note("UpdateDisplayValidity " + pair(m, i) + " " + std::to_string(v));
  }
  HRESULT UpdateIcon(std::int32_t m, std::int32_t i, std::int32_t icon) override {
    return note("UpdateIcon " + pair(m, i) + " " + std::to_string(icon));
  }
  HRESULT UpdateMenuVisibilty(std::int32_t m, std::int32_t i, std::int32_t v) override {
    return note("UpdateMenuVisibilty " + pair(m, i) + " " + std::to_string(v));
  }
  HRESULT ExpandTreePath(std::string_view p) override {
    return note("ExpandTreePath " + std::string(p));
  }

 private:
  static std::string pair(std::int32_t m, std::int32_t i) {
    return std::to_string(m) + " " + std::to_string(i);
  }
  static std::string shape(const plat::Variant& v) {
    return v.isArray() ? "array" : v.isEmpty() ? "Empty" : v.toText();
  }
  HRESULT note(std::string call) {
    calls.push_back(std::move(call));
    return failure;
  }
  std::int32_t modules = 0;
  std::int32_t items = 0;
};

}  // namespace frame_testing
