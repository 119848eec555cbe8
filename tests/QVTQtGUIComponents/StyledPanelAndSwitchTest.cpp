/*
 * Checks styled panels, the object map written for the UI test tool, and switch images, by
 * building real widgets, rendering them with grab() and comparing pixels, style strings and
 * written files. StyledPanelTest fixes the scaling factor and the fonts; the object map and image
 * cache fixtures build on it and also swap a process-wide setting, the tool's folder or the switch
 * image factory. Each derived fixture runs the base SetUp() first and the base TearDown() last,
 * undoing its own change in between. Styles are plain strings that carry the colours and pattern,
 * and the same string selects the image from the graphics factory.
 */
#include "QVTCommon/ApplicationBase/ServicePaths.h"
#include "QVTQtGUIComponents/ControlData.h"
#include "QVTQtGUIComponents/FormBase.h"
#include "QVTQtGUIComponents/ProjectGraphicsFactory.h"
#include "QVTQtGUIComponents/ProjectSwitchImageFactory.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/SquishObjectMapBuilder.h"
#include "QtGUIComponents/Widgets/SwitchImageFactory.h"
#include "QtGUIComponents/Widgets/SwitchImages.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"

#include "Support/QtPrinters.h"
#include "Support/TraceCollector.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace
{
// Base fixture for widgets measured in pixels. The scaling factor is process-wide, so the old
// value is saved and put back for tests that run later.
class StyledPanelTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // Has to be read before the next line overwrites it.
        mFactor = cScreenScaling::GetScalingFactor();
        cScreenScaling::SetScalingFactor(1.0);
        cFontManager::Init(1.0f);
    }
    void TearDown() override { cScreenScaling::SetScalingFactor(mFactor); }
    double mFactor = 1.0;
};

TEST_F(StyledPanelTest, CustomStylesNameTheirColoursAndPattern)
{
    // A custom style is the name, then the given parts as -KEY:value- between two bars. An invalid
    // QColor or an empty pattern leaves its part out, so only the background appears here.
    EXPECT_EQ(cStyledPanel::ConstructCustomPanelStyle(QStringLiteral("DEFAULT"), QColor(255, 0, 0), QColor(),
                                                      QString()),
              QStringLiteral("DEFAULT|-BGCOLOUR:#ffff0000-|"));
    // Colours are written with alpha first: blue at alpha 128 becomes #800000ff. The parts keep
    // the order background, foreground, pattern.
    EXPECT_EQ(cStyledPanel::ConstructCustomPanelStyle(QStringLiteral("GREY"), QColor(0, 0, 255, 128),
                                                      QColor(0, 255, 0), QStringLiteral("CONSTRUCTION_STRIPES")),
              QStringLiteral("GREY|-BGCOLOUR:#800000ff--FGCOLOUR:#ff00ff00--BGPATTERN:CONSTRUCTION_STRIPES-|"));
    // With no part given the bars go too, and the result is the bare name.
    EXPECT_EQ(cStyledPanel::ConstructCustomPanelStyle(QStringLiteral("PANEL_A"), QColor(), QColor(), QString()),
              QStringLiteral("PANEL_A"));

    cStyledPanel panel;
    EXPECT_EQ(panel.GetStyle(), QStringLiteral("DEFAULT"));
    // Without a title the panel has no object name and stays out of the test tool's object map.
    EXPECT_FALSE(panel.property("Squishable").toBool());
    EXPECT_FALSE(panel.property("SquishNominalParent").toBool());
    EXPECT_TRUE(panel.objectName().isEmpty());
    panel.SetStyle(QStringLiteral("PANEL_A"));
    // The setter rewrites the style string itself, so GetStyle() is the one place that holds the
    // colours.
    panel.SetBackground(QColor(0x20, 0x20, 0x20));
    EXPECT_EQ(panel.GetStyle(), QStringLiteral("PANEL_A|-BGCOLOUR:#ff202020-|"));
    panel.SetForeground(QColor(0, 0, 255));
    // This overload takes a pattern name. Pattern and background colour exclude each other:
    // setting STRIPES removes the colour, and the colour set next removes STRIPES, while the
    // foreground survives both.
    panel.SetBackground(QStringLiteral("STRIPES"));
    EXPECT_EQ(panel.GetStyle(), QStringLiteral("PANEL_A|-FGCOLOUR:#ff0000ff--BGPATTERN:STRIPES-|"));
    panel.SetBackground(QColor(0, 0, 0, 0x80));
    EXPECT_EQ(panel.GetStyle(), QStringLiteral("PANEL_A|-BGCOLOUR:#80000000--FGCOLOUR:#ff0000ff-|"));
    // An invalid colour removes its part. Once both are gone the style is the plain name again,
    // with no empty bars left behind.
    panel.SetForeground(QColor());
    panel.SetBackground(QColor());
    EXPECT_EQ(panel.GetStyle(), QStringLiteral("PANEL_A"));
}

