// The external input page's signal generator and talkback assignments, with
// the confirmation before either reaches a main mix.
#include "TouchScreen/Forms/Processing/MixChannelExternalInputForm.h"

#include "QVTCommon/Protocol/ChannelMapperProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTQtGUIComponents/BlockingWidget.h"
#include "QVTQtGUIComponents/ChannelStrips/StripWidgetIndicator.h"
#include "QVTQtGUIComponents/PopupMessage.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QtGUIComponents/JTNetDrivers/SignalSlotDrivers/QtSignalSlotSwitchDriver.h"
#include "QtGUIComponents/Widgets/ColouredWidget.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Forms/Processing/InputSourceAssignPanel.h"

#include <QLayout>
#include <QVBoxLayout>

namespace MixChannelExternalInputFormAssignDetail
{
// Fills the two assign panels and turns switch states into the shades and texts on the page. A
// switch change updates the left and right flags or the talkback flag, and
// UpdateForTalkbackSigGenChanges then works out from these and the talk indicator what is covered.
// When a main mix is chosen, the assign widget signals the page, the page shows a popup, and the
// answer returns to the widget through a confirm signal. The panels can be emptied and filled
// again at any time, so flags and connections are set up anew with each widget.
constexpr int PERMISSION_AUDIO_SETTINGS = 0;
} // namespace MixChannelExternalInputFormAssignDetail

void cMixChannelExternalInputForm::ClearAssignPanel(cStyledPanel *panel, cChannelStripAssignWidgetStereoPair *&widget)
{
    // Cleared first, so code reached during the deletions finds null and not a dying widget.
    widget = nullptr;
    if (QLayout *layout = panel->layout())
    {
        while (QLayoutItem *item = layout->takeAt(0))
        {
            // A layout item does not own its widget, so both are deleted. For an item without a
            // widget this deletes null, which does nothing.
            delete item->widget();
            delete item;
        }
        // A widget accepts one layout at a time. Left in place, the old one would keep the next
        // QVBoxLayout from being installed.
        delete layout;
    }
}

void cMixChannelExternalInputForm::CreateSigGenPanel()
{
    using namespace MixChannelExternalInputFormAssignDetail;
    ClearAssignPanel(mSigGenPanel, mSigGenAssign);
    // Leaves the panel empty and the pointer null, so the next channel change tries again.
    if (mChannel == nullptr || mChannel->GetStripType() == NO_CHANNEL_STRIP)
        return;
    const double s = cScreenScaling::GetScalingFactor();
    auto *layout = new QVBoxLayout(mSigGenPanel);
    // Sizes are truncated after scaling: a factor of 1.5 gives a top margin of 48 and a container
    // of 120 by 84.
    layout->setContentsMargins(0, int(32 * s), 0, 0);
    auto *container = new QWidget(mSigGenPanel);
    container->setObjectName(QStringLiteral("SigGenAssignContainer"));
    container->setFixedSize(int(80 * s), int(56 * s));
    layout->addWidget(container, 0, Qt::AlignCenter);
    mSigGenAssign = new cChannelStripAssignWidgetStereoPair(container->size(), mChannel, *this, Qt::Horizontal,
                                                            container, true, false);
    // The starting state is read directly, since SwitchStateChanged is not connected yet.
    mSigGenLeftOn = mSigGenAssign->GetIsOn(cChannelStripAssignWidgetStereoPair::CHANNEL_TYPE_LEFT);
    mSigGenRightOn = mSigGenAssign->GetIsOn(cChannelStripAssignWidgetStereoPair::CHANNEL_TYPE_RIGHT);
    // The connections of a former widget ended when it was deleted, so a rebuild does not double
    // them.
    connect(mSigGenAssign, &cChannelStripAssignWidgetStereoPair::SwitchStateChanged, this,
            &cMixChannelExternalInputForm::SigGenStateChanged);
    connect(mSigGenAssign, &cChannelStripAssignWidgetStereoPair::MainsChannelSelectedSignal, this,
            &cMixChannelExternalInputForm::SigGenMainsChannelSelectedSlot);
    connect(this, &cMixChannelExternalInputForm::SigGenMainsChannelSelectConfirmSignal, mSigGenAssign,
            &cChannelStripAssignWidgetStereoPair::MainsChannelSelectedConfirmSlot);
    // Brings shade and texts in line before the drivers are linked. Changes that come over the
    // link then start from a settled state.
    SigGenAssignedStateChanged();
    mSigGenAssign->CreateAndLinkChannelSwitchDrivers(SIG_GEN_ASSIGN_NAME, mChannelMapperName.c_str(),
                                                     ChannelMapperProtocol::P_FIRST_SIGNAL_GENERATOR_ASSIGN);
    new cPermissionBlockingWidget(container, this, eUserPermissions(PERMISSION_AUDIO_SETTINGS), true);
    // The overlay is not part of the layout, so it survives a rebuild. The new container would
    // otherwise lie above it.
    mSigGenOverlay->raise();
}

