// The audit state of the download running on this thread, as the communication wrappers read
// it when they record written values in the frame's audit trail.
//
// - AuditDownloadActive: a download runs with audit-trail mode 2; its written values are
//   recorded in the download's own audit-trail transaction, never in one of their own.
// - AuditDownloadTransactionOpen: the frame opened that transaction; while a download is
//   active without it, nothing is recorded.
// The download's start phase sets both, its end phase clears them. Both are False on a new
// thread; each thread has its own.
#pragma once

namespace VXRHCRVH__000Vav {

bool AuditDownloadActive() noexcept;
void AuditDownloadActive(bool v) noexcept;
bool AuditDownloadTransactionOpen() noexcept;
void AuditDownloadTransactionOpen(bool v) noexcept;

}  // namespace VXRHCRVH__000Vav