TEST_F(StyledPanelTest, DrawsTheFactoryPanelAndTheTitleBand)
{
    QWidget host;
    host.resize(200, 120);
    auto *panel = new cStyledPanel(&host);
    panel->setGeometry(0, 0, 200, 120);
    panel->SetStyle(cStyledPanel::ConstructCustomPanelStyle(QStringLiteral("DEFAULT"), QColor(255, 0, 0), QColor(),
                                                            QString()));
    QImage shot = panel->grab().toImage();
    EXPECT_EQ(QColor(shot.pixel(100, 60)), QColor(255, 0, 0));
    // The panel should paint the factory's image for its size and style. The pixel at (3, 3) is
    // near the corner, where a border or shading would show, unlike the flat centre checked above.
    const QImage factoryPanel =
        cGraphicsFactory::Instance()->GetImage<cProjectGraphicsFactory::Panel>(QSize(200, 120), panel->GetStyle());
    // Both images are brought to one format first, so that a difference in storage format cannot
    // make equal pixels compare unequal.
    EXPECT_EQ(shot.convertToFormat(QImage::Format_ARGB32).pixel(3, 3),
              factoryPanel.convertToFormat(QImage::Format_ARGB32).pixel(3, 3));

    // A title: drawn in the title style's colour (white) in the top band.
    panel->SetStyle(QStringLiteral("DEFAULT"));
    // Counts the pure white pixels in rows top to bottom - 1. Antialiased edge pixels are blends
    // and do not count, so even clearly visible text gives a small number.
    const auto whiteInBand = [&](int top, int bottom) {
        const QImage image = panel->grab().toImage().convertToFormat(QImage::Format_ARGB32);
        int white = 0;
        for (int y = top; y < bottom; ++y)
            for (int x = 0; x < image.width(); ++x)
                white += QColor(image.pixel(x, y)) == QColor(255, 255, 255) ? 1 : 0;
        return white;
    };
    // The baseline: the untitled panel has no white pixel at all, so white found later must come
    // from the title.
    EXPECT_EQ(whiteInBand(0, 120), 0);
    panel->SetTitle(QStringLiteral("Main Mix"));
    // The 14-pixel title leaves a few of its stems fully white.
    EXPECT_GT(whiteInBand(0, 40), 3);
    EXPECT_EQ(whiteInBand(40, 120), 0);
    // Setting a title also names the widget and marks it for the object map, both as an entry and
    // as a parent for the widgets inside it.
    EXPECT_EQ(panel->objectName(), QStringLiteral("Main Mix"));
    EXPECT_TRUE(panel->property("Squishable").toBool());
    EXPECT_TRUE(panel->property("SquishNominalParent").toBool());

    panel->SetTitle(QStringLiteral("mix bus"));
    // A leading lower-case m is dropped from the object name, so "mix bus" becomes "ix bus". The
    // capital M of "Main Mix" was kept.
    EXPECT_EQ(panel->objectName(), QStringLiteral("ix bus"));
    panel->SetTitle(QString());
    // Clearing the title does not clear the name taken from it, and the panel still counts as
    // titled.
    EXPECT_EQ(panel->objectName(), QStringLiteral("ix bus"));
    EXPECT_TRUE(panel->IsTitled());
}

