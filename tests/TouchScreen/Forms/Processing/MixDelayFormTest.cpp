// The mix delay page offscreen on the real channel model: its four family
// tabs, the tab that follows the selected mix, the units and temperature
// that reach every tile, the dots that show a family with a delay set, and
// the bookmark paths of its tabs. Stand-ins for the rack's delay objects
// let the tiles link and receive values as from the rack.
#include "TouchScreen/Forms/Processing/MixDelayForm.h"

#include "QVTQtGUIComponents/ChannelDelayWidget.h"
#include "QVTQtGUIComponents/ChannelDelayWidgetContainer.h"
#include "QVTQtGUIComponents/ProjectCCFormat.h"
#include "QVTQtGUIComponents/ProjectUIUtility.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QVTQtGUIComponents/TabController.h"
#include "QVTQtGUIComponents/TabWidget.h"
#include "QtGUIComponents/JTNetDrivers/JTCCValueInterpreterQObject.h"
#include "QtGUIComponents/JTNetDrivers/SwitchControlDriverWrapper.h"
#include "QtGUIComponents/JTNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "TouchScreen/Core/FormContextMenu.h"
#include "TouchScreen/Forms/DelayUnitsForm.h"
#include "TouchScreen/Forms/Processing/ChannelDelayForm.h"

#include "Support/MixerConfigurations.h"
#include "Support/QtPrinters.h"
#include "TouchScreen/Core/TouchScreenModel.h"
#include "TouchScreen/Forms/FormTestControlData.h"
#include "TouchScreen/Forms/Processing/PEQPageFixture.h"

#include <gtest/gtest.h>

#include <QPixmap>
#include <QTest>

#include <cstdio>
#include <memory>

namespace
{
using F = cMixDelayForm;

class MixDelayFormTest : public testing::Test
{
protected:
    void SetUp() override
    {
        cProjectUIUtility::Init();
        mModel = std::make_unique<cTouchScreenModel>(1.0);
        cChannelManager *channels = cTouchScreenModel::Holder()->GetChannelManager();
        const sInputConfigurationSettings input;
        // Four mono and two stereo groups, four mono and two stereo auxes,
        // a stereo main, two mono matrices.
        channels->NewMixerConfiguration(MakeMixerConfiguration(4, 2, 2, 0, 4, 2, MAIN_MIX_MODE_LR, true, 2, 0, 1),
                                        input, false);
        channels->NewInputConfiguration(input);
        cSyscallPollLocker lock;
        // Names count from 1 but the vector from 0, so entry 0 is "Delay, Mix Channel 01 -
        // Intermediate" and entry 63 is channel 64. Intermediate() relies on this shift.
        for (int mix = 1; mix <= 64; ++mix)
        {
            char name[64];
            std::snprintf(name, sizeof name, "Delay, Mix Channel %02d - Intermediate", mix);
            mIntermediates.push_back(std::make_unique<cUnitStandIn>(name, 3));
        }
    }
    void TearDown() override
    {
        mForm.reset();
        {
            // The inner block releases the lock before the model is destroyed.
            cSyscallPollLocker lock;
            mIntermediates.clear();
        }
        mModel.reset();
        cProjectUIUtility::CleanUp();
    }
    // The page reads the current selection while it is constructed, so whatever is selected before
    // this call decides its opening tab.
    void Make() { mForm = std::make_unique<cMixDelayForm>(FormTestControlData(), nullptr, nullptr); }
    static void Select(cChannel *channel) { cTouchScreenModel::Holder()->SetSelectedChannel(channel); }
    static cChannel *Channel(eChannelStripType type, UBYTE number) { return cTouchScreenModel::Channel(type, number); }
    cTab *ActiveTab() const { return mForm->GetTabWidget()->GetActiveTab(); }
    cChannelDelayWidgetContainer *Grid(F::eFamily family) const
    {
        return mForm->GetDelayForm(family)->GetWidgetContainer();
    }
    cUnitStandIn *Intermediate(const cChannel *channel) const
    {
        return mIntermediates.at(size_t(channel->GetMixNumber())).get();
    }

