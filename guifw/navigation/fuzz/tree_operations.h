// Decoded sequences of tree operations on the module tab window's trees, with a command window
// that calls the trees back while it handles their messages, and the row invariants checked
// after every step. Shared by the fuzz target and the tests that replay its corpus.
#pragma once

#include <string>
#include <string_view>

#include "guifw/navigation/src/tree_list_ctrl.h"

namespace navigation_fuzz {

// The first invariant the tree breaks, or "" when it keeps them all. With depthFirst the rows
// must also follow the items' order.
std::string brokenTreeInvariant(const CRVH__000DtmNavigationCtrl::CTreeListCtrl& tree,
                                bool depthFirst);

// Runs the operations the bytes decode to; answers "" or the first broken invariant.
std::string runTreeOperations(std::string_view bytes);

}  // namespace navigation_fuzz