TEST_F(StyledPanelTest, TitleFlagsComeFromTheStyleAndStay)
{
    cStyledPanel panel;
    // SIDE without TITLE sets neither flag.
    panel.SetStyle(QStringLiteral("SUB_SIDE"));
    EXPECT_FALSE(panel.IsTitled());
    EXPECT_FALSE(panel.IsSideTitle());
    panel.SetStyle(QStringLiteral("SUB_TITLE"));
    EXPECT_TRUE(panel.IsTitled());
    EXPECT_FALSE(panel.IsSideTitle());
    // The style no longer mentions a title, yet the flag stays: a style can switch these flags on
    // but not off, so the order of the calls matters.
    panel.SetStyle(QStringLiteral("SUB"));
    EXPECT_TRUE(panel.IsTitled());
    panel.SetStyle(QStringLiteral("SIDE_TITLE"));
    EXPECT_TRUE(panel.IsSideTitle());
    QSignalSpy close(&panel, &cStyledPanel::ExternalCloseWasRequest);
    // The request is only passed on as a signal with the same point; closing is left to whoever
    // listens.
    panel.ExternalCloseRequest(QPoint(3, 4));
    ASSERT_EQ(close.count(), 1);
    EXPECT_EQ(close.at(0).at(0).toPoint(), QPoint(3, 4));
    panel.SetOpaque();
    // With this attribute Qt does not clear the background before a paint, so the panel has to
    // cover its whole area itself.
    EXPECT_TRUE(panel.testAttribute(Qt::WA_OpaquePaintEvent));
}

// The test tool's folder for one test, put back afterwards.
class ObjectMapTest : public StyledPanelTest
{
protected:
    void SetUp() override
    {
        StyledPanelTest::SetUp();
        // A fatal failure here makes the framework skip the test body, so no map is written to a
        // folder that could not be made.
        ASSERT_TRUE(mFolder.isValid());
        mSaved = GetServicePaths();
        // Works on a copy, so the other service paths keep their values while one is redirected.
        // The Squish subfolder is not created here; only its temporary parent exists.
        sServicePaths paths = mSaved;
        paths.mSquishDirectory = mFolder.path() + QStringLiteral("/Squish/");
        SetServicePaths(paths);
    }
    void TearDown() override
    {
        // Undone in reverse order: the paths this fixture changed first, then the scaling of the
        // base.
        SetServicePaths(mSaved);
        StyledPanelTest::TearDown();
    }
    // A file that cannot be opened reads as "<missing>", so that a failed comparison tells it
    // apart from a file that is there but empty.
    QString Read(const QString &name) const
    {
        QFile file(mFolder.path() + QStringLiteral("/Squish/") + name);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QStringLiteral("<missing>");
    }

    QTemporaryDir mFolder;
    sServicePaths mSaved;
};

