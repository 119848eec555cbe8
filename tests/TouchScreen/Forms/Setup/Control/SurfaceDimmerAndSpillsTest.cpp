// The dimmer and spills pages on stand-ins for the surface's "LED
// Brightness", "Bank Switcher Manager" and "MCA Activation Manager": what
// a turn or a press sets there, and what a change made there shows.
#include "TouchScreen/Forms/Setup/Control/BrightnessSetupForm.h"
#include "TouchScreen/Forms/Setup/Control/SpillsSetupForm.h"

#include "TouchScreen/Forms/Setup/Control/SurfaceControlPagesFixture.h"

#include "JTNet/Core/RegistryRouter.h"
#include "QVTCommon/Protocol/MCAActivationProtocol.h"
#include "QVTCommon/Protocol/SurfaceControlPagesProtocol.h"
#include "QVTQtGUIComponents/ChannelStrips/ChannelStripAssignContainerWidget.h"
#include "QVTQtGUIComponents/ChannelStrips/ChannelStripAssignWidget.h"
#include "QVTQtGUIComponents/ListSelectionWidget.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QtGUIComponents/JTNetDrivers/JTCCValueInterpreterQObject.h"
#include "QtGUIComponents/JTNetDrivers/UserControlDriverWrapper.h"

#include "Support/TextFit.h"

#include <map>
#include <vector>

