/*
 * Builds the project's fonts and text styles once, from two tables, and serves them by number.
 * Init has to run first: it registers substitute families, starts the widget library's font
 * manager and only then creates the single instance. The constructor makes the plain and scaled
 * fonts before the styles, because a style points at its font and colour. Cleanup takes the two
 * managers down in reverse order. The order in the tables is the numbering, so a row put in the
 * middle renumbers everything after it.
 */
#include "QVTQtGUIComponents/ProjectFontManager.h"

#include "Constants/Fonts.h"
#include "JTNet/Core/Trace.h"
#include "QtGUIComponents/Widgets/FontManager.h"

#include <QColor>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHash>
#include <QString>
#include <QStringList>

namespace ProjectFontManagerDetail
{
// Set by Init and cleared by Cleanup; null means that fonts cannot be used. No lock guards it, so
// Init has to be finished before another thread asks for a font.
cProjectFontManager *gProjectFontManager = nullptr;

struct sProjectFontRow
{
    // Points at the name constant and is read only when the manager is built, so this table does
    // not depend on the constant being constructed first.
    const QString *mFamily;
    int mPoints;
    // On the 0 to 99 weight scale of Qt 5, where 25 is light, 63 demi-bold and 75 bold; -1 is
    // QFont's mark for no weight given.
    int mWeight;
    bool mItalic;
};

// Table 1: the 40 project fonts.
const sProjectFontRow PROJECT_FONTS[cProjectFontManager::FONT_COUNT] = {
    {&FONT_ARIAL_NARROW, 7, 75, false},
    {&FONT_ARIAL_NARROW, 8, 75, false},
    {&FONT_ARIAL_NARROW, 10, 75, false},
    {&FONT_ARIAL_NARROW, 12, 75, false},
    {&FONT_ARIAL_ROUNDED_MT_BOLD, 7, -1, false},
    {&FONT_ARIAL_BLACK, 10, -1, false},
    {&FONT_MS_SHELL_DLG_2, 9, -1, false},
    {&FONT_MS_SHELL_DLG_2, 11, -1, false},
    {&FONT_SWIS721_LTCN_BT, 11, -1, false},
    {&FONT_SWIS721_LTCN_BT, 12, -1, false},
    {&FONT_SWIS721_LTCN_BT, 13, -1, false},
    {&FONT_SWIS721_LTCN_BT, 14, -1, false},
    {&FONT_SWIS721_LTCN_BT, 14, 25, true},
    {&FONT_ERAS_ITC_TEEMED, 14, -1, false},
    {&FONT_ERAS_ITC_TEEMED, 10, 75, false},
    {&FONT_ERAS_ITC_TEEMED, 12, 75, false},
    {&FONT_ERASMEDIUM_ITC, 10, 75, false},
    {&FONT_HANDWRITING, 20, -1, false},
    {&FONT_HANDWRITING, 24, -1, false},
    {&FONT_GOOD_TIMES, 10, -1, false},
    {&FONT_GOOD_TIMES, 11, -1, false},
    {&FONT_GF_ORDNER_INVERTED, 9, -1, false},
    {&FONT_GF_ORDNER_INVERTED, 10, -1, false},
    {&FONT_GF_ORDNER_INVERTED, 13, -1, false},
    {&FONT_MICROGRAMMA_DEE_BOL_EXT, 10, -1, false},
    {&FONT_DIGITAL_7, 12, -1, false},
    {&FONT_DIGITAL_7, 13, -1, false},
    {&FONT_DIGITAL_7, 20, -1, false},
    {&FONT_DIGITAL_7_MONO, 36, -1, false},
    {&FONT_RAAVI, 7, 75, false},
    {&FONT_RAAVI, 8, 75, false},
    {&FONT_BRADLEY_HAND_ITC_TT, 12, 75, false},
    {&FONT_BRADLEY_HAND_ITC_TT, 14, 75, false},
    {&FONT_EXO_2, 8, 75, false},
    {&FONT_EXO_2, 11, 75, false},
    {&FONT_EXO_2, 6, 63, false},
    {&FONT_EXO_2, 7, 63, false},
    {&FONT_EXO_2, 8, 63, false},
    {&FONT_EXO_2, 13, 63, false},
    {&FONT_EXO_2, 10, 63, false},
};

// Table 2: consecutive styles of one colour; "Wn" is the widget library's
// scaled font of that suffix, "Pn" this manager's scaled project font n.
struct sStyleRow
{
    // Kept as a plain number, opaque through qRgb, so that StyleColour can compare it with
    // QColor::rgb().
    QRgb mColour;
    // Names parted by exactly one blank, each giving one style. A second blank would make an empty
    // name, which WidgetFont reports and replaces by its default.
    const char *mFonts;
};

// Style numbers run on through the rows, one for each font name. Equal rows and repeated names
// such as "W12 W12" therefore stand for separate numbers and cannot be merged without shifting all
// later styles.
const sStyleRow STYLE_ROWS[] = {
    {qRgb(29, 29, 29), "W10"},
    {qRgb(35, 31, 32), "W10"},
    {qRgb(80, 80, 80), "W10"},
    {qRgb(130, 130, 130), "W10"},
    {qRgb(209, 211, 212), "W10"},
    {qRgb(204, 204, 204), "W10Bold"},
    {qRgb(0, 255, 255), "W10Bold"},
    {qRgb(80, 80, 80), "W11"},
    {qRgb(29, 29, 29), "W12"},
    {qRgb(80, 80, 80), "W12"},
    {qRgb(100, 100, 100), "W12"},
    {qRgb(209, 211, 212), "W12"},
    {qRgb(30, 30, 30), "W13 W14"},
    {qRgb(209, 211, 212), "W14"},
    {qRgb(30, 30, 30), "W15 W16"},
    {qRgb(255, 255, 255), "W6 W7 W8 W8Bold W9 W10 W10Bold2 W11 W12 W12Bold W13 W14 W14Bold W16 W20 W24"},
    {qRgb(209, 211, 212), "W10 W12 W13 W14 W16 W20"},
    {qRgb(255, 255, 0), "W7Bold"},
    {qRgb(225, 200, 0), "W9 W10 W12 W13"},
    {qRgb(100, 100, 100), "W7Bold"},
    {qRgb(128, 128, 128), "W9 W10 W12 W13 W14"},
    {qRgb(180, 180, 180), "W8 W10 W12 W14 W16"},
    {qRgb(225, 225, 225), "W8DemiBold W10 W12 W13 W14"},
    {qRgb(35, 31, 32), "W12 W13"},
    {qRgb(0, 0, 0), "W6Bold W7Bold W8DemiBold W9 W10 W11 W12 W14 W16"},
    {qRgb(255, 0, 0), "W10 W12 W12Bold W10Black W12Black"},
    {qRgb(255, 165, 0), "W10 W12"},
    {qRgb(249, 237, 50), "W10Bold2 W12Bold"},
    {qRgb(75, 75, 230), "W10Bold2 W12Bold"},
    {qRgb(0, 255, 0), "W10 W12"},
    {qRgb(57, 181, 74), "W10Bold2 W12Bold"},
    {qRgb(255, 90, 0), "W12"},
    {qRgb(255, 255, 255), "P1 P2"},
    {qRgb(0, 0, 0), "P2"},
    {qRgb(50, 50, 50), "P3 P4"},
    {qRgb(235, 235, 235), "P4"},
    {qRgb(29, 29, 29), "P5"},
    {qRgb(255, 255, 255), "P6"},
    {qRgb(29, 29, 29), "P6"},
    {qRgb(255, 32, 32), "W8Bold2"},
    {qRgb(255, 255, 32), "W8Bold2"},
    {qRgb(32, 255, 32), "W8Bold2"},
    {qRgb(255, 255, 255), "W14 W14"},
    {qRgb(88, 89, 91), "W14"},
    {qRgb(209, 211, 212), "W12 W12"},
    {qRgb(68, 68, 68), "W12"},
    {qRgb(209, 211, 212), "W12 W12"},
    {qRgb(68, 68, 68), "W12"},
    {qRgb(209, 211, 212), "W12 W12"},
    {qRgb(68, 68, 68), "W12"},
    {qRgb(209, 211, 212), "W12 W12"},
    {qRgb(68, 68, 68), "W12"},
    {qRgb(209, 211, 212), "W12 W12"},
    {qRgb(68, 68, 68), "W12"},
    {qRgb(209, 211, 212), "W10 W10"},
    {qRgb(68, 68, 68), "W10"},
    {qRgb(29, 29, 29), "W12"},
    {qRgb(209, 211, 212), "W12"},
    {qRgb(88, 89, 91), "W12"},
    {qRgb(29, 29, 29), "W10"},
    {qRgb(209, 211, 212), "W10"},
    {qRgb(88, 89, 91), "W10"},
    {qRgb(29, 29, 29), "W12 W12"},
    {qRgb(88, 89, 91), "W12"},
    {qRgb(255, 255, 255), "W8Bold2"},
    {qRgb(180, 180, 180), "W8Bold2"},
    {qRgb(255, 255, 255), "W9Bold"},
    {qRgb(180, 180, 180), "W7Bold"},
    {qRgb(255, 255, 255), "W12 W10"},
    {qRgb(29, 29, 29), "P7 P8"},
    {qRgb(255, 255, 255), "P8"},
    {qRgb(120, 120, 120), "P8"},
    {qRgb(0, 204, 255), "P30 P31"},
    {qRgb(29, 29, 29), "P32"},
    {qRgb(255, 255, 255), "P34 P35"},
    {qRgb(0, 0, 0), "P35 P36"},
    {qRgb(255, 255, 255), "P37"},
    {qRgb(0, 0, 0), "P38"},
    {qRgb(255, 255, 255), "P38 P39"},
    {qRgb(182, 214, 194), "P40"},
    {qRgb(0, 204, 255), "P29"},
    {qRgb(0, 0, 0), "W10 W10Bold"},
    {qRgb(255, 255, 255), "W10 W10Bold"},
    {qRgb(180, 180, 180), "W10 W12"},
    {qRgb(230, 230, 230), "P9"},
    {qRgb(190, 190, 190), "P10"},
    {qRgb(230, 230, 230), "P10 P12 P13"},
    {qRgb(48, 247, 2), "P12"},
};

// The styles point at these colours; they live as long as the program.
const QList<QColor> &StyleColours()
{
    // Built on first use and not changed afterwards, since a later append could move the elements
    // and leave the styles with dangling pointers.
    static const QList<QColor> colours = [] {
        QList<QColor> list;
        for (const sStyleRow &row : STYLE_ROWS)
        {
            const QColor colour(row.mColour);
            // Many rows share a colour; it is stored once, and their styles share its address.
            if (!list.contains(colour))
                list.append(colour);
        }
        return list;
    }();
    return colours;
}

// Finds the stored colour for a table value, so that styles can keep its address. A value that is
// in no row gives the first row's colour, (29, 29, 29), and not null.
const QColor *StyleColour(QRgb rgb)
{
    const QList<QColor> &colours = StyleColours();
    for (const QColor &colour : colours)
        if (colour.rgb() == rgb)
            return &colour;
    return &colours.first();
}

// Turns a "W" name into the address of a font inside the given manager. The table holds pointers
// to members and not to fonts, so it stays valid if the widget library's manager is destroyed and
// made again.
const sFont *WidgetFont(const cFontManager &fonts, const QString &name)
{
    static const QHash<QString, const sFont cFontManager::*> members = {
        {"W6", &cFontManager::mScaledFont6},
        {"W6Bold", &cFontManager::mScaledFont6Bold},
        {"W7", &cFontManager::mScaledFont7},
        {"W7Bold", &cFontManager::mScaledFont7Bold},
        {"W8", &cFontManager::mScaledFont8},
        {"W8Bold", &cFontManager::mScaledFont8Bold},
        {"W8DemiBold", &cFontManager::mScaledFont8DemiBold},
        {"W8Bold2", &cFontManager::mScaledFont8Bold2},
        {"W9", &cFontManager::mScaledFont9},
        {"W9Bold", &cFontManager::mScaledFont9Bold},
        {"W10", &cFontManager::mScaledFont10},
        {"W10Bold", &cFontManager::mScaledFont10Bold},
        {"W10Bold2", &cFontManager::mScaledFont10Bold2},
        {"W10Black", &cFontManager::mScaledFont10Black},
        {"W11", &cFontManager::mScaledFont11},
        {"W12", &cFontManager::mScaledFont12},
        {"W12Bold", &cFontManager::mScaledFont12Bold},
        {"W12Black", &cFontManager::mScaledFont12Black},
        {"W13", &cFontManager::mScaledFont13},
        {"W14", &cFontManager::mScaledFont14},
        {"W14Bold", &cFontManager::mScaledFont14Bold},
        {"W15", &cFontManager::mScaledFont15},
        {"W16", &cFontManager::mScaledFont16},
        {"W20", &cFontManager::mScaledFont20},
        {"W24", &cFontManager::mScaledFont24},
    };
    const auto found = members.constFind(name);
    if (found == members.constEnd())
    {
        ERR_TRACE("cProjectFontManager: no widget font %s", name.toLocal8Bit().constData());
        // A style stores this pointer, so an unknown name gets the size 10 font in place of null.
        return &fonts.mScaledFont10;
    }
    return &(fonts.*found.value());
}
} // namespace ProjectFontManagerDetail