TEST_F(ObjectMapTest, FormPanelAndSwitchNestUpToTheWindowAndBuildersMerge)
{
    cControlData controlData(TOUCHSCREEN_UNIFIED, ExternalControlFlags());
    // Calls DestroyControlData() from its destructor. Locals are destroyed in reverse order, so
    // declaring it between the data and the form makes the form go first, then this call, then the
    // data itself.
    struct sDestroy
    {
        cControlData &mData;
        ~sDestroy() { mData.DestroyControlData(); }
    } destroyLast{controlData};
    cFormBase form(controlData, nullptr);
    form.setObjectName(QStringLiteral("Mixer"));
    form.setWindowTitle(QStringLiteral("Desk"));
    auto *panel = new cStyledPanel(&form);
    panel->SetTitle(QStringLiteral("Inputs"));
    auto *mute = new cSwitchWidget(panel);
    mute->setObjectName(QStringLiteral("Mute1"));

    cTraceCollector traces;
    cSquishObjectMapBuilder a(QStringLiteral("A"), &form);
    // An entry's symbol joins the object names from the window down: Mixer, Inputs and Mute1 give
    // Mixer_Inputs_Mute1. In the .map file the container is the parent's symbol, and the window,
    // having no parent, carries its title instead.
    a.CreateObjectMap();
    const QString map = Read(QStringLiteral("A.objects.map"));
    EXPECT_TRUE(map.contains(QStringLiteral(
        ":Mixer_Inputs_Mute1\t{name='Mute1' type='cSwitchWidget' container=':Mixer_Inputs'}\n")))
        << (map).toStdString();
    EXPECT_TRUE(map.contains(QStringLiteral(":Mixer\t{name='Mixer' type='cFormBase' windowTitle='Desk'}\n"))) << (map).toStdString();
    // The script file spells the containers out in full, one inside the other, where the .map file
    // refers to them by symbol.
    const QString list = Read(QStringLiteral("A.objects.js"));
    EXPECT_TRUE(list.contains(QStringLiteral(
        "const Mixer_Inputs_Mute1 = \"{name='Mute1' type='cSwitchWidget' container='{name='Inputs' "
        "type='cStyledPanel' container='{name='Mixer' type='cFormBase' windowTitle='Desk'}'}'}\"\n")))
        << (list).toStdString();
    EXPECT_EQ(traces.Count(QStringLiteral("Object map won't be fully populated without the full UI initialised")), 1);
    EXPECT_EQ(traces.Count(QStringLiteral("A.objects.map created - Total: ")), 1);

    // A second builder: the merged files hold A's text, then B's.
    cSquishableWidget other;
    other.setObjectName(QStringLiteral("Other"));
    other.setWindowTitle(QStringLiteral("Other \"quoted\" \\ window"));
    // Owned by the stack widget above, which deletes it when the test ends.
    auto *lone = new cSwitchWidget(&other);
    lone->setObjectName(QStringLiteral("Lone"));
    cSquishObjectMapBuilder b(QStringLiteral("B"), &other);
    b.CreateObjectMap();
    // The merged files are compared exactly: both builders' texts in the order they ran, with
    // nothing added between them and neither overwritten.
    EXPECT_EQ(Read(QStringLiteral("objects.map")), map + Read(QStringLiteral("B.objects.map")));
    EXPECT_EQ(Read(QStringLiteral("objects.js")), list + Read(QStringLiteral("B.objects.js")));
    // A window title that holds a quote or a backslash cannot end the
    // script string early.
    EXPECT_TRUE(Read(QStringLiteral("B.objects.js"))
                    .contains(QStringLiteral("windowTitle='Other \\\"quoted\\\" \\\\ window'}\"\n")))
        << (Read(QStringLiteral("B.objects.js"))).toStdString();
    // Running A again rewrites its own files, not appends.
    a.CreateObjectMap();
    EXPECT_EQ(Read(QStringLiteral("A.objects.map")), map);
}

