#include "stdlib/comm/download_audit.h"

namespace VXRHCRVH__000Vav {

namespace {
thread_local bool tDownloadActive = false;
thread_local bool tDownloadTransactionOpen = false;
}  // namespace

bool AuditDownloadActive() noexcept { return tDownloadActive; }
void AuditDownloadActive(bool v) noexcept { tDownloadActive = v; }
bool AuditDownloadTransactionOpen() noexcept { return tDownloadTransactionOpen; }
void AuditDownloadTransactionOpen(bool v) noexcept { tDownloadTransactionOpen = v; }

}  // namespace VXRHCRVH__000Vav
