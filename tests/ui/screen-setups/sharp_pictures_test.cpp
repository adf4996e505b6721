#include "gui_test_support.h"
#include "window_kind_table.h"

#include <QGuiApplication>
#include <QLabel>

namespace velmora::ui::gui_test {
namespace {

class SharpPicturesTest : public GuiTest, public ::testing::WithParamInterface<WindowKind> {};

// On a high-density screen the picture comes at twice the detail, drawn at the same size.
TEST_P(SharpPicturesTest, ThePictureMatchesTheScreenDensity)
{
    QWidget* window = test_support::openWindowOf(GetParam(), P2);
    auto* picture = control<QLabel>(window, QStringLiteral("Image1"));
    ASSERT_NE(picture, nullptr);
    const QPixmap pixmap = picture->pixmap();
    ASSERT_FALSE(pixmap.isNull());
    const qreal expected = qGuiApp->devicePixelRatio() > 1.0 ? 2.0 : 1.0;
    EXPECT_EQ(pixmap.devicePixelRatio(), expected);
    // Made for its control's size, so drawn without scaling at either density.
    EXPECT_EQ(pixmap.deviceIndependentSize().toSize(), picture->size());
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, SharpPicturesTest, ::testing::ValuesIn(everyWindowKind()), kindName);

} // namespace
} // namespace velmora::ui::gui_test
