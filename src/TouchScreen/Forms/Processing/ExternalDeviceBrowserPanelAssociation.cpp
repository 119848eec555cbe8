// The browser panel's association sub-panel: the socket group and socket of
// the current device channel, the deferred dirty test and Apply, Cancel and
// the move question.
#include "TouchScreen/Forms/Processing/ExternalDeviceBrowserPanel.h"

#include "Constants/StyleKeys.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/TouchScreen/UIManagers/AudioSendPoint.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketManager.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketProxy.h"
#include "QVTCommon/TouchScreen/UIManagers/UIExternalDevice.h"
#include "QVTCommon/TouchScreen/UIManagers/UIExternalDeviceManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTCommon/TouchScreen/UIManagers/UISennheiserMediaControlDevice.h"
#include "QVTCommon/TouchScreen/UIManagers/UISennheiserMediaControlManager.h"
#include "QVTQtGUIComponents/ListSelectionWidget.h"
#include "QVTQtGUIComponents/ListboxControlDriverWrapper.h"
#include "QVTQtGUIComponents/ListboxWidget.h"
#include "QVTQtGUIComponents/ProjectUIUtility.h"
#include "QVTQtGUIComponents/QVTListboxWidget.h"
#include "QVTQtGUIComponents/SourceListItems.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QVTQtGUIComponents/SwitchStyleAndFonts.h"
#include "QtGUIComponents/JTNetDrivers/UserControlDataRepresenter.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "TouchScreen/Core/SocketStatusWidget.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"

#include <QCoreApplication>

#include <algorithm>
#include <string>

namespace ExternalDeviceBrowserPanelAssociationDetail
{
// Socket group by index: its location (-1 for "Unassigned") and the source
// choice whose text names it, so the group list shows the insert screen's
// texts.
struct sGroup
{
    int mLocation;
    eSourceSelection mSelection;
};
// The position in this table is the group number used everywhere else: the row in the group list,
// the ranges in SelectedItemChanged (1, 2, 3 to 10, 11) and the numbers in GetDisabledSelections.
// Moving or inserting a row means changing those literals too.
const sGroup GROUPS[cExternalDeviceBrowserPanel::NUMBER_OF_SOCKET_GROUPS] = {
    {-1, SOURCE_SELECTION_UNASSIGNED},
    {cSocket::LOC_VODAZUV_LOCAL, SOURCE_SELECTION_RACK_SOCKETS},
    {cSocket::LOC_SURFACE_LOCAL, SOURCE_SELECTION_SURFACE_SOCKETS},
    {cSocket::LOC_SURFACE_STROND, SOURCE_SELECTION_SURFACE_PX_56},
    {cSocket::LOC_SURFACE_IO_PORT_A, SOURCE_SELECTION_SURFACE_IO_PORT_4},
    {cSocket::LOC_SURFACE_IO_PORT_B, SOURCE_SELECTION_SURFACE_IO_PORT_5},
    {cSocket::LOC_VODAZUV_STROND_12, SOURCE_SELECTION_RACK_PX_12},
    {cSocket::LOC_VODAZUV_STROND_34, SOURCE_SELECTION_RACK_PX_34},
    {cSocket::LOC_VODAZUV_IO_PORT_A, SOURCE_SELECTION_RACK_IO_PORT_1},
    {cSocket::LOC_VODAZUV_IO_PORT_B, SOURCE_SELECTION_RACK_IO_PORT_2},
    {cSocket::LOC_VODAZUV_IO_PORT_C, SOURCE_SELECTION_RACK_IO_PORT_3},
    {cSocket::LOC_VODAZUV_ZORVANE_MAIN, SOURCE_SELECTION_MAIN_ZORVANE}};

// Looks the text up in the "cUICommonTr" context instead of this class's own, so these labels need
// their translations there and not under the panel's tr().
QString CommonTr(const char *text, const char *comment)
{
    return QCoreApplication::translate("cUICommonTr", text, comment);
}

const sFontStyle &Font(sFontStyle cTouchScreenFontManager::*style)
{
    return cTouchScreenFontManager::StyleOf(style);
}

// Null when there is no manager holder, so callers have to test the result.
cSocketManager *Sockets()
{
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    return holder != nullptr ? holder->GetSocketManager() : nullptr;
}
} // namespace ExternalDeviceBrowserPanelAssociationDetail

