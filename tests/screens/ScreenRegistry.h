#pragma once
// The windows and dialogs that scripts/screens renders, by screen name.
//
// Each area registers its screens from a file screens_<area>.cpp with
// namespace-scope registrars:
//   static const Screens::Registrar r("message-box-retry-abort", [] { ... });
// A builder returns a new top-level widget in the named state; the caller
// shows it at its real size (a builder whose state needs a shown window,
// such as a button held down, may show it first), grabs it and deletes it.
// Builders run on the main thread after the application object and the
// pictures exist. Names are unique; a second registration of a name aborts.
#include <QWidget>

#include <functional>
#include <map>
#include <string>

namespace Screens
{
using Builder = std::function<QWidget*()>;

struct Registrar
{
    Registrar(const char* name, Builder build);
};

const std::map<std::string, Builder>& All();
} // namespace Screens