void cMixChannelExternalInputForm::CreateTalkbackPanel()
{
    using namespace MixChannelExternalInputFormAssignDetail;
    ClearAssignPanel(mTalkbackPanel, mTalkbackAssign);
    if (mChannel == nullptr || mChannel->GetStripType() == NO_CHANNEL_STRIP)
        return;
    const double s = cScreenScaling::GetScalingFactor();
    auto *layout = new QVBoxLayout(mTalkbackPanel);
    layout->setContentsMargins(0, int(32 * s), 0, 0);
    auto *container = new QWidget(mTalkbackPanel);
    container->setObjectName(QStringLiteral("TalkbackAssignContainer"));
    container->setFixedSize(int(80 * s), int(56 * s));
    layout->addWidget(container, 0, Qt::AlignCenter);
    mTalkbackAssign = new cChannelStripAssignWidgetStereoPair(container->size(), mChannel, *this, Qt::Horizontal,
                                                              container, true, true);
    // Sent as a signal and not stored directly, so that listeners other than the page also learn
    // the starting state.
    emit TalkbackAssignedForMixChannelSignal(
        mTalkbackAssign->GetIsOn(cChannelStripAssignWidgetStereoPair::CHANNEL_TYPE_WHOLE) ? 1 : 0);
    // One signal feeds another. The receiving signal takes just the state, so the component is
    // dropped.
    connect(mTalkbackAssign, &cChannelStripAssignWidgetStereoPair::SwitchStateChanged, this,
            &cMixChannelExternalInputForm::TalkbackAssignedForMixChannelSignal);
    connect(mTalkbackAssign, &cChannelStripAssignWidgetStereoPair::MainsChannelSelectedSignal, this,
            &cMixChannelExternalInputForm::TalkbackMainsChannelSelectedSlot);
    connect(this, &cMixChannelExternalInputForm::TalkbackMainsChannelSelectConfirmSignal, mTalkbackAssign,
            &cChannelStripAssignWidgetStereoPair::MainsChannelSelectedConfirmSlot);
    mTalkbackAssign->CreateAndLinkChannelSwitchDrivers(TALKBACK_ASSIGN_NAME, mChannelMapperName.c_str(),
                                                       ChannelMapperProtocol::P_FIRST_TALKBACK_MIX_ASSIGN);
    new cPermissionBlockingWidget(container, this, eUserPermissions(PERMISSION_AUDIO_SETTINGS), true);
}

void cMixChannelExternalInputForm::UpdateSigGenPanelForChannelChange()
{
    if (mSigGenAssign == nullptr)
    {
        CreateSigGenPanel();
        return;
    }
    mSigGenAssign->ChangeAssignedChannel(mChannel);
    // The flags still hold the former channel's state and are read again before anything is drawn
    // from them.
    mSigGenLeftOn = mSigGenAssign->GetIsOn(cChannelStripAssignWidgetStereoPair::CHANNEL_TYPE_LEFT);
    mSigGenRightOn = mSigGenAssign->GetIsOn(cChannelStripAssignWidgetStereoPair::CHANNEL_TYPE_RIGHT);
    SigGenAssignedStateChanged();
}

