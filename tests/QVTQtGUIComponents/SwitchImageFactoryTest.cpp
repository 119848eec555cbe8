/*
 * Drives the project's switch image factory with style names and checks the sets it hands back:
 * how many states each has, how large the pictures are, what colour they show at the centre and
 * which slots share a picture. Most cases ask the fixture's own factory directly and own the
 * resulting set. The last two put that factory into a global pointer instead, so that the caching
 * singleton and a real switch widget draw on it, and take both down again before the fixture goes.
 */
#include "QVTQtGUIComponents/ProjectGraphicsFactory.h"
#include "QVTQtGUIComponents/ProjectSwitchImageFactory.h"
#include "QVTQtGUIComponents/ProjectUIUtility.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/SwitchImages.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"

#include "QVTQtGUIComponents/PainterTest.h"
#include "Support/QtPrinters.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>

#include <memory>

namespace SwitchImageFactoryTestDetail
{
using Factory = cProjectGraphicsFactory;
using tSet = std::unique_ptr<cSwitchImages>;

// Keeps the alpha channel, which the check for a see-through panel button depends on; an opaque
// expected colour therefore also demands alpha 255. A 60 by 40 image is read at (30, 20). The
// image must not be null, as it would have no pixel to read.
QColor Centre(const QImage &image)
{
    return QColor::fromRgba(image.pixel(image.width() / 2, image.height() / 2));
}

class SwitchImageFactoryTest : public cPainterTest
{
protected:
    // The caller owns the set and deletes it. Sets obtained through the caching singleton must not
    // be wrapped this way, because it hands out the same pointer again for the same request.
    tSet Images(const char *style, const QSize &size = QSize(60, 40))
    {
        return tSet(mFactory.GetSwitchImages(size, QString::fromLatin1(style)));
    }
    // Each test gets a fresh factory, which dies with the fixture, so a global pointing at it has
    // to be reset before the test ends.
    cProjectSwitchImageFactory mFactory;
};

TEST_F(SwitchImageFactoryTest, StateCounts)
{
    struct sCase
    {
        const char *mStyle;
        int mStates;
    };
    const sCase cases[] = {
        {"LF_EQ_TYPE_SWITCH", 3},         {"HF_EQ_TYPE_SMALL_SWITCH", 3}, {"TRANSPORT_SKIP_FORWARD_BUTTON", 1},
        {"TRANSPORT_PAUSE_BUTTON", 2},    {"MOMENTARY_RED", 2},           {"LATCHING_GREY_GREEN_GBORDER", 2},
        {"ROUND_ICON_RED_POWER", 2},      {"TAB_STYLE_BUTTON", 2},        {"EDITOR_ORANGE_ROUND_BUTTON", 2},
        {"SYSTEM_STATUS_PANEL_BUTTON", 2}, {"HELP_BUTTON", 2},
    };
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mStyle);
        EXPECT_EQ(mFactory.GetDefaultNumberOfSwitchStates(QString::fromLatin1(c.mStyle)), c.mStates);
    }
    // Has to come before the misspelt lookup, which adds a trace. It also shows that the one-state
    // style above was really found, since an unknown name gives 1 as well.
    EXPECT_EQ(CountTraces("Unhandled Style"), 0);
    // The lookup is case-sensitive: the same name in capitals has 3 states, in small letters it
    // falls back to 1 with a trace.
    EXPECT_EQ(mFactory.GetDefaultNumberOfSwitchStates(QStringLiteral("lf_eq_type_switch")), 1);
    EXPECT_EQ(CountTraces("Unhandled Style: lf_eq_type_switch"), 1);
}

