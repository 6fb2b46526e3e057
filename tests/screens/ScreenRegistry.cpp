/*
 * Hands out one name-to-builder map, created on first use, so that namespace-scope registrars can
 * fill it whatever order their files are initialised in.
 */
#include "ScreenRegistry.h"

#include <cstdio>
#include <cstdlib>

namespace Screens
{
namespace
{
std::map<std::string, Builder>& Table()
{
    static std::map<std::string, Builder> table;
    return table;
}
} // namespace

Registrar::Registrar(const char* name, Builder build)
{
    if (!Table().emplace(name, std::move(build)).second) {
        std::fprintf(stderr, "screen registered twice: %s\n", name);
        std::abort();
    }
}

const std::map<std::string, Builder>& All()
{
    return Table();
}
} // namespace Screens