TEST_F(ObjectMapTest, DynamicSetsDuplicatesIllegalNamesAndUnnamedWidgets)
{
    QWidget window;
    window.setWindowTitle(QStringLiteral("Desk"));
    auto *inputs = new cStyledPanel(&window);
    inputs->SetTitle(QStringLiteral("Inputs"));
    // Eight switches share the base name Mute and differ only in their index. They become a single
    // entry, Inputs_Mute[n], described by the first of them, and one script function that takes
    // the index.
    for (unsigned char i = 1; i <= 8; ++i)
        (new cSwitchWidget(inputs))->SetDynamicName(QStringLiteral("Mute"), i);
    // Two siblings with one name give one symbol. The first keeps the entry and the second is
    // counted as a duplicate.
    auto *first = new cSwitchWidget(inputs);
    first->setObjectName(QStringLiteral("Solo"));
    auto *second = new cSwitchWidget(inputs);
    second->setObjectName(QStringLiteral("Solo"));
    // The quote is stripped for the symbol, giving BadName. This switch gets no entry because its
    // real name is illegal, yet it still claims the symbol, so the next one is a duplicate and is
    // left out as well.
    auto *bad = new cSwitchWidget(inputs);
    bad->setObjectName(QStringLiteral("Bad'Name"));
    auto *badAgain = new cSwitchWidget(inputs);
    badAgain->setObjectName(QStringLiteral("BadName")); // the same symbol
    // A widget without a name adds nothing to the path of its children: Inner is listed directly
    // under Inputs.
    auto *unnamed = new cSquishableWidget(inputs);
    auto *inside = new cSwitchWidget(unnamed);
    inside->setObjectName(QStringLiteral("Inner"));
    // Unlike a quote, the characters in this name are allowed in a real name. They only disappear
    // from the symbol.
    auto *levels = new cSwitchWidget(inputs);
    levels->setObjectName(QStringLiteral("Level & Pan (dB)"));
    auto *noBase = new cSwitchWidget(inputs);
    noBase->setObjectName(QStringLiteral("Loose"));
    // Marked dynamic by hand, without the base name that SetDynamicName() would supply. There is
    // nothing to form an [n] entry from, so it is traced and left out.
    noBase->setProperty("DynamicWidget", true);

    cTraceCollector traces;
    cSquishObjectMapBuilder builder(QStringLiteral("Dyn"), &window);
    builder.CreateObjectMap();
    const QString map = Read(QStringLiteral("Dyn.objects.map"));
    const QString list = Read(QStringLiteral("Dyn.objects.js"));
    EXPECT_EQ(map.count(QStringLiteral(":Inputs_Mute[n]\t{name='Mute1' type='cSwitchWidget' container=':Inputs'}\n")),
              1)
        << (map).toStdString();
    EXPECT_FALSE(map.contains(QStringLiteral(":Inputs_Mute2")));
    // The index is joined in when the script runs, so one function serves all eight switches:
    // Inputs_Mute(3) describes Mute3.
    EXPECT_EQ(list.count(QStringLiteral("function Inputs_Mute(Index) { return \"{name='Mute\" + Index.toString() + "
                                        "\"' type='cSwitchWidget' container=':Inputs'}\"}\n")),
              1)
        << (list).toStdString();
    EXPECT_EQ(map.count(QStringLiteral(":Inputs_Solo\t")), 1);
    EXPECT_FALSE(map.contains(QStringLiteral("Bad")));
    EXPECT_TRUE(map.contains(QStringLiteral(":Inputs_Inner\t{name='Inner' type='cSwitchWidget' container=':Inputs'}")))
        << (map).toStdString();
    EXPECT_TRUE(map.contains(QStringLiteral(":Inputs_LevelAndPandB\t")));
    EXPECT_FALSE(map.contains(QStringLiteral("Loose")));
    EXPECT_EQ(builder.GetDuplicateCount(), 2); // the second Solo, and BadName after Bad'Name
    EXPECT_EQ(builder.GetUnnamedCount(), 1);
    EXPECT_EQ(traces.Count(QStringLiteral("Inputs_Solo is a duplicate")), 1);
    EXPECT_EQ(traces.Count(QStringLiteral("Inputs_BadName is a duplicate")), 1);
    EXPECT_EQ(traces.Count(QStringLiteral("Object name has illegal characters")), 2);
    EXPECT_EQ(traces.Count(QStringLiteral("Unnamed Squishable object type: cSquishableWidget in Inputs")), 1);
    EXPECT_EQ(traces.Count(QStringLiteral("Dynamic widget \"Inputs_Loose\" has no dynamic base name")), 1);
    // The window (not squishable: a plain widget), the panel, 8 + 2 + 2
    // switches, the unnamed widget, its child, Level and Loose.
    EXPECT_EQ(builder.GetTotalCount(), 1 + 8 + 2 + 2 + 1 + 1 + 1 + 1);
}

