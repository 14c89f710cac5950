// The system's font configuration in a test program: fontconfig keeps the configuration the
// drawing layer makes current (and its caches) for the whole process, until it is finished. A
// program whose code under test draws with the system's fonts (a printed PDF) includes this
// header, which finishes it at the program's end (library dtm_font_configuration), so that the
// leak check sees only what the code under test keeps.
#pragma once

#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

namespace testing_support {

class FontConfigurationFinished : public ::testing::Environment {
 public:
  void TearDown() override { FcFini(); }
};
inline const ::testing::Environment* const kFontConfigurationFinished =
    ::testing::AddGlobalTestEnvironment(new FontConfigurationFinished);

}  // namespace testing_support
