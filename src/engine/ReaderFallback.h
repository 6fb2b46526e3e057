#pragma once
// The one rule, shared by both programs' progress managers, for when a
// failed extraction may run again with the archive's alternative reader:
// whenever the failure may lie in how this reader reads the archive. A
// cancel, a password, and failures of the disk, the destination or the file
// itself (-5 to -12, -20 to -23) are no reader's fault: another reader would
// end the same way, so those end the work at once. Every other code,
// returned or thrown by the reader (-1, -2, -3, -13 among them), lets the
// other reader try.
//
// Contract: pure; any thread.
bool CanSwitchToAlterReader(int code);