int cExternalDeviceBrowserPanel::LocationOfGroup(int group)
{
    using namespace ExternalDeviceBrowserPanelAssociationDetail;
    // The result -1 covers both row 0 and a number outside the table, so a caller that has to tell
    // them apart must check the range itself.
    return group >= 0 && group < NUMBER_OF_SOCKET_GROUPS ? GROUPS[group].mLocation : -1;
}

// Needs mBackground to exist. It makes the widgets and their connections only; mGroupDriver and
// mSocketDriver come from MakeAssociationDrivers, which in turn needs the selector and field made
// here.
void cExternalDeviceBrowserPanel::BuildAssociationPanel()
{
    using namespace ExternalDeviceBrowserPanelAssociationDetail;
    mAssociationPanel = new cStyledPanel(mBackground);
    mAssociationPanel->setGeometry(225, 365, 320, 130);
    mAssociationPanel->SetStyle(QStringLiteral("TITLEBAR_COMPRESSED_GREY_BLUE_BACKGROUND_SILVER_BORDER"));
    mAssociationPanel->SetFont(Font(&cTouchScreenFontManager::mPanelTitleStyle));
    SetAssociationTitle(CommonTr("Associate Device Channel With Socket", "Processing control"));

    mGroupSelect = new cListSelectionWidget(*this, mAssociationPanel);
    mGroupSelect->setGeometry(10, 40, 200, 35);
    const cTouchScreenFontManager *fonts = cTouchScreenFontManager::Instance();
    if (fonts != nullptr)
        mGroupSelect->Init(this, this, fonts->mListboxStyle1, fonts->mListboxStyle2, fonts->mListboxStyle1,
                           fonts->mListboxStyle3, fonts->mListboxInactiveStyle);
    // Rows are added in table order, which is what lets CurrentIndex() be used directly as an
    // index into GROUPS.
    for (const sGroup &group : GROUPS)
        mGroupSelect->AddItem(cSourcesListItem::CreateDescription(group.mSelection), true);
    mGroupSelect->SetCurrentIndex(0);

    mSocketLabel = new cTextDisplay(CommonTr("Socket", nullptr), Font(&cTouchScreenFontManager::mSmallLabelStyle),
                                    mAssociationPanel);
    mSocketLabel->setGeometry(10, 85, 55, 35);
    mSocketLabel->SetAlignment(Qt::AlignCenter);
    // Label and field start hidden to match row 0, which has no socket number; SelectedItemChanged
    // shows them for the other groups.
    mSocketLabel->hide();
    mSocketField = new cValueWidget(int(GetControlFlags()), mAssociationPanel);
    // The browser page shows the number in the touch screen's own value
    // font, the associate popup in the widget library's.
    if (!mBrowserMode)
        mSocketField->Init(cFontManager::Instance()->GetDefaultLabelStyle(), cValueWidgetBase::VALUE_BOX);
    else if (fonts != nullptr)
        mSocketField->Init(fonts->mValueStyle, cValueWidgetBase::VALUE_BOX);
    mSocketField->setGeometry(70, 85, 60, 35);
    mSocketField->hide();
    mSocketStatus = new cSocketStatusWidget(mAssociationPanel);
    mSocketStatus->setGeometry(140, 83, 40, 40);

    mApplyButton = MakeButton(mAssociationPanel, "AssociationApplyButton", CommonTr("Apply", "Button label"),
                              MOMENTARY_GREEN, QRect(225, 40, 85, 35));
    mCancelButton = MakeButton(mAssociationPanel, "AssociationCancelButton", CommonTr("Cancel", "Button label"),
                               MOMENTARY_RED, QRect(225, 85, 85, 35));
    // Both buttons stay disabled until TestForDirtyStatus finds a selection that differs from the
    // channel's present source.
    mApplyButton->setEnabled(false);
    mCancelButton->setEnabled(false);
    mCancelButton->setVisible(mBrowserMode);
    connect(mApplyButton, &cSwitchWidget::Released, this, &cExternalDeviceBrowserPanel::ApplyPressed);
    connect(mCancelButton, &cSwitchWidget::Released, this, &cExternalDeviceBrowserPanel::CancelPressed);

    mClearOfflineButton = MakeButton(mBackground, "ClearOfflineDevicesButton", tr("Clear Offline Devices"),
                                     MOMENTARY_GREEN, QRect(560, 365, 200, 38));
    mUnassignOfflineButton = MakeButton(mBackground, "UnassignAllOfflineButton", tr("Unassign All Offline"),
                                        "MOMENTARY_YELLOW", QRect(560, 411, 200, 38));
    mUnassignAllButton = MakeButton(mBackground, "UnassignAllButton", tr("Unassign All"), MOMENTARY_RED,
                                    QRect(560, 457, 200, 38));
    connect(mClearOfflineButton, &cSwitchWidget::Released, this,
            &cExternalDeviceBrowserPanel::ClearOfflineButtonPressed);
    connect(mUnassignOfflineButton, &cSwitchWidget::Released, this,
            &cExternalDeviceBrowserPanel::UnassignAllOfflineButtonPressed);
    connect(mUnassignAllButton, &cSwitchWidget::Released, this,
            &cExternalDeviceBrowserPanel::UnassignAllButtonPressed);

    // Row 0 is current at this point, and neither SocketNumberChanged nor GetSelectedAudioSource
    // reads the list for that row. SelectedItemChanged refills it as soon as one of the groups 1
    // to 11 is chosen.
    mSocketList = ExternalRFDeviceSockets::InputSockets(cSocket::LOC_VODAZUV_LOCAL);
    // Connected after the SetCurrentIndex(0) above, because SelectedItemChanged uses
    // mSocketDriver, which is still null while this function runs.
    connect(mGroupSelect->GetUserControl(), &cListboxWidget::SelectedItemChanged, this,
            &cExternalDeviceBrowserPanel::SelectedItemChanged);
    // The dirty test is reached through two queued steps, DelayTestForDirtyStatus to
    // NowTestForDirtyStatus to TestForDirtyStatus, so it runs from the event loop after the
    // current handler has finished changing the selector and field. Several requests made in one
    // go collapse into one test, since the first to arrive clears mDirtyPending.
    connect(this, &cExternalDeviceBrowserPanel::DelayTestForDirtyStatus, this,
            &cExternalDeviceBrowserPanel::NowTestForDirtyStatus, Qt::QueuedConnection);
    connect(this, &cExternalDeviceBrowserPanel::NowTestForDirtyStatus, this,
            &cExternalDeviceBrowserPanel::TestForDirtyStatus, Qt::QueuedConnection);
}