TEST(ObjectMapNames, SymbolicNamesLoseTheirIllegalCharacters)
{
    // The ampersand is spelled out as And, while spaces and brackets are dropped.
    QString name = QStringLiteral("Level & Pan (dB)");
    cSquishObjectMapBuilder::ClearSymbolicNameIllegalChars(name);
    EXPECT_EQ(name, QStringLiteral("LevelAndPandB"));
    name = QStringLiteral("a\u00A0b?c!d-e\\f/g:h,i.j'k\nl");
    cSquishObjectMapBuilder::ClearSymbolicNameIllegalChars(name);
    EXPECT_EQ(name, QStringLiteral("abcdefghijkl"));
    // Real names have looser rules than symbols: a backslash is refused, but a space is fine.
    EXPECT_TRUE(cSquishObjectMapBuilder::HasRealNameIllegalChars(QStringLiteral("a\\b")));
    EXPECT_FALSE(cSquishObjectMapBuilder::HasRealNameIllegalChars(QStringLiteral("a b")));
    // A null widget is allowed and has an empty name.
    EXPECT_TRUE(cSquishObjectMapBuilder::GetSymbolicName(nullptr).isEmpty());
    // A plain widget reads as not squishable.
    QWidget plain;
    EXPECT_FALSE(cSquishObjectMapBuilder::IsSquishable(&plain));
}

TEST(SwitchImages, PaintTracesBadIndicesAndFillsTheInsetRectangle)
{
    cTraceCollector traces;
    // Two states, so the valid state indices are 0 and 1.
    cSwitchImages images(2);
    QImage red(10, 10, QImage::Format_ARGB32);
    red.fill(Qt::red);
    images.SetPixmap(0, cSwitchImages::eDisplayUp, red);
    EXPECT_EQ(traces.Count(QStringLiteral("where a Pixmap already exists")), 0);
    // The second image for the same state and display slot is reported; the first went into an
    // empty slot without a trace.
    images.SetPixmap(0, cSwitchImages::eDisplayUp, red);
    EXPECT_EQ(traces.Count(QStringLiteral("where a Pixmap already exists")), 1);
    // A file that cannot be loaded leaves the pixmap null, so callers can test for it.
    images.SetPixmapFromFile(1, cSwitchImages::eDisplayUp, QStringLiteral(":/no/such.png"));
    EXPECT_TRUE(images.GetUpPixmap(1).isNull());

    QWidget widget;
    widget.resize(60, 40);
    widget.setObjectName(QStringLiteral("Target"));
    // State 2 is one past the end. The trace gives the limit, both indices and the widget's object
    // name, so the faulty switch can be found.
    images.Paint(&widget, 2, 0, 0, 0, 0, 0, false);
    EXPECT_EQ(traces.Count(QStringLiteral("cSwitchImages::Paint: mNumberOfStates: 2,  StateIndex: 2,  DisplayState: 0,  Target")), 1);
    // Here the state is valid and the display state is out of range, to show that each index is
    // checked separately.
    images.Paint(&widget, 0, 3, 0, 0, 0, 0, false);
    EXPECT_EQ(traces.Count(QStringLiteral("DisplayState: 3,  Target")), 1);
    // Both indices are valid this time. Without a widget there is no name to print, so the trace
    // says NULL.
    images.Paint(nullptr, 0, 0, 0, 0, 0, 0, false);
    EXPECT_EQ(traces.Count(QStringLiteral("DisplayState: 0,  NULL")), 1);

    QWidget host;
    host.resize(100, 100);
    auto *button = new cSwitchWidget(&host);
    button->setGeometry(0, 0, 60, 40);
    // The switch keeps this pointer, so the set has to outlive it. Here the set is a local
    // declared before the host.
    button->SetSwitchImages(&images);
    // The insets run top, right, bottom, left. In a switch of 60 by 40 that leaves x from 4 to 55
    // and y from 2 to 37, and the checks take a pixel on either side of each edge.
    button->SetOffsets(2, 4, 2, 4);
    const QImage shot = button->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    const auto isRed = [&](int x, int y) { return QColor(shot.pixel(x, y)) == QColor(255, 0, 0); };
    EXPECT_TRUE(isRed(4, 2));
    EXPECT_TRUE(isRed(55, 37));
    EXPECT_FALSE(isRed(3, 2));
    EXPECT_FALSE(isRed(4, 1));
    EXPECT_FALSE(isRed(56, 37));
    EXPECT_FALSE(isRed(55, 38));
    // Rotated a quarter turn clockwise, the left inset is measured from
    // the right edge and the top inset stays at the top.
    button->SetOffsets(1, 3, 5, 7);
    // Four different insets, so that a mixed-up order would show: top 1, right 3, bottom 5 and
    // left 7 give x from 7 to 56 and y from 1 to 34.
    const QImage plain = button->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    const auto plainRed = [&](int x, int y) { return QColor(plain.pixel(x, y)) == QColor(255, 0, 0); };
    EXPECT_TRUE(plainRed(7, 1));
    EXPECT_TRUE(plainRed(56, 34));
    EXPECT_FALSE(plainRed(6, 1));
    EXPECT_FALSE(plainRed(57, 34));
    EXPECT_FALSE(plainRed(56, 35));
    // Only the horizontal insets trade places: 3 is now on the left and 7 on the right, so red
    // runs from x 3 to 60 - 7 - 1 = 52, with y still from 1 to 34.
    button->SetRotateVirticaly(true);
    EXPECT_EQ(button->GetSwitchImages(), &images);
    const QImage turned = button->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    const auto turnedRed = [&](int x, int y) { return QColor(turned.pixel(x, y)) == QColor(255, 0, 0); };
    EXPECT_TRUE(turnedRed(3, 1));
    EXPECT_TRUE(turnedRed(52, 34));
    EXPECT_FALSE(turnedRed(2, 1));
    EXPECT_FALSE(turnedRed(53, 1));
    EXPECT_FALSE(turnedRed(3, 0));
    EXPECT_FALSE(turnedRed(3, 35));
    // Deleting a child takes it out of its parent's list, so the host will not delete it again.
    delete button;
}

