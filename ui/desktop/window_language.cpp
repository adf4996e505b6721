#include "ui/desktop/window_language.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>

namespace velmora::ui {
namespace {

// Built from ui/translations/velmora_es.ts, and Qt's own catalogue as Debian ships it.
constexpr std::array<const char*, 2> kSpanishCatalogues{":/translations/velmora_es.qm",
                                                        ":/translations/qtbase_es.qm"};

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
{
    if (language == Language::English)
        return;
    for (std::size_t i = 0; i < translators_.size(); ++i) {
        if (!translators_[i].load(QString::fromLatin1(kSpanishCatalogues[i])))
            // Without it a Spanish window would quietly show its English designer texts.
            qFatal("LanguageScope: the catalogue %s is missing from the program", kSpanishCatalogues[i]);
        QCoreApplication::installTranslator(&translators_[i]);
    }
    installed_ = true;
}

LanguageScope::~LanguageScope()
{
    if (!installed_)
        return;
    for (QTranslator& translator : translators_)
        QCoreApplication::removeTranslator(&translator);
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
