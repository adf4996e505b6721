/*
 * Builds each window as a tree of stock Qt widgets at fixed coordinates and shows it only when
 * complete, so its first paint covers all the controls. The picture is added before the controls
 * that overlap it, because later siblings are stacked on top. Main and trait windows are filled
 * with English captions first and named control by control; for Spanish, a table then replaces
 * captions by those names, so naming has to come before it. Step windows instead pick their texts
 * by language while the rows are built.
 */
#include "hand_built_windows.h"

#include "hand_built_captions.h"
#include "hand_built_controls.h"
#include "ui/windows/main_window_texts.h"
#include "ui/windows/step_window_layout.h"
#include "ui/windows/trait_window_texts.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include <array>

namespace velmora::bench {
namespace {

// The size given here is provisional: adjustSize at the end keeps the corner at (272, 16) and fits
// the label to its text, so the font and margin must be set before it.
void addWelcome(QWidget& parent, const char* caption)
{
    auto* welcome = addControl<QLabel>(parent, {272, 16, 62, 20});
    welcome->setObjectName(QStringLiteral("Label1"));
    welcome->setText(text(caption));
    welcome->setAlignment(Qt::AlignCenter);
    QFont font = welcome->font();
    font.setPixelSize(16);
    welcome->setFont(font);
    QPalette palette = welcome->palette();
    palette.setColor(QPalette::Window, Qt::yellow);
    welcome->setPalette(palette);
    // A label does not fill its background by default; without this the yellow set above would not
    // show.
    welcome->setAutoFillBackground(true);
    welcome->setMargin(2);
    welcome->adjustSize();
}

// The slot indexes the captions and the object names alike, so both arrays must keep the same
// order; at() throws on a slot past their end.
QMenu* addMenu(QMenuBar& bar, std::size_t slot, const MainCaptions& captions)
{
    QMenu* menu = bar.addMenu(text(captions.menus.at(slot)));
    menu->setObjectName(QLatin1String(kMainMenuNames.at(slot)));
    return menu;
}

void addMenuItem(QMenu& menu, const char* caption, const char* name)
{
    menu.addAction(text(caption))->setObjectName(QLatin1String(name));
}

void addMainMenus(QMainWindow& window, const MainCaptions& captions)
{
    QMenuBar* bar = window.menuBar();
    // The File menu's single item borrows the caption of the last button, "Exit", which is entry 6
    // of the seven.
    addMenuItem(*addMenu(*bar, 0, captions), captions.buttons[6], "Exit1");
    QMenu* questionnaire = addMenu(*bar, 1, captions);
    for (std::size_t item = 0; item < kQuestionnaireItems.size(); ++item)
        addMenuItem(*questionnaire, kQuestionnaireItems.at(item), kQuestionnaireItemNames.at(item));
    addMenuItem(*addMenu(*bar, 2, captions), captions.traitItem, "Step12");
}

// Rows count from 1 because the bank is read from entry 1 to entry 9; entry 0 is not used. The
// step must already be valid, which the caller's layout lookup sees to.
void addStepRows(QWidget& window, Language language, int step)
{
    const aStr& bank = descriptorBank(language, step);
    const ui::RowHeights heights = language == Language::Spanish ? ui::kSpanishRowHeights : ui::kEnglishRowHeights;
    for (int row = 1; row <= 9; ++row) {
        // The first row sits exactly at kFirstRowTop and each later one a spacing lower, so row 3
        // is two spacings down.
        const int top = ui::kFirstRowTop + ui::kRowSpacing * (row - 1);
        auto* box = addControl<QCheckBox>(window, {152, top, 97, heights.checkBox});
        // Row 1 is lettered "a" and row 9 "i".
        box->setText(QString(QLatin1Char(static_cast<char>('a' + row - 1))));
        auto* field = addControl<QLineEdit>(window, {264, top, 193, heights.textField});
        field->setText(QString::fromUtf8(bank[row]));
    }
}

// Takes a group from 0 to 3, unchecked. Its two options are neighbours in the flat option list:
// group 2 reads entries 4 and 5, "Thinking" and "Feeling", and names them RadioGroup3Item0 and
// RadioGroup3Item1.
void addTraitGroup(QWidget& window, int group)
{
    const auto slot = static_cast<std::size_t>(group);
    auto* box = addControl<QGroupBox>(window, {kTraitGroupLefts[slot], 64, 97, 57});
    box->setTitle(text(kTraitGroupTitles[slot]));
    // Owned by the window, not by the box, and freed with it; the option number serves as the
    // button's id.
    auto* buttons = new QButtonGroup(&window);
    for (int option = 0; option < 2; ++option) {
        // Coordinates are relative to the box, giving tops of 18 and 36.
        auto* radio = addControl<QRadioButton>(*box, {8, 18 + 18 * option, 86, 17});
        radio->setObjectName(QStringLiteral("RadioGroup%1Item%2").arg(group + 1).arg(option));
        radio->setText(text(kEnglishTraitOptions[slot * 2 + static_cast<std::size_t>(option)]));
        buttons->addButton(radio, option);
    }
}

} // namespace

// Sets no font, caption or buttons, so its opening costs little beyond a window and the picture.
QWidget* openBarePictureWindow()
{
    auto* window = new QWidget;
    window->resize(707, 299);
    addPicture(*window, {16, 16, 672, 236}, ":/pictures/start.jpg");
    return showFreeingOnClose(window);
}

QWidget* openHandBuiltStartWindow()
{
    auto* window = new QWidget;
    designWindow(*window, {707, 299}, "Velmora Personality Analyzer");
    addPicture(*window, {16, 16, 672, 236}, ":/pictures/start.jpg");
    addButton(*window, {208, 264, 107, 25}, "Start In English")->setFocus();
    addButton(*window, {376, 264, 128, 25}, "comenzara en Espanol");
    return showFreeingOnClose(window);
}

QWidget* openHandBuiltMainWindow(Language language)
{
    // English whatever the language: the Spanish table is laid over it at the end. The status line
    // is chosen by language here, since it is set directly.
    const MainCaptions& captions = kEnglishMain;
    const ui::MainWindowStatus& status =
        language == Language::Spanish ? ui::kSpanishMainStatus : ui::kEnglishMainStatus;
    auto* window = new QMainWindow;
    designWindow(*window, {620, 294}, "Velmora Personality Analysis");
    // The controls go on the central widget, so their coordinates start below the menu bar.
    auto* central = new QWidget(window);
    window->setCentralWidget(central);
    addPicture(*central, {0, 0, 632, 296}, ":/pictures/main.jpg");
    addWelcome(*central, captions.welcome);
    addControl<QLineEdit>(*central, {80, 112, 441, 23})->setText(text(status.created));
    // Overwritten on each pass, this ends as the last button of the array, captioned "Exit" and
    // named "Button1", which then takes the focus.
    QPushButton* exit = nullptr;
    for (std::size_t i = 0; i < kMainButtonAreas.size(); ++i) {
        exit = addButton(*central, kMainButtonAreas[i], captions.buttons[i]);
        exit->setObjectName(QLatin1String(kMainButtonNames[i]));
    }
    exit->setFocus();
    addMainMenus(*window, captions);
    // Runs after the buttons, menus and menu items have their object names, as the table finds
    // them by name.
    if (language == Language::Spanish)
        ui::applyTexts(*window, ui::kSpanishMainCaptions);
    return showFreeingOnClose(window);
}

QWidget* openHandBuiltStepWindow(Language language, int step)
{
    // Steps run from 1 to 4 in the program's use, so step 1 reads layout 0. A step outside the
    // table throws here, before a window has been allocated.
    const ui::StepLayout& layout = ui::kStepLayouts.at(static_cast<std::size_t>(step - 1));
    auto* window = new QWidget;
    designWindow(*window, layout.clientSize, "Velmora Personality Analysis - Step");
    addPicture(*window, layout.picture, layout.pictureResource);
    auto* heading = addControl<QLabel>(*window, {40, 8, 480, 22});
    heading->setText(text("Select the best Five Characteristics that Describe You Best"));
    QFont headingFont = heading->font();
    headingFont.setPixelSize(16);
    heading->setFont(headingFont);
    addStepRows(*window, language, step);
    // The layout gives only the button's corner; its size is the same for every step.
    addButton(*window, {layout.submitButton, QSize(75, 25)}, "Submit")->setFocus();
    return showFreeingOnClose(window);
}

QWidget* openHandBuiltResultsWindow(const QString& report)
{
    auto* window = new QWidget;
    designWindow(*window, {603, 468}, "Velmora Personality Analysis 1 - Results");
    addPicture(*window, {0, 0, 609, 473}, ":/pictures/results.jpg");
    auto* memo = addControl<QPlainTextEdit>(*window, {40, 40, 441, 281});
    // Keeps the scroll bar in the painted frame even when the report is short enough to fit.
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo->setPlainText(report);
    memo->setFocus();
    addButton(*window, {232, 384, 75, 25}, "Submit");
    return showFreeingOnClose(window);
}

QWidget* openHandBuiltTraitWindow(Language language)
{
    auto* window = new QWidget;
    designWindow(*window, {662, 248}, "Velmora Personality Analysis Special Options");
    addPicture(*window, {0, 0, 664, 248}, ":/pictures/trait.jpg");
    // Four groups, matching the length of the title and left-edge arrays that addTraitGroup
    // indexes.
    for (int group = 0; group < 4; ++group)
        addTraitGroup(*window, group);
    QPushButton* process = addButton(*window, {144, 152, 75, 25}, "Process");
    process->setObjectName(QStringLiteral("Button1"));
    process->setFocus();
    addButton(*window, {264, 152, 75, 25}, "Close")->setObjectName(QStringLiteral("Button2"));
    if (language == Language::Spanish)
        ui::applyTexts(*window, ui::kSpanishTraitCaptions);
    return showFreeingOnClose(window);
}

} // namespace velmora::bench
