/*
 * Builds a settings page for audio sync and ties its controls to parameters on the mix rack and
 * the surface. Construction runs in a fixed order, from plain widgets through scaling, styling and
 * drivers to popups and links, because later stages use pointers the earlier ones leave behind.
 * The word clock list goes through a separate driver in both directions, since its rows and the
 * driver's values are numbered differently. Turning a converter off by hand is caught by a
 * transparent overlay, which opens a warning popup; accepting that popup moves the switch.
 */
#include "TouchScreen/Forms/Setup/Audio/SurfaceAudioSyncForm.h"

#include "Constants/PopupButtons.h"
#include "QVTCommon/Protocol/IOObjectNames.h"
#include "QVTCommon/Protocol/SurfaceAESSampleRateProtocol.h"
#include "QVTCommon/Protocol/WordClockOutProtocol.h"
#include "QVTCommon/UserProfile/UserPermissions.h"
#include "QVTQtGUIComponents/AudioSyncListItems.h"
#include "QVTQtGUIComponents/BlockingWidget.h"
#include "QVTQtGUIComponents/ListSelectionPopup.h"
#include "QVTQtGUIComponents/ListSelectionWidget.h"
#include "QVTQtGUIComponents/ListboxControlDriverWrapper.h"
#include "QVTQtGUIComponents/PopupMessage.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QtGUIComponents/JTNetDrivers/SignalSlotDrivers/QtSignalSlotListBoxDriver.h"
#include "QtGUIComponents/JTNetDrivers/SwitchControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/ColouredWidget.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"
#include "TouchScreen/Forms/Setup/Audio/Sync/AudioSyncParts.h"

#include <QCoreApplication>

#include <cstdio>

namespace SurfaceAudioSyncFormDetail
{
// The list rows follow this order, so 44K1 is row 0, the row CreateUI preselects.
constexpr eAESSampleRate OFFERED_RATES[] = {AES_SAMPLE_RATE_44K1_SRC, AES_SAMPLE_RATE_48K_SRC,
                                            AES_SAMPLE_RATE_96K_SRC_BYPASS};
constexpr int AES_PANEL_WIDTH = 400;
constexpr int AES_PANEL_HEIGHT = 240;
constexpr int AES_TITLE_HEIGHT = 36;
constexpr int AES_LIST_WIDTH = 300;
// The converter rows: object names, captions, popup titles, the surface's
// digital input number.
struct sSRCRow
{
    const char *mSwitchName;
    const char *mLabelName;
    // Caption and popup title are stored untranslated and pass through tr() when the page is
    // built. The context given to QT_TRANSLATE_NOOP has to stay the class name, or tr() would not
    // find their translations.
    const char *mCaption;
    const char *mPopupTitle;
    const char *mWrapperName;
    // Fills the number in the SURFACE_LOCAL_DIGITAL_INPUT format, which names the object the
    // switch links to: row 0 gives 1, row 1 gives 2.
    int mInput;
};
const sSRCRow SRC_ROWS[cSurfaceAudioSyncForm::SRC_ROWS] = {
    {"m9_10SRCSwitch", "mAESIn9_10SRCLabel", QT_TRANSLATE_NOOP("cSurfaceAudioSyncForm", "AES In 9/10 SRC Enabled"),
     QT_TRANSLATE_NOOP("cSurfaceAudioSyncForm", "Disabling AES In 9/10 SRC"), "Surface Audio AES 910 SRC Enable Switch",
     1},
    {"m11_12SRCSwitch", "mAESIn11_12SRCLabel", QT_TRANSLATE_NOOP("cSurfaceAudioSyncForm", "AES In 11/12 SRC Enabled"),
     QT_TRANSLATE_NOOP("cSurfaceAudioSyncForm", "Disabling AES In 11/12 SRC"),
     "Surface Audio AES 1112 SRC Enable Switch", 2},
};
// The surface's BNC switch carries no touch-screen prefix; its link uses
// the same name.
constexpr char BNC_SWITCH_NAME[] = "Surface Audio Sync BNC In Out Mode Switch";
} // namespace SurfaceAudioSyncFormDetail

cSurfaceAudioSyncForm::cSurfaceAudioSyncForm(const cControlData &controlData, QWidget *parent)
    : cFormBase(controlData, parent)
{
    setObjectName(QStringLiteral("SurfaceAudioSyncForm"));
    SetHelpName(QStringLiteral("SurfaceAudioSync"));
    BuildWidgets();
    cQVTScreenScaling::ScaleWidget(this);
    CreateUI();
    // Qt stacks a new child above its existing siblings, so creating the overlay after the main
    // panel puts it on top of the controls.
    mOverlay = new cPermissionBlockingWidget(this, PERMISSION_0_AUDIO_SETTINGS, true);
    cQVTScreenScaling::ScaleWidgetUIChildren(this);
    // Needs the converter overlays made in CreateUI, because it connects their presses to the
    // popups.
    CreatePopups();
    // Linking comes last, once the drivers, wrappers and signal connections that handle incoming
    // values are in place.
    CreateAssignments();
}

