// Forced into every core source that both programs share (CMakeLists.txt):
// such a source must read the same in the console and the graphical build.
#pragma GCC poison ZQ_CONSOLE