void cMixChannelExternalInputForm::UpdateTalkbackPanelForChannelChange()
{
    if (mTalkbackAssign == nullptr)
        CreateTalkbackPanel();
    else
        mTalkbackAssign->ChangeAssignedChannel(mChannel);
}

void cMixChannelExternalInputForm::SigGenStateChanged(UBYTE State,
                                                      cChannelStripAssignWidgetStereoPair::eChannelType Component)
{
    const bool on = State != 0;
    if (Component == cChannelStripAssignWidgetStereoPair::CHANNEL_TYPE_RIGHT)
        mSigGenRightOn = on;
    else if (Component == cChannelStripAssignWidgetStereoPair::CHANNEL_TYPE_LEFT)
        mSigGenLeftOn = on;
    else
        mSigGenLeftOn = mSigGenRightOn = on;
    // The flags must be up to date here, because the calls below it read them and take no
    // arguments.
    SigGenAssignedStateChanged();
}

void cMixChannelExternalInputForm::SigGenAssignedStateChanged()
{
    const bool assigned = mSigGenLeftOn || mSigGenRightOn;
    // The meter is shaded while neither side is on. With left on and right off the shade is gone.
    mSigGenMeterOverlay->setVisible(!assigned);
    UpdateSigGenMuteStateChange();
    UpdateForTalkbackSigGenChanges();
}

void cMixChannelExternalInputForm::UpdateSigGenMuteStateChange()
{
    // A muted generator is mentioned just while it is assigned, so with both sides off the text
    // stays hidden even if the mute is on.
    mSigGenMutedText->setVisible(mSigGenMuteIndicator->GetState() && (mSigGenLeftOn || mSigGenRightOn));
}

void cMixChannelExternalInputForm::TalkbackAssignedStateChanged(UBYTE State)
{
    mTalkbackAssigned = State != 0;
    UpdateForTalkbackSigGenChanges();
}

// Talkback takes precedence over the generator. With talk active and assigned, the source chooser
// and the generator panel are both covered. With the left side on and talk inactive, the chooser
// alone is covered and the generator panel stays usable.
void cMixChannelExternalInputForm::UpdateForTalkbackSigGenChanges()
{
    cColouredWidget *sourceOverlay = mSourcePanel->GetShade();
    if (mTalkActiveIndicator->GetState() && mTalkbackAssigned)
    {
        sourceOverlay->show();
        // Showing alone does not change the stacking order, so the shade is also raised above its
        // siblings.
        sourceOverlay->raise();
        mSigGenOverlay->show();
        mSigGenOverlay->raise();
        mTalkActiveText->show();
        // Without this return the lines below would hide the overlay and the text again.
        return;
    }
    sourceOverlay->setVisible(mSigGenLeftOn || mSigGenRightOn);
    if (sourceOverlay->isVisible())
        sourceOverlay->raise();
    mSigGenOverlay->hide();
    mTalkActiveText->hide();
}

// Nothing is confirmed here. The answer reaches the assign widget later, through
// ActionPopupResult.
void cMixChannelExternalInputForm::SigGenMainsChannelSelectedSlot()
{
    mSigGenMainsPopup->Display(UI_LAYER_POPUP);
}

void cMixChannelExternalInputForm::TalkbackMainsChannelSelectedSlot()
{
    // With a count of 0 there is no question, and the widget gets the same 0 as after a refusal.
    // It is answered in either case and is not left waiting.
    if (mGroupsActiveDriver->GetIntegerValue() >= 1)
        mTalkbackMainsPopup->Display(UI_LAYER_POPUP);
    else
        emit TalkbackMainsChannelSelectConfirmSignal(0);
}

// Popups other than these two fall through without a signal.
void cMixChannelExternalInputForm::ActionPopupResult(cPopupMessage *popup, eMessageResult result)
{
    const UBYTE confirm = result == MESSAGE_RESULT_POSITIVE ? 1 : 0;
    if (popup == mSigGenMainsPopup)
        emit SigGenMainsChannelSelectConfirmSignal(confirm);
    else if (popup == mTalkbackMainsPopup)
        emit TalkbackMainsChannelSelectConfirmSignal(confirm);
}
