// One DTM instance for the reach targets (reach.h): the process's registry and clock, the
// stand-in frame, the driver's emulated device on the frame's channel, and the entry object
// made by its class identifier and hosted under kReachTag.
//
// - ensureProcess() sets up what the process keeps: a folder of its own with the registry (the
//   source tree's default registry and the built servers registered into it by dtmreg), used
//   as the process's registry and as its user configuration folder (XDG_CONFIG_HOME: the key
//   file of the secrets a save seals, which holds the same fixed key in every process, so that
//   the sealed secrets of the committed seeds open), a manual clock and the drivers' commands
//   for the emulated devices, loaded once (HartEmulator::KeptDriverCommands), and the devices
//   nobody changed yet (HartEmulator::KeptDevices). The source and
//   build folders are DTM_SOURCE_DIR and DTM_BUILD_DIR, else the folders the program was built
//   from and in. The process's folder lies in "dtm-reach-<user id>" of the temporary folder,
//   locked by the process while it runs; a folder there that no running process holds (left by
//   one that aborted or was killed) goes when the next process sets up, and the process removes
//   its own when it exits.
// - An InputScope is one input's life: from its start to its end the thread runs on a manual
//   clock of its own that starts where the process's started, and when it ends whatever the
//   input changed of what the process keeps is put back: the registry and the files of the
//   process's folder as they were set up (files the input added go), the emulator program's
//   record of transactions emptied. A device a ReachInstance or a frame run had stays for the
//   next one of its profile only when nobody exchanged a request with it; otherwise it is
//   replaced by one made anew (on a copy of the kept commands). So an input meets the
//   process as a fresh process would meet it, and a crash an input caused shows with that input
//   alone.
//   While the scope's account is given, the instances and frame runs of the input write into it
//   what the objects answered (see reach.h).
// - Each step answers whether the DTM took it; nothing throws.
// - waitFor pumps messages until the frame records a call starting with the prefix after the
//   given mark (an event without arguments matches its prefix without the trailing space),
//   or its limit (kReachWaitMs by default) of clock time passed.
// - The destructor releases as a frame does (PrepareToReleaseCommunication,
//   ReleaseCommunication, PrepareToRelease) and detaches the device.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "interfaces/fdt/fdt.h"
#include "interfaces/fdtmain/entry_interfaces.h"
#include "standins/emulator/hart_device.h"
#include "standins/frame/frame_container.h"
#include "standins/frame/hart_channel.h"
#include "testing/manual_clock.h"
#include "testing/reach/reach.h"

namespace testing_support::reach {

inline constexpr std::string_view kReachTag = "REACH1";
inline constexpr std::string_view kParameterPath = "FDT";
inline constexpr std::uint32_t kReachWaitMs = 600'000;
inline constexpr std::string_view kUserInformation =
    "<FDT><FDTUserInformation userLevel=\"planningEngineer\" projectName=\"reach\" "
    "userName=\"reach\"/></FDT>";
inline constexpr std::string_view kOperationState = "<FDT operationPhase=\"engineering\"/>";

struct ProcessFolders {
  std::string source;
  std::string build;
  std::string own;  // the process's folder (registry, files of the frame runs)
};
const ProcessFolders& ensureProcess();

class InputScope {
 public:
  explicit InputScope(std::string* account = nullptr);
  ~InputScope();
  InputScope(const InputScope&) = delete;
  InputScope& operator=(const InputScope&) = delete;

 private:
  const ProcessFolders& process_ = ensureProcess();
  testing_support::ScopedManualClock clock_;
  std::uint64_t registryChanges_;
  std::string* previousAccount_;
};

// The account of the input running on the thread (null: none is kept).
std::string* inputAccount();

// The device type document of the frame's InitNew for the sub-device type.
std::string deviceTypeDocument(std::string_view subDeviceType);
// The frame's function call document for the function identifier.
std::string functionCall(int functionId);

class ReachInstance {
 public:
  explicit ReachInstance(const ReachDriver& driver);
  ~ReachInstance();
  ReachInstance(const ReachInstance&) = delete;
  ReachInstance& operator=(const ReachInstance&) = delete;

  // A new entry object, hosted (Environment). False when none could be made.
  bool create();
  // InitNew with the document (the driver's own type by default), Config with the frame's user
  // information, then the function list, as a frame building its menus asks for it.
  bool initNew(std::optional<std::string_view> deviceType = std::nullopt);
  bool config(std::string_view userInformation = kUserInformation);
  bool configured() { return create() && initNew() && config(); }
  // Hands over the stand-in channel (or the one given, in front of it) and waits until the DTM
  // reports itself online.
  bool connect(FDT::IFdtCommunication* via = nullptr);
  // Loads a saved stream into a new entry object and hosts it.
  bool load(std::string_view bytes);

  template <class I>
  plat::ComPtr<I> face() const {
    return entry_ ? plat::query<I>(entry_) : plat::ComPtr<I>();
  }
  std::size_t mark() const { return frame_->calls().size(); }
  // eachSlice runs before every slice of pumping and ends the wait when it answers false;
  // limitMs of clock time end it too.
  std::optional<std::string> waitFor(std::size_t from, std::string_view prefix,
                                     const std::function<bool()>& eachSlice = {},
                                     std::uint32_t limitMs = kReachWaitMs);
  // The recorded call prefix of a frame event for this instance ("OnUploadFinished REACH1 ").
  static std::string event(std::string_view name);

  // The instance gives its parameter document, saves and gives its information document: what
  // every reader must leave (else the program stops).
  void requireUsable(std::string_view after);

  // The frame lets the instance go as a frame that gave up does: no PrepareToRelease, no release
  // of its communication; only the instance's own references remain to free it.
  void abandon();

  FdtFrame::FrameContainer& frame() { return *frame_; }
  FdtFrame::HartChannel& channel() { return *channel_; }
  HartEmulator::HartDevice& device() { return *device_; }
  const ReachDriver& driver() const { return driver_; }

 private:
  void release();

  // Appends the frame's calls and the device's exchanges to the input's account.
  void account() const;

  ReachDriver driver_;
  plat::ComPtr<FdtFrame::FrameContainer> frame_;
  plat::ComPtr<FdtFrame::HartChannel> channel_;
  std::unique_ptr<HartEmulator::HartDevice> device_;
  plat::ComPtr<VXRHCRVFDT12Main::IFDT12BO> entry_;
  bool communicationSet_ = false;
};

// Every entry's call ran through: a message of the rule broken, then abort.
[[noreturn]] void brokenRule(std::string_view what);

}  // namespace testing_support::reach
