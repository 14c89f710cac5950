#include "tools/layering/layering_check.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <string_view>
#include <tuple>

namespace layering {
namespace fs = std::filesystem;

namespace {

constexpr std::array<std::string_view, 6> kSourceExtensions = {".h",  ".hpp", ".cpp",
                                                               ".cc", ".c",   ".inc"};
constexpr std::array<std::string_view, 3> kTestFolders = {"tests", "bench", "fuzz"};

struct Finding {
  std::string file;
  int line = 0;  // 0: about the file as a whole
  std::string text;
  bool operator<(const Finding& o) const {
    return std::tie(file, line, text) < std::tie(o.file, o.line, o.text);
  }
};

struct Include {
  std::string file;
  int line = 0;
  std::string path;
};

bool isSource(const fs::path& p) {
  const std::string ext = p.extension().string();
  return std::find(kSourceExtensions.begin(), kSourceExtensions.end(), ext) !=
         kSourceExtensions.end();
}

// Test code: anything inside a tests/, bench/ or fuzz/ folder.
bool inTestFolder(std::string_view path) {
  const fs::path p(path);
  for (const fs::path& part : p.parent_path())
    if (std::find(kTestFolders.begin(), kTestFolders.end(), part.string()) != kTestFolders.end())
      return true;
  return false;
}

bool isPrivate(std::string_view path) {
  const fs::path p(path);
  if (p.filename() == "internal.h") return true;
  for (const fs::path& part : p.parent_path())
    if (part == "src") return true;
  return false;
}

// The quoted includes of a file, in order.
std::vector<Include> readIncludes(const fs::path& root, const std::string& file) {
  std::vector<Include> out;
  std::ifstream in(root / file);
  std::string text;
  for (int n = 1; std::getline(in, text); ++n) {
    std::string_view s(text);
    auto skipBlanks = [&s] {
      while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    };
    skipBlanks();
    if (!s.starts_with('#')) continue;
    s.remove_prefix(1);
    skipBlanks();
    if (!s.starts_with("include")) continue;
    s.remove_prefix(7);
    skipBlanks();
    if (!s.starts_with('"')) continue;
    s.remove_prefix(1);
    const std::size_t end = s.find('"');
    if (end == std::string_view::npos) continue;
    out.push_back({file, n, std::string(s.substr(0, end))});
  }
  return out;
}

class Checker {
 public:
  Checker(const fs::path& root, const Rules& rules) : root_(root), rules_(rules) {
    const std::size_t n = rules.units.size();
    reach_.assign(n, std::vector<bool>(n, false));
    for (std::size_t i = 0; i < n; ++i) {
      reach_[i][i] = true;
      for (std::size_t w = 0; !word(rules.units[i].uses, w).empty(); ++w) {
        const std::size_t u = unitIndex(rules.units, word(rules.units[i].uses, w));
        if (u >= i) continue;  // refused by wellOrdered
        for (std::size_t k = 0; k < n; ++k)
          if (reach_[u][k]) reach_[i][k] = true;
      }
    }
    testing_ = unitIndex(rules.units, "testing");
  }

  std::vector<std::string> run() {
    collectFiles();
    for (const std::string& f : files_) {
      if (unitOf(f) == none()) {
        add(f, 0, "has no place in the layering table");
        continue;
      }
      if (!isSource(f)) continue;
      for (const Include& inc : readIncludes(root_, f)) checkInclude(inc);
    }
    checkStems();
    checkFolderCycles();
    std::sort(findings_.begin(), findings_.end());
    std::vector<std::string> lines;
    for (const Finding& x : findings_) {
      std::string line = x.file;
      if (x.line > 0) line += ":" + std::to_string(x.line);
      line += ": " + x.text;
      lines.push_back(std::move(line));
    }
    return lines;
  }

 private:
  std::size_t none() const { return rules_.units.size(); }

  std::size_t unitOf(std::string_view path) const {
    std::size_t best = none();
    std::size_t bestLength = 0;
    for (const Place& p : rules_.places) {
      if (path.starts_with(p.prefix) && p.prefix.size() > bestLength) {
        best = unitIndex(rules_.units, p.unit);
        bestLength = p.prefix.size();
      }
    }
    return best;
  }

