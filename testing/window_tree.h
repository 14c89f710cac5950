// The tree of windows the command-line frame writes (`--windows FILE`), read back: one window
// a line, indented two blanks a level, its name, its window class, its caption in quotes and
// its screen rectangle "left,top widthxheight" (standins/frame/function_window.h).
#pragma once

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace testing_support {

struct TreeWindow {
  int depth = -1;  // -1: no such window
  std::string name, windowClass, caption;
  int left = 0, top = 0, width = 0, height = 0;
  int centreX() const { return left + width / 2; }
  int centreY() const { return top + height / 2; }
};

inline std::vector<TreeWindow> readTree(const std::string& text) {
  std::vector<TreeWindow> out;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    const std::size_t first = line.find_first_not_of(' ');
    const std::size_t open = line.find('"'), close = line.rfind('"');
    if (first == std::string::npos || open == std::string::npos || close == open) continue;
    TreeWindow w;
    w.depth = static_cast<int>(first / 2);
    std::istringstream in(line.substr(first, open - first));
    in >> w.name >> w.windowClass;
    w.caption = line.substr(open + 1, close - open - 1);
    char comma = 0, times = 0;
    std::istringstream place(line.substr(close + 1));
    place >> w.left >> comma >> w.top >> w.width >> times >> w.height;
    out.push_back(w);
  }
  return out;
}

// The first window of that name (and class, when one is given); depth -1 when there is none.
inline TreeWindow findWindow(const std::vector<TreeWindow>& tree, std::string_view name,
                             std::string_view windowClass = {}) {
  for (const TreeWindow& w : tree)
    if (w.name == name && (windowClass.empty() || w.windowClass == windowClass)) return w;
  return {};
}

}  // namespace testing_support