// Takes the same two steps as the constructor, family to font and font to scaled font, but builds
// the font anew at each call and stores nothing in the manager.
QFont cProjectFontManager::ScaledFont(const QString &family, int points, int weight, bool italic, float factor)
{
    return cFontManager::MakeScaledFont(cFontManager::MakeFont(family, points, weight, italic), factor).mFont;
}

void cProjectFontManager::InstallFontSubstitutes()
{
    // Debian's Tahoma sits outside fontconfig's folders; the program adds
    // it to its own font database where the system has it.
    static const QString tahomaFile = QStringLiteral("/usr/share/wine/fonts/tahoma.ttf");
    // Stays false when the font could not be added (addApplicationFont then returns -1), so a
    // later call tries again; once it is true, the file is not loaded a second time.
    static bool tahomaAdded = false;
    // The order of the tests matters: the font database needs a QGuiApplication, so with a plain
    // core application, or none, the cast gives null and the database is not touched.
    if (!tahomaAdded && qobject_cast<QGuiApplication *>(QCoreApplication::instance()) != nullptr &&
        !QFontDatabase().families().contains(QStringLiteral("Tahoma")) && QFile::exists(tahomaFile))
        tahomaAdded = QFontDatabase::addApplicationFont(tahomaFile) >= 0;
    // Qt tries the substitutes of a missing family in list order. The lists therefore name the
    // more specific face first, and each ends with this general one.
    const QString sans = QStringLiteral("Liberation Sans");
    const QString narrow = QStringLiteral("Liberation Sans Narrow");
    const QStringList sevenSegment = {QStringLiteral("DSEG7 Classic"), sans};
    const QStringList script = {QStringLiteral("Dancing Script"), sans};
    // insertSubstitutions adds only names that the family's list does not hold yet, so running
    // this method again makes no duplicates.
    QFont::insertSubstitutions(FONT_ARIAL, {sans});
    QFont::insertSubstitutions(FONT_SWIS721_BT, {sans});
    QFont::insertSubstitutions(FONT_ARIAL_NARROW, {narrow, sans});
    QFont::insertSubstitutions(FONT_SWIS721_CN_BT, {narrow, sans});
    QFont::insertSubstitutions(FONT_SWIS721_LTCN_BT, {narrow, sans});
    // The black condensed face: the narrow family, its weight from the
    // style that asks for it.
    QFont::insertSubstitutions(FONT_SWIS721_BLKCN_BT, {narrow, sans});
    QFont::insertSubstitutions(FONT_MS_SHELL_DLG_2, {QStringLiteral("Tahoma"), sans});
    QFont::insertSubstitutions(FONT_DIGITAL_7, sevenSegment);
    QFont::insertSubstitutions(FONT_DIGITAL_7_MONO, sevenSegment);
    QFont::insertSubstitutions(FONT_HANDWRITING, script);
    QFont::insertSubstitutions(FONT_BRADLEY_HAND_ITC_TT, script);
    // No free face shares these families' metrics; the weight the font
    // asks for still applies.
    for (const QString *family : {&FONT_ARIAL_ROUNDED_MT_BOLD, &FONT_ARIAL_BLACK, &FONT_ERAS_ITC_TEEMED,
                                  &FONT_ERASMEDIUM_ITC, &FONT_GOOD_TIMES, &FONT_GF_ORDNER_INVERTED,
                                  &FONT_MICROGRAMMA_DEE_BOL_EXT, &FONT_RAAVI, &FONT_EXO_2})
        QFont::insertSubstitutions(*family, {sans});
}

