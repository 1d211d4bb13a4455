/*
 * Hands out the relative helper path that the build defines as a macro.
 */
#include "platform/InstallLayout.h"

namespace InstallLayout
{

const char *libexecFromBin()
{
    return TESSOR_LIBEXEC_FROM_BIN;
}

} // namespace InstallLayout
