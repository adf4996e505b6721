#include "ui/desktop/window_support.h"

#include <QWidget>
#include <gtest/gtest.h>

namespace velmora::ui {
namespace {

// A caption table naming a control the layout does not have would leave the designer's
// caption on screen; it has to stop the program, in release builds too.
TEST(ApplyTextDeathTest, AMisspeltControlNameStopsTheProgram)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    QWidget window;
    EXPECT_DEATH(applyText(window, {"Buton1", "Submit"}), "Buton1");
}

} // namespace
} // namespace velmora::ui
