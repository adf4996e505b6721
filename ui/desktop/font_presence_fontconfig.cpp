#include "ui/desktop/font_presence.h"

#include <fontconfig/fontconfig.h>

#include <memory>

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

} // namespace velmora::ui
