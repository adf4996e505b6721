#include "ui/desktop/window_language.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QTranslator>

#include <array>

namespace velmora::ui {
namespace {

// Built from ui/translations/velmora_es.ts, and Qt's own catalogue as Debian ships it.
constexpr std::array<const char*, 2> kSpanishCatalogues{":/translations/velmora_es.qm", ":/translations/qtbase_es.qm"};

} // namespace

// The Spanish catalogues, as one translator that the application keeps (its child) from
// the first Spanish scope on, and that answers only while a Spanish scope has it on.
class SpanishTexts final : public QTranslator {
    Q_OBJECT

public:
    explicit SpanishTexts(QObject* application) : QTranslator(application)
    {
        for (std::size_t i = 0; i < catalogues_.size(); ++i) {
            if (!catalogues_[i].load(QString::fromLatin1(kSpanishCatalogues[i])))
                // Without it a Spanish window would quietly show its English designer texts.
                qFatal("LanguageScope: the catalogue %s is missing from the program", kSpanishCatalogues[i]);
        }
    }

    // The application's own, made and installed with the first Spanish scope.
    static SpanishTexts& ofApplication()
    {
        if (auto* texts = existing())
            return *texts;
        auto* texts = new SpanishTexts(QCoreApplication::instance());
        QCoreApplication::installTranslator(texts);
        return *texts;
    }

    static SpanishTexts* existing()
    {
        return QCoreApplication::instance()->findChild<SpanishTexts*>(QString(), Qt::FindDirectChildrenOnly);
    }

    QString translate(const char* context, const char* sourceText, const char* disambiguation, int n) const override
    {
        if (!on_)
            return {}; // the text as it stands, English
        for (const QTranslator& catalogue : catalogues_) {
            QString translation = catalogue.translate(context, sourceText, disambiguation, n);
            if (!translation.isNull())
                return translation;
        }
        return {};
    }

    bool isEmpty() const override { return false; }

    bool isOn() const { return on_; }
    void turn(bool on) { on_ = on; }

private:
    std::array<QTranslator, 2> catalogues_; // the program's texts, Qt's texts
    bool on_ = false;
};

namespace {

// Makes the context menu of the fields it watches inside a LanguageScope.
class ContextMenuLanguage final : public QObject {
public:
    ContextMenuLanguage(Language language, QObject* parent) : QObject(parent), language_(language) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::ContextMenu)
            return false;
        const auto* request = static_cast<QContextMenuEvent*>(event);
        QMenu* menu = standardMenu(*watched);
        if (menu == nullptr)
            return false;
        // As the fields' own handlers do it.
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(request->globalPos());
        return true;
    }

private:
    QMenu* standardMenu(QObject& watched) const
    {
        const LanguageScope scope(language_);
        if (auto* field = qobject_cast<QLineEdit*>(&watched))
            return field->createStandardContextMenu();
        return nullptr;
    }

    Language language_;
};

} // namespace

LanguageScope::LanguageScope(Language language)
    : texts_(language == Language::Spanish ? &SpanishTexts::ofApplication() : SpanishTexts::existing())
{
    // English needs no catalogue at all: before the first Spanish scope there is none to turn off.
    if (texts_ == nullptr)
        return;
    wasOn_ = texts_->isOn();
    texts_->turn(language == Language::Spanish);
}

LanguageScope::~LanguageScope()
{
    if (texts_ != nullptr)
        texts_->turn(wasOn_);
}

QLocale localeOf(Language language)
{
    return language == Language::Spanish ? QLocale(QLocale::Spanish, QLocale::Spain)
                                         : QLocale(QLocale::English, QLocale::UnitedStates);
}

void setWindowLanguage(Language language, QWidget& window)
{
    // Controls without a locale of their own take their window's; its menus, being windows
    // of their own, are given it too.
    const QLocale locale = localeOf(language);
    window.setLocale(locale);
    for (QWidget* child : window.findChildren<QWidget*>()) {
        if (child->isWindow())
            child->setLocale(locale);
    }
}

void keepContextMenusIn(Language language, QWidget& window)
{
    if (language == Language::English)
        return;
    auto* filter = new ContextMenuLanguage(language, &window);
    for (QLineEdit* field : window.findChildren<QLineEdit*>())
        field->installEventFilter(filter);
}

} // namespace velmora::ui

#include "window_language.moc"