    // Declared first so that it exists before the model and the page and is destroyed after them.
    cFormTestSwitchImages mSwitchImages;
    std::unique_ptr<cTouchScreenModel> mModel;
    std::vector<std::unique_ptr<cUnitStandIn>> mIntermediates;
    std::unique_ptr<cMixDelayForm> mForm;
};

TEST_F(MixDelayFormTest, ThePageHoldsOneTabPerFamilyOfMixOutputs)
{
    Make();
    EXPECT_EQ(mForm->objectName(), "MixDelayForm");
    EXPECT_EQ(mForm->GetHelpName(), "Delay");
    EXPECT_EQ(mForm->size(), QSize(790, 560));
    EXPECT_EQ(mForm->GetTabWidget()->geometry(), QRect(10, 10, 770, 540));

    struct sRow
    {
        F::eFamily mFamily;
        const char *mLabel;
        const char *mFormName;
        QList<eChannelStripType> mTypes;
        int mTiles;
    };
    // Tile counts follow from the configuration in SetUp: 4 mono + 2 stereo = 6 for groups and
    // again for auxes, 1 main and 2 matrices. Changing that configuration means changing these and
    // the total of 15 in the units test.
    const sRow rows[] = {
        {F::GROUP_FAMILY, "Group Delays", "GroupDelayForm", {MONO_GROUP_CHANNEL, STEREO_GROUP_CHANNEL}, 6},
        {F::AUX_FAMILY, "Aux Delays", "AuxDelayForm", {MONO_AUX_CHANNEL, STEREO_AUX_CHANNEL}, 6},
        {F::MAIN_FAMILY, "Main Delays", "MainsDelayForm", {MAIN_CHANNEL}, 1},
        {F::MATRIX_FAMILY, "Matrix Delays", "MatrixDelayForm", {MONO_MATRIX_CHANNEL, STEREO_MATRIX_CHANNEL}, 2},
    };
    const QList<cTab *> tabs = mForm->GetTabWidget()->GetActiveGroup()->GetTabs();
    // Fatal on purpose: the loop below indexes this list by family and must not run on a shorter
    // one.
    ASSERT_EQ(tabs.size(), 4);
    for (const sRow &row : rows)
    {
        cTab *tab = mForm->GetTab(row.mFamily);
        cChannelDelayForm *form = mForm->GetDelayForm(row.mFamily);
        // The family's enum value doubles as its tab's position, so reordering the enum reorders
        // what is expected here.
        EXPECT_EQ(tabs.at(row.mFamily), tab) << row.mLabel;
        EXPECT_EQ(tab->GetLabel(), row.mLabel);
        EXPECT_EQ(tab->objectName(), QString(row.mLabel) + "Tab");
        EXPECT_EQ(tab->GetLinkedObject(), form) << row.mLabel;
        EXPECT_EQ(form->objectName(), row.mFormName);
        EXPECT_EQ(form->geometry(), QRect(0, 0, 770, 500)) << row.mLabel;
        EXPECT_TRUE(mForm->ChildForms().contains(form)) << row.mLabel;
        EXPECT_EQ(Grid(row.mFamily)->GetChannelTypes(), row.mTypes) << row.mLabel;
        EXPECT_EQ(Grid(row.mFamily)->GetTiles().size(), row.mTiles) << row.mLabel;
        // Nothing is delayed yet: every dot is out.
        EXPECT_EQ(tab->GetActiveTabDot(), nullptr) << row.mLabel;
    }
    // The first family's grid is the page's active child.
    EXPECT_EQ(ActiveTab(), mForm->GetTab(F::GROUP_FAMILY));

    auto *menu = dynamic_cast<cFormContextMenu *>(mForm->GetContextMenu());
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->GetHelpTag(), "MixDelayOptions");
    cDelayUnitsForm *units = mForm->GetDelayUnitsForm();
    ASSERT_NE(units, nullptr);
    EXPECT_EQ(units->GetChannelType(), cDelayUnitsForm::DELAY_UNITS_MIX);
    // There is a single units form. It sits in the context menu's panel, yet each family's delay
    // form also lists it as a child form, which the loop below checks.
    EXPECT_TRUE(menu->GetMenuPanel()->isAncestorOf(units));
    for (int family = 0; family < F::NUMBER_OF_FAMILIES; ++family)
        EXPECT_TRUE(mForm->GetDelayForm(F::eFamily(family))->ChildForms().contains(units)) << family;
}