  std::string_view name(std::size_t unit) const { return rules_.units[unit].name; }

  // Whether two paths lie in one top-level folder.
  static bool sameTopFolder(std::string_view a, std::string_view b) {
    const std::size_t end = a.find('/');
    return end != std::string_view::npos && b.substr(0, end + 1) == a.substr(0, end + 1);
  }

  bool isTestCode(std::string_view path) const {
    return inTestFolder(path) || unitOf(path) == testing_;
  }

  void add(const std::string& file, int line, std::string text) {
    findings_.push_back({file, line, std::move(text)});
  }

  void addAt(const Include& inc, const std::string& rule) {
    add(inc.file, inc.line, "\"" + inc.path + "\": " + rule);
  }

  void collectFiles() {
    std::vector<fs::path> tops;
    for (const fs::directory_entry& e : fs::directory_iterator(root_))
      if (e.is_directory() && !e.path().filename().string().starts_with('.'))
        tops.push_back(e.path());
    std::sort(tops.begin(), tops.end());
    for (const fs::path& top : tops) {
      const std::string folder = top.filename().string() + "/";
      const bool placed = std::any_of(rules_.places.begin(), rules_.places.end(),
                                      [&](const Place& p) { return p.prefix.starts_with(folder); });
      if (!placed) {
        if (fs::exists(top / "CMakeLists.txt"))
          add(folder, 0, "builds code but has no place in the layering table");
        continue;
      }
      for (const fs::directory_entry& e : fs::recursive_directory_iterator(top))
        if (e.is_regular_file())
          files_.push_back(e.path().lexically_relative(root_).generic_string());
    }
    std::sort(files_.begin(), files_.end());
  }

  void checkInclude(const Include& inc) {
    const std::size_t from = unitOf(inc.file);
    const bool testCode = isTestCode(inc.file);
    if (!fs::is_regular_file(root_ / inc.path)) {
      addAt(inc, "names no file of the tree (quoted includes name files from the root)");
      return;
    }
    const std::size_t to = unitOf(inc.path);
    if (to == none()) {
      addAt(inc, "the included file has no place in the layering table");
      return;
    }
    if (!testCode) productionEdges_.push_back(inc);
    if (to == testing_ && !testCode) {
      addAt(inc, "production code never includes testing/");
      return;
    }
    if (inTestFolder(inc.path)) {
      if (!testCode)
        addAt(inc, "production code never includes test code");
      else if (to != from && !(reach_[from][to] && sameTopFolder(inc.file, inc.path)))
        addAt(inc,
              "test code includes only its own folder's test helpers; shared ones live in "
              "testing/");
      return;
    }
    if (to == from) return;
    if (!reach_[from][to] && !(testCode && to == testing_)) {
      addAt(inc, std::string(name(from)) + " may not include " + std::string(name(to)) +
                     " (only what it uses, below it in the layering)");
      return;
    }
    if (from == testing_) return;  // fixtures are white-box
    if (isPrivate(inc.path)) {
      addAt(inc, "private header of " + std::string(name(to)) +
                     " (src/ and internal.h stay "
                     "inside their unit)");
      return;
    }
    for (const PublicFace& f : rules_.faces) {
      if (f.unit != name(to)) continue;
      bool listed = false;
      for (std::size_t w = 0; !word(f.headers, w).empty(); ++w)
        if (word(f.headers, w) == inc.path) listed = true;
      if (!listed)
        addAt(inc, "not in the public face of " + std::string(name(to)) + " (" +
                       (f.headers.empty() ? std::string("none") : std::string(f.headers)) + ")");
    }
  }

  bool stemExcepted(const fs::path& p) const {
    const std::string file = p.filename().string();
    for (std::string_view e : rules_.stemExceptions) {
      if (e == file) return true;
      if (e.starts_with("*") && file.ends_with(e.substr(1))) return true;
    }
    return false;
  }

