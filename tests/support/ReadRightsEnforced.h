#pragma once
// ReadRightsEnforced: while alive, the thread that made it, and every thread
// it starts meanwhile, is refused files it has no read permission for, also
// as root (whose capabilities to pass over file permissions are taken out of
// its effective set, and put back at the end). So a test run as root meets a
// mode 0200 file as a user does: "Permission denied".
//
// Contract: made and destroyed on one thread; threads started before it
// keep their rights. Without those capabilities it changes nothing.
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

class ReadRightsEnforced
{
public:
    ReadRightsEnforced()
    {
        m_saved = Get(m_data);
        if (!m_saved)
            return;
        __user_cap_data_struct reduced[2] = {m_data[0], m_data[1]};
        reduced[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        m_saved = Set(reduced);
    }
    ~ReadRightsEnforced()
    {
        if (m_saved)
            Set(m_data);
    }
    ReadRightsEnforced(const ReadRightsEnforced&) = delete;
    ReadRightsEnforced& operator=(const ReadRightsEnforced&) = delete;

private:
    static bool Get(__user_cap_data_struct* data)
    {
        __user_cap_header_struct header = {_LINUX_CAPABILITY_VERSION_3, 0};
        return ::syscall(SYS_capget, &header, data) == 0;
    }
    static bool Set(__user_cap_data_struct* data)
    {
        __user_cap_header_struct header = {_LINUX_CAPABILITY_VERSION_3, 0};
        return ::syscall(SYS_capset, &header, data) == 0;
    }

    __user_cap_data_struct m_data[2] = {};
    bool m_saved = false;
};
