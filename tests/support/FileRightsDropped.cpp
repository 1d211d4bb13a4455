/*
 * Clears two bits in the thread's effective capabilities and sets them again on destruction. The
 * raw system calls act on the calling thread alone, so the object must be destroyed on the thread
 * that made it.
 */
#include "FileRightsDropped.h"

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace
{

// Version 3 spreads each set over two 32-bit words; pid 0 means the calling thread.
struct Capabilities {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3]{};
};

bool read(Capabilities &caps)
{
    return ::syscall(SYS_capget, &caps.header, caps.data) == 0;
}

bool write(Capabilities &caps)
{
    return ::syscall(SYS_capset, &caps.header, caps.data) == 0;
}

constexpr unsigned kFileRights =
    (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH); // both below 32

} // namespace

FileRightsDropped::FileRightsDropped()
{
    if (::geteuid() != 0) {
        m_ok = true;
        return;
    }
    Capabilities caps;
    if (!read(caps))
        return;
    // Only the effective set: the permitted one keeps them, so they can be taken back.
    caps.data[0].effective &= ~kFileRights;
    m_changed = m_ok = write(caps);
}

FileRightsDropped::~FileRightsDropped()
{
    if (!m_changed)
        return;
    Capabilities caps;
    if (!read(caps))
        return;
    // capset refuses effective bits outside the permitted set, hence the mask.
    caps.data[0].effective |= kFileRights & caps.data[0].permitted;
    write(caps);
}
