// While a modal function window owns the data set, no function is documented.
#include "stdlib/fdt12/tests/function_list_fixture.h"

namespace business_object_tests {
namespace {

std::string documentationOf(clsFDT12BusinessObject* bo, std::int32_t functionId) {
  std::string document = "unchanged";
  EXPECT_EQ(
      bo->GetDocumentation(FunctionListTest::functionCall(std::to_string(functionId)), &document),
      plat::S_OK);
  return document;
}

TEST_F(FunctionListTest, ModalFunctionWindowLeavesEveryFunctionUndocumented) {
  writeSdkConfiguration(gui(20005, "echo", property("Label", "Echo") + property("Modal", "1")));
  auto bo = configuredWithFunctions();
  functionsOf(bo.get());
  auto window = plat::query<VXRHCRVH__000Vav::IActiveXCallBack>(static_cast<FDT::IDtm*>(bo.get()));
  EXPECT_NE(documentationOf(bo.get(), 1), "");
  ASSERT_TRUE(window->ActiveXControlInit(20005));
  for (std::int32_t id : {1, 64, 256}) {
    SCOPED_TRACE(id);
    EXPECT_EQ(documentationOf(bo.get(), id), "");
  }
  ASSERT_TRUE(window->ActiveXControlRelease(20005));
  EXPECT_NE(documentationOf(bo.get(), 1), "");
}

}  // namespace
}  // namespace business_object_tests
