// The parameter report of every device model end to end, headless on the manual clock: the model
// online on its emulated device, the online and the offline save-to-file function opened as the
// frame opens them, the real SDK manager and business object; each report written through the
// file dialog is read back by an independent reader of rich text. No text of several languages
// is written whole, and every variable's line ends with the unit the device window shows for it
// (the manager's unit in the user's language, the attribute the window's unit fields observe).
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "interfaces/sdk/sdk_contract.h"
#include "platform/dispatch/dispatch.h"
#include "platform/draw/text_metric.h"
#include "platform/ui/form.h"
#include "platform/ui/input_router.h"
#include "platform/ui/user_control.h"
#include "platform/win/prompt.h"
#include "testing/doubles/message_control_double.h"
#include "testing/doubles/recording_sdk_callbacks.h"
#include "testing/emulated_history.h"
#include "testing/emulated_sdk_instance.h"
#include "testing/function_window_of.h"
#include "testing/manual_clock.h"
#include "testing/program_run.h"
#include "testing/scripted_prompt.h"
#include "testing/temp_folder.h"

namespace save_to_file_model_reports {
namespace {

namespace sdk = SdkTypeCatalog;
using plat::ComPtr;
using plat::Variant;
using Lines = std::vector<std::string>;

struct Report {
  int function;
  sdk::enumSDKAccessType access;
  const char* menu;
};
constexpr Report kReports[] = {{20300, sdk::sdkATonline, "menu_SaveToFile_online"},
                               {20301, sdk::sdkAToffline, "menu_SaveToFile_offline"}};
constexpr const char* kLanguageMarks[] = {"|de|", "|fr|", "|kt|", "|ru|", "|en|"};
constexpr const char* kHistoryPrefixes[] = {"Status_event", "Time_Occurred", "Marker", "Duration"};

bool historyName(std::string_view name) {
  return std::any_of(std::begin(kHistoryPrefixes), std::end(kHistoryPrefixes),
                     [&](const char* p) { return name.starts_with(p); });
}

std::string lowered(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// What the independent reader of rich text makes of a file: "--text" or "--html".
std::string readBack(const std::string& file, const char* form) {
  return testing_support::runProgram(std::filesystem::path(file).parent_path().string(),
                                     {"/usr/bin/unrtf", form, file})
      .out;
}

// The paragraphs of the report as the reader's HTML gives them, in plain text: tags and line
// breaks dropped, its entities as the characters they stand for.
Lines paragraphsOf(const std::string& html) {
  struct Entity {
    std::string_view name, text;
  };
  constexpr Entity kEntities[] = {{"&nbsp;", " "}, {"&amp;", "&"},   {"&lt;", "<"},
                                  {"&gt;", ">"},   {"&quot;", "\""}, {"&deg;", "\xC2\xB0"}};
  Lines paragraphs(1);
  const std::size_t body = html.find("<body>");
  for (std::size_t at = body == std::string::npos ? 0 : body + 6; at < html.size();) {
    if (html.compare(at, 4, "<br>") == 0) {
      paragraphs.emplace_back();
      at += 4;
    } else if (html[at] == '<') {
      at = html.find('>', at) + 1;
      if (at == 0) break;
    } else if (html[at] == '&') {
      const auto e = std::find_if(std::begin(kEntities), std::end(kEntities), [&](const Entity& e) {
        return html.compare(at, e.name.size(), e.name) == 0;
      });
      if (e == std::end(kEntities)) {
        ADD_FAILURE() << "an entity this test does not know: " << html.substr(at, 8);
        break;
      }
      paragraphs.back() += e->text;
      at += e->name.size();
    } else {
      // The reader breaks its lines where it likes (after a tab's blanks): no text of the report.
      if (html[at] != '\n') paragraphs.back() += html[at];
      ++at;
    }
  }
  return paragraphs;
}

class ReportOfEveryModel : public ::testing::TestWithParam<std::string_view> {
 protected:
  static void SetUpTestSuite() {
    testing_support::registerEveryModelServers({"TKCRVSTFBO", "TKCRVSaveToFile"});
    testing_support::MessageControlDouble::registerClass();
  }

  // The first update of one attribute of a named object of the data set.
  static Variant attribute(sdk::ISDKManager* manager, sdk::enumSDKAccessType access,
                           std::string_view name, sdk::enumSDKStdAttributeObserver which) {
    ComPtr<sdk::ISDKDDObjectID> id;
    ComPtr<sdk::ISDKObjectObserver> objects;
    ComPtr<sdk::ISDKObserver> observer;
    if (manager->GetObjectID(access, name, id.put()) != plat::S_OK || !id ||
        manager->GetObjectObserver(id.get(), objects.put()) != plat::S_OK || !objects ||
        objects->GetStdAttributeObserver(which, observer.put()) != plat::S_OK || !observer) {
      ADD_FAILURE() << "no observer of " << name;
      return {};
    }
    auto callback = plat::makeObject<testing_support::RecordingCallback>();
    sdk::SDKHANDLE h = 0;
    EXPECT_EQ(observer->Attach(7, callback.get(), &h), plat::S_OK);
    EXPECT_EQ(observer->Enable(h), plat::S_OK);
    EXPECT_TRUE(testing_support::EmulatedSdkInstance::runUntil(
        [&] { return !callback->updates.empty(); }, 30))
        << name;
    observer->Disable(h);
    observer->Detach(h);
    return callback->updates.empty() ? Variant() : callback->updates.front().value;
  }

  // The names the report has a line for, in its order: the menu's variables but the history's,
  // each once whatever its letter case, online also the count of events and their most.
  static Lines reportedNames(sdk::ISDKManager* manager, const Report& report) {
    const Variant rows = attribute(manager, report.access, report.menu, sdk::sdkAOMenuItemsExt);
    Lines names;
    std::set<std::string> seen;
    const auto add = [&](const std::string& name) {
      if (seen.insert(lowered(name)).second && !historyName(name)) names.push_back(name);
    };
    if (!rows.isArray()) return names;
    const plat::SafeArray& a = rows.array();
    for (std::int32_t r = a.lower(1); r <= a.upper(1); ++r)
      if (a.get(r, 0).isString() && a.get(r, 2).toI4() == 0) add(a.get(r, 0).str());
    if (report.access == sdk::sdkATonline)
      for (const char* extra : {"EventsFound", "CRV_History_MaxNumberOfEvents"}) add(extra);
    return names;
  }

  // The event rows of the report's menu (its Marker1, Marker2, ...).
  static std::size_t historyRows(sdk::ISDKManager* manager, const Report& report) {
    const Variant rows = attribute(manager, report.access, report.menu, sdk::sdkAOMenuItemsExt);
    std::size_t markers = 0;
    if (!rows.isArray()) return markers;
    const plat::SafeArray& a = rows.array();
    for (std::int32_t r = a.lower(1); r <= a.upper(1); ++r)
      if (a.get(r, 0).isString() && a.get(r, 0).str().starts_with("Marker")) ++markers;
    return markers;
  }
  // The value of a variable's line: what follows its label, without the blanks around it.
  static std::string valueOf(const std::string& line, std::string_view label) {
    if (!line.starts_with(label)) return "(no line \"" + std::string(label) + "\")";
    const std::string rest = line.substr(label.size());
    const std::size_t first = rest.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    return rest.substr(first, rest.find_last_not_of(" \t") - first + 1);
  }
  // The rows of the event table: the paragraphs between its header's rule and its last rule.
  static std::size_t eventTableRows(const Lines& paragraphs) {
    std::vector<std::size_t> rules;
    for (std::size_t i = 0; i < paragraphs.size(); ++i)
      if (paragraphs[i].starts_with("-----")) rules.push_back(i);
    return rules.size() == 3 ? rules[2] - rules[1] - 1 : 0;
  }

  // The report's variable lines: the paragraphs after the heading (title, tag, an empty one) up
  // to the event table, a value's further lines (those that open with its tab) joined to their
  // variable's.
  static Lines variableLines(const Lines& paragraphs) {
    Lines out;
    for (std::size_t i = 3; i < paragraphs.size(); ++i) {
      const std::string& p = paragraphs[i];
      if (p.starts_with("-----")) break;
      if (p.find_first_not_of(' ') == std::string::npos) continue;  // the end's empty paragraph
      if (p.starts_with(" ") && !out.empty())
        out.back() += p;
      else
        out.push_back(p);
    }
    return out;
  }

  plat::FixedTextMetric fixed_;
  plat::ScopedTextMetric metric_{fixed_};
  testing_support::ScopedManualClock clock_;
  testing_support::ScopedScriptedPrompt prompt_;
  testing_support::TempFolder folder_;
};

TEST_P(ReportOfEveryModel, EachReportIsInTheUsersLanguageWithTheUnitsTheDeviceWindowShows) {
  testing_support::EmulatedSdkInstance dtm(GetParam());
  ASSERT_TRUE(dtm.connect());
  for (const Report& report : kReports) {
    SCOPED_TRACE(report.function);
    auto window = testing_support::openFunctionWindow(dtm.dtm.get(), dtm.frame.get(),
                                                      report.function, "DTM1: Save");
    plat::UserControl* module =
        testing_support::userControlHolding(window->form().hWnd(), "cmdSave");
    ASSERT_TRUE(module) << "the container hosts the module";
    const auto enabled = [&](std::string_view button) {
      return plat::getProperty(module->Controls().Extender(button).get(), "Enabled").toBool();
    };
    const auto idle = [&] { return enabled("cmdSave") && !enabled("cmdCancel"); };
    ASSERT_TRUE(testing_support::EmulatedSdkInstance::runUntil(idle, 60));
    const std::string file = folder_ / (std::to_string(report.function) + ".rtf");
    prompt_->answer(plat::PromptAnswer(plat::IDOK, file));
    plat::PostMessage(module->Controls().windowOf("cmdSave"), plat::BM_CLICK, 0, 0);
    ASSERT_TRUE(testing_support::EmulatedSdkInstance::runUntil(
        [&] { return std::filesystem::exists(file) && idle(); }, 900));

    const std::string text = readBack(file, "--text");
    for (const char* mark : kLanguageMarks)
      EXPECT_EQ(text.find(mark), std::string::npos) << mark << " in\n" << text;
    const Lines paragraphs = paragraphsOf(readBack(file, "--html"));
    ASSERT_GT(paragraphs.size(), 3u);
    EXPECT_EQ(paragraphs[0], report.access == sdk::sdkATonline ? "Online Parameter Report"
                                                               : "Offline Parameter Report");
    const Lines names = reportedNames(dtm.manager.get(), report);
    const Lines lines = variableLines(paragraphs);
    ASSERT_EQ(lines.size(), names.size()) << text;
    for (std::size_t i = 0; i < names.size(); ++i) {
      if (names[i] == "Lastread") continue;  // a date, no unit
      std::string unit =
          attribute(dtm.manager.get(), report.access, names[i], sdk::sdkAOUnitXLang).toText();
      while (!unit.empty() && unit.back() == ' ') unit.pop_back();
      std::string line = lines[i];
      while (!line.empty() && line.back() == ' ') line.pop_back();
      EXPECT_TRUE(unit.empty() || line.ends_with(" " + unit))
          << names[i] << ": \"" << lines[i] << "\", the device window's unit \"" << unit << "\"";
    }
    if (report.access == sdk::sdkATonline) {
      // The history: the read takes every event the device keeps up to the rows the report
      // shows, and the report's most agrees with what it found.
      const std::size_t rows = historyRows(dtm.manager.get(), report);
      const auto line = [&](std::string_view name) {
        const auto at = std::find(names.begin(), names.end(), name);
        return at == names.end() ? std::string()
                                 : lines[static_cast<std::size_t>(at - names.begin())];
      };
      if (rows > 0) {
        const std::size_t found =
            std::min(testing_support::emulatedHistoryEvents(GetParam()), rows);
        EXPECT_EQ(valueOf(line("EventsFound"), "Events found"), std::to_string(found)) << text;
        EXPECT_EQ(valueOf(line("CRV_History_MaxNumberOfEvents"), "Max number of events"),
                  std::to_string(rows))
            << text;
        EXPECT_EQ(eventTableRows(paragraphs), found) << text;
      }
    }
    window->release();
    window.reset();
    plat::DoEvents();
  }
}

INSTANTIATE_TEST_SUITE_P(EveryModel, ReportOfEveryModel,
                         ::testing::ValuesIn(testing_support::kEveryModelProject),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace save_to_file_model_reports
