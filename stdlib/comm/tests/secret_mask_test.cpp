#include <gtest/gtest.h>

#include <string>

#include "stdlib/comm/comm_seam.h"

namespace VXRHCRVH__000Vav {
namespace {

TEST(SecretMask, HidesEveryByteArrayAndNothingElse) {
  struct Case {
    std::string in, out;
  };
  const Case cases[] = {
      {R"(<a><fdt:CommunicationData byteArray="010A"/></a>)",
       R"(<a><fdt:CommunicationData byteArray="********"/></a>)"},
      {R"(<x byteArray="" y="1"/><z byteArray='FF'/>)",
       R"(<x byteArray="********" y="1"/><z byteArray='********'/>)"},
      {R"(<x commandNumber="48"/>)", R"(<x commandNumber="48"/>)"},
      {R"(<x byteArray=FF/>)", R"(<x byteArray=FF/>)"},
      {R"(<x byteArray="0102)", R"(<x byteArray="0102)"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(maskSecretBytes(c.in), c.out) << c.in;
}

}  // namespace
}  // namespace VXRHCRVH__000Vav
