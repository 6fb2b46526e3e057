#pragma once
// The result code a call throws. Any thread; no blocking.
#include <functional>

// The code `f` threw (the format code throws its failures as long long), or
// 0 when it returned.
inline long long Thrown(const std::function<void()>& f)
{
    try {
        f();
    } catch (long long code) {
        return code;
    }
    return 0;
}