// Has to follow BuildAssociationPanel and come before anything that calls SelectedItemChanged or
// SocketNumberChanged, as both use mSocketDriver without testing it.
void cExternalDeviceBrowserPanel::MakeAssociationDrivers(const char *namePrefix)
{
    // A null prefix becomes an empty string, since a std::string must not be built from a null
    // pointer.
    const std::string prefix = namePrefix != nullptr ? namePrefix : "";
    // Only browser mode hands the external controller manager to the two drivers; in popup mode
    // they get null.
    cExternalControllerManagerBase *manager = mBrowserMode ? GetExternalControllerManager() : nullptr;
    mGroupDriver = new cListboxControlDriverWrapper(
        mGroupSelect->GetUserControl(),
        ApplyPrefix(GetTouchScreenType(), (prefix + " External Devices Browse Source Select").c_str()), manager,
        cListboxControlDriverWrapper::SWITCH);
    mSocketDriver = new cUserControlDataRepresenter(
        mSocketField, ApplyPrefix(GetTouchScreenType(), (prefix + " External Devices Browse Socket Driver").c_str()),
        cProjectUIUtility::GetDefaultRepresentedData(), manager, cUserControl::DELTA, false, nullptr);
    // The drivers name their controls after themselves; the panel's names go
    // back on.
    mGroupSelect->setObjectName(QStringLiteral("SocketGroupSelect"));
    mGroupSelect->GetUserControl()->setObjectName(QStringLiteral("SocketTypeSelect"));
    mSocketField->setObjectName(QStringLiteral("SocketField"));
    // Goes to SocketFieldChanged and not straight to SocketNumberChanged, because a change
    // reported by the driver must also clear mNoSocket.
    connect(mSocketDriver, &cUserControlDataRepresenter::SelectedDataChanged, this,
            &cExternalDeviceBrowserPanel::SocketFieldChanged);
}