// This body runs before the QWidget base deletes the child widgets, so the BNC switch still exists
// while its wrapper is torn down.
cSurfaceAudioSyncForm::~cSurfaceAudioSyncForm()
{
    // Both leave the router under the dispatch lock before they go.
    mBNCWrapper.reset();
    mWordClockDriver.reset();
}

void cSurfaceAudioSyncForm::BuildWidgets()
{
    using namespace SurfaceAudioSyncFormDetail;
    setGeometry(0, 0, WIDTH, HEIGHT);
    mMainPanel = AudioSyncParts::MakeChild<cStyledPanel>(this, "mMainPanel", {5, 5, WIDTH - 10, HEIGHT - 10});
    mAESPanel =
        AudioSyncParts::MakeChild<cStyledPanel>(mMainPanel, "mAESPanel", {20, 15, AES_PANEL_WIDTH, AES_PANEL_HEIGHT});
    mAESSampleRateSelect = AudioSyncParts::MakeChild<cLabeledComponent>(mAESPanel, nullptr, {20, 42, 360, 80});
    for (int row = 0; row < SRC_ROWS; ++row)
    {
        // The qualified name is required: inside a member function plain SRC_ROWS is the class's
        // row count, not the table.
        const sSRCRow &detail = SurfaceAudioSyncFormDetail::SRC_ROWS[row];
        // Rows are 52 apart and 45 high: row 0 starts at 132, row 1 at 184 and ends at 229, which
        // still fits the panel height of 240.
        mSRCLabels[row] =
            AudioSyncParts::MakeChild<cTextDisplay>(mAESPanel, detail.mLabelName, {10, 132 + 52 * row, 250, 45});
        mSRCSwitches[row] =
            AudioSyncParts::MakeChild<cSwitchWidget>(mAESPanel, detail.mSwitchName, {275, 132 + 52 * row, 100, 45});
    }
    mBNCInOutTextDisplay =
        AudioSyncParts::MakeChild<cTextDisplay>(mMainPanel, "mBNCInOutTextDisplay", {20, 265, 400, 30});
    mBNCInOutSwitchWidget =
        AudioSyncParts::MakeChild<cSwitchWidget>(mMainPanel, "mBNCInOutSwitchWidget", {20, 298, 110, 55});
    mWordClockOutSelect = AudioSyncParts::MakeChild<cLabeledComponent>(mMainPanel, nullptr, {20, 365, 300, 110});
}

