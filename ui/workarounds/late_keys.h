#pragma once

class QApplication;

namespace velmora::ui {

// A key goes where the keyboard was when it was pressed. With a screen reader listening to
// the keys, Qt's AT-SPI bridge holds each key back until the screen reader has answered and
// then hands it to the window that first got it; meanwhile a popup may have opened, and Qt
// gives every key of a window to the popup that is open. Alt, held for Alt+F and handed back
// after the File menu opened, so closed the menu it had just opened. Such a key goes to the
// focused control of the window it was pressed in, as it does when no popup has opened.
void deliverLateKeysWhereTheyWerePressed(QApplication& app);
// Takes the delivery back, for a canary to see where Qt itself hands such a key.
void stopDeliveringLateKeys(QApplication& app);

} // namespace velmora::ui