void cExternalDeviceBrowserPanel::SetAssociationTitle(const QString &title)
{
    mAssociationTitle = title;
    // The title height scales with the screen, for example 32 at factor 1 and 48 at 1.5, and the
    // product has to fit in a UBYTE.
    mAssociationPanel->SetTitle(title, UBYTE(cScreenScaling::GetScalingFactor() * 32), Qt::Horizontal,
                                Qt::AlignHCenter);
    mAssociationPanel->setObjectName(QStringLiteral("AssociationPanel"));
}

// Returns true only to the outermost caller, which must pass that value to
// PerformTestForDirtyStatus. For example, UpdateInfoToCurrentDevice gets true, and the
// SelectedItemChanged it calls gets false, so the inner call cannot lift the suspension halfway
// through the update.
bool cExternalDeviceBrowserPanel::SuspendTestForDirtyStatus()
{
    const bool wasClear = !mDirtySuspended;
    mDirtySuspended = true;
    return wasClear;
}

void cExternalDeviceBrowserPanel::PerformTestForDirtyStatus(bool wasClear)
{
    // A nested caller leaves both the suspension and the request for a test to the outermost one.
    if (!wasClear)
        return;
    mDirtySuspended = false;
    mDirtyPending = true;
    emit DelayTestForDirtyStatus();
}

bool cExternalDeviceBrowserPanel::CalculateDirtyStatus() const
{
    // Without a selected row and a current item there is nothing to compare with, so the panel
    // counts as unchanged.
    if (mDeviceList->GetSelectedItem() == nullptr || mCurrentItem == nullptr)
        return false;
    bool valid = false;
    const sAudioSource source = GetSelectedAudioSource(valid);
    // A selection that leads to no usable source is not dirty, which keeps Apply disabled. Row 0
    // is valid, so choosing it for a channel that has a source counts as a change and lets Apply
    // unassign it.
    return valid && !source.IsSameSource(mCurrentItem->GetAudioSource());
}

void cExternalDeviceBrowserPanel::TestForDirtyStatus()
{
    // A test that arrives during a suspension leaves mDirtyPending set, and the call that ends the
    // suspension queues another. A test that arrives with nothing pending is a duplicate of one
    // already done.
    if (mDirtySuspended || !mDirtyPending)
        return;
    mDirtyPending = false;
    ++mDirtyTests;
    const bool dirty = CalculateDirtyStatus();
    mApplyButton->setEnabled(dirty);
    // Cancel is hidden in popup mode and is kept disabled there as well.
    mCancelButton->setEnabled(dirty && mBrowserMode);
}

// Works out group and socket from a source and leaves them in mGroupIndex and mSocketIndex without
// touching the widgets; ShowSocketInfo does that. The pair 0 and 0 stands for "Unassigned", and a
// socket index of -1 means that no entry of the group's list matches.
void cExternalDeviceBrowserPanel::CalculateSocketInfo(const sAudioSource &source)
{
    mGroupIndex = 0;
    mSocketIndex = 0;
    if (source.mSourceType == SOURCE_MUTED_CHANNEL)
        return;
    cSocketProxy *proxy = ExternalRFDeviceSockets::ProxyOfSource(source);
    if (proxy == nullptr)
        return;
    const int location = proxy->GetProxyKey().mLocation;
    // Locations outside this range are reported and give socket -1. One inside the range that has
    // no row in GROUPS passes this test, matches nothing in the loop below and stays at group 0,
    // socket 0.
    if (location > cSocket::LOC_VIRTUAL_SOUND_CHECK || location < 0)
    {
        ERR_TRACE("Unhandled Socket Type");
        mSocketIndex = -1;
        return;
    }
    // Starts at 1 because row 0 holds -1, which is no location.
    for (int group = 1; group < NUMBER_OF_SOCKET_GROUPS; ++group)
        if (LocationOfGroup(group) == location)
        {
            mGroupIndex = group;
            mSocketList = ExternalRFDeviceSockets::InputSockets(location);
            const auto at = std::find(mSocketList.begin(), mSocketList.end(), proxy);
            // The position in the list is the same number the socket field's driver holds: a proxy
            // found as the fourth entry gives 3.
            mSocketIndex = at != mSocketList.end() ? int(at - mSocketList.begin()) : -1;
            return;
        }
}