TEST_F(MixDelayFormTest, TheTabFollowsTheSelectedMixWithDelaysOnly)
{
    Make();
    Select(Channel(STEREO_AUX_CHANNEL, 1));
    EXPECT_EQ(ActiveTab(), mForm->GetTab(F::AUX_FAMILY));
    EXPECT_EQ(mForm->GetChannel(), Channel(STEREO_AUX_CHANNEL, 1));
    // An FX send has no delays and an input is not a mix: the page stays.
    Select(Channel(MONO_FX_SEND_CHANNEL, 0));
    EXPECT_EQ(ActiveTab(), mForm->GetTab(F::AUX_FAMILY));
    Select(Channel(INPUT_CHANNEL, 3));
    EXPECT_EQ(ActiveTab(), mForm->GetTab(F::AUX_FAMILY));
    // Besides the tab, the page's own channel stays at the last mix that has delays, so it can
    // differ from the model's selected channel.
    EXPECT_EQ(mForm->GetChannel(), Channel(STEREO_AUX_CHANNEL, 1));
    Select(Channel(MAIN_CHANNEL, 0));
    EXPECT_EQ(ActiveTab(), mForm->GetTab(F::MAIN_FAMILY));
    Select(Channel(MONO_MATRIX_CHANNEL, 1));
    EXPECT_EQ(ActiveTab(), mForm->GetTab(F::MATRIX_FAMILY));
    EXPECT_EQ(mForm->GetCurrentFormPath(), "Matrix Delays");
    // The shown family's grid is the page's active child.
    EXPECT_TRUE(mForm->GetDelayForm(F::MATRIX_FAMILY)->isVisibleTo(mForm.get()));
    EXPECT_FALSE(mForm->GetDelayForm(F::GROUP_FAMILY)->isVisibleTo(mForm.get()));
}

TEST_F(MixDelayFormTest, APageMadeWhileAMixIsSelectedOpensOnItsFamily)
{
    Select(Channel(MONO_GROUP_CHANNEL, 2));
    // Group is the tab a page opens on by default, so ending on the main shows that the selection
    // was read, and that the latest one counts.
    Select(Channel(MAIN_CHANNEL, 0));
    Make();
    EXPECT_EQ(ActiveTab(), mForm->GetTab(F::MAIN_FAMILY));
}