namespace SurfaceDimmerAndSpillsTest
{
using SurfaceControlPagesFixture::cSurfaceControlPagesFixture;
namespace B = BankSwitcherProtocol;
namespace M = MCAActivationProtocol;
namespace P = SurfaceControlPagesProtocol;
using tSent = std::vector<std::vector<UBYTE>>;

// Both tests call Make first, since Build creates the model and the brightness listener that the
// rest of the fixture reads. After that, Turned plays the surface side and GetDriver the page
// side.
class SurfaceDimmerTest : public cSurfaceControlPagesFixture
{
protected:
    cBrightnessSetupForm *Make()
    {
        Build(UNIT_TYPE_V4200);
        mPage = Show(new cBrightnessSetupForm(FormTestControlData(), nullptr));
        return mPage;
    }
    // Reads the value held by the driver's interpreter, so the checks don't depend on how the
    // rotary is drawn.
    static UWORD Value(cUserControlDriverWrapper *driver) { return driver->GetValueInterpreter()->GetCurrentValue(); }
    // A value of the stand-in changing, as the surface's encoder would change it.
    void Turned(int value, UWORD to)
    {
        {
            // Held for the publish alone. The block closes before Settle, which waits for the
            // message buffer to run empty.
            cSyscallPollLocker lock;
            cJTNetMessage change(2);
            // The payload is a single 16-bit value at offset 0, so the length is two bytes.
            change.SetLength(2);
            change.SetDataBufferUWORD(to, 0);
            // The value index is an offset from the first brightness parameter, so index 4
            // publishes on LED_BRIGHTNESS_FIRST + 4, the parameter the LED strip rotary is later
            // expected to send on.
            mBrightness->Publish(UWORD(SurfaceObjectNames::LED_BRIGHTNESS_FIRST + value), change);
        }
        Settle();
    }
    // Null until Make runs. Show hands the page to the form holder, so nothing here deletes it.
    cBrightnessSetupForm *mPage = nullptr;
};

TEST_P(SurfaceDimmerTest, SixRotariesWithTheirRangesFollowTheSurfaceBothWays)
{
    Make();
    EXPECT_EQ(mPage->objectName(), "BrightnessSetupForm");
    EXPECT_EQ(mPage->GetHelpName(), "Brightness");
    // Compared with the size taken before the holder got the page. At factor 1.5 this is 1137 by
    // 762.
    EXPECT_EQ(mPageSize, Scaled(758, 508));
    struct sCase
    {
        const char *mComponent;
        UWORD mLower, mUpper;
    };
    // The order matters: the row number also serves as the driver index, the index into
    // BRIGHTNESS_ROTARY_NAMES and the offset from LED_BRIGHTNESS_FIRST. A new rotary has to take
    // the same place in all of them.
    const sCase cases[] = {{"mLEDRotary", 4, 1020},     {"mSwitchBacklightRotary", 4, 200},
                           {"mStripLCDRotary", 4, 1020}, {"mTFTRotary", 0, 1020},
                           {"mLEDStripRotary", 0, 1024}, {"mLEDStripBalanceRotary", 0, 2048}};
    // The touch screen's row is the top one.
    auto *tft = mPage->findChild<QWidget *>(QStringLiteral("mTFTRotary"));
    auto *leds = mPage->findChild<QWidget *>(QStringLiteral("mLEDRotary"));
    ASSERT_NE(tft, nullptr);
    ASSERT_NE(leds, nullptr);
    // Both positions are mapped to the page, because a widget's own y is relative to its parent.
    // The smaller y is the higher one.
    EXPECT_LT(tft->mapTo(mPage, QPoint()).y(), leds->mapTo(mPage, QPoint()).y());
    for (int i = 0; i < cBrightnessSetupForm::NUMBER_OF_ROTARIES; ++i)
    {
        cUserControlDriverWrapper *driver = mPage->GetDriver(i);
        ASSERT_NE(driver, nullptr);
        EXPECT_NE(mPage->findChild<QWidget *>(QString::fromLatin1(cases[i].mComponent)), nullptr) << i;
        EXPECT_EQ(driver->GetControllerRangeLower(), cases[i].mLower) << i;
        EXPECT_EQ(driver->GetControllerRangeUpper(), cases[i].mUpper) << i;
        {
            // The registry is searched under the lock. The object found by the prefixed name must
            // be the very one the driver controls, not just one of that name.
            cSyscallPollLocker lock;
            EXPECT_EQ(gRegistryRouter->FindObjectByName(cControlData::ApplyPrefix(
                          FormTestControlData().GetTouchScreenType(), P::BRIGHTNESS_ROTARY_NAMES[i])),
                      driver->GetAudioObject())
                << i;
        }
        // A change on the surface moves the rotary, and goes no further.
        const UWORD to = UWORD(cases[i].mLower + 10 + i);
        // Lower limit plus 10 plus the index stays within the narrowest range: for
        // mSwitchBacklightRotary that is 4 + 10 + 1 = 15, with an upper limit of 200.
        Turned(i, to);
        EXPECT_TRUE(Until([&] { return Value(driver) == to; })) << i << ": " << Value(driver);
        // The record was cleared in Show and this parameter has not been sent on since, so an
        // entry here would mean the rotary echoed the surface's own change back to it.
        EXPECT_TRUE(Sent(mBrightness.get(), UWORD(SurfaceObjectNames::LED_BRIGHTNESS_FIRST + i)).empty()) << i;
    }
    // A turn sets the surface's value.
    mPage->GetDriver(cBrightnessSetupForm::ROTARY_LED_STRIP)->PostContinuousControllerValue(700);
    EXPECT_TRUE(Until([&] { return !Sent(mBrightness.get(), SurfaceObjectNames::LED_BRIGHTNESS_FIRST + 4).empty(); }));
    // The high byte comes first: 700 is 0x02BC, so the payload is 2 and 188.
    EXPECT_EQ(Sent(mBrightness.get(), SurfaceObjectNames::LED_BRIGHTNESS_FIRST + 4).back(),
              (std::vector<UBYTE>{UBYTE(700 >> 8), UBYTE(700 & 0xFF)}));
    for (const TextFit::sMisfit &misfit : TextFit::Check(mPage, QStringLiteral("Brightness")))
        ADD_FAILURE() << misfit.ToString().toStdString();
}

TEST_P(SurfaceDimmerTest, TheHandOverPutsTheTouchScreenAtFullBrightness)
{
    Make();
    // Starting from 0 makes full brightness a real change of value. The record is cleared next, so
    // what is found afterwards comes from the hand-over.
    Turned(cBrightnessSetupForm::ROTARY_TFT, 0);
    mBrightness->Clear();
    mPage->ConnectTFTBrightnessControl();
    const UWORD tft = SurfaceObjectNames::LED_BRIGHTNESS_FIRST + cBrightnessSetupForm::ROTARY_TFT;
    EXPECT_TRUE(Until([&] { return !Sent(mBrightness.get(), tft).empty(); }));
    // 1020 is the upper limit the touch screen's rotary has in the range test, sent as the bytes 3
    // and 252.
    EXPECT_EQ(Sent(mBrightness.get(), tft).back(), (std::vector<UBYTE>{UBYTE(1020 >> 8), UBYTE(1020 & 0xFF)}));
    EXPECT_EQ(mPage->GetConnectCount(), 1);
}

// The parameter is the scale factor, which Build passes to the touch screen model and Scaled uses
// for the expected sizes.
INSTANTIATE_TEST_SUITE_P(Factors, SurfaceDimmerTest, testing::Values(1.0, 1.5));

class SpillsSetupFormTest : public cSurfaceControlPagesFixture
{
protected:
    cSpillsSetupForm *Make(eUnitType surface = UNIT_TYPE_V4200)
    {
        Build(surface);
        mPage = Show(new cSpillsSetupForm(FormTestControlData(), nullptr));
        return mPage;
    }
    // Searches by object name below the page, so Make must have set mPage. It gives null when the
    // name or the type doesn't match, which callers need to assert on.
    template <class T> T *Child(const char *name) const
    {
        return mPage->findChild<T *>(QString::fromLatin1(name));
    }
    cSpillsSetupForm *mPage = nullptr;
};

TEST_P(SpillsSetupFormTest, TheBankSwitchesShowOnlyInTheManualLayoutOneForEachBankOfTheSurface)
{
    Make();
    EXPECT_EQ(mPage->objectName(), "SpillsSetupForm");
    EXPECT_EQ(mPage->GetHelpName(), "Spills");
    EXPECT_EQ(mPageSize, Scaled(770, 502));
    EXPECT_EQ(mPage->GetNumberOfBanks(), 2);
    // isVisibleTo asks whether the switch would show if the page did, so the result doesn't depend
    // on the state of the windows around it.
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(mPage->BankSwitch(i)->isVisibleTo(mPage)) << i;
    mPage->LayoutList()->SetCurrentIndex(1);
    Settle();
    EXPECT_TRUE(mPage->BankSwitch(0)->isVisibleTo(mPage));
    EXPECT_TRUE(mPage->BankSwitch(1)->isVisibleTo(mPage));
    EXPECT_FALSE(mPage->BankSwitch(2)->isVisibleTo(mPage));
    // Comparing the whole list also catches a duplicate: one selection must send one message, with
    // layout 1 as its payload.
    EXPECT_EQ(Sent(Stand(), B::PARAM_SPILL_LAYOUT), (tSent{{1}}));
    // Left and right: the second switch is the right bank's.
    Tap(mPage->BankSwitch(1));
    EXPECT_EQ(Sent(Stand(), UWORD(B::PARAM_FIRST_SPILL_BANK + BANK_RIGHT)), (tSent{{1}}));
    // Guards against using the switch's position as the bank: position 1 on this two-bank surface
    // must reach BANK_RIGHT and leave BANK_MIDDLE alone.
    EXPECT_TRUE(Sent(Stand(), UWORD(B::PARAM_FIRST_SPILL_BANK + BANK_MIDDLE)).empty());
    Tap(mPage->BankSwitch(0));
    EXPECT_EQ(Sent(Stand(), UWORD(B::PARAM_FIRST_SPILL_BANK + BANK_LEFT)), (tSent{{1}}));

    // The surface's own layout change hides them again.
    Announce(Stand(), B::PARAM_SPILL_LAYOUT, {0});
    EXPECT_TRUE(Until([&] { return !mPage->BankSwitch(0)->isVisibleTo(mPage); }));
    for (const TextFit::sMisfit &misfit : TextFit::Check(mPage, QStringLiteral("Spills")))
        ADD_FAILURE() << misfit.ToString().toStdString();
}

TEST_P(SpillsSetupFormTest, EachSwitchSetsItsParameterAndFollowsTheSurface)
{
    Make();
    struct sCase
    {
        const char *mSwitch;
        cProbe *mObject;
        UWORD mParameter;
    };
    const sCase cases[] = {{"FreezeControl", Stand(), B::PARAM_SPILL_KEEP_FROZEN},
                           {"RightToLeft", Stand(), B::PARAM_SPILL_DIRECTION},
                           {"Active", Stand(), B::PARAM_SPILL_ACTIVE},
                           {"PlaceDCAControl", Stand(), B::PARAM_SPILL_PLACE_DCA},
                           {"AllowMCA", mModel->mMCAActivation.get(), M::P_GLOBAL_ALLOW},
                           {"MCAForcedOnMix", mModel->mMCAActivation.get(), M::P_FORCE_ON_MIX}};
    for (const sCase &c : cases)
    {
        auto *widget = Child<cSwitchWidget>(c.mSwitch);
        ASSERT_NE(widget, nullptr) << c.mSwitch;
        Tap(widget);
        EXPECT_EQ(Sent(c.mObject, c.mParameter), (tSent{{1}})) << c.mSwitch;
        // Cleared before the announcement, so that the last check of the loop sees only what the
        // switch might send back. The tap left the switch on, so announcing 0 is a visible change.
        c.mObject->Clear();
        Announce(c.mObject, c.mParameter, {0});
        EXPECT_TRUE(Until([&] { return widget->GetState() == 0; })) << c.mSwitch;
        EXPECT_TRUE(Sent(c.mObject, c.mParameter).empty()) << c.mSwitch;
    }
    {
        cSyscallPollLocker lock;
        for (const char *name : {P::SPILL_ACTIVE_SWITCH_NAME, P::SPILL_ORDER_SELECT_NAME, P::MCA_ALLOW_SWITCH_NAME})
            EXPECT_NE(gRegistryRouter->FindObjectByName(
                          cControlData::ApplyPrefix(FormTestControlData().GetTouchScreenType(), name)),
                      nullptr)
                << name;
    }
}

TEST_P(SpillsSetupFormTest, ChooseDCAsSwapsThePanelsAndTheDCAGridSetsTheMCAModes)
{
    Make();
    cSwitchWidget *choose = mPage->ChooseDCAButton();
    EXPECT_EQ(choose->GetLabelText(), "Choose DCAs");
    EXPECT_EQ(mPage->GetActiveHelpTags(), QStringList{QStringLiteral("SpillControlsActive")});
    EXPECT_TRUE(mPage->SpillPanel()->isVisibleTo(mPage));
    EXPECT_FALSE(mPage->SelectionPanel()->isVisibleTo(mPage));
    Tap(choose);
    EXPECT_TRUE(mPage->IsDCASelectionActive());
    EXPECT_EQ(choose->GetLabelText(), "Close DCA Selection");
    EXPECT_EQ(mPage->GetActiveHelpTags(), QStringList{QStringLiteral("MCASelectionActive")});
    EXPECT_FALSE(mPage->SpillPanel()->isVisibleTo(mPage));
    ASSERT_NE(mPage->DCAGrid(), nullptr);
    EXPECT_TRUE(mPage->DCAGrid()->isVisibleTo(mPage));

    // Losing the MCA permission returns to the spill controls; others change nothing.
    mPage->PermissionChanged(false, PERMISSION_1_CONTROL_SETUP);
    // Still open after a different permission was lost, which shows that the page looks at which
    // permission changed.
    EXPECT_TRUE(mPage->IsDCASelectionActive());
    mPage->PermissionChanged(false, PERMISSION_50_MCA);
    EXPECT_FALSE(mPage->IsDCASelectionActive());
    EXPECT_TRUE(mPage->SpillPanel()->isVisibleTo(mPage));
    // The second loss arrives with the selection already closed. It must leave it closed, where a
    // plain toggle would open it again.
    mPage->PermissionChanged(false, PERMISSION_50_MCA);
    EXPECT_FALSE(mPage->IsDCASelectionActive());

    // Opened once more to try the other way out, the panel's own close button.
    Tap(choose);
    auto *close = mPage->SelectionPanel()->findChild<cSwitchWidget *>(QStringLiteral("CloseButton"));
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->GetLabelText(), "Close");
    Tap(close);
    EXPECT_FALSE(mPage->IsDCASelectionActive());
}