void cExternalDeviceBrowserPanel::ShowSocketInfo()
{
    // The order of the steps here matters. The group comes first, because SelectedItemChanged
    // refills mSocketList and gives the field a new data set or range; a socket number set before
    // that would be lost or judged by the old group's range.
    mGroupSelect->SetCurrentIndex(mGroupIndex);
    // Called directly so that list, range and status are rebuilt even when the group is the same
    // as before.
    SelectedItemChanged();
    if (mSocketIndex >= 0)
        mSocketDriver->SetSelectedData(UWORD(mSocketIndex));
    // Set after the driver's value, because SelectedItemChanged clears the flag and so does
    // SocketFieldChanged when the driver reports a change. With socket -1 the field keeps some
    // number, and this flag is what stops it from being taken as a choice.
    mNoSocket = mSocketIndex < 0;
    SocketNumberChanged();
}

// The given source lasts only in popup mode. In browser mode UpdateInfoToCurrentDevice works the
// socket out again from the current item if that is a valid receiver, or goes back to "Unassigned"
// if there is no item.
void cExternalDeviceBrowserPanel::ForceToSocketInfo(const sAudioSource &source)
{
    CalculateSocketInfo(source);
    ShowSocketInfo();
    UpdateInfoToCurrentDevice();
}

void cExternalDeviceBrowserPanel::UpdateInfoToCurrentDevice()
{
    // Held over the whole update, so the many changes to selector and field below end in a single
    // request for a dirty test.
    const bool wasClear = SuspendTestForDirtyStatus();
    if (mCurrentItem != nullptr)
    {
        // ApplyPressed sends its request for mCurrent, so these three values must be kept in step
        // with mCurrentItem.
        mCurrent.mDevice = mCurrentItem->GetDeviceIndex();
        mCurrent.mChannel = mCurrentItem->GetChannelIndex();
        mCurrent.mType = mCurrentItem->GetDeviceType();
        if (mCurrentItem->IsValidReceiverDevice())
        {
            SetAssociationTitle(mCurrentItem->GetDeviceName().isEmpty()
                                    ? tr("Associate Device Channel with Socket")
                                    : tr("Associate %1 %2 with Socket")
                                          .arg(mCurrentItem->GetDeviceName(), mCurrentItem->GetChannelText()));
            // In browser mode the socket follows the channel. In popup mode the socket set by
            // ForceToSocketInfo is kept and shown against whichever channel is picked.
            if (mBrowserMode)
            {
                CalculateSocketInfo(mCurrentItem->GetAudioSource());
                mGroupSelect->setEnabled(true);
            }
            ShowSocketInfo();
        }
        else
        {
            // An invalid receiver can only be unassigned. If it still has a source, the forced row
            // 0 differs from it, so the dirty test enables Apply; if it has none, there is nothing
            // to apply.
            SetAssociationTitle(mCurrentItem->GetAudioSource().mSourceType == SOURCE_MUTED_CHANNEL
                                    ? tr("Invalid Receiver Device")
                                    : tr("Unassign Invalid Receiver Device"));
            // The stored group and socket stay as they are: in the associate
            // popup they are the channel's own socket, shown again on the next
            // valid row.
            mGroupSelect->SetCurrentIndex(0);
            SelectedItemChanged();
            mSocketDriver->SetSelectedData(0);
            SocketNumberChanged();
            // Locks the selector on row 0, so no new socket can be given to a receiver that is not
            // valid.
            mGroupSelect->setEnabled(false);
        }
    }
    else
    {
        // Back to device 255, channel 255 and type NONE, for which CreateAssociation does nothing.
        mCurrent = sDeviceChannel();
        mGroupSelect->setEnabled(false);
        SetAssociationTitle(tr("Associate Device Channel with Socket"));
        if (mBrowserMode)
            CalculateSocketInfo(NO_AUDIO_SOURCE);
        ShowSocketInfo();
    }
    PerformTestForDirtyStatus(wasClear);
}

