#pragma once
// PluralText: a text that counts something ("%n minute(s)") in the
// interface language. The program ships its texts in English; a language
// without a translation of the text reads the proper English forms ("1
// minute", "2 minutes"), whatever the locale (C, de, ...), never the
// "(s)" form the translators work from.
//
// Contract: any thread once the application object exists; never throws.
#include <QString>

// `source` is the text to translate (with "%n", or "%Ln" for the count in
// the language's digit grouping) in `context` with `disambiguation`; `one`
// and `many` are its English forms, `many` with "%1" (or "%L1") for the
// count.
QString PluralText(const char* context, const char* source, const char* disambiguation, int n, const char* one,
                   const char* many);
