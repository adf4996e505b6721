// A Spanish window is heard in Spanish: no accessible name or description of it is the
// English one, but where the window shows that English text on purpose; and the Spanish
// catalogue leaves no text untranslated.
#include "gui_test_support.h"
#include "window_kinds.h"
#include "window_oracle.h"

#include <QAccessible>
#include <QFile>
#include <QLineEdit>
#include <QSet>
#include <QXmlStreamReader>

#include <set>

namespace velmora::ui::gui_test {
namespace {

using test_support::WindowKind;

// One accessible name or description, and where it was found.
struct Heard {
    QString where;
    QString text;
};

void collect(QAccessibleInterface* iface, const QString& where, std::vector<Heard>& heard)
{
    for (QAccessible::Text kind : {QAccessible::Name, QAccessible::Description}) {
        const QString text = iface->text(kind);
        if (!text.isEmpty())
            heard.push_back({where, text});
    }
}

// Every name and description a screen reader can be told in the window: of the window,
// of every control in it (hidden menus included), and of their parts that are no widget
// of their own (menu items).
std::vector<Heard> everythingHeardIn(QWidget* window)
{
    std::vector<Heard> heard;
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    widgets.prepend(window);
    for (QWidget* widget : widgets) {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
        if (iface == nullptr)
            continue;
        const QString where = widget->objectName();
        collect(iface, where, heard);
        for (int i = 0; i < iface->childCount(); ++i) {
            QAccessibleInterface* part = iface->child(i);
            if (part != nullptr && !qobject_cast<QWidget*>(part->object()))
                collect(part, where + QStringLiteral(" item ") + QString::number(i), heard);
        }
    }
    return heard;
}

// Every text the design gives a window: caption, shown texts, names and descriptions.
std::set<std::string> designedTexts(const WindowKind& kind)
{
    std::set<std::string> texts{test_support::expectedCaption(kind)};
    for (const test_support::ExpectedText& expected : test_support::expectedTexts(kind))
        texts.insert(expected.text);
    for (const test_support::ExpectedSpeech& expected : test_support::expectedSpeech(kind)) {
        texts.insert(expected.name);
        texts.insert(expected.description);
    }
    return texts;
}

// What a Spanish window may say as its English twin does: the texts that the design gives
// both alike (the step instruction, "Submit", the "Step n" menu items, the captions), and
// a tick box named after the descriptor its row shows, which the banks may share.
QSet<QString> sharedOnPurpose(const WindowKind& spanish, const WindowKind& english, QWidget* window)
{
    QSet<QString> shared;
    const std::set<std::string> englishTexts = designedTexts(english);
    for (const std::string& text : designedTexts(spanish)) {
        if (englishTexts.count(text) != 0)
            shared.insert(QString::fromStdString(text));
    }
    for (int row = 1; row <= 9; ++row) {
        if (const auto* field = window->findChild<QLineEdit*>(QStringLiteral("Edit%1").arg(row)))
            shared.insert(QStringLiteral("%1, %2").arg(
                QLatin1String(test_support::kRowLetters.at(static_cast<std::size_t>(row - 1))),
                field->text().trimmed()));
    }
    return shared;
}

WindowKind englishTwinOf(const WindowKind& spanish)
{
    for (const WindowKind& kind : test_support::windowKindsIn(spanish.role)) {
        if (kind.language == Language::English && kind.step == spanish.step)
            return kind;
    }
    ADD_FAILURE() << spanish.className << " has no English twin";
    return {};
}

std::vector<WindowKind> spanishWindowKinds()
{
    std::vector<WindowKind> kinds;
    for (const WindowKind& kind : test_support::everyWindowKind()) {
        if (kind.language == Language::Spanish)
            kinds.push_back(kind);
    }
    return kinds;
}

class SpanishWindow : public GuiTest, public ::testing::WithParamInterface<WindowKind> {};

TEST_P(SpanishWindow, SaysNoEnglishNameOrDescriptionButThoseItShowsOnPurpose)
{
    const WindowKind english = englishTwinOf(GetParam());
    QWidget* spanishWindow = test_support::openWindowOf(GetParam(), P2);
    QWidget* englishWindow = test_support::openWindowOf(english, P2);
    QSet<QString> englishHeard;
    for (const Heard& heard : everythingHeardIn(englishWindow))
        englishHeard.insert(heard.text);
    const QSet<QString> shared = sharedOnPurpose(GetParam(), english, spanishWindow);

    const std::vector<Heard> spanishHeard = everythingHeardIn(spanishWindow);
    ASSERT_GT(spanishHeard.size(), 5U) << "the walk found the window's controls";
    for (const Heard& heard : spanishHeard) {
        EXPECT_FALSE(englishHeard.contains(heard.text) && !shared.contains(heard.text))
            << heard.where.toStdString() << " says the English \"" << heard.text.toStdString() << '"';
    }
}

INSTANTIATE_TEST_SUITE_P(EverySpanishWindow, SpanishWindow, ::testing::ValuesIn(spanishWindowKinds()), kindName);

// lrelease leaves out an unfinished message, and the Spanish window then shows or says
// the English source text.
TEST(SpanishCatalogue, HasNoUnfinishedOrEmptyMessage)
{
    QFile file(QStringLiteral(VELMORA_SPANISH_CATALOGUE));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << VELMORA_SPANISH_CATALOGUE;
    QXmlStreamReader catalogue(&file);
    QString source;
    int messages = 0;
    while (!catalogue.atEnd()) {
        if (catalogue.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (catalogue.name() == QLatin1String("source")) {
            source = catalogue.readElementText();
        } else if (catalogue.name() == QLatin1String("translation")) {
            ++messages;
            const QString type = catalogue.attributes().value(QLatin1String("type")).toString();
            const QString translation = catalogue.readElementText();
            EXPECT_TRUE(type.isEmpty()) << '"' << source.toStdString() << "\" is " << type.toStdString();
            EXPECT_FALSE(translation.isEmpty()) << '"' << source.toStdString() << "\" has no translation";
        }
    }
    ASSERT_FALSE(catalogue.hasError()) << catalogue.errorString().toStdString();
    EXPECT_GT(messages, 0);
}

} // namespace
} // namespace velmora::ui::gui_test
