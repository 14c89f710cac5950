// What the save-to-file module's part tests share: the servers the module reaches through the
// class table (the asynchronizer, the library's text tools) registered once for the program, the
// manual clock, a data folder with the module's texts, and a recorder of what a reader tells its
// owner.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/win/win.h"
#include "sdkmodules/savetofile/src/variables_reader.h"
#include "testing/manual_clock.h"
#include "testing/registered_servers.h"
#include "testing/temp_folder.h"

namespace save_to_file_tests {

using plat::ComPtr;
using plat::Variant;
using Lines = std::vector<std::string>;

// The servers the module creates by ProgID, registered once for the program.
inline void registerModuleServers() {
  static const testing_support::RegisteredServers* servers =
      new testing_support::RegisteredServers({"VXRAsynchronizer", "VXRHCRVH__000Vav"});
  (void)servers;
}

// The messages and the localisation file of a data folder the tests write.
inline constexpr const char* kTestMessages = R"(<?xml version="1.0" encoding="utf-8"?>
<Root><LCID id="en">
  <Message id="Message.Error">Error</Message>
  <Message id="Message.Ready">Ready</Message>
  <Message id="Message.MethodExecute">Reading the history</Message>
  <Message id="Message.ErrorReadingVarList">No texts</Message>
  <Message id="Message.CaptionOnline">Online</Message>
  <Message id="Message.CaptionOffline">Offline</Message>
  <Message id="Message.Save">Save</Message>
  <Message id="Message.Cancel">Cancel</Message>
  <Message id="Message.ReadingParameter">Reading:</Message>
  <Message id="Message.SaveDlg">Save the report</Message>
  <Message id="Message.SaveDlgExistsTitle">Exists</Message>
  <Message id="Message.SaveDlgExists">Replace it?</Message>
  <Message id="Message.ErrorFile">Not written</Message>
  <Message id="Message.SaveToFileName_Online">Report_</Message>
  <Message id="Message.SaveToFileName_Offline">Offline_</Message>
  <Message id="Message.Saved">Saved as</Message>
  <Message id="Message.ReportTitle_Online">Device report</Message>
  <Message id="Message.ReportTitle_Offline">Offline report</Message>
</LCID></Root>)";

inline constexpr const char* kTestLocalisation = R"(<?xml version="1.0" encoding="UTF-8"?>
<LANGUAGE_SUPPORT><LANG ID="en"><SCOPE ID="GLOBAL">
  <ID NAME="tag"><LABEL>Tag</LABEL></ID>
  <ID NAME="level"><LABEL>Level</LABEL></ID>
  <ID NAME="damping"><LABEL>Damping</LABEL></ID>
</SCOPE></LANG></LANGUAGE_SUPPORT>)";

class SaveTest : public ::testing::Test {
 protected:
  SaveTest() {
    registerModuleServers();
    folder.make("CVSaveDataMessages.xml", kTestMessages);
    folder.make("VadadeLoc.Xml", kTestLocalisation);
  }
  // Serves the queue, what its messages post too, without moving the clock.
  static void pump() {
    while (plat::DoEvents() > 0) {
    }
  }
  // Lets the clock run on, serving every timer that comes due.
  static void advance(std::uint32_t ms) { plat::pumpMessagesFor(ms); }

  testing_support::ScopedManualClock clock;
  testing_support::TempFolder folder;
};

// A reader's owner that writes down what it hears.
class RecordingReaderOwner final : public TKCRVSaveToFile::VariablesReaderEvents {
 public:
  void OnProgress(const std::string& Text, std::int16_t procent) override {
    lines.push_back("Progress " + std::to_string(procent) + " " + Text);
  }
  void OnReadFinish(bool Result) override {
    lines.push_back(Result ? "Finish True" : "Finish False");
  }
  Lines lines;
};

}  // namespace save_to_file_tests
