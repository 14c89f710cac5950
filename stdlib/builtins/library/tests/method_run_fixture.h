// A fixture for tests of method runs: the doubles of method_run_doubles.h wired with the
// scripted GUI manager and wrapper into the component-container double, which creates the
// builtin library by ProgID.
#pragma once

#include <gtest/gtest.h>

#include "stdlib/builtins/library/tests/method_run_doubles.h"

namespace builtins_test {

// A component model of the data set, the kernel, the scripted GUI manager and wrapper.
class MethodRun : public ::testing::Test {
 protected:
  MethodRun();
  ~MethodRun() override;

  // A new library for a method run, created by ProgID through the component model.
  ComPtr<IDDBuiltinLib> library(std::string_view methodName = "method",
                                _CObject* current = nullptr);
  static ComPtr<IDDBuiltinLib2> second(const ComPtr<IDDBuiltinLib>& lib) {
    return plat::query<IDDBuiltinLib2>(lib);
  }
  // The texts of the evaluation errors shown so far.
  std::vector<std::string> evaluationErrors() const;
  // The prompts of the user messages shown so far.
  std::vector<std::string> prompts() const;

  ComPtr<testing_support::ComponentContainerDouble> model;
  std::unique_ptr<DataSet> data;
  ComPtr<DataSetKernel> kernel;
  ComPtr<DataSetKernel> extension;
  ComPtr<testing_support::ScriptedGuiManager> gui;
  ComPtr<InputNotingGui> inputs;
  ComPtr<testing_support::ScriptedCommWrapper> comm;
};

// An array of variable ids, from index 0, as a method body hands them to a prompt.
Variant ids(std::initializer_list<std::int16_t> values);

// "DTM Internal Error!", "Current action aborted." and the text, on three lines.
std::string internalError(std::string_view text);

}  // namespace builtins_test
