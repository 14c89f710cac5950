// The prompt service of a run nobody can answer: every box is logged on standard error with
// the answer given, as the platform's non-interactive prompt does, except that a box that
// offers Retry answers Cancel (Retry would only ask again).
#pragma once

#include "platform/win/prompt.h"

namespace Setup {

class UnattendedPrompt final : public plat::UserPrompt {
 public:
  plat::PromptAnswer ask(const plat::Prompt& p) override {
    plat::Prompt asked = p;
    if (p.kind == plat::PromptKind::Message && (p.style & 0xF) == plat::MB_RETRYCANCEL)
      asked.style = (p.style & ~0xF00u) | plat::MB_DEFBUTTON2;
    return logged_.ask(asked);
  }

 private:
  plat::NonInteractivePrompt logged_;
};

}  // namespace Setup