TEST_F(SwitchImageFactoryTest, ButtonStylesPaintEveryStateAndDisplayState)
{
    const tSet momentary = Images("MOMENTARY_RED");
    ASSERT_EQ(momentary->GetNumberOfStates(), 2);
    // Both states of a momentary button look alike at rest; only pressing changes the picture.
    EXPECT_EQ(momentary->GetUpPixmap(0), momentary->GetUpPixmap(1));
    EXPECT_EQ(Centre(momentary->GetDownPixmap(0)), QColor(101, 18, 20));

    const tSet latching = Images("LATCHING_GREY_GREEN");
    ASSERT_EQ(latching->GetNumberOfStates(), 2);
    EXPECT_EQ(Centre(latching->GetUpPixmap(0)), QColor(128, 128, 128));
    EXPECT_EQ(Centre(latching->GetDownPixmap(0)), QColor(80, 80, 80));
    // The disabled centre is the same colour in both states, so it does not tell them apart.
    EXPECT_EQ(Centre(latching->GetDisabledPixmap(0)), QColor(47, 46, 48));
    EXPECT_EQ(Centre(latching->GetUpPixmap(1)), QColor(0, 67, 53));
    EXPECT_EQ(Centre(latching->GetDisabledPixmap(1)), QColor(47, 46, 48));
    EXPECT_EQ(latching->GetUpPixmap(1).size(), QSize(60, 40));
    // The images are the painter's cached ones.
    EXPECT_EQ(latching->GetUpPixmap(1), cGraphicsFactory::Instance()->GetImage<Factory::ButtonPixmap>(
                                            QSize(60, 40), QStringLiteral("LATCHING_GREY_GREEN *State:1*")));

    // A style neither table knows: one state of null images, traced.
    const tSet unknown = Images("NO_SUCH_SWITCH");
    EXPECT_EQ(unknown->GetNumberOfStates(), 1);
    EXPECT_TRUE(unknown->GetUpPixmap(0).isNull());
    EXPECT_EQ(CountTraces("Unhandled Style: NO_SUCH_SWITCH"), 1);
    // Known by count, unknown to the painter: six null images.
    const tSet pause = Images("TRANSPORT_PAUSE_BUTTON");
    ASSERT_EQ(pause->GetNumberOfStates(), 2);
    EXPECT_TRUE(pause->GetDisabledPixmap(1).isNull());
    // Two states times up, down and disabled make six painter calls, each tracing once. The
    // wording differs from the count table's "Unhandled Style", so neither count picks up the
    // other's traces.
    EXPECT_EQ(CountTraces("Unhandled Switch Style: TRANSPORT_PAUSE_BUTTON"), 6);
}

TEST_F(SwitchImageFactoryTest, IconRowsUseTheirDesignSize)
{
    // The requested 10 by 10 is ignored: the pictures come out at 46 by 106.
    const tSet type = Images("LF_EQ_TYPE_SWITCH", QSize(10, 10));
    ASSERT_EQ(type->GetNumberOfStates(), 3);
    for (int state = 0; state < 3; ++state)
    {
        EXPECT_EQ(type->GetUpPixmap(state).size(), QSize(46, 106));
        EXPECT_EQ(type->GetDownPixmap(state), cProjectUIUtility::CreateDownFromUp(type->GetUpPixmap(state), 0.98f));
        EXPECT_FALSE(type->GetDisabledPixmap(state).isNull());
    }
    // Guards against one picture being repeated for all states, which the size checks would not
    // notice.
    EXPECT_NE(type->GetUpPixmap(0), type->GetUpPixmap(1));

    const tSet bell = Images("LF_EQ_BELL_SWITCH");
    ASSERT_EQ(bell->GetNumberOfStates(), 2);
    EXPECT_EQ(bell->GetUpPixmap(1).size(), QSize(46, 40));
    EXPECT_FALSE(bell->GetDownPixmap(1).isNull());
    // This style has no disabled pictures, so its slots stay null although up and down are filled.
    EXPECT_TRUE(bell->GetDisabledPixmap(0).isNull());
    EXPECT_TRUE(bell->GetDisabledPixmap(1).isNull());

    // Set only now because the sizes above are expected without scaling. The 42 by 42 below
    // corresponds to 28 by 28 times 1.5.
    cScreenScaling::SetScalingFactor(1.5);
    const tSet small = Images("HF_EQ_TYPE_SMALL_SWITCH");
    EXPECT_EQ(small->GetUpPixmap(2).size(), QSize(42, 42));
}

