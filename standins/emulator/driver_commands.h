// The device-specific commands of an emulated device, answered as the device driver's DD
// command definitions say, from the device's own values of the DD variables.
//
// The driver is read only through its DD object model: its data model is created by ProgID and
// its Init members fill DD objects into a small component model of our own (a store of the
// objects, a kernel face that answers GetVariable and ReadVariable from the device's values and
// resolves the array elements and collection members that reference items pass through, nothing
// else); its Compute members are then asked for each command and for each variable a
// command names. No kernel or component model of the library is used.
//
// Each command's transactions are compiled once into plans: per data item its variable's
// value slot, type, size, mask and INFO and INDEX flags. An exchange then only walks the plan:
// the request's items are decoded into the value slots (INFO items are read past), the reply's
// items from the third on (the first two are the response code and the device status) are
// encoded from them. A transaction with INDEX items in its request is compiled again for each
// new combination of index values (the driver may name other reply variables for another
// index) and kept; an index that selects what the codec cannot carry answers response code 2.
// The transaction answered is chosen among those whose request takes exactly the bytes
// received, else among those that take fewer: the first whose constant items equal the bytes
// received at their places (a transaction without constants takes any). None that fits gives
// response code 5; constants that match none of those that fit give response code 2, invalid
// selection. So transactions with one request length answer by their selector bytes (a table
// code, a start index, a parameter code), never all by the first. Variables the driver
// reads from the store (ReadObject) or the kernel face come with the device's values.
//
// Values start at each variable's DD default; setValue puts a value by DD name. A command or
// variable the codec cannot carry (a time or other unsupported type, a reference without a
// variable) leaves its command out: problems() lists why, and the command then answers as not
// implemented. Errors of the driver while loading are raised to the caller.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/automation/variant.h"
#include "platform/base/ascii.h"
#include "platform/objects/unknown.h"

namespace VXRHartComps {
struct IDDDataModel;
}

namespace HartEmulator {

class ByteWriter;
class ModelFace;

class DriverCommands {
 public:
  // Creates the data model by ProgID and loads every command of the driver.
  explicit DriverCommands(const std::string& dataModelProgId);
  // The same with a data model the caller made.
  explicit DriverCommands(plat::ComPtr<VXRHartComps::IDDDataModel> dataModel);
  ~DriverCommands();
  DriverCommands(const DriverCommands&) = delete;
  DriverCommands& operator=(const DriverCommands&) = delete;

  // The commands as they stand, copied: a copy of each object of the store, every compiled
  // plan, slot and value, on a data model of the driver made anew by its ProgID (the same data
  // model for commands made with the caller's). Commands copied right after their load answer
  // as commands loaded anew, without asking the driver for a command again.
  std::unique_ptr<DriverCommands> copy() const;

  bool has(std::uint16_t command) const;
  // Whether the command writes (its DD operation); false for one the driver does not define.
  bool writes(std::uint16_t command) const;
  // The data bytes after the status bytes of the command's longest reply (its transactions as
  // compiled so far); 0 for a command the driver does not define. longestReplyBytes: the
  // longest over every command.
  std::size_t replyBytes(std::uint16_t command) const;
  std::size_t longestReplyBytes() const;
  // Decodes the request into the values and writes the reply data (after the status bytes)
  // into out. Answers the response code (0, or 5 when the request is too short) and whether
  // the command writes (sets configuration changed).
  std::uint8_t exchange(std::uint16_t command, std::span<const std::uint8_t> request,
                        ByteWriter& out, bool& writes);

  // One item of a reply as the driver's command lays it out: the DD variable it is decoded
  // into ("" for a constant) and, when the item carries a value, the value its bytes hold.
  struct ReplyItem {
    std::string name;
    bool carried = false;
    plat::Variant value;
  };
  // The items, in order, of the reply to the command whose data (the bytes after the status
  // bytes) is given, by the transaction the request selects (as exchange selects it): floats
  // and doubles as numbers, integers and masked items as integers, a date as its three bytes in
  // one integer, texts as texts. Constant and INFO items and items past the data's end carry
  // nothing; a command the driver does not define, or a request no transaction takes, has no
  // items. Used to answer by named values in place of bytes.
  std::vector<ReplyItem> replyItems(std::uint16_t command, std::span<const std::uint8_t> request,
                                    std::span<const std::uint8_t> data);