class SwitchImageCacheTest : public StyledPanelTest
{
protected:
    void SetUp() override
    {
        StyledPanelTest::SetUp();
        // The global must be unset at the start. A leftover from another test would be lost when
        // it is overwritten, and could be a dangling pointer.
        ASSERT_EQ(gProjectSwitchImageFactory, nullptr);
        gProjectSwitchImageFactory = &mFactory;
    }
    void TearDown() override
    {
        // The cache goes first, while the factory it draws with is still in place. The global is
        // then cleared because mFactory dies with the fixture.
        cSwitchImageFactory::DeleteInstance();
        gProjectSwitchImageFactory = nullptr;
        StyledPanelTest::TearDown();
    }
    cProjectSwitchImageFactory mFactory;
};

TEST_F(SwitchImageCacheTest, SetsAreSharedUntilClearedAndCleardSetsStayValid)
{
    cSwitchImageFactory *factory = cSwitchImageFactory::Instance();
    // The first request draws the set and later ones return the same pointer. Size and style
    // together form the key, so one pixel more in width gives a separate set.
    cSwitchImages *first = factory->GetSwitchImages(QSize(60, 40), QStringLiteral("LATCHING_GREY_RED"));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(factory->GetSwitchImages(QSize(60, 40), QStringLiteral("LATCHING_GREY_RED")), first);
    EXPECT_EQ(factory->GetSwitchImagesByKey(QSize(60, 40), QStringLiteral("LATCHING_GREY_RED")), first);
    EXPECT_NE(factory->GetSwitchImages(QSize(61, 40), QStringLiteral("LATCHING_GREY_RED")), first);
    factory->ClearCache();
    // Lookup by key does not draw anything, so a null result shows that the cache is empty.
    EXPECT_EQ(factory->GetSwitchImagesByKey(QSize(60, 40), QStringLiteral("LATCHING_GREY_RED")), nullptr);
    cSwitchImages *second = factory->GetSwitchImages(QSize(60, 40), QStringLiteral("LATCHING_GREY_RED"));
    // The pointers can be compared because the first set is still allocated. Had it been freed,
    // the new one could have landed at the same address.
    EXPECT_NE(second, first);
    // The retired set is still whole (the sanitizer checks the reads).
    EXPECT_EQ(first->GetNumberOfStates(), 2);
    EXPECT_FALSE(first->GetUpPixmap(1).isNull());
    EXPECT_EQ(factory->GetDefaultNumberOfSwitchStates(QStringLiteral("LATCHING_GREY_RED")), 2);
    // Replacing a set by key keeps the old one alive too.
    factory->SetSwitchImagesByKey(QSize(60, 40), QStringLiteral("LATCHING_GREY_RED"), new cSwitchImages(3));
    // The key now leads to a set of three states, but a switch still holding the earlier pointer
    // goes on reading its two.
    EXPECT_EQ(second->GetNumberOfStates(), 2);
}

