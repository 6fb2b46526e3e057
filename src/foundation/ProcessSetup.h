#pragma once
// Process-wide settings of both programs, made once at the start of main
// before any other thread exists.
//
// Contract: main thread, before the application object and any thread are
// created; nothing throws, nothing blocks.

// Without TZ, the C library checks the system zone file again on every local
// time conversion (a file status call each time, several per archive item).
// Naming the same file in TZ lets it read the file once; the zone in use does
// not change. A TZ that is set is left as it is. True when TZ was set here.
bool PinLocalTimeZone();

// Lets every thread allocate from the one main heap. The open manager lists
// an archive on its own thread, and a thread's separate heap grows a page at
// a time: one system call per page of a large listing, and memory that the
// main thread cannot reuse.
void UseOneHeapArena();
