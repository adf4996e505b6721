#include "window_oracle.h"

#include <iterator>
#include <stdexcept>

namespace velmora::test_support {
namespace {

constexpr const char* kMakersNotice = " \u2014 made by the Velmora team";
constexpr const char* kVersion = " v" VELMORA_VERSION;

constexpr Language kEn = Language::English;
constexpr Language kEs = Language::Spanish;

// Each kind's class name, designed position and client size, line by line in the order
// of the program's list of kinds (ui/kinds/window_kinds.h), which gives the role,
// language and step: written from the design, never from the program's class names.
struct KindDesign {
    const char* className;
    QPoint designedPosition;
    QSize clientSize;
};
constexpr KindDesign kKindDesigns[] = {
    {"TForm2", {496, 190}, {707, 299}},    // start
    {"TForm1", {548, 139}, {620, 294}},    // main, English
    {"TForm1Esp", {548, 139}, {620, 294}}, // main, Spanish
    {"TForm3", {419, 170}, {614, 380}},    // steps 1 to 4, English
    {"TForm4", {483, 161}, {571, 374}},    {"TForm5", {542, 197}, {609, 389}},
    {"TForm6", {459, 105}, {590, 389}},    {"TForm3esp", {419, 170}, {614, 380}}, // steps 1 to 4, Spanish
    {"TForm4esp", {483, 161}, {571, 374}}, {"TForm5esp", {542, 197}, {609, 389}},
    {"TForm6esp", {459, 105}, {590, 389}}, {"TForm7", {541, 77}, {603, 468}}, // results
    {"TForm9", {545, 141}, {662, 248}},                                       // trait, English
    {"TForm9Esp", {545, 141}, {662, 248}},                                    // trait, Spanish
};
static_assert(std::size(kKindDesigns) == std::size(ui::kWindowKinds),
              "every kind in ui/kinds/window_kinds.h has its design here, in the same order");

// Step windows, steps 1 to 4: Submit's place and the picture's.
struct StepDesign {
    QPoint submit;
    QRect picture;
};
const std::array<StepDesign, 4> kStepDesigns{{
    {{208, 304}, {-8, 0, 624, 380}},
    {{152, 288}, {0, 0, 571, 374}},
    {{152, 296}, {0, 0, 609, 389}},
    {{152, 296}, {0, 0, 590, 389}},
}};

const StepDesign& stepDesign(int step)
{
    return kStepDesigns.at(static_cast<std::size_t>(step - 1));
}

// English and Spanish text of one control.
struct TwoLanguages {
    const char* control;
    const char* english;
    const char* spanish;
};

const TwoLanguages kStartTexts[] = {
    {"Button1", "Start In English", "Start In English"},
    {"Button2", "comenzara en Espanol", "comenzara en Espanol"},
};

const TwoLanguages kMainTexts[] = {
    {"Label1", "Welcome", "Beinvenida"},
    {"Edit1", "Select Step 1 or Special Analysis", "Seleccione el Paso 1 o An\u00e1lisis Especial"},
    {"Button2", "Step 1", "Paso 1"},
    {"Button3", "Step 2", "Paso 2"},
    {"Button4", "Step 3", "Paso 3"},
    {"Button5", "Step 4", "Paso 4"},
    {"Button6", "Step 5 - Results", "Paso 5 - Resultado"},
    {"Button7", "Special Analysis", "Analisis Especial"},
    {"Button1", "Exit", "salida"},
    {"File1", "File", "archivo"},
    {"Exit1", "Exit", "Exit"},
    {"raitEvaluatoin1", "Questionaire Evaluation", "evaluacion cuestionario"},
    {"Step11", "Step 1", "Step 1"},
    {"Step21", "Step 2", "Step 2"},
    {"Step31", "Step 3", "Step 3"},
    {"Step41", "Step 4", "Step 4"},
    {"Step51", "Step 5 - Results", "Step 5 - Results"},
    {"raitEvaluation1", "Trait Evaluation", "evaluacion rasgo"},
    {"Step12", "Step 1", "Paso 1"},
};

// The status line after each command that sets it. The results and the questionnaire
// menu's commands set the same English line in both languages.
const TwoLanguages kStatusAfterCommand[] = {
    {"Button2", "Click button (Step 2) to Continue", "Bot\u00f3n (Paso 2) Haga clic para continuar"},
    {"Button3", "Click button (Step 3) to Continue", "Bot\u00f3n (Paso 3) Haga clic para continuar"},
    {"Button4", "Click button (Step 4) to Continue", "Bot\u00f3n (Paso 4) Haga clic para continuar"},
    {"Button5", "Click button (Step 5 - Results) to Continue",
     "Bot\u00f3n (Paso 5 - Resultados) Haga clic para continuar"},
    {"Button6", "Thank You For Using Velmora Personal Analysis 1", "Thank You For Using Velmora Personal Analysis 1"},
    {"Step11", "Click Step 2 to Continue", "Click Step 2 to Continue"},
    {"Step21", "Click Step 3 to Continue", "Click Step 3 to Continue"},
    {"Step31", "Click Step 4 to Continue", "Click Step 4 to Continue"},
    {"Step41", "Click button Step 5 - Results to Continue", "Click button Step 5 - Results to Continue"},
    {"Step51", "Thank You For Using Velmora Personality Analysis 2",
     "Thank You For Using Velmora Personality Analysis 2"},
};

const TwoLanguages kResultsTexts[] = {
    {"Button1", "Submit", "Submit"},
};

const TwoLanguages kTraitTexts[] = {
    {"RadioGroup1", "E/I", "E/I"},
    {"RadioGroup1Item0", "Extrovert", "Extrovertido"},
    {"RadioGroup1Item1", "Introvert", "Introvertido"},
    {"RadioGroup2", "S/N", "S/N"},
    {"RadioGroup2Item0", "Sensing", "Sensing"},
    {"RadioGroup2Item1", "Intuition", "Intuicion"},
    {"RadioGroup3", "T/F", "T/F"},
    {"RadioGroup3Item0", "Thinking", "Pensando"},
    {"RadioGroup3Item1", "Feeling", "Sentimiento"},
    {"RadioGroup4", "J/P", "J/P"},
    {"RadioGroup4Item0", "Judging", "A juzgar"},
    {"RadioGroup4Item1", "Perceiving", "Parcibiendo"},
    {"Button1", "Process", "Proceso"},
    {"Button2", "Close", "Cerrar"},
};

// The words that join a window's texts where a screen reader is told what it offers.
struct Joins {
    const char* either;    // between a group's two options
    const char* groupName; // a group's caption, then its options
    const char* then;      // the trait window's choices, then its Process button
};
// A main window's heading, then its guidance: what the window says of itself.
constexpr const char* kHeadingThenGuidance = "%1. %2";
constexpr Joins kEnglishJoins{"%1 or %2", "%1: %2", "%1, then %2"};
constexpr Joins kSpanishJoins{"%1 o %2", "%1: %2", "%1, luego %2"};

// A screen reader's name for a control that shows no text of its own.
const TwoLanguages kPictureName{"Image1", "Background picture", "Imagen de fondo"};
const TwoLanguages kStatusName{"Edit1", "Status", "Estado"};
constexpr const char* kDescriptorName[] = {"Descriptor ", "Caracter\u00edstica "};
constexpr const char* kReportName = "Report";

std::string filledIn(std::string pattern, const std::vector<std::string>& values)
{
    for (std::size_t i = 0; i < values.size(); ++i) {
        const std::string marker = "%" + std::to_string(i + 1);
        pattern.replace(pattern.find(marker), marker.size(), values[i]);
    }
    return pattern;
}

std::string textIn(const TwoLanguages& entry, Language language)
{
    return language == kEs ? entry.spanish : entry.english;
}

std::vector<ExpectedSpeech> traitSpeech(const WindowKind& kind)
{
    const Joins& joins = kind.language == kEs ? kSpanishJoins : kEnglishJoins;
    std::vector<ExpectedSpeech> speech;
    std::string choices;
    for (int group = 1; group <= 4; ++group) {
        const std::string name = "RadioGroup" + std::to_string(group);
        const std::string poles = filledIn(joins.either,
                                           {designedText(kind, name + "Item0"), designedText(kind, name + "Item1")});
        speech.push_back({name, filledIn(joins.groupName, {designedText(kind, name), poles}), ""});
        choices += (choices.empty() ? "" : ", ") + poles;
    }
    speech.push_back({"", "", filledIn(joins.then, {choices, designedText(kind, "Button1")})});
    return speech;
}

std::vector<ExpectedSpeech> stepSpeech(const WindowKind& kind)
{
    std::vector<ExpectedSpeech> speech{{"", "", designedText(kind, kHeading)}};
    for (int row = 1; row <= 9; ++row)
        speech.push_back({"Edit" + std::to_string(row),
                          kDescriptorName[kind.language == kEs ? 1 : 0]
                              + std::string(kRowLetters.at(static_cast<std::size_t>(row - 1))),
                          ""});
    return speech;
}

template <typename Table>
std::vector<ExpectedText> inLanguage(const Table& table, Language language)
{
    std::vector<ExpectedText> texts;
    for (const TwoLanguages& entry : table)
        texts.push_back({entry.control, language == kEs ? entry.spanish : entry.english});
    return texts;
}

std::vector<ExpectedText> stepTexts()
{
    std::vector<ExpectedText> texts{{"Label1", "Select the best Five Characteristics that Describe You Best"},
                                    {"Button1", "Submit"}};
    for (int row = 1; row <= 9; ++row)
        texts.push_back({"CheckBox" + std::to_string(row), kRowLetters.at(static_cast<std::size_t>(row - 1))});
    return texts;
}

std::vector<ExpectedBox> stepBoxes(const WindowKind& kind)
{
    const StepDesign& design = stepDesign(kind.step);
    std::vector<ExpectedBox> boxes{
        {"Image1", design.picture},
        {"Label1", {40, 8, 0, 0}},
        {"Button1", {design.submit, QSize(75, 25)}},
    };
    for (int row = 1; row <= 9; ++row) {
        const std::string number = std::to_string(row);
        boxes.push_back({"CheckBox" + number, {152, expectedRowTop(row), 0, expectedCheckBoxHeight(kind.language)}});
        boxes.push_back({"Edit" + number, {264, expectedRowTop(row), 193, expectedTextFieldHeight(kind.language)}});
    }
    return boxes;
}

std::vector<std::string> stepTabOrder()
{
    std::vector<std::string> order{"Button1"};
    for (int row = 1; row <= 9; ++row)
        order.push_back("CheckBox" + std::to_string(row));
    for (int row = 1; row <= 9; ++row)
        order.push_back("Edit" + std::to_string(row));
    return order;
}

} // namespace

const std::vector<WindowKind>& everyWindowKind()
{
    static const std::vector<WindowKind> kinds = [] {
        std::vector<WindowKind> designed;
        for (std::size_t i = 0; i < std::size(kKindDesigns); ++i) {
            const ui::RegisteredKind& kind = ui::kWindowKinds[i];
            const KindDesign& design = kKindDesigns[i];
            designed.push_back(
                {design.className, kind.role, kind.language, kind.step, design.designedPosition, design.clientSize});
        }
        return designed;
    }();
    return kinds;
}

const WindowKind& windowKind(WindowRole role, Language language, int step)
{
    for (const WindowKind& kind : everyWindowKind()) {
        if (kind.role == role && kind.language == language && kind.step == step)
            return kind;
    }
    throw std::out_of_range("the program has no window of role " + std::to_string(static_cast<int>(role))
                            + (language == kEs ? ", Spanish" : ", English") + ", step " + std::to_string(step));
}

std::string expectedCaption(const WindowKind& kind)
{
    const std::string step = std::to_string(kind.step);
    switch (kind.role) {
    case WindowRole::Start:
        return std::string("Velmora Personality Analyzer") + kVersion + kMakersNotice;
    case WindowRole::Main:
        return std::string("Velmora Personality Analysis") + kMakersNotice;
    case WindowRole::Step:
        return (kind.language == kEs ? "Velmora Personality Analysis (Esp) - Paso " + step
                                     : "Velmora Personality Analysis - Step " + step)
               + kMakersNotice;
    case WindowRole::Results:
        return std::string("Velmora Personality Analysis 1 - Results") + kMakersNotice;
    case WindowRole::Trait:
        return std::string("Velmora Personality Analysis") + kVersion + " Special Options" + kMakersNotice;
    }
    return {};
}

std::vector<ExpectedText> expectedTexts(const WindowKind& kind)
{
    switch (kind.role) {
    case WindowRole::Start:
        return inLanguage(kStartTexts, kind.language);
    case WindowRole::Main:
        return inLanguage(kMainTexts, kind.language);
    case WindowRole::Step:
        return stepTexts(); // the Spanish steps keep the English label and button texts
    case WindowRole::Results:
        return inLanguage(kResultsTexts, kind.language);
    case WindowRole::Trait:
        return inLanguage(kTraitTexts, kind.language);
    }
    return {};
}

std::string designedText(const WindowKind& kind, const std::string& control)
{
    for (const ExpectedText& expected : expectedTexts(kind)) {
        if (expected.control == control)
            return expected.text;
    }
    return {};
}

std::vector<ExpectedSpeech> expectedSpeech(const WindowKind& kind)
{
    std::vector<ExpectedSpeech> speech{{"Image1", textIn(kPictureName, kind.language), ""}};
    std::vector<ExpectedSpeech> own;
    switch (kind.role) {
    case WindowRole::Start:
        // The choice the window offers: its two buttons.
        own = {
            {"", "", filledIn(kEnglishJoins.either, {designedText(kind, "Button1"), designedText(kind, "Button2")})}};
        break;
    case WindowRole::Main:
        own = {{"", "", expectedMainWindowDescription(kind, designedText(kind, "Edit1"))},
               {"Edit1", textIn(kStatusName, kind.language), ""}};
        break;
    case WindowRole::Step:
        own = stepSpeech(kind);
        break;
    case WindowRole::Results:
        own = {{"Memo1", kReportName, ""}};
        break;
    case WindowRole::Trait:
        own = traitSpeech(kind);
        break;
    }
    speech.insert(speech.end(), own.begin(), own.end());
    return speech;
}

std::vector<int> expectedWindowIconSizes()
{
    return {16, 32, 48, 64, 128};
}

std::string expectedMainWindowDescription(const WindowKind& kind, const std::string& guidance)
{
    return filledIn(kHeadingThenGuidance, {designedText(kind, kHeading), guidance});
}

// The keys are the program's choice, not the design's: one letter a menu, none shared in a
// bar, from a word the caption alone has (the Spanish menus share "evaluacion").
const std::vector<ExpectedMenuKey>& menuKeysIn(Language language)
{
    static const std::vector<ExpectedMenuKey> english{
        {"File1", "Alt+F", 0}, {"raitEvaluatoin1", "Alt+Q", 0}, {"raitEvaluation1", "Alt+T", 0}};
    static const std::vector<ExpectedMenuKey> spanish{
        {"File1", "Alt+A", 0}, {"raitEvaluatoin1", "Alt+C", 11}, {"raitEvaluation1", "Alt+R", 11}};
    return language == kEs ? spanish : english;
}

std::vector<ExpectedMenuKey> expectedMenuKeys(const WindowKind& kind)
{
    return kind.role == WindowRole::Main ? menuKeysIn(kind.language) : std::vector<ExpectedMenuKey>{};
}

std::string expectedLanguageTag(const WindowKind& kind)
{
    return kind.language == kEs ? "es" : "en";
}

std::vector<ExpectedBox> expectedBoxes(const WindowKind& kind)
{
    switch (kind.role) {
    case WindowRole::Start:
        return {{"Image1", {16, 16, 672, 236}}, {"Button1", {208, 264, 107, 25}}, {"Button2", {376, 264, 128, 25}}};
    case WindowRole::Main:
        return {{"Image1", {0, 0, 632, 296}},   {"Label1", {272, 16, 0, 0}},     {"Edit1", {80, 112, 441, 0}},
                {"Button2", {80, 152, 75, 25}}, {"Button3", {160, 48, 75, 25}},  {"Button4", {256, 48, 75, 25}},
                {"Button5", {360, 48, 75, 25}}, {"Button6", {448, 48, 105, 25}}, {"Button7", {408, 152, 113, 25}},
                {"Button1", {496, 240, 75, 25}}};
    case WindowRole::Step:
        return stepBoxes(kind);
    case WindowRole::Results:
        return {{"Image1", {0, 0, 609, 473}}, {"Memo1", {40, 40, 441, 281}}, {"Button1", {232, 384, 75, 25}}};
    case WindowRole::Trait:
        return {{"Image1", {0, 0, 664, 248}},       {"RadioGroup1", {56, 64, 97, 57}},
                {"RadioGroup2", {168, 64, 97, 57}}, {"RadioGroup3", {272, 64, 97, 57}},
                {"RadioGroup4", {376, 64, 97, 57}}, {"Button1", {144, 152, 75, 25}},
                {"Button2", {264, 152, 75, 25}}};
    }
    return {};
}

std::vector<std::string> expectedTabOrder(const WindowKind& kind)
{
    switch (kind.role) {
    case WindowRole::Start:
        return {"Button1", "Button2"};
    case WindowRole::Main:
        return {"Button1", "Edit1", "Button2", "Button3", "Button4", "Button5", "Button6", "Button7"};
    case WindowRole::Step:
        return stepTabOrder();
    case WindowRole::Results:
        return {"Memo1", "Button1"};
    case WindowRole::Trait:
        return {"RadioGroup1Item0", "RadioGroup1Item1", "RadioGroup2Item0", "RadioGroup2Item1", "RadioGroup3Item0",
                "RadioGroup3Item1", "RadioGroup4Item0", "RadioGroup4Item1", "Button1",          "Button2"};
    }
    return {};
}

std::string expectedOpeningFocus(const WindowKind& kind)
{
    // The first control in tab order, but a group with no option selected is no tab stop.
    return kind.role == WindowRole::Results ? "Memo1" : "Button1";
}

std::string expectedStatusAfter(Language language, const std::string& command)
{
    for (const ExpectedText& status : inLanguage(kStatusAfterCommand, language)) {
        if (status.control == command)
            return status.text;
    }
    return {};
}

int expectedRowTop(int row)
{
    return 40 + 24 * (row - 1);
}

int expectedCheckBoxHeight(Language language)
{
    return language == kEs ? 19 : 24;
}

int expectedTextFieldHeight(Language language)
{
    return language == kEs ? 21 : 24;
}

} // namespace velmora::test_support
