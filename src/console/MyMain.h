#pragma once
// The whole run of the console archiver: the core application, the English
// texts, the meta types of queued signals, the archive formats and readers,
// the command line and its operation, then the closing message and the exit
// status (0 success; 1 wrong use; 2 a path not found; 3 its folder not found;
// 4 cancelled, or a password needed while not silent; 5 a password needed
// in silent mode, or any other failure).
//
// Contract: called once by main on the main thread, after the thread checker
// has recorded that thread. Returns the exit status; nothing throws.
int MyMain(int argc, char** argv);