// Runs for a user's choice in the group list and is also called directly after the group is set in
// code. It refills mSocketList and sets up the field to suit the group.
void cExternalDeviceBrowserPanel::SelectedItemChanged()
{
    const bool wasClear = SuspendTestForDirtyStatus();
    mNoSocket = false;
    // Cleared first, since the status still shows a socket of the former group;
    // SocketNumberChanged fills it in again.
    mSocketStatus->SetSocket(nullptr);
    const int group = mGroupSelect->CurrentIndex();
    // These groups use plain numbers counted from 0 with the default data set, whereas 1, 2 and 11
    // bring a data set of their own.
    if (group >= 3 && group <= 10)
    {
        mSocketLabel->show();
        mSocketField->show();
        mSocketLabel->SetText(ExternalDeviceBrowserPanelAssociationDetail::CommonTr("Socket", nullptr));
        mSocketList = GetInputSocketsBySourceSelectIndex(UBYTE(group));
        mSocketDriver->SetDataSet(cProjectUIUtility::GetDefaultRepresentedData());
        // Eight sockets give the range 0 to 7. An empty list gives 0 to 0, as the max keeps -1
        // from wrapping round in the UWORD; the size checks on reading then find no socket.
        mSocketDriver->SetMinMaxDataAndValue(0, UWORD(std::max<int>(0, int(mSocketList.size()) - 1)), 0);
    }
    else if (group == 1 || group == 2 || group == 11)
    {
        mSocketLabel->show();
        mSocketField->show();
        mSocketList = GetInputSocketsBySourceSelectIndex(UBYTE(group));
        // The value selected from this data set is used as an index into mSocketList, so both must
        // list the group's sockets in the same order.
        mSocketDriver->SetDataSet(GetInputSocketsDataRepresenterBySourceSelectIndex(UBYTE(group)));
    }
    else if (group == 0)
    {
        mSocketLabel->hide();
        mSocketField->hide();
        mSocketDriver->SetDataSet(cProjectUIUtility::GetDefaultRepresentedData());
    }
    else
    {
        ERR_TRACE("Unhandled selection, %d", group);
    }
    PerformTestForDirtyStatus(wasClear);
}

void cExternalDeviceBrowserPanel::SocketFieldChanged()
{
    mNoSocket = false;
    SocketNumberChanged();
}

void cExternalDeviceBrowserPanel::SocketNumberChanged()
{
    const bool wasClear = SuspendTestForDirtyStatus();
    const int group = mGroupSelect->CurrentIndex();
    if (group >= 1 && group < NUMBER_OF_SOCKET_GROUPS)
    {
        const UWORD at = mSocketDriver->GetSelectedData();
        // The field's value can lie beyond the list, for instance when the group has no sockets,
        // so it is checked before use; the status then shows no socket.
        mSocketStatus->SetSocket(!mNoSocket && at < mSocketList.size() ? mSocketList[at] : nullptr);
    }
    else
    {
        mSocketStatus->SetSocket(nullptr);
        if (group != 0)
            ERR_TRACE("Unhandled selection, %d", group);
    }
    PerformTestForDirtyStatus(wasClear);
}

