#include "ui/desktop/font_presence.h"

#include <QtGlobal>

#include <fontconfig/fontconfig.h>
#include <locale.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <system_error>

namespace velmora::ui {
namespace {

struct PatternDeleter {
    void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
struct ObjectSetDeleter {
    void operator()(FcObjectSet* objects) const { FcObjectSetDestroy(objects); }
};
struct FontSetDeleter {
    void operator()(FcFontSet* fonts) const { FcFontSetDestroy(fonts); }
};

// The ids a launcher hands over for start-up notification (X11, then Wayland). Qt's
// platform plugin reads and unsets them while it connects to the display.
constexpr const char* kStartupIds[] = {"DESKTOP_STARTUP_ID", "XDG_ACTIVATION_TOKEN"};

// fontconfig reads the numbers in its files through the C library's locale, and Qt sets
// the process's locale as the application object is made: in a locale of the thread's
// own, that cannot change under the reading.
void loadInLocaleOfItsOwn()
{
    const locale_t plain = newlocale(LC_ALL_MASK, "C", locale_t{});
    if (plain == locale_t{})
        return; // then the first question loads it
    const locale_t previous = uselocale(plain);
    FcInit();
    uselocale(previous);
    freelocale(plain);
}

} // namespace

// Qt's own answer, QFontDatabase::hasFamily, fills Qt's whole font database and resolves
// the name through fontconfig's alias rules first, which takes longer than drawing the
// first window. Listing fontconfig's fonts by family applies no rules, and fontconfig's
// configuration, loaded here, is the one Qt goes on to draw with.
bool systemHasFontFamily(const QString& family)
{
    const QByteArray name = family.toUtf8();
    const std::unique_ptr<FcPattern, PatternDeleter> pattern(FcPatternCreate());
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(name.constData()));
    const std::unique_ptr<FcObjectSet, ObjectSetDeleter> objects(FcObjectSetBuild(FC_FAMILY, nullptr));
    const std::unique_ptr<FcFontSet, FontSetDeleter> fonts(FcFontList(nullptr, pattern.get(), objects.get()));
    return fonts != nullptr && fonts->nfont > 0;
}

bool canLoadFontConfigurationAhead()
{
    // unsetenv moves the environment's entries while getenv may be walking them.
    return std::none_of(std::begin(kStartupIds), std::end(kStartupIds),
                        [](const char* name) { return qEnvironmentVariableIsSet(name); });
}

// fontconfig's first call parses its configuration files and maps its font caches, about
// ten milliseconds. Between its own callers it guards that set-up, and Qt draws with the
// same configuration afterwards.
FontConfigurationPreload::FontConfigurationPreload()
{
    if (!canLoadFontConfigurationAhead())
        return;
    try {
        loader_ = std::thread(loadInLocaleOfItsOwn);
    } catch (const std::system_error&) {
        // No thread to be had: the first question loads it, as it would have anyway.
    }
}

} // namespace velmora::ui
