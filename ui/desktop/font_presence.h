#pragma once

#include <QString>

#include <thread>

namespace velmora::ui {

// Whether an installed font has exactly this family name: no alias, no substitute.
// Asked before the first window is drawn, so it must not set up more of the font
// system than drawing that window will need anyway.
bool systemHasFontFamily(const QString& family);

// Whether the font configuration may load alongside the application object's
// construction: not while the environment holds a start-up notification id, which Qt
// removes from it then. Never where Qt keeps its own font database.
bool canLoadFontConfigurationAhead();

// Loads the system's font configuration on a thread of its own while it lives, and
// waits for it as it goes. Made around the construction of the application object, which
// mostly waits on the display and the session bus, it has the configuration ready for the
// first question about fonts instead of reading it then. Where Qt keeps its own font
// database, there is nothing to load ahead and it starts no thread.
//
// It starts no thread where Qt is about to take a start-up notification id out of the
// environment, which fontconfig reads as it loads (see canLoadFontConfigurationAhead).
class FontConfigurationPreload final {
public:
    FontConfigurationPreload();
    ~FontConfigurationPreload()
    {
        if (loader_.joinable())
            loader_.join();
    }
    FontConfigurationPreload(const FontConfigurationPreload&) = delete;
    FontConfigurationPreload& operator=(const FontConfigurationPreload&) = delete;

private:
    std::thread loader_;
};

} // namespace velmora::ui