// NO_AUDIO_SOURCE comes back in two cases, and only `valid` tells them apart: true means the user
// chose "Unassigned", false means no usable source is selected. Callers must test it first, or a
// missing socket would read as a wish to unassign.
sAudioSource cExternalDeviceBrowserPanel::GetSelectedAudioSource(bool &valid) const
{
    valid = false;
    const int group = mGroupSelect->CurrentIndex();
    if (group == 0)
    {
        valid = true;
        return NO_AUDIO_SOURCE;
    }
    if (group < 0 || group >= NUMBER_OF_SOCKET_GROUPS)
    {
        ERR_TRACE("Unhandled selection, %d", group);
        return NO_AUDIO_SOURCE;
    }
    const UWORD at = mSocketDriver->GetSelectedData();
    const cSocketProxy *proxy = !mNoSocket && at < mSocketList.size() ? mSocketList[at] : nullptr;
    const cSocket *socket = proxy != nullptr ? proxy->GetRealSocket() : nullptr;
    const cAudioSendPoint *point = socket != nullptr ? socket->GetSendPoint() : nullptr;
    // A gap at any step, from list entry to real socket to send point, leaves `valid` false.
    if (point == nullptr)
        return NO_AUDIO_SOURCE;
    valid = true;
    return sAudioSource{point->GetSourceType(), point->GetSourceNumber(), 0};
}

// Only posts a request to the system's manager, and nothing at all if the channel already has this
// source. NO_AUDIO_SOURCE as the source unassigns the channel.
void cExternalDeviceBrowserPanel::CreateAssociation(eExternalRFDeviceTypes type, UBYTE device, UBYTE channel,
                                                    const sAudioSource &source)
{
    if (type == EXTERNAL_RF_DEVICE_SENNHEISER && mSennheiser != nullptr)
    {
        const cUISennheiserMediaControlDevice *target = mSennheiser->GetExternalDevice(device);
        if (target == nullptr)
            return;
        // A device without a source is treated as holding NO_AUDIO_SOURCE, so unassigning it a
        // second time posts nothing.
        const sAudioSource current = target->HasAudioSource() ? target->GetAudioSource()
                                                              : NO_AUDIO_SOURCE;
        // A Sennheiser device has one source for the whole device, handled here as channel 0;
        // other channel numbers are ignored. Shure sources are set per channel.
        if (channel == 0 && !current.IsSameSource(source))
            mSennheiser->PostAudioSource(target->GetInitId(), source);
    }
    else if (type == EXTERNAL_RF_DEVICE_SHURE && mShure != nullptr)
    {
        const cUIExternalDevice *target = mShure->GetExternalDevice(device);
        if (target != nullptr && !target->AudioSource(channel).IsSameSource(source))
            mShure->PostAudioSource(target->NodeName(), channel, source);
    }
}

bool cExternalDeviceBrowserPanel::CurrentChannelHasSource() const
{
    return mCurrentItem != nullptr && mCurrentItem->GetAudioSource().mSourceType != SOURCE_MUTED_CHANNEL;
}

// Decides between three outcomes: post at once, ask before moving, or do nothing because the
// channel already holds the source.
void cExternalDeviceBrowserPanel::ApplyPressed()
{
    mSocketField->PublicRequestDisconnection();
    bool valid = false;
    const sAudioSource source = GetSelectedAudioSource(valid);
    // Checked again here because the button's state is updated by a queued test and can lag behind
    // the selection.
    if (!valid)
    {
        ERR_TRACE("Selected Audio Source Invalid");
        return;
    }
    // Unassigning takes nothing from another channel, so it needs no search for a holder and no
    // question.
    if (source.mSourceType == SOURCE_MUTED_CHANNEL)
    {
        CreateAssociation(mCurrent.mType, mCurrent.mDevice, mCurrent.mChannel, source);
        return;
    }
    mFoundHolder = sDeviceChannel();
    cUIExternalDevice *shure = nullptr;
    cUISennheiserMediaControlDevice *sennheiser = nullptr;
    UBYTE device = 255;
    UBYTE channel = 255;
    // Looks for a channel that already has this source, Shure first and Sennheiser only if none is
    // found there. Channel 255 in mFoundHolder is left to mean that nobody has it.
    if (mShure != nullptr && mShure->FindExternalDevice(source, shure, device, channel))
        mFoundHolder = sDeviceChannel{device, channel, EXTERNAL_RF_DEVICE_SHURE};
    else if (mSennheiser != nullptr && mSennheiser->FindExternalDevice(source, sennheiser, device))
        mFoundHolder = sDeviceChannel{device, 0, EXTERNAL_RF_DEVICE_SENNHEISER};
    const QString moveText =
        tr("This external device channel is already\nassociated with another socket.\nMove to new socket?");
    if (mFoundHolder.mChannel == 255)
    {
        // The source is free. Browser mode replaces the channel's former socket without asking;
        // popup mode asks first if the channel already feeds another one.
        if (mBrowserMode || !CurrentChannelHasSource())
            CreateAssociation(mCurrent.mType, mCurrent.mDevice, mCurrent.mChannel, source);
        else
            Ask(QUESTION_MOVE_ASSOCIATION, tr("Move Association?"), moveText);
        return;
    }
    // The type has to be compared too, because device numbers repeat between the systems: device
    // 2, channel 0 can exist in both.
    if (mFoundHolder.mDevice == mCurrent.mDevice && mFoundHolder.mChannel == mCurrent.mChannel &&
        mFoundHolder.mType == mCurrent.mType)
        return;
    Ask(QUESTION_MOVE_ASSOCIATION, tr("Move Association?"), moveText);
}

