// What every module tree of a thread shares: the queue of expansions, collapses and visibility
// re-evaluations, and the stacked-redraw counter.
//
// - The first action appended while nothing runs is carried out at once; actions appended while
//   one runs (calls the command handler window makes while it handles a tree's message) wait
//   in order and are carried out by the same loop before it ends.
// - Each action names its tree; a tree that goes first takes its waiting actions with it.
// - Everything runs on the frame's thread: each thread has a queue and a counter of its own
//   (trees of one thread never meet another thread's).
#pragma once

#include <deque>

namespace CRVH__000DtmNavigationCtrl {

class CTreeListCtrl;

enum TreeActionKind : int { kActionCollapse = 0, kActionExpand = 1, kActionVisibility = 2 };

struct TreeAction {
  CTreeListCtrl* tree = nullptr;
  int kind = kActionExpand;
  int item = -1;
  int row = -1;
  bool all = false;
};

struct TreeActionQueue {
  std::deque<TreeAction> actions;
  // Nonzero while some tree has switched the redraw of its list window off.
  int redrawCounter = 0;

  static TreeActionQueue& current() {
    static thread_local TreeActionQueue queue;
    return queue;
  }
};

}  // namespace CRVH__000DtmNavigationCtrl