TEST_F(MixDelayFormTest, UnitsAndTemperatureReachEveryTileOfEveryFamily)
{
    Make();
    mForm->GetDelayUnitsForm()->DelayUnitsComboChanged(cChannelDelayWidgetContainer::DELAY_UNITS_FEET);
    // The word holds the temperature in 1/256 steps above an offset of 0x8000: 20 * 256 = 5120,
    // giving 0x9400. At 20 °C sound travels at about 343 m/s, which is where the exponent of
    // 343.42 below comes from.
    mForm->GetDelayUnitsForm()->SetTemperatureWord(0x8000 + 20 * 256);
    int tiles = 0;
    for (int family = 0; family < F::NUMBER_OF_FAMILIES; ++family)
    {
        cChannelDelayWidgetContainer *grid = Grid(F::eFamily(family));
        EXPECT_EQ(grid->GetDelayUnits(), cChannelDelayWidgetContainer::DELAY_UNITS_FEET) << family;
        for (cChannelDelayWidget *tile : grid->GetTiles())
        {
            cJTCCValueInterpreterQObject *interpreter = tile->GetValueDriver()->GetValueInterpreter();
            // Formats sit in DELAY_UNITS at the unit's position: entry 2 for feet here, entry 3
            // for samples further down.
            EXPECT_TRUE(cTouchScreenModel::Until([&] { return interpreter->GetFormat() == DELAY_UNITS[2].mFormat; }))
                << family;
            EXPECT_TRUE(cTouchScreenModel::Until([&] { return qAbs(interpreter->GetExponent() - 343.42) < 0.005; }))
                << interpreter->GetExponent();
            ++tiles;
        }
    }
    // 6 + 6 + 1 + 2 tiles. Without this count the loops would pass on empty grids, having checked
    // nothing.
    EXPECT_EQ(tiles, 15);
    // Samples: the format changes, the speed of sound stays.
    mForm->DelayUnitsChanged(cChannelDelayWidgetContainer::DELAY_UNITS_SAMPLES);
    cJTCCValueInterpreterQObject *main =
        Grid(F::MAIN_FAMILY)->GetTiles().first()->GetValueDriver()->GetValueInterpreter();
    EXPECT_TRUE(cTouchScreenModel::Until([&] { return main->GetFormat() == DELAY_UNITS[3].mFormat; }));
    // Read without waiting, since the new format has already arrived by now; a unit change that
    // also disturbed the exponent would show here.
    EXPECT_NEAR(main->GetExponent(), 343.42, 0.005);
}

TEST_F(MixDelayFormTest, AFamilysDotShowsWhileAnyOfItsDelaysIsSet)
{
    Make();
    cChannel *aux = Channel(MONO_AUX_CHANNEL, 2);
    cChannelDelayWidget *tile = Grid(F::AUX_FAMILY)->GetTile(aux);
    ASSERT_NE(tile, nullptr);
    cUnitStandIn *rack = Intermediate(aux);
    // The tile links itself to its channel's delay object on the rack.
    ASSERT_TRUE(cTouchScreenModel::Until([&] { return rack->HasListeners(0x1000) && rack->HasListeners(0x1001); }));

    // 96 steps make one displayed unit, so 960 reads 10.00. The text is compared by its start,
    // leaving whatever follows the number open.
    rack->SendWord(0x1000, 960);
    ASSERT_TRUE(cTouchScreenModel::Until([&] { return mForm->GetTab(F::AUX_FAMILY)->GetActiveTabDot() != nullptr; }));
    EXPECT_FALSE(Grid(F::AUX_FAMILY)->IsEverythingZero());
    EXPECT_EQ(mForm->GetTab(F::GROUP_FAMILY)->GetActiveTabDot(), nullptr);
    EXPECT_TRUE(cTouchScreenModel::Until([&] { return tile->GetValueWidget()->GetText().startsWith("10.00"); }))
        << tile->GetValueWidget()->GetText().toStdString();

    // Switched out, the delay no longer counts.
    rack->Send(0x1001, {1});
    ASSERT_TRUE(cTouchScreenModel::Until([&] { return mForm->GetTab(F::AUX_FAMILY)->GetActiveTabDot() == nullptr; }));
    // Only the switch is sent, not the delay: the dot returns because the tile still holds 960
    // from before.
    rack->Send(0x1001, {0});
    ASSERT_TRUE(cTouchScreenModel::Until([&] { return mForm->GetTab(F::AUX_FAMILY)->GetActiveTabDot() != nullptr; }));
    rack->SendWord(0x1000, 0);
    EXPECT_TRUE(cTouchScreenModel::Until([&] { return mForm->GetTab(F::AUX_FAMILY)->GetActiveTabDot() == nullptr; }));
}

