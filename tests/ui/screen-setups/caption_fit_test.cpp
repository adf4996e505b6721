#include "gui_test_support.h"
#include "window_kind_table.h"

#include <QCheckBox>
#include <QFile>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRawFont>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>

namespace velmora::ui::gui_test {
namespace {

// The room the style leaves a caption inside its control.
int roomForCaption(QAbstractButton& button)
{
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    QStyle::SubElement contents = QStyle::SE_PushButtonContents;
    if (qobject_cast<QCheckBox*>(&button) != nullptr)
        contents = QStyle::SE_CheckBoxContents;
    else if (qobject_cast<QRadioButton*>(&button) != nullptr)
        contents = QStyle::SE_RadioButtonContents;
    return button.style()->subElementRect(contents, &option, &button).width();
}

int roomForTitle(QGroupBox& group)
{
    QStyleOptionGroupBox option;
    option.initFrom(&group);
    option.text = group.title();
    option.subControls = QStyle::SC_GroupBoxLabel;
    const QRect label = group.style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, &group);
    return group.width() - label.left();
}

// "Tahoma 11 px" as it resolves here: the face and the width it gives a caption.
std::string describeFont(const QFont& font)
{
    const QFontInfo info(font);
    return info.family().toStdString() + " " + std::to_string(info.pixelSize()) + " px";
}

void expectFits(const QString& caption, const QFont& font, int room, const QString& name)
{
    const int width = QFontMetrics(font).horizontalAdvance(caption);
    EXPECT_LE(width, room) << name.toStdString() << " \"" << caption.toStdString() << "\" in " << describeFont(font);
}

class CaptionFitTest : public GuiTest, public ::testing::WithParamInterface<WindowKind> {};

TEST_P(CaptionFitTest, EveryCaptionFitsItsControlInTheFontItGets)
{
    QWidget* window = test_support::openWindowOf(GetParam(), P2);
    int measured = 0;
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        expectFits(button->text(), button->font(), roomForCaption(*button), button->objectName());
        ++measured;
    }
    for (QGroupBox* group : window->findChildren<QGroupBox*>()) {
        expectFits(group->title(), group->font(), roomForTitle(*group), group->objectName());
        ++measured;
    }
    for (QLabel* label : window->findChildren<QLabel*>()) {
        if (label->text().isEmpty())
            continue; // a picture
        expectFits(label->text(), label->font(), label->contentsRect().width(), label->objectName());
        ++measured;
    }
    EXPECT_GT(measured, 0);
}

TEST_P(CaptionFitTest, TheBaseFontIsTahomaOrTheCondensedFaceTheProgramCarries)
{
    QWidget* window = test_support::openWindowOf(GetParam(), P2);
    const QFontInfo resolved(window->font());
    const QString family = resolved.family();
    // Font databases built on FreeType name the carried face by its family and style.
    const bool carriedFace = family == QLatin1String("DejaVu Sans Condensed")
                             || (family == QLatin1String("DejaVu Sans")
                                 && resolved.styleName().contains(QLatin1String("Condensed")));
    EXPECT_TRUE(family == QLatin1String("Tahoma") || carriedFace)
        << family.toStdString() << " " << resolved.styleName().toStdString();
    EXPECT_EQ(QFontInfo(window->font()).pixelSize(), test_support::kBaseFontPixels);
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, CaptionFitTest, ::testing::ValuesIn(everyWindowKind()), kindName);

TEST(EmbeddedFont, TheProgramCarriesDejaVuSansCondensed)
{
    QFile file(QStringLiteral(":/fonts/DejaVuSansCondensed.ttf"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QRawFont font(file.readAll(), 11);
    ASSERT_TRUE(font.isValid());
    EXPECT_EQ(font.familyName(), QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(font.styleName(), QStringLiteral("Condensed"));
}

} // namespace
} // namespace velmora::ui::gui_test