  void checkStems() {
    std::map<std::string, std::map<std::string, std::vector<std::string>>> byStem;
    for (const std::string& f : files_) {
      const fs::path p(f);
      if (isTestCode(f) || unitOf(f) == none() || stemExcepted(p)) continue;
      byStem[p.stem().string()][p.parent_path().generic_string()].push_back(f);
    }
    for (const auto& [stem, folders] : byStem) {
      if (folders.size() < 2) continue;
      for (const auto& [folder, paths] : folders) {
        std::string others;
        for (const auto& [otherFolder, otherPaths] : folders) {
          if (otherFolder == folder) continue;
          for (const std::string& o : otherPaths) others += (others.empty() ? "" : ", ") + o;
        }
        for (const std::string& f : paths)
          add(f, 0,
              "its name \"" + stem + "\" is also used by " + others +
                  " (name files after what they hold)");
      }
    }
  }

  // A cycle of includes of production code between the parts of the tree, or between folders
  // inside one part. A part is a top-level folder's subfolder with everything beneath it (a
  // file directly in a top-level folder is in that folder's part), whatever units its files
  // belong to: a cycle through a part's nested folders or through a header a part holds for
  // another unit ties the parts together as much as a direct one. A cycle that crosses parts
  // is reported between the parts it passes; one inside a part, between its folders.
  void checkFolderCycles() {
    using Edges = std::map<std::string, std::map<std::string, const Include*>>;
    Edges betweenParts, insideParts;
    for (const Include& inc : productionEdges_) {
      const std::string a = partOf(inc.file), b = partOf(inc.path);
      if (a != b) {
        betweenParts[a].try_emplace(b, &inc);
        continue;
      }
      const std::string fa = fs::path(inc.file).parent_path().generic_string();
      const std::string fb = fs::path(inc.path).parent_path().generic_string();
      if (fa != fb) insideParts[fa].try_emplace(fb, &inc);
    }
    reportCycles(betweenParts);
    reportCycles(insideParts);
  }

  // The part of a file: its top-level folder and the subfolder below it, if any.
  static std::string partOf(const std::string& path) {
    const fs::path folder = fs::path(path).parent_path();
    std::string part;
    int depth = 0;
    for (const fs::path& f : folder) {
      if (depth++ == 2) break;
      part += (part.empty() ? "" : "/") + f.string();
    }
    return part;
  }

  // Every edge of edges that a path of edges leads back from, with that cycle.
  void reportCycles(std::map<std::string, std::map<std::string, const Include*>>& edges) {
    // The path from one node to another along the edges, or empty.
    auto pathBetween = [&](const std::string& from, const std::string& to) {
      std::map<std::string, std::string> cameFrom{{from, ""}};
      std::vector<std::string> queue{from};
      for (std::size_t i = 0; i < queue.size(); ++i) {
        const std::string at = queue[i];
        if (at == to) {
          std::vector<std::string> path{to};
          for (std::string p = cameFrom[to]; !p.empty(); p = cameFrom[p]) path.push_back(p);
          std::reverse(path.begin(), path.end());
          return path;
        }
        for (const auto& [next, inc] : edges[at])
          if (cameFrom.emplace(next, at).second) queue.push_back(next);
      }
      return std::vector<std::string>{};
    };
    for (const auto& [a, targets] : edges) {
      for (const auto& [b, inc] : targets) {
        const std::vector<std::string> back = pathBetween(b, a);
        if (back.empty()) continue;
        std::string cycle = a;
        for (const std::string& f : back) cycle += " -> " + f;
        addAt(*inc, "folder cycle " + cycle);
      }
    }
  }

  fs::path root_;
  const Rules& rules_;
  std::vector<std::vector<bool>> reach_;
  std::size_t testing_;
  std::vector<std::string> files_;
  std::vector<Include> productionEdges_;
  std::vector<Finding> findings_;
};

}  // namespace

std::vector<std::string> checkTree(const fs::path& root, const Rules& rules) {
  return Checker(root, rules).run();
}

}  // namespace layering