TEST_F(MixDelayFormTest, TheTilesNameTheirChannelsAndTheirControls)
{
    Make();
    Select(Channel(MONO_AUX_CHANNEL, 1));
    mForm->AboutToShowForm();
    mForm->show();
    const QList<cChannelDelayWidget *> &tiles = Grid(F::AUX_FAMILY)->GetTiles();
    ASSERT_EQ(tiles.size(), 6);
    EXPECT_EQ(tiles.at(0)->GetLabelText(), "Aux 1");
    // The stereo auxes come after the four mono ones, so tile 4 is the first of them. Labels
    // number from 1 within each kind, while Channel() numbers from 0.
    EXPECT_EQ(tiles.at(4)->GetLabelText(), "StAux 1");
    EXPECT_EQ(tiles.at(4)->GetChannel(), Channel(STEREO_AUX_CHANNEL, 0));
    // The leading number differs between mono (4) and stereo (5), and the channel number restarts
    // for stereo, so tile 5 is channel 2. The text field pads its number to two digits and the
    // switch does not.
    EXPECT_STREQ(tiles.at(0)->GetValueDriver()->GetAudioObject()->GetName(), "4 Channel 01 Delay TextField");
    EXPECT_STREQ(tiles.at(5)->GetInOutDriver()->GetAudioObject()->GetName(), "5 Channel 2 Delay Bypass Switch");
    EXPECT_EQ(tiles.at(0)->GetValueWidget()->objectName(), "DelayValueChannel1");
    EXPECT_EQ(tiles.at(4)->GetInOutSwitch()->objectName(), "StereoBypassChannel1");
    // Four tiles to a row at most of the page's width, in reading order.
    EXPECT_LT(tiles.at(0)->x(), tiles.at(1)->x());
    // Tile 5 shares tile 0's height on the page, so the six tiles stand in one row: 6 * 85 = 510
    // of the 770 pixels available.
    EXPECT_EQ(tiles.at(0)->y(), tiles.at(5)->y());
    EXPECT_EQ(tiles.at(0)->size(), QSize(85, 135));

    // The aux tab is the lit one.
    const QImage shot = mForm->grab().toImage();
    // The sample points are relative to the tab widget, which sits at (10, 10), so this one is
    // pixel (210, 25) of the page's picture.
    const QColor aux = shot.pixelColor(mForm->GetTabWidget()->pos() + QPoint(200, 15));
    const QColor group = shot.pixelColor(mForm->GetTabWidget()->pos() + QPoint(60, 15));
    // Lit means clearly blue: more than 100 above red, against less than 60 for the unlit tab. The
    // gap between the limits leaves room for small shade changes.
    EXPECT_GT(aux.blue(), aux.red() + 100) << aux.name().toStdString();
    EXPECT_LT(group.blue(), group.red() + 60) << group.name().toStdString();
}

// A touch that lands on a tile's Out/In switch and slides off it leaves the
// delay as it was; a release on the switch switches it. The value box is
// drawn as a slider with its position bar.
TEST_F(MixDelayFormTest, ATilesInOutSwitchActsOnReleaseInsideAndItsValueBoxIsASlider)
{
    Make();
    Select(Channel(MONO_AUX_CHANNEL, 0));
    mForm->AboutToShowForm();
    mForm->show();
    cChannelDelayWidget *tile = Grid(F::AUX_FAMILY)->GetTile(Channel(MONO_AUX_CHANNEL, 0));
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(tile->GetValueWidget()->GetDisplayStyle(), cValueWidget::SLIDER);
    cSwitchWidget *inOut = tile->GetInOutSwitch();
    const UBYTE before = inOut->GetState();
    const QPoint inside = inOut->rect().center();
    QTest::mousePress(inOut, Qt::LeftButton, Qt::NoModifier, inside);
    EXPECT_EQ(inOut->GetState(), before) << "switched on the touch itself";
    // Positions are in the switch's own coordinates, so width + 20 lies 20 pixels beyond its right
    // edge.
    QTest::mouseMove(inOut, QPoint(inOut->width() + 20, inside.y()));
    QTest::mouseRelease(inOut, Qt::LeftButton, Qt::NoModifier, QPoint(inOut->width() + 20, inside.y()));
    EXPECT_EQ(inOut->GetState(), before) << "a release off the switch switched it";
    QTest::mouseClick(inOut, Qt::LeftButton, Qt::NoModifier, inside);
    EXPECT_NE(inOut->GetState(), before);
}

