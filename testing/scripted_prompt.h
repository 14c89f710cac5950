// The tests' prompt service: the questions to the user (platform/win/prompt.h) answered from a
// script, in order, each question kept. A question beyond the script throws UnexpectedPrompt.
// An answer may be a function (to pump messages while "open", or to answer from the question).
//
//   testing_support::ScopedScriptedPrompt prompt;  // this thread, until the end of the scope
//   prompt->answerButton(plat::IDYES);
//   ... ;
//   EXPECT_EQ(prompt->texts(), ...);
#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/win/prompt.h"

namespace testing_support {

// A question nobody scripted an answer for.
class UnexpectedPrompt : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

class ScriptedPrompt final : public plat::UserPrompt {
 public:
  ScriptedPrompt& answer(plat::PromptAnswer a) {
    script_.push_back([a](const plat::Prompt&) { return a; });
    return *this;
  }
  ScriptedPrompt& answerButton(int button) { return answer(plat::PromptAnswer{button, {}}); }
  ScriptedPrompt& answerText(std::string text) {
    return answer(plat::PromptAnswer{plat::IDOK, std::move(text)});
  }
  ScriptedPrompt& answerWith(std::function<plat::PromptAnswer(const plat::Prompt&)> f) {
    script_.push_back(std::move(f));
    return *this;
  }
  plat::PromptAnswer ask(const plat::Prompt& p) override {
    asked_.push_back(p);
    if (script_.empty())
      throw UnexpectedPrompt("unexpected user prompt (" +
                             std::string(plat::promptKindName(p.kind)) + ") \"" + p.title +
                             "\": " + p.text);
    auto f = std::move(script_.front());
    script_.pop_front();
    return f(p);
  }

  const std::vector<plat::Prompt>& questions() const { return asked_; }
  std::vector<std::string> texts() const {
    std::vector<std::string> r;
    for (const plat::Prompt& q : asked_) r.push_back(q.text);
    return r;
  }
  std::size_t unanswered() const { return script_.size(); }

 private:
  std::deque<std::function<plat::PromptAnswer(const plat::Prompt&)>> script_;
  std::vector<plat::Prompt> asked_;
};

// Installs a scripted prompt on the calling thread for the life of the object, and the service
// the thread had before after it.
class ScopedScriptedPrompt {
 public:
  ScopedScriptedPrompt()
      : prompt_(std::make_shared<ScriptedPrompt>()), previous_(plat::threadUserPrompt()) {
    plat::setThreadUserPrompt(prompt_);
  }
  ~ScopedScriptedPrompt() { plat::setThreadUserPrompt(std::move(previous_)); }
  ScopedScriptedPrompt(const ScopedScriptedPrompt&) = delete;
  ScopedScriptedPrompt& operator=(const ScopedScriptedPrompt&) = delete;
  ScriptedPrompt& operator*() const { return *prompt_; }
  ScriptedPrompt* operator->() const { return prompt_.get(); }

 private:
  std::shared_ptr<ScriptedPrompt> prompt_;
  std::shared_ptr<plat::UserPrompt> previous_;
};

}  // namespace testing_support
