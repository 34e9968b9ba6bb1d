#include <gtest/gtest.h>

#include "platform/core/missing_child.h"

// The main of every suite: a use of a missing child fails the test that made it.
int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    rt::MissingChildScope failing([](const rt::MissingChild& m) {
        ADD_FAILURE_AT(m.where.file_name(), int(m.where.line())) << m.text();
    });
    return RUN_ALL_TESTS();
}
