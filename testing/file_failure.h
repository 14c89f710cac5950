// What a test reads of the message box a window shows for a file it could not write or read
// (plat::FileFailureBox): the last question asked, with its text "<what>\r\n<file>\r\n<reason>",
// its title, its buttons with the error icon and the window that owns it.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "platform/win/prompt.h"
#include "testing/scripted_prompt.h"

namespace testing_support {

inline void expectFileFailureSaid(const ScriptedPrompt& prompt, plat::HWND owner,
                                  std::string_view title, std::string_view what,
                                  const std::string& file, std::string_view reason,
                                  plat::UINT buttons = plat::MB_OK) {
  ASSERT_FALSE(prompt.questions().empty());
  const plat::Prompt& said = prompt.questions().back();
  EXPECT_EQ(said.kind, plat::PromptKind::Message);
  EXPECT_EQ(said.text, std::string(what) + "\r\n" + file + "\r\n" + std::string(reason));
  EXPECT_EQ(said.title, title);
  EXPECT_EQ(said.style, buttons | plat::MB_ICONERROR);
  EXPECT_EQ(said.owner, owner) << "the message box of the asking window";
}

}  // namespace testing_support