void cExternalDeviceBrowserPanel::CancelPressed()
{
    // Changes made in the sub-panel stay in its widgets until Apply, so there is no request to
    // take back.
    SetSelectionToCurrentDevice();
}

// The numbers are rows of GROUPS. Connection 2, for example, turns off row 8 (rack IO port 1),
// rows 4 and 5 (the surface IO ports) and row 11 (the main Zorvane). Row 0 is in none of the
// lists, so "Unassigned" can be chosen with every connection.
QList<UBYTE> cExternalDeviceBrowserPanel::GetDisabledSelections(eZorvaneConnection connection)
{
    switch (int(connection))
    {
    case 0:
    case 1:
        return {11};
    case 2:
        return {8, 4, 5, 11};
    case 3:
        return {9, 4, 5, 11};
    case 4:
        return {10, 4, 5, 11};
    default:
        return {};
    }
}

void cExternalDeviceBrowserPanel::TopologyChanged(eZorvaneConnection connection)
{
    const QList<UBYTE> disabled = GetDisabledSelections(connection);
    // Sets every row and not just the disabled ones, so that rows turned off by the former
    // topology become active again.
    for (int group = 0; group < NUMBER_OF_SOCKET_GROUPS; ++group)
        mGroupSelect->GetUserControl()->SetItemIsActive(group, !disabled.contains(UBYTE(group)));
    SetSelectionToCurrentDevice();
}

std::vector<cSocketProxy *> cExternalDeviceBrowserPanel::GetInputSocketsBySourceSelectIndex(UBYTE index) const
{
    // Row 0 has no location to look up, so it gives an empty list like a number past the table.
    if (index < 1 || index >= NUMBER_OF_SOCKET_GROUPS)
        return {};
    return ExternalRFDeviceSockets::InputSockets(LocationOfGroup(index));
}

// Never returns null: without a manager, a fitting row or data from the manager, the default data
// set is returned, so the result can go straight to SetDataSet.
const sRepresentedData *cExternalDeviceBrowserPanel::GetInputSocketsDataRepresenterBySourceSelectIndex(
    UBYTE index) const
{
    using namespace ExternalDeviceBrowserPanelAssociationDetail;
    cSocketManager *sockets = Sockets();
    if (sockets == nullptr || index < 1 || index >= NUMBER_OF_SOCKET_GROUPS)
    {
        // Only a number past the table is reported; row 0 and a missing manager get the default
        // set silently.
        if (index >= NUMBER_OF_SOCKET_GROUPS)
            ERR_TRACE("Unhandeled Source Select Index");
        return cProjectUIUtility::GetDefaultRepresentedData();
    }
    const sRepresentedData *data =
        sockets->GetInputSocketsRepresentedData(cSocket::eSocketLocation(LocationOfGroup(index)), false);
    return data != nullptr ? data : cProjectUIUtility::GetDefaultRepresentedData();
}
