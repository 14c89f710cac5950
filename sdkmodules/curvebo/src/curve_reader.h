// The reader of one echo curve client: it owns the client's HART transaction while the business
// object is online and turns the client's requests into reads.
//
// Contract (events and states; every event first takes Online and Offline into the online flag
// and CyclicChanged into the transaction's cyclic flag):
// - Created: Start makes the transaction when online (Ready); PrepareRelease: Released.
// - Ready: Online makes the transaction if there is none; ReadAll (when online with a
//   transaction) starts a full read with the reader's cyclic flag, ReadPart a partial one of
//   the reader's start and length, not cyclic (Reading); Offline lets the transaction go; End
//   lets it go (Created); PrepareRelease: Released where the build's rules say so.
// - Reading: Cancel aborts the read; ReadDone: Ready; ReadDoneRepeat: Ready, and a new full
//   read at once while the reader's cyclic flag is set; Offline lets the transaction go (Ready);
//   End aborts the read and lets the transaction go (Created).
// - Released: nothing.
// Making the transaction connects it (a transaction that cannot be made is none); letting it go
// disconnects it first, and it tells nobody from then on. A read's end (ReadDone) comes before
// the client hears it, a cycle's end (ReadDoneRepeat) after. Each event takes its next state before
// it calls the transaction, which may call the client and so this reader again.
#pragma once

#include <cstdint>
#include <memory>

#include "sdkmodules/curvebo/src/hart_transaction.h"

namespace CURVEBO_NAMESPACE {

enum class ReaderEvent : std::uint8_t {
  Start,
  Online,
  Offline,
  CyclicChanged,
  ReadAll,
  ReadPart,
  Cancel,
  ReadDone,
  ReadDoneRepeat,
  End,
  PrepareRelease,
};

class CurveReader final : public ReadOwner, public std::enable_shared_from_this<CurveReader> {
 public:
  enum class State : std::uint8_t { Created, Ready, Reading, Released };

  CurveReader(plat::ComPtr<SdkTypeCatalog::ISDKManager> manager, plat::ComPtr<CurveClient> callback,
              std::shared_ptr<const ModulesConfig> config, const ReadRules& rules);
  ~CurveReader();
  CurveReader(const CurveReader&) = delete;
  CurveReader& operator=(const CurveReader&) = delete;

  void event(ReaderEvent e);
  void clearCallback();
  void setTargetRejection(bool on);

  // What the next ReadAll and ReadPart take.
  bool cyclic = false;
  std::uint16_t start = 0;
  std::uint16_t length = 0;

  State state() const { return state_; }
  bool online() const { return online_; }
  const HartTransaction* transaction() const { return transaction_.get(); }

 private:
  void readEnded(bool repeat) override;
  void makeTransaction();
  void letTransactionGo();
  // Starts a read in Ready: a full one or a partial one.
  void read(bool full);

  plat::ComPtr<SdkTypeCatalog::ISDKManager> manager_;
  plat::ComPtr<CurveClient> callback_;
  std::shared_ptr<const ModulesConfig> config_;
  ReadRules rules_;
  std::shared_ptr<HartTransaction> transaction_;
  State state_ = State::Created;
  bool online_ = false;
  bool targetRejection_ = false;
};

}  // namespace CURVEBO_NAMESPACE