TEST_F(SwitchImageFactoryTest, FileRowsLoadAtTheirOwnSize)
{
    const tSet help = Images("HELP_BUTTON", QSize(80, 80));
    ASSERT_EQ(help->GetNumberOfStates(), 2);
    // The file's own 40 by 40 wins over the requested 80 by 80.
    EXPECT_EQ(help->GetUpPixmap(0).size(), QSize(40, 40));
    // Pressing changes nothing here, and one dimmed picture serves both states.
    EXPECT_EQ(help->GetDownPixmap(1), help->GetUpPixmap(1));
    EXPECT_EQ(help->GetDisabledPixmap(0), help->GetDisabledPixmap(1));
    EXPECT_NE(help->GetDisabledPixmap(0), help->GetUpPixmap(0));

    const tSet skip = Images("TRANSPORT_SKIP_FORWARD_BUTTON");
    ASSERT_EQ(skip->GetNumberOfStates(), 1);
    EXPECT_FALSE(skip->GetUpPixmap(0).isNull());
    EXPECT_FALSE(skip->GetDisabledPixmap(0).isNull());

    // Scrubbing shows the dimmed picture while pressed.
    const tSet scrub = Images("TRANSPORT_SCRUB_FORWARD_BUTTON");
    EXPECT_EQ(scrub->GetDownPixmap(0), scrub->GetDisabledPixmap(0));
    EXPECT_NE(scrub->GetDownPixmap(0), scrub->GetUpPixmap(0));

    const tSet sideChain = Images("SC_LF_EQ_TYPE_SWITCH");
    EXPECT_FALSE(sideChain->GetUpPixmap(1).isNull());
    // The disabled picture is shared by the states here, whereas the band-pass style below derives
    // it from the up picture of the same state.
    EXPECT_EQ(sideChain->GetDisabledPixmap(0), sideChain->GetDisabledPixmap(1));
    EXPECT_EQ(sideChain->GetDownPixmap(1), cProjectUIUtility::CreateDownFromUp(sideChain->GetUpPixmap(1), 0.98f));
    const tSet bandPass = Images("SC_BP_EQ_TYPE_SWITCH");
    EXPECT_EQ(bandPass->GetDisabledPixmap(1), cProjectUIUtility::CreateDisabledFromUp(bandPass->GetUpPixmap(1)));

    // Pull-out handles are turned to face their edge, the same in every slot.
    const tSet south = Images("PULLOUT_MENU_SOUTH_BUTTON");
    const tSet east = Images("PULLOUT_MENU_EAST_BUTTON");
    // Without this the size check below would prove nothing, as two null images have equal
    // transposed sizes.
    ASSERT_FALSE(south->GetUpPixmap(0).isNull());
    // A quarter turn swaps width and height.
    EXPECT_EQ(east->GetUpPixmap(0).size(), south->GetUpPixmap(0).size().transposed());
    EXPECT_EQ(east->GetDisabledPixmap(1), east->GetUpPixmap(0));
}

TEST_F(SwitchImageFactoryTest, TabAndPanelRows)
{
    const tSet tab = Images("TAB_STYLE_BUTTON", QSize(120, 40));
    ASSERT_EQ(tab->GetNumberOfStates(), 2);
    // State 0 maps to the inactive tab background and state 1 to the active one; the disabled slot
    // of state 1 takes the plain active background, with no dimming.
    EXPECT_EQ(tab->GetUpPixmap(0), cGraphicsFactory::Instance()->GetImage<Factory::TabBackground>(
                                       QSize(120, 40), QStringLiteral("DEFAULT_GLASS_TAB NORMAL_TAB INACTIVE")));
    EXPECT_EQ(tab->GetDisabledPixmap(1), cGraphicsFactory::Instance()->GetImage<Factory::TabBackground>(
                                             QSize(120, 40), QStringLiteral("DEFAULT_GLASS_TAB NORMAL_TAB ACTIVE")));
    EXPECT_NE(tab->GetUpPixmap(0), tab->GetUpPixmap(1));

    const tSet panel = Images("SYSTEM_STATUS_PANEL_BUTTON");
    // At rest the centre is fully transparent, so only alpha is compared; pressed, it is an opaque
    // blue.
    EXPECT_EQ(Centre(panel->GetUpPixmap(0)).alpha(), 0);
    EXPECT_EQ(Centre(panel->GetDownPixmap(1)), QColor(0, 173, 238));
}