// Every DCA tile is the strip size scaled once, so a row of eight stays in
// the selection panel at any factor and its last DCA can be chosen.
TEST_P(SpillsSetupFormTest, TheDCATilesAreScaledOnceAndEachRowOfEightFitsThePanel)
{
    Make();
    Tap(mPage->ChooseDCAButton());
    ASSERT_NE(mPage->DCAGrid(), nullptr);
    QWidget *panel = mPage->SelectionPanel();
    // Adding 0.5 before the cut rounds to the nearest pixel: at factor 1.5, 133.5 becomes 134 and
    // 84 stays 84. Scaling twice would give a width of about 200.
    const QSize tileSize(int(89 * S() + 0.5), int(56 * S() + 0.5));
    QList<cChannelStripAssignWidget *> tiles = mPage->DCAGrid()->findChildren<cChannelStripAssignWidget *>();
    ASSERT_EQ(tiles.size(), 24);
    std::map<int, std::vector<QRect>> rows;
    for (cChannelStripAssignWidget *tile : tiles)
    {
        EXPECT_EQ(tile->size(), tileSize) << tile->objectName().toStdString();
        // Tiles are grouped by their y in the panel's coordinates, so tiles of one row must share
        // exactly the same y, or the row count below fails.
        rows[tile->mapTo(panel, QPoint(0, 0)).y()].push_back(QRect(tile->mapTo(panel, QPoint(0, 0)), tile->size()));
    }
    ASSERT_EQ(rows.size(), 3u);
    for (const auto &row : rows)
    {
        ASSERT_EQ(row.second.size(), 8u) << "row at " << row.first;
        int right = 0;
        for (const QRect &tile : row.second)
            right = std::max(right, tile.right());
        // QRect::right() is the last pixel inside the tile, hence strictly less than the width.
        // The height check adds the full tile height to the top, which is one past the last pixel,
        // so there equality still fits.
        EXPECT_LT(right, panel->width()) << "row at " << row.first;
        EXPECT_LE(row.first + tileSize.height(), panel->height()) << "row at " << row.first;
    }
}

TEST_P(SpillsSetupFormTest, WithoutASurfaceThePageLinksNothingAndSaysSo)
{
    Build(UNIT_TYPE_V4200, false);
    // Must exist before the page is made, as the message is expected while the page is built and
    // shown.
    cTraceCollector traces;
    auto *page = Show(new cSpillsSetupForm(FormTestControlData(), nullptr));
    EXPECT_EQ(traces.Count(QStringLiteral("No surface to link the spills page's controls to")), 1);
    EXPECT_EQ(page->GetNumberOfBanks(), 0);
    EXPECT_EQ(page->DCAGrid(), nullptr);
    auto *active = page->findChild<cSwitchWidget *>(QStringLiteral("Active"));
    ASSERT_NE(active, nullptr);
    Tap(active);
    EXPECT_TRUE(Sent(Stand(), B::PARAM_SPILL_ACTIVE).empty());
}

INSTANTIATE_TEST_SUITE_P(Factors, SpillsSetupFormTest, testing::Values(1.0, 1.5));
} // namespace SurfaceDimmerAndSpillsTest
