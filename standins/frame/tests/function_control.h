// A function window for the frame's tests: a control of 200 x 100 pixels, green with a red
// mark, that answers IDtmActiveXControl as its script says and records what it was told.
// readPicture reads a PNG file back. ScopedFunctionControl puts its class into the class table
// under a ProgID (and a fresh script) for the life of the object.
#pragma once

#include <deque>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "interfaces/fdt/activex_control.h"
#include "platform/com/classes.h"
#include "platform/draw/picture_files.h"
#include "platform/ui/user_control.h"
#include "testing/temp_folder.h"

namespace FdtFrame::test_control {

using FDT::FdtBool;
using plat::HRESULT;

constexpr plat::COLORREF kBack = 0x00C000;  // green
constexpr plat::COLORREF kMark = 0x0000FF;  // red
constexpr plat::RECT kMarkPlace{20, 10, 60, 40};

// What the test control was told and answers.
struct ControlScript {
  std::vector<std::string> calls;
  FdtBool initAnswer = -1;
  std::deque<FdtBool> releaseAnswers;  // then True
  plat::Unknown* initDtm = nullptr;
};
inline ControlScript& script() {
  static ControlScript s;
  return s;
}

struct FunctionControlClass {
  static constexpr plat::Clsid clsid = plat::guid("{2E1F7A90-63C4-4B8E-9D15-7A0B5C3E4F21}");
};

// A function window of 200 x 100 pixels, green, with a red mark.
class FunctionControl final : public plat::UserControl, public FDT::IDtmActiveXControl {
 public:
  HRESULT QueryInterface(const plat::Iid& iid, void** out) override {
    if (out && iid == FDT::IDtmActiveXControl::iid) {
      *out = static_cast<FDT::IDtmActiveXControl*>(this);
      AddRef();
      return plat::S_OK;
    }
    return UserControl::QueryInterface(iid, out);
  }
  std::uint32_t AddRef() override { return UserControl::AddRef(); }
  std::uint32_t Release() override { return UserControl::Release(); }

  HRESULT Init(std::string_view invokeId, std::string_view functionCall, FDT::IDtm* dtm,
               FdtBool* result) override {
    script().calls.push_back("Init " + std::string(invokeId) + " " + std::string(functionCall));
    script().initDtm = dtm;
    *result = script().initAnswer;
    return plat::S_OK;
  }
  HRESULT PrepareToRelease(FdtBool* result) override {
    script().calls.push_back("PrepareToRelease");
    *result = -1;
    if (!script().releaseAnswers.empty()) {
      *result = script().releaseAnswers.front();
      script().releaseAnswers.pop_front();
    }
    return plat::S_OK;
  }

 protected:
  void UserControl_InitProperties() override {
    Size(200 * 15, 100 * 15);
    BackColor(kBack);
  }
  void UserControl_Paint(plat::Canvas& canvas) override { canvas.fillRect(kMarkPlace, kMark); }
};

// A PNG file read back.
inline plat::PictureRead readPicture(const std::string& file) {
  const std::string bytes = testing_support::TempFolder::read(file);
  return plat::readPng(
      std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

class ScopedFunctionControl {
 public:
  explicit ScopedFunctionControl(std::string_view progId) {
    script() = ControlScript{};
    plat::addClass(
        plat::classEntry<FunctionControl, FunctionControlClass>("FunctionControl", progId));
  }
  ~ScopedFunctionControl() { plat::removeClass(FunctionControlClass::clsid); }
  ScopedFunctionControl(const ScopedFunctionControl&) = delete;
  ScopedFunctionControl& operator=(const ScopedFunctionControl&) = delete;
};

}  // namespace FdtFrame::test_control
