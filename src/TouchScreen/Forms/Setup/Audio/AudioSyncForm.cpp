/*
 * Builds the audio sync page and ties each control to an object of the rack through a driver. A
 * choice in a list goes to its driver, and a change reported by the driver goes back to the list,
 * so the page shows what the driver holds. The widgets and drivers have to exist before the links
 * are made, and the drivers are torn down before the widgets they serve. The BNC direction switch
 * is set up only on compact racks and is hidden on the others.
 */
#include "TouchScreen/Forms/Setup/Audio/AudioSyncForm.h"

#include "JTNet/Core/NetObject.h"
#include "JTNet/Core/Syscall.h"
#include "QVTCommon/Protocol/ClockSourceProtocol.h"
#include "QVTCommon/Protocol/RackObjectNames.h"
#include "QVTCommon/Protocol/WordClockOutProtocol.h"
#include "QVTCommon/UserProfile/UserPermissions.h"
#include "QVTQtGUIComponents/AudioSyncListItems.h"
#include "QVTQtGUIComponents/BlockingWidget.h"
#include "QVTQtGUIComponents/ListSelectionPopup.h"
#include "QVTQtGUIComponents/ListSelectionWidget.h"
#include "QVTQtGUIComponents/ListboxControlDriverWrapper.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QtGUIComponents/JTNetDrivers/LEDWidgetDriver.h"
#include "QtGUIComponents/JTNetDrivers/SignalSlotDrivers/QtSignalSlotListBoxDriver.h"
#include "QtGUIComponents/JTNetDrivers/SwitchControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/LEDWidget.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"
#include "TouchScreen/Forms/Setup/Audio/Sync/AudioSyncParts.h"

#include <QCoreApplication>

namespace AudioSyncFormDetail
{
// The sources the page offers, in list order; the expander sources are not.
constexpr eClockSource OFFERED_SOURCES[] = {CLOCK_SOURCE_INTERNAL,          CLOCK_SOURCE_RACK_EXT_BNC,
                                            CLOCK_SOURCE_RACK_IO_PORT_1,    CLOCK_SOURCE_RACK_IO_PORT_2,
                                            CLOCK_SOURCE_RACK_IO_PORT_3,    CLOCK_SOURCE_SURFACE_EXT_BNC,
                                            CLOCK_SOURCE_SURFACE_IO_PORT_4, CLOCK_SOURCE_SURFACE_IO_PORT_5};
constexpr int LED_SIZE = 35;
} // namespace AudioSyncFormDetail

// The form itself is scaled early but its children last, because CreateUI and the overlay still
// add children that the final pass has to reach. Drivers come from CreateUI, so CreateAssignments
// must follow it.
cAudioSyncForm::cAudioSyncForm(const cControlData &controlData, QWidget *parent) : cFormBase(controlData, parent)
{
    setObjectName(QStringLiteral("AudioSyncForm"));
    SetHelpName(QStringLiteral("AudioSync"));
    BuildWidgets();
    cQVTScreenScaling::ScaleWidget(this);
    CreateUI();
    CreateAssignments();
    mOverlay = new cPermissionBlockingWidget(this, PERMISSION_0_AUDIO_SETTINGS, true);
    cQVTScreenScaling::ScaleWidgetUIChildren(this);
}

// This body runs before the base class deletes the child widgets, so the drivers go while the
// widgets they point to still exist.
cAudioSyncForm::~cAudioSyncForm()
{
    // Every driver leaves the router under the dispatch lock before it goes
    // (their pointers take it), the LED's first.
    mSyncLockDriver.reset();
    mClockSourceDriver.reset();
    mWordClockDriver.reset();
    mBNCWrapper.reset();
}

// Creates the empty frame of the page in unscaled coordinates; CreateUI fills it. The main panel
// leaves 5 on each side, which makes it 760 by 492 within 770 by 502.
void cAudioSyncForm::BuildWidgets()
{
    setGeometry(0, 0, WIDTH, HEIGHT);
    mMainPanel = AudioSyncParts::MakeChild<cStyledPanel>(this, "mMainPanel", {5, 5, WIDTH - 10, HEIGHT - 10});
    mClockSourceSelect = AudioSyncParts::MakeChild<cLabeledComponent>(mMainPanel, nullptr, {40, 30, 420, 90});
    mSyncLockIcon = AudioSyncParts::MakeChild<cLabeledComponent>(mMainPanel, nullptr, {540, 30, 180, 90});
    mBNCInOutTextDisplay =
        AudioSyncParts::MakeChild<cTextDisplay>(mMainPanel, "mBNCInOutTextDisplay", {40, 170, 420, 30});
    mBNCInOutSwitchWidget =
        AudioSyncParts::MakeChild<cSwitchWidget>(mMainPanel, "mBNCInOutSwitchWidget", {40, 205, 110, 55});
    mWordClockOutSelect = AudioSyncParts::MakeChild<cLabeledComponent>(mMainPanel, nullptr, {40, 330, 300, 110});
}