TEST_F(SwitchImageCacheTest, WithoutAPainterNothingIsCachedForGood)
{
    // Takes away the factory that draws the sets, so the request below has to fail.
    gProjectSwitchImageFactory = nullptr;
    cSwitchImageFactory *factory = cSwitchImageFactory::Instance();
    EXPECT_EQ(factory->GetSwitchImages(QSize(80, 30), QStringLiteral("MOMENTARY_GREEN")), nullptr);
    gProjectSwitchImageFactory = &mFactory;
    // The same size and style now succeed, so the earlier failure was not stored as a null entry.
    EXPECT_NE(factory->GetSwitchImages(QSize(80, 30), QStringLiteral("MOMENTARY_GREEN")), nullptr);
}

TEST_F(SwitchImageCacheTest, StyledSwitchPressesAndReleases)
{
    QWidget host;
    host.resize(200, 100);
    auto *button = new cSwitchWidget(&host);
    // The size is part of the cache key, so it is set before the style that fetches the images.
    button->resize(80, 30);
    button->SetStyle(QStringLiteral("MOMENTARY_RED"));
    ASSERT_NE(button->GetSwitchImages(), nullptr);
    EXPECT_EQ(button->GetSwitchImages(),
              cSwitchImageFactory::Instance()->GetSwitchImages(QSize(80, 30), QStringLiteral("MOMENTARY_RED")));
    button->SetLabelText(QStringLiteral("Cancel"));
    // The label text also becomes the object name.
    EXPECT_EQ(button->objectName(), QStringLiteral("Cancel"));
    EXPECT_TRUE(button->IsMomentary());
    QSignalSpy pressed(button, &cSwitchWidget::Pressed);
    QSignalSpy released(button, &cSwitchWidget::Released);
    QTest::mousePress(button, Qt::LeftButton);
    EXPECT_TRUE(button->IsDown());
    // Being momentary, the switch is in state 1 only while held, and the release brings it back to
    // 0.
    EXPECT_EQ(button->GetState(), 1);
    QTest::mouseRelease(button, Qt::LeftButton);
    EXPECT_EQ(button->GetState(), 0);
    EXPECT_EQ(pressed.count(), 1);
    EXPECT_EQ(released.count(), 1);
    // A release far outside the switch is no release.
    QTest::mousePress(button, Qt::LeftButton);
    // The point is in the switch's own coordinates and well outside its 80 by 30 pixels. The state
    // still returns to 0, but no Released signal is sent, so the count stays at 1.
    QTest::mouseRelease(button, Qt::LeftButton, Qt::NoModifier, QPoint(200, 200));
    EXPECT_EQ(released.count(), 1);
    EXPECT_EQ(button->GetState(), 0);
    // "MOMENTARY_" sticks.
    button->SetStyle(QStringLiteral("LATCHING_GREY_GREEN"));
    EXPECT_TRUE(button->IsMomentary());
}

TEST(ProjectGraphicsFactoryCache, ProgressBarEndIsATransparentSquare)
{
    const QImage end =
        cGraphicsFactory::Instance()->GetImage<cProjectGraphicsFactory::ProgressBarEnd>(QSize(120, 16), QString());
    // The width asked for is ignored: the image is a square with the height as its side, so 120 by
    // 16 gives 16 by 16.
    EXPECT_EQ(end.size(), QSize(16, 16));
    EXPECT_EQ(end.format(), QImage::Format_ARGB32_Premultiplied);
    // Sampled at the centre with an empty style: the pixel is fully transparent, so whatever lies
    // behind it shows through.
    EXPECT_EQ(qAlpha(end.pixel(8, 8)), 0);
}
} // namespace