  // The value of a DD variable as text; throws std::runtime_error for an unknown name or a
  // text its type does not take.
  void setValue(std::string_view name, std::string_view text);
  // The value as text: numbers as decimal, dates as day.month.year; throws for an unknown name.
  std::string value(std::string_view name);
  // False when the variable is an enumeration (its type as the driver computed it when the
  // variable was first used) whose enumerators do not list its present value; true for every
  // other variable and for a name the driver lacks.
  bool listsValue(std::string_view name);
  const std::vector<std::string>& problems() const { return problems_; }

  // The variables the last exchange took from its request (by name; none before the first).
  std::vector<std::string> decodedNames() const;
  // Whether the variable holds a number with a fraction (a float or a double).
  bool holdsNumber(std::string_view name);
  // The driver's unit relations as they stand for the device's present values: each one's unit
  // variable and the variables whose values are kept in that unit (a unit a reference names is
  // the one it reaches now). A relation whose unit the driver cannot name is left out.
  struct UnitRelation {
    std::string unit;
    std::vector<std::string> followers;
  };
  std::vector<UnitRelation> unitRelations();

  // Used by the kernel face: the slot of a variable, compiled on first use; -1 when the store
  // holds no variable of that name.
  int slotOf(std::string_view name);
  // Puts the slot's value into the DD variable object.
  void fillVariable(int slot, plat::Unknown* variable);

  struct Slot;
  struct Plan;
  struct Command;

 private:
  void load();
  void compileCommand(const std::string& name);
  bool compileTransactions(Command& c, plat::Unknown* command);
  const Plan* planFor(Command& c, std::size_t transaction);
  // The transaction that answers the request (see above); transactions.size() when none fits,
  // transactions.size() + 1 when the constants of none that fits match.
  static std::size_t chooseTransaction(const Command& c, std::span<const std::uint8_t> request);
  bool decode(const Plan& plan, std::span<const std::uint8_t> request);

  struct Copying {};
  DriverCommands(const DriverCommands& from, Copying);

  std::string progId_;  // of the data model made by ProgID ("" for the caller's)
  plat::ComPtr<VXRHartComps::IDDDataModel> dataModel_;
  plat::ComPtr<ModelFace> face_;
  std::vector<Slot> slots_;
  // By name without regard to the case of ASCII letters.
  std::unordered_map<std::string, int, plat::AsciiFoldHash, plat::AsciiFoldEqual> slotByName_;
  std::map<std::uint16_t, Command> commands_;
  std::vector<std::string> problems_;
  std::vector<int> decoded_;  // the slots the last exchange's request set
};

// Keeps the commands of the drivers loaded on the calling thread while it lives: a device made
// from a profile then takes a copy of the commands loaded the first time for its driver, where it
// would otherwise load them anew (which asks the driver for every command). For a program that
// makes device after device of the same drivers (the fuzz harness). A driver that fails to load
// is not kept: the next device tries it again. Keepers nest: the one made last on the thread
// serves until it goes.
class KeptDriverCommands {
 public:
  KeptDriverCommands();
  ~KeptDriverCommands();
  KeptDriverCommands(const KeptDriverCommands&) = delete;
  KeptDriverCommands& operator=(const KeptDriverCommands&) = delete;

 private:
  friend std::unique_ptr<DriverCommands> loadDriverCommands(const std::string& dataModelProgId);
  // By ProgID without regard to the case of ASCII letters, as the class table finds them.
  std::unordered_map<std::string, std::unique_ptr<DriverCommands>, plat::AsciiFoldHash,
                     plat::AsciiFoldEqual>
      loaded_;
  KeptDriverCommands* previous_;
};

// The commands of the driver whose data model has the ProgID: a copy of the kept ones while the
// thread keeps them (KeptDriverCommands), else loaded anew.
std::unique_ptr<DriverCommands> loadDriverCommands(const std::string& dataModelProgId);

}  // namespace HartEmulator
