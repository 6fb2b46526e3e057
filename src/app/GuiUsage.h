#pragma once
// The usage text of ZqManager's command line ("ZqManager --help"): every
// route and option that the start-up and the command-line processor take,
// in the interface's language.
//
// Contract: main thread, after the application object exists and the
// language is installed; pure apart from the translator; nothing throws.
#include <QString>

QString GuiUsageText();
