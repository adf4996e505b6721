#pragma once

#include <QString>

#include <thread>

namespace velmora::ui {

// Whether an installed font has exactly this family name: no alias, no substitute.
// Asked before the first window is drawn, so it must not set up more of the font
// system than drawing that window will need anyway.
bool systemHasFontFamily(const QString& family);

// Loads the system's font configuration on a thread of its own, for a program that asks
// about fonts soon after start-up. Made before the application object, whose
// construction mostly waits on the display and the session bus, it has the configuration
// ready by the time the first question comes, instead of reading it then. Where Qt keeps
// its own font database, there is nothing to load ahead and it starts no thread.
class FontConfigurationPreload final {
public:
    FontConfigurationPreload();
    ~FontConfigurationPreload() { wait(); }
    FontConfigurationPreload(const FontConfigurationPreload&) = delete;
    FontConfigurationPreload& operator=(const FontConfigurationPreload&) = delete;

    // Until the configuration is loaded. Ask nothing about fonts before this returns, or
    // the question loads a second configuration alongside.
    void wait()
    {
        if (loader_.joinable())
            loader_.join();
    }

private:
    std::thread loader_;
};

} // namespace velmora::ui
