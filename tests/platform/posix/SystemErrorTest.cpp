#include "platform/SystemError.h"

#include <gtest/gtest.h>

#include <cerrno>

// On Linux the system's error is the errno value, named as in <errno.h>.
TEST(SystemError, IsTheErrnoValueByName) {
    struct Case {
        int error;
        const char* name;
    };
    const Case cases[] = {
        {EACCES, "EACCES"},
        {EBUSY, "EBUSY"},
        {ENOSPC, "ENOSPC"},
        {EDQUOT, "EDQUOT"},
        {EISDIR, "EISDIR"},
        {EROFS, "EROFS"},
        {0, ""},
        {4095, "errno 4095"},  // none of ours
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        EXPECT_EQ(platform::SystemErrorOfErrno(c.error), static_cast<unsigned long>(c.error));
        EXPECT_EQ(platform::SystemErrorName(platform::SystemErrorOfErrno(c.error)), c.name);
    }
}