// Fills the labelled frames with lists, LED and switch, and creates the drivers without linking
// them. Each list is complete before its signals are connected.
void cAudioSyncForm::CreateUI()
{
    using namespace AudioSyncFormDetail;
    namespace P = AudioSyncParts;
    const cTouchScreenFontManager *fonts = cTouchScreenFontManager::Instance();
    const double scale = cScreenScaling::GetScalingFactor();
    mMainPanel->SetStyle(QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"));

    mClockSourceList = new cListSelectionWidget(*this, mClockSourceSelect);
    mClockSourceList->Init(this, this, fonts->mListboxStyle1, fonts->mListboxStyle2, fonts->mListboxStyle1,
                           fonts->mListboxStyle3, fonts->mListboxInactiveStyle);
    mClockSourceList->setFixedHeight(P::LIST_HEIGHT);
    // Multiplied by hand and rounded to the nearest pixel, since int() alone would cut off the
    // fraction: 380 at a factor of 1.5 gives 570.
    mClockSourceList->SetListItemWidth(int(CLOCK_SOURCE_ITEM_WIDTH * scale + 0.5));
    for (eClockSource source : OFFERED_SOURCES)
        mClockSourceList->AddItem(new cClockSourcesListItem(source, mClockSourceList), true);
    // Selects the internal clock as a starting display. This happens before the list is connected
    // to its slot, so it is not sent to the driver as if the user had chosen it.
    mClockSourceList->SetCurrentIndex(0);
    if (cListSelectionPopup *popup = mClockSourceList->GetPopup())
        popup->SetHelpName(QStringLiteral("ClockSourceSelect"));
    mClockSourceSelect->Init(tr("Audio Clock Source"), // contract-literal: the caption the user reads
                             fonts->mLabelStyle, mClockSourceList, 5, LABEL_ALIGNMENT_ABOVE);
    mClockSourceSelect->setObjectName(QStringLiteral("mClockSourceSelect"));
    mClockSourceWrapper = P::MakeListWrapper(this, mClockSourceList,
                                             ApplyPrefix(GetTouchScreenType(), "Audio Sync Source Select ListBox"));
    // Same array and same order as the list items, so that index i in the driver and row i in the
    // list mean the same source. ClockSourceChanged copies the index across on that basis; row 1,
    // for example, is CLOCK_SOURCE_RACK_EXT_BNC in both.
    QList<UBYTE> values;
    for (eClockSource source : OFFERED_SOURCES)
        values.append(UBYTE(source));
    {
        // The inner block keeps the lock to the construction of the driver; connecting the signals
        // afterwards is done without it.
        cSyscallPollLocker lock;
        mClockSourceDriver.reset(new cQtSignalSlotListBoxDriver(
            nullptr, ApplyPrefix(GetTouchScreenType(), "Audio Sync Source Select"), values, P::DRIVER_READ_COUNT));
    }
    // The two connections form a loop: list to driver for the user's choice, driver to list for
    // the value reported back.
    connect(mClockSourceList, &cListSelectionWidget::CurrentIndexChanged, this,
            &cAudioSyncForm::ClockSourceListIndexChanged);
    connect(mClockSourceDriver.get(), &cQtSignalSlotListBoxDriver::CurrentIndexChanged, this,
            &cAudioSyncForm::ClockSourceChanged);

    mWordClockList = P::MakeWordClockList(this, mWordClockOutSelect, QStringLiteral("BNCWordclockOut"));
    mWordClockOutSelect->Init(tr("BNC Wordclock Out\n(VodAzuv & Surface)"), fonts->mLabelStyle, mWordClockList, 5,
                              LABEL_ALIGNMENT_ABOVE);
    mWordClockOutSelect->setObjectName(QStringLiteral("mWordClockOutSelect"));
    mWordClockWrapper =
        P::MakeListWrapper(this, mWordClockList, ApplyPrefix(GetTouchScreenType(), "Audio BNC Wordclock Out ListBox"));
    // The word clock list follows the same pattern as the clock source, with its items and its
    // driver made by the AudioSyncParts helpers.
    mWordClockDriver = P::MakeWordClockDriver(ApplyPrefix(GetTouchScreenType(), "Audio BNC Wordclock Out"));
    connect(mWordClockList, &cListSelectionWidget::CurrentIndexChanged, this,
            &cAudioSyncForm::BNCWordClockListIndexChanged);
    connect(mWordClockDriver.get(), &cQtSignalSlotListBoxDriver::CurrentIndexChanged, this,
            &cAudioSyncForm::BNCWordClockChanged);

    const QSize ledSize(LED_SIZE, LED_SIZE);
    // The form owns the images and gives the LED a bare pointer to them.
    mSyncLockImages = std::make_unique<sLEDImages>(
        sLEDImages{GetIconImage(ledSize, QStringLiteral("CROSS")), GetIconImage(ledSize, QStringLiteral("TICK"))});
    mSyncLockLED = new cLEDWidget(mSyncLockIcon);
    mSyncLockLED->SetLEDImages(mSyncLockImages.get(), true);
    mSyncLockIcon->Init(tr("Audio Sync Lock"), fonts->mLabelStyle, mSyncLockLED, 5, LABEL_ALIGNMENT_ABOVE);
    mSyncLockIcon->setObjectName(QStringLiteral("mSyncLockIcon"));
    {
        cSyscallPollLocker lock;
        // The driver is given the LED here, but its source, the rack's PLL lock object, is
        // attached only in CreateAssignments.
        mSyncLockDriver.reset(
            new cLEDWidgetDriver(mSyncLockLED, ApplyPrefix(GetTouchScreenType(), "Audio Sync Lock Icon LED")));
    }

    // On any other rack the caption and the switch are hidden and mBNCWrapper stays null, so users
    // of GetBNCWrapper() have to expect null.
    if (P::IsCompactRack(P::RackUnitType()))
    {
        P::StyleBNCRow(mBNCInOutTextDisplay,
                       QCoreApplication::translate("cUICommonTr", "VodAzuv BNC Wordclock Socket", "Audio Sync"),
                       mBNCInOutSwitchWidget);
        mBNCWrapper.reset(new cSwitchControlDriverWrapper(
            mBNCInOutSwitchWidget, ApplyPrefix(GetTouchScreenType(), "Audio Sync BNC In Out Mode Switch")));
    }
    else
    {
        mBNCInOutTextDisplay->hide();
        mBNCInOutSwitchWidget->hide();
    }
}

// Joins the drivers to the rack's objects, whose full names are the rack prefix followed by the
// protocol name. The prefix is read once, so all links made here go to the same rack.
void cAudioSyncForm::CreateAssignments()
{
    namespace P = AudioSyncParts;
    const std::string rack = P::RackPrefix();
    mClockSourceDriver->Link((rack + ClockSourceProtocol::RACK_SOURCE_NAME).c_str(), ClockSourceProtocol::P_VALUE,
                             false, true, true);
    mWordClockDriver->Link((rack + WordClockOutProtocol::RACK_WORD_CLOCK_OUT_NAME).c_str(),
                           WordClockOutProtocol::P_VALUE, false, true, true);
    P::QueueLink(rack + ClockSourceProtocol::RACK_PLL_LOCKED_NAME, mSyncLockDriver->GetAudioObject()->GetName(), false);
    // The wrapper exists only if CreateUI found a compact rack; on other racks there is nothing to
    // link.
    if (mBNCWrapper != nullptr && P::IsCompactRack(P::RackUnitType()))
        if (const cNetObject *bnc = mBNCWrapper->GetAudioObject())
            P::QueueLink(rack + RackObjectNames::WORD_CLOCK_BNC_CONTROLLER, bnc->GetName(), false);
}

// Sends the source held by the chosen item, not its row number, because the rows are a selection
// of sources in their own order. With no current item, or one of another type, the cast gives null
// and nothing is sent.
void cAudioSyncForm::ClockSourceListIndexChanged()
{
    if (const auto *item = qobject_cast<const cClockSourcesListItem *>(mClockSourceList->CurrentItem()))
        mClockSourceDriver->SetValue(UBYTE(item->GetClockSource()));
}

// Needs no translation, since driver and list share one order. If the list signals again, the item
// in that row yields the same source the driver already holds.
void cAudioSyncForm::ClockSourceChanged()
{
    mClockSourceList->SetCurrentIndex(mClockSourceDriver->GetCurrentIndex());
}

// The translation between row and rate is left to the shared helper, as it is in
// BNCWordClockChanged for the way back; the two have to be used as a pair on the same list and
// driver.
void cAudioSyncForm::BNCWordClockListIndexChanged()
{
    AudioSyncParts::ChooseWordClock(mWordClockList, mWordClockDriver.get());
}

void cAudioSyncForm::BNCWordClockChanged()
{
    AudioSyncParts::ShowWordClock(mWordClockList, mWordClockDriver.get());
}