// A builder name with a suffix the count table lacks still gets every
// state its row fills.
TEST_F(SwitchImageFactoryTest, SuffixedBuilderNamesGetTheRowsStates)
{
    const tSet type = Images("LF_EQ_TYPE_SWITCH_WIDE");
    // The count table alone would give 1 for this name, so 3 shows that the row decides.
    ASSERT_EQ(type->GetNumberOfStates(), 3);
    EXPECT_FALSE(type->GetUpPixmap(2).isNull());
    const tSet help = Images("HELP_BUTTON_SMALL");
    ASSERT_EQ(help->GetNumberOfStates(), 2);
    EXPECT_FALSE(help->GetUpPixmap(1).isNull());
}

TEST_F(SwitchImageFactoryTest, CachingFactoryClearsOnRequestAndKeepsHandedOutSets)
{
    // The global must be free on entry; a value left by another test could point at a destroyed
    // factory.
    ASSERT_EQ(gProjectSwitchImageFactory, nullptr);
    gProjectSwitchImageFactory = &mFactory;
    cSwitchImageFactory *caching = cSwitchImageFactory::Instance();
    // A plain pointer, since the set is not the test's to delete.
    cSwitchImages *first = caching->GetSwitchImages(QSize(60, 40), QStringLiteral("LATCHING_GREY_RED"));
    EXPECT_EQ(caching->GetSwitchImages(QSize(60, 40), QStringLiteral("LATCHING_GREY_RED")), first);
    caching->ClearCache();
    // The old set is still readable by a widget that holds it.
    EXPECT_EQ(Centre(first->GetUpPixmap(1)), QColor(101, 18, 20));
    cSwitchImages *second = caching->GetSwitchImages(QSize(60, 40), QStringLiteral("LATCHING_GREY_RED"));
    EXPECT_EQ(second->GetNumberOfStates(), 2);
    // Both resets come before the fixture destroys its factory; otherwise the global would dangle
    // and the next test that installs one would stop at its null check.
    cSwitchImageFactory::DeleteInstance();
    gProjectSwitchImageFactory = nullptr;
}
// A switch widget shows the painted look of its state, enabled or not.
TEST_F(SwitchImageFactoryTest, SwitchWidgetsShowTheirStateImages)
{
    ASSERT_EQ(gProjectSwitchImageFactory, nullptr);
    gProjectSwitchImageFactory = &mFactory;
    {
        // The inner scope destroys the widget, which may still hold a set, before the singleton is
        // deleted.
        cSwitchWidget button;
        // The widget gets the size of the painted button, so the centre of the grab is the centre
        // of the picture. Grabbing renders it without showing a window.
        button.resize(60, 40);
        button.SetStyle(QStringLiteral("LATCHING_GREY_GREEN"));
        EXPECT_EQ(button.GetNumberOfStates(), 2);
        EXPECT_EQ(Centre(button.grab().toImage()), QColor(128, 128, 128));
        button.SetState(1);
        EXPECT_EQ(Centre(button.grab().toImage()), QColor(0, 67, 53));
        // The widget is still in state 1, so the disabled look has to replace the green one.
        button.setEnabled(false);
        EXPECT_EQ(Centre(button.grab().toImage()), QColor(47, 46, 48));
    }
    cSwitchImageFactory::DeleteInstance();
    gProjectSwitchImageFactory = nullptr;
}
} // namespace SwitchImageFactoryTestDetail
