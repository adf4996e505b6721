// AltGr still types: on Windows it arrives as Ctrl+Alt with the character it makes, and
// the program's "no Alt chord types into a field" must spare it.
#include "gui_test_support.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace velmora::ui::gui_test {
namespace {

struct AltGrCharacter {
    const char* keyboard;
    Qt::Key key;
    const char* typed; // UTF-8
};

// Characters only AltGr gives on these keyboards.
const AltGrCharacter kAltGrCharacters[] = {
    {"Spanish AltGr+2", Qt::Key_2, "@"},
    {"Spanish AltGr+3", Qt::Key_3, "#"},
    {"Spanish AltGr+E", Qt::Key_E, "\u20ac"},
    {"German AltGr+Q", Qt::Key_Q, "@"},
};

class AltGrInAField : public GuiTest, public ::testing::WithParamInterface<FieldOf> {};

TEST_P(AltGrInAField, TypesTheCharacterItMakesArrivingAsCtrlAlt)
{
    QWidget* window = test_support::openWindowOf(GetParam().window, P2);
    activate(window);
    auto* field = control<QLineEdit>(window, QString::fromLatin1(GetParam().field));
    ASSERT_NE(field, nullptr);
    for (const AltGrCharacter& altGr : kAltGrCharacters) {
        SCOPED_TRACE(altGr.keyboard);
        field->clear();
        field->setFocus(Qt::OtherFocusReason);
        const QString typed = QString::fromUtf8(altGr.typed);
        QKeyEvent press(QEvent::KeyPress, altGr.key, Qt::ControlModifier | Qt::AltModifier, typed);
        QKeyEvent release(QEvent::KeyRelease, altGr.key, Qt::ControlModifier | Qt::AltModifier, typed);
        QApplication::sendEvent(field, &press);
        QApplication::sendEvent(field, &release);
        EXPECT_EQ(field->text().toStdString(), altGr.typed) << "AltGr typed nothing, as if it were an Alt chord";
    }
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, AltGrInAField, ::testing::ValuesIn(everyFirstField()), fieldName);

} // namespace
} // namespace velmora::ui::gui_test
