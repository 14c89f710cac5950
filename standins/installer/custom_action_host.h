// The custom-action host: what a custom-action library sees of the installation that calls it
// (interfaces/installer/custom_action.h). The engine's installation runs every action through
// one; tests drive actions in-process through one with a script of their own.
//
// A host owns a handle table: its installation handle and every record an action makes while
// the host runs it. The functions of the contract find the host by the handle they are given
// (MsiCreateRecord takes the host that runs the calling action on this thread); handles are
// never used twice in a process, and a host that goes closes every handle it gave out.
//
// Messages go to the host's handler, which answers them (IDOK, IDCANCEL ...): the installation
// writes them into its log and answers a progress message with IDCANCEL once it is cancelled.
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "interfaces/installer/custom_action.h"

namespace MsiEngine {

// One field of a record: empty, a text or an integer.
struct RecordField {
  enum class Kind { Empty, Text, Integer };
  Kind kind = Kind::Empty;
  std::string text;
  int integer = 0;

  // The field as a log shows it: the text, the integer in decimal, or nothing.
  std::string display() const;
  bool operator==(const RecordField&) const = default;
};

// A record of fields 0 (the template) to n.
struct Record {
  std::vector<RecordField> fields;
  // The fields from 1 on as a log shows them, separated by " | ", trailing empty ones left out.
  std::string display() const;
};

struct Message {
  int kind = 0;  // INSTALLMESSAGE_* (the high byte of what the action sent)
  Record record;
};

// The name of a message kind ("INFO", "ERROR", "ACTIONSTART", "PROGRESS", or the number).
std::string messageKindName(int kind);

class CustomActionHost {
 public:
  using MessageHandler = std::function<int(const Message&)>;

  CustomActionHost(std::map<std::string, std::string> properties, MessageHandler handler);
  ~CustomActionHost();
  CustomActionHost(const CustomActionHost&) = delete;
  CustomActionHost& operator=(const CustomActionHost&) = delete;

  MSIHANDLE installHandle() const { return install_; }
  void setProperty(const std::string& name, std::string value);
  // The value of a property; empty when it is not set.
  std::string property(const std::string& name) const;

  // Calls the entry with the installation handle, this host running it on the thread (so the
  // records it makes are this host's); answers the entry's result.
  unsigned run(CustomActionEntry entry);

  // How many records of this host are open.
  std::size_t openRecords() const;

  // What the contract's functions call (custom_action_functions.cpp).
  int processMessage(int kind, const Record& record);

 private:
  std::map<std::string, std::string> properties_;
  MessageHandler handler_;
  MSIHANDLE install_ = 0;
};

}  // namespace MsiEngine