void cProjectFontManager::Init(float factor)
{
    using namespace ProjectFontManagerDetail;
    // A second Init does nothing, even with another factor; a new scale takes effect only after
    // Cleanup.
    if (gProjectFontManager != nullptr)
        return;
    // Comes before any font is built here, so that the families are already mapped when Qt first
    // looks for them.
    InstallFontSubstitutes();
    // The constructor on the next line asks for cFontManager::Instance(), so the library's manager
    // must already exist.
    cFontManager::Init(factor);
    gProjectFontManager = new cProjectFontManager(factor);
}

cProjectFontManager *cProjectFontManager::Instance()
{
    // qFatal ends the program, so the caller needs no null check; code that may run before Init or
    // after Cleanup can ask Exists() first.
    if (ProjectFontManagerDetail::gProjectFontManager == nullptr)
        qFatal("QVTQtGUIComponents/ProjectFontManager Cannot use fonts before Init in main e.g. globals");
    return ProjectFontManagerDetail::gProjectFontManager;
}

bool cProjectFontManager::Exists()
{
    return ProjectFontManagerDetail::gProjectFontManager != nullptr;
}

void cProjectFontManager::Cleanup()
{
    using namespace ProjectFontManagerDetail;
    // Without a matching Init, or on a second call, the widget library's manager is left alone as
    // well.
    if (gProjectFontManager == nullptr)
        return;
    // The project manager goes first because its styles point at fonts of the library's manager.
    // References got from Font, ScaledFont or Style are invalid from here on.
    delete gProjectFontManager;
    gProjectFontManager = nullptr;
    cFontManager::Cleanup();
}

