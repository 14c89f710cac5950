// A page that asks its user something before its window goes (the trend page: whether to save
// its recording). The container asks each such page when the window is to be released, before
// anything closes: a page that answers false keeps the window open (the user cancelled), and it
// is asked again at the next attempt; one that answered true asks nothing more when it closes.
#pragma once

namespace VXRHCRVH__000Ctrl {

class ClosingQuestion {
 public:
  virtual bool askBeforeClosing() = 0;

 protected:
  ~ClosingQuestion() = default;
};

}  // namespace VXRHCRVH__000Ctrl