TEST_F(MixDelayFormTest, TabsAreBookmarkTargetsByTheirLabels)
{
    Make();
    const BookmarkCandidateList candidates = mForm->GetSubTabPositionedBookmarkCandidates("Delay/");
    ASSERT_EQ(candidates.size(), 4);
    EXPECT_EQ(candidates.at(2).mPath, "Delay/Main Delays");
    // The tab's object name, "Main DelaysTab", with " Styled" added.
    EXPECT_EQ(candidates.at(2).mObjectName, "Main DelaysTab Styled");
    EXPECT_EQ(candidates.at(0).mPath, "Delay/Group Delays");
    EXPECT_TRUE(mForm->CanGoToBookmark("Aux Delays"));
    // Paths given to the page are relative to it. The "Delay/" prefix belongs to the caller, who
    // must remove it before asking.
    EXPECT_FALSE(mForm->CanGoToBookmark("Delay/Aux Delays"));

    Select(Channel(MONO_GROUP_CHANNEL, 0));
    // Moves the tab but not the selection, which stays on the mono group; the empty path below
    // depends on that.
    mForm->GoToBookmark("Aux Delays");
    EXPECT_EQ(ActiveTab(), mForm->GetTab(F::AUX_FAMILY));
    EXPECT_EQ(mForm->GetCurrentFormPath(), "Aux Delays");
    mForm->GoToBookmark("Nowhere");
    EXPECT_EQ(ActiveTab(), mForm->GetTab(F::AUX_FAMILY));
    // An empty path goes back to the selected channel's family.
    mForm->GoToBookmark(QString());
    EXPECT_EQ(ActiveTab(), mForm->GetTab(F::GROUP_FAMILY));
}

TEST_F(MixDelayFormTest, AMixerConfigurationChangeRebuildsEveryGridOnceTheLinksAreMade)
{
    Make();
    int before[F::NUMBER_OF_FAMILIES];
    // Rebuilds are tracked by counter because tile counts can't show them all: the matrix grid has
    // 2 tiles both before and after.
    for (int family = 0; family < F::NUMBER_OF_FAMILIES; ++family)
        before[family] = Grid(F::eFamily(family))->GetConfigurationCount();
    cChannelManager *channels = cTouchScreenModel::Holder()->GetChannelManager();
    channels->NewMixerConfiguration(MakeMixerConfiguration(8, 0, 2, 0, 2, 0, MAIN_MIX_MODE_LR, true, 0, 2, 1),
                                    sInputConfigurationSettings(), false);
    emit cTouchScreenModel::Holder()->MixerConfigurationChanged(true);
    // The grids rebuild some time after the signal, so this waits until the counter of each family
    // has moved. Checking tiles earlier could see the old ones.
    ASSERT_TRUE(cTouchScreenModel::Until([&] {
        for (int family = 0; family < F::NUMBER_OF_FAMILIES; ++family)
            if (Grid(F::eFamily(family))->GetConfigurationCount() == before[family])
                return false;
        return true;
    }));
    EXPECT_EQ(Grid(F::GROUP_FAMILY)->GetTiles().size(), 8);
    EXPECT_EQ(Grid(F::AUX_FAMILY)->GetTiles().size(), 2);
    EXPECT_EQ(Grid(F::MATRIX_FAMILY)->GetTiles().size(), 2);
    // The rebuilt tiles link again under the same names.
    cUnitStandIn *rack = Intermediate(Channel(MONO_GROUP_CHANNEL, 7));
    // Number 7 is the eighth mono group, which the first configuration, with four, did not have.
    EXPECT_TRUE(cTouchScreenModel::Until([&] { return rack->HasListeners(0x1000); }));
}
} // namespace