// Fills the fonts and then the styles. Styles hold addresses of entries in mScaledFonts and of
// members of the library's manager, so neither may be moved or replaced while this object is in
// use.
cProjectFontManager::cProjectFontManager(float factor) : mFontManager(cFontManager::Instance())
{
    using namespace ProjectFontManagerDetail;
    for (int i = 0; i < FONT_COUNT; ++i)
    {
        const sProjectFontRow &row = PROJECT_FONTS[i];
        mFonts[size_t(i)] = cFontManager::MakeFont(*row.mFamily, row.mPoints, row.mWeight, row.mItalic);
        mScaledFonts[size_t(i)] = cFontManager::MakeScaledFont(mFonts[size_t(i)], factor);
    }
    // The next free slot, counted across all rows and not restarted for each.
    size_t style = 0;
    for (const sStyleRow &row : STYLE_ROWS)
    {
        const QColor *colour = StyleColour(row.mColour);
        const QStringList fonts = QString::fromLatin1(row.mFonts).split(QLatin1Char(' '));
        for (const QString &name : fonts)
        {
            // A table with more names than slots stops here. The break leaves only the inner loop,
            // but the test holds for the first name of each later row too.
            if (style >= mStyles.size())
                break;
            const sFont *font = nullptr;
            if (name.startsWith(QLatin1Char('P')))
            {
                const int n = name.mid(1).toInt();
                // Project fonts count from 1, so "P40" is index 39. qBound keeps a wrong number
                // inside the array: "P99" would give font 40, and a name without a number, read as
                // 0, font 1.
                font = &mScaledFonts[size_t(qBound(1, n, FONT_COUNT) - 1)];
            }
            else
            {
                font = WidgetFont(*mFontManager, name);
            }
            mStyles[style++] = sFontStyle{font, colour};
        }
    }
    // Reached only when the table has too few names, since the loop above stops at the last slot.
    if (style != mStyles.size())
        ERR_TRACE("cProjectFontManager: %d text styles built of %d", int(style), STYLE_COUNT);
    // Held apart from the numbered styles. White has to remain in STYLE_ROWS, as StyleColour finds
    // only colours listed there.
    mTitleStyle = sFontStyle{&mFontManager->mScaledFont20, StyleColour(qRgb(255, 255, 255))};
}

// Gives the unscaled font by its number from 1 to 40; a number outside that range, such as 0 or
// 41, gives font 1 and does not read past the array.
const QFont &cProjectFontManager::Font(int n) const
{
    return mFonts[size_t(n >= 1 && n <= FONT_COUNT ? n - 1 : 0)];
}

// Numbered and limited like Font: ScaledFont(30) is the entry that a "P30" in the style table
// points at.
const sFont &cProjectFontManager::ScaledFont(int n) const
{
    return mScaledFonts[size_t(n >= 1 && n <= FONT_COUNT ? n - 1 : 0)];
}

// Counts the names in STYLE_ROWS from 1. The first twelve rows have one name each, so the
// thirteenth, "W13 W14", makes styles 13 and 14. A number out of range gives style 1.
const sFontStyle &cProjectFontManager::Style(int n) const
{
    return mStyles[size_t(n >= 1 && n <= STYLE_COUNT ? n - 1 : 0)];
}
