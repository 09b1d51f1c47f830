/*
 * Checks at build time that GetIniValue.h compiles with nothing included before it; the test's own
 * assertion always holds.
 */
#include "GetIniValue.h"
#include <gtest/gtest.h>
TEST(Placeholder, Builds) { EXPECT_EQ(0, 0); }