void cSurfaceAudioSyncForm::CreateUI()
{
    using namespace SurfaceAudioSyncFormDetail;
    namespace P = AudioSyncParts;
    const cTouchScreenFontManager *fonts = cTouchScreenFontManager::Instance();
    const double scale = cScreenScaling::GetScalingFactor();
    const bool compact = P::IsCompactSurface();

    mMainPanel->SetStyle(QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"));
    mAESPanel->SetStyle(QStringLiteral("TITLEBAR_COMPRESSED_GREY_BLUE_BACKGROUND_SILVER_BORDER"));
    // The title height is scaled by hand and rounded to the nearest whole number, so a scale of
    // 1.25 gives 45. It has to fit an unsigned char, which limits the result to 255.
    mAESPanel->SetTitle(tr("AES"), static_cast<unsigned char>(AES_TITLE_HEIGHT * scale + 0.5));

    mWordClockList = P::MakeWordClockList(this, mWordClockOutSelect, QStringLiteral("BNCWordClockSelect"));
    mWordClockDriver = P::MakeWordClockDriver(ApplyPrefix(GetTouchScreenType(), "Surface Audio BNC Wordclock Out"));
    mWordClockWrapper = P::MakeListWrapper(
        this, mWordClockList, ApplyPrefix(GetTouchScreenType(), "Surface Audio BNC Wordclock Out ListBox"));
    // Connected only after MakeWordClockList has preselected row 0, so that default is not passed
    // on to the driver as if the user had chosen it.
    connect(mWordClockList, &cListSelectionWidget::CurrentIndexChanged, this,
            &cSurfaceAudioSyncForm::BNCWordClockListIndexChanged);
    // The opposite direction: a change in the driver moves the list. It is connected before
    // CreateAssignments links the driver, so values arriving through the link reach the list.
    connect(mWordClockDriver.get(), &cQtSignalSlotListBoxDriver::CurrentIndexChanged, this,
            &cSurfaceAudioSyncForm::BNCWordClockChanged);
    mWordClockOutSelect->Init(tr("BNC Wordclock Out\n(VodAzuv & Surface)"), fonts->mLabelStyle, mWordClockList, 5,
                              LABEL_ALIGNMENT_ABOVE);
    mWordClockOutSelect->setObjectName(QStringLiteral("mWordClockOutSelect"));

    mAESSampleRateList = new cListSelectionWidget(*this, mAESSampleRateSelect);
    mAESSampleRateList->Init(this, this, fonts->mListboxStyle1, fonts->mListboxStyle2, fonts->mListboxStyle1,
                             fonts->mListboxStyle3, fonts->mListboxInactiveStyle);
    mAESSampleRateList->setFixedSize(AES_LIST_WIDTH, P::LIST_HEIGHT);
    for (eAESSampleRate rate : OFFERED_RATES)
        mAESSampleRateList->AddItem(new cAESSampleRateListItem(rate, mAESSampleRateList), true);
    mAESSampleRateList->SetCurrentIndex(0);
    if (cListSelectionPopup *popup = mAESSampleRateList->GetPopup())
        popup->SetHelpName(QStringLiteral("AESSampleRateSelect"));
    mAESSampleRateSelect->Init(compact ? tr("AES 9/10 Out Sample Rate") : tr("AES 9/10, 11/12, 13/14 Out Sample Rate"),
                               fonts->mLabelStyle, mAESSampleRateList, 5, LABEL_ALIGNMENT_ABOVE);
    mAESSampleRateSelect->setObjectName(QStringLiteral("mAESSampleRateSelect"));
    // This list's wrapper is linked straight to the surface's sample rate, without the row
    // conversion the word clock list needs.
    mAESSampleRateWrapper = P::MakeListWrapper(
        this, mAESSampleRateList, ApplyPrefix(GetTouchScreenType(), "Surface Audio AES Sample Rate ListBox"));

    for (int row = 0; row < SRC_ROWS; ++row)
    {
        const sSRCRow &detail = SurfaceAudioSyncFormDetail::SRC_ROWS[row];
        mSRCLabels[row]->SetFontStyle(fonts->mLabelStyle);
        mSRCLabels[row]->SetAlignment(Qt::AlignRight | Qt::AlignVCenter);
        mSRCLabels[row]->SetText(tr(detail.mCaption));
        cSwitchWidget *src = mSRCSwitches[row];
        src->SetStyle(QStringLiteral("LATCHING_GREY_GREEN"));
        src->SetFonts(fonts->mSwitchTextStyle, fonts->mSwitchTextStyle, fonts->mSwitchDisabledTextStyle);
        src->SetLabelText(QCoreApplication::translate("cUICommonTr", "Off"),
                          QCoreApplication::translate("cUICommonTr", "On"));
        // State 0 means the converter is in use and state 1 that it is off. The overlay visibility
        // and ActionPopupResult both depend on this meaning.
        src->SetInverted(true);
    }
    // Row 1 starts in state 1, so its overlay starts hidden below. This happens before the wrapper
    // exists and before StateChangedSignal is connected.
    mSRCSwitches[1]->SetState(1);
    for (int row = 0; row < SRC_ROWS; ++row)
        mSRCWrappers[row] = new cSwitchControlDriverWrapper(
            mSRCSwitches[row],
            ApplyPrefix(GetTouchScreenType(), SurfaceAudioSyncFormDetail::SRC_ROWS[row].mWrapperName));
    // The second row is only hidden on compact surfaces. Its wrapper, overlay, popup and link are
    // still made, so the loops over both rows need no null checks.
    if (compact)
    {
        mSRCSwitches[1]->hide();
        mSRCLabels[1]->hide();
    }
    for (int row = 0; row < SRC_ROWS; ++row)
    {
        // A fully transparent child that covers the switch and takes its presses. While it is
        // visible a press opens the popup instead of toggling the switch; while it is hidden the
        // switch can be turned on directly.
        auto *overlay = new cColouredWidget(mSRCSwitches[row], QColor(0, 0, 0, 0));
        overlay->setObjectName(QStringLiteral("%1Overlay").arg(mSRCSwitches[row]->objectName()));
        overlay->setGeometry(mSRCSwitches[row]->rect());
        overlay->SetMouseReportingEnabled(true);
        // Sets the starting visibility from the current state, as the signal connected below
        // reports later changes only.
        overlay->setVisible(mSRCSwitches[row]->GetState() == 0);
        mSRCOverlays[row] = overlay;
        connect(mSRCSwitches[row], &cSwitchWidget::StateChangedSignal, this,
                &cSurfaceAudioSyncForm::SRCSwitchStateChanged);
    }

    if (compact)
    {
        P::StyleBNCRow(mBNCInOutTextDisplay,
                       QCoreApplication::translate("cUICommonTr", "Surface BNC Wordclock Socket", "Audio Sync"),
                       mBNCInOutSwitchWidget);
        // Exists on compact surfaces only; CreateAssignments tests this pointer to decide whether
        // to queue the BNC link.
        mBNCWrapper.reset(new cSwitchControlDriverWrapper(mBNCInOutSwitchWidget, BNC_SWITCH_NAME));
    }
    else
    {
        mBNCInOutTextDisplay->hide();
        mBNCInOutSwitchWidget->hide();
    }
}

void cSurfaceAudioSyncForm::CreatePopups()
{
    for (int row = 0; row < SRC_ROWS; ++row)
    {
        mSRCPopups[row] = new cPopupMessage(this, tr(SurfaceAudioSyncFormDetail::SRC_ROWS[row].mPopupTitle),
                                            tr("Ensure AES sources are\nsync'd with internal clock."),
                                            BUTTONS_OK_CANCEL, MESSAGE_ICON_WARNING, true, true, nullptr, false);
        cPopupMessage *popup = mSRCPopups[row];
        // The popup is also the context object, so Qt drops the connection when the popup is
        // destroyed and the captured pointer is not used after that.
        connect(mSRCOverlays[row], &cColouredWidget::Pressed, popup, [popup] { popup->Display(); });
    }
}

void cSurfaceAudioSyncForm::CreateAssignments()
{
    namespace P = AudioSyncParts;
    const std::string rack = P::RackPrefix();
    const std::string surface = P::SurfacePrefix();
    // The word clock belongs to the mix rack, hence the rack prefix; the other links on this page
    // use the surface prefix.
    mWordClockDriver->Link((rack + WordClockOutProtocol::RACK_WORD_CLOCK_OUT_NAME).c_str(),
                           WordClockOutProtocol::P_VALUE, false, true, true);
    mAESSampleRateWrapper->Link((surface + IOObjectNames::SURFACE_AES_SAMPLE_RATE).c_str(),
                                SurfaceAESSampleRateProtocol::P_SAMPLE_RATE, 0);
    for (int row = 0; row < SRC_ROWS; ++row)
    {
        char input[64];
        // The format takes the row's input number, and snprintf cuts the name to the 64-byte
        // buffer, terminator included.
        std::snprintf(input, sizeof input, IOObjectNames::SURFACE_LOCAL_DIGITAL_INPUT,
                      SurfaceAudioSyncFormDetail::SRC_ROWS[row].mInput);
        mSRCWrappers[row]->Link((surface + input).c_str(), P::UNIT_VALUE, 0, 1);
    }
    if (mBNCWrapper != nullptr)
        P::QueueLink(surface + WordClockOutProtocol::SURFACE_BNC_CONTROLLER_NAME,
                     SurfaceAudioSyncFormDetail::BNC_SWITCH_NAME, false);
}

void cSurfaceAudioSyncForm::ActionPopupResult(cPopupMessage *popup, eMessageResult result)
{
    for (int row = 0; row < SRC_ROWS; ++row)
        if (popup == mSRCPopups[row])
        {
            // Accepting sets state 1, and the resulting state change hides the overlay through
            // SRCSwitchStateChanged. With any other result the switch keeps its state and the
            // overlay stays, so the next press asks again.
            if (result == MESSAGE_RESULT_POSITIVE)
                mSRCSwitches[row]->SetState(1);
            return;
        }
}

void cSurfaceAudioSyncForm::SRCSwitchStateChanged(UBYTE newState)
{
    // The row is found through sender(), so this has to run as a slot of one of the switches;
    // called directly it would match no row. State 0 puts the overlay back, whatever caused the
    // change.
    for (int row = 0; row < SRC_ROWS; ++row)
        if (sender() == mSRCSwitches[row])
            mSRCOverlays[row]->setVisible(newState == 0);
}

void cSurfaceAudioSyncForm::BNCWordClockChanged()
{
    // Driver to list: shows the rack's rate, and leaves the list as it is when the driver's index
    // is unknown.
    AudioSyncParts::ShowWordClock(mWordClockList, mWordClockDriver.get());
}

void cSurfaceAudioSyncForm::BNCWordClockListIndexChanged()
{
    // List to driver: writes the rate of the chosen row, or nothing if the row has no rate.
    AudioSyncParts::ChooseWordClock(mWordClockList, mWordClockDriver.get());
}
