/*
 * Lets the user pick the strip that keys a dynamics unit's side chain, by a list of strip types
 * and a list of the strips of that type. SetTargetSideChainSettings copies flags and source from
 * the unit client into mFlags and mTarget, and resets both lists to them. A user's choice lives
 * only in the lists until ApplyPressed sends it; CheckDirtyStatus compares it with mTarget and
 * enables Apply and Cancel while they differ. mUpdating holds that comparison back while code, not
 * the user, moves the lists. The popup owns the row painters in mItems, whose order matches the
 * rows of the channel list.
 */
#include "TouchScreen/Forms/DynamicsSideChainSelectPopup.h"

#include "Constants/StyleKeys.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/MixerConfigurationSettings.h"
#include "QVTCommon/Protocol/DynamicsFormProtocol.h"
#include "QVTCommon/TouchScreen/Dynamics/DynamicsUnitClient.h"
#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTQtGUIComponents/ListSelectionWidget.h"
#include "QVTQtGUIComponents/ListboxControlDriverWrapper.h"
#include "QVTQtGUIComponents/ProjectUIUtility.h"
#include "QVTQtGUIComponents/QVTListboxWidget.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QVTQtGUIComponents/SwitchStyleAndFonts.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/LayeredWidgetLayout.h"
#include "QtGUIComponents/Widgets/ListSelectionWidgetParent.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"
#include "TouchScreen/Forms/Processing/SideChainSelectPopup.h"

#include <QCoreApplication>

namespace DynamicsSideChainSelectPopupDetail
{
// The strip type of each row of the type list.
const eChannelStripType TYPE_OF_INDEX[] = {NO_CHANNEL_STRIP,     INPUT_CHANNEL,      MONO_GROUP_CHANNEL,
                                           STEREO_GROUP_CHANNEL, MONO_AUX_CHANNEL,   STEREO_AUX_CHANNEL,
                                           MAIN_CHANNEL,         MONO_MATRIX_CHANNEL, STEREO_MATRIX_CHANNEL};
// Bounds each use of a type row as an index into TYPE_OF_INDEX; a new row also needs its case in
// ResetToTargetChannel.
constexpr int TYPES = int(sizeof(TYPE_OF_INDEX) / sizeof(TYPE_OF_INDEX[0]));

QString Own(const char *text) { return QCoreApplication::translate("cDynamicsSideChainSelectPopup", text); }
// Button words come from a translation context shared with other screens, not from this popup's
// own.
QString ButtonText(const char *text) { return QCoreApplication::translate("cUICommonTr", text, "Button label"); }

// Null while there is no manager holder, so each caller has to test the result.
cChannelManager *Channels()
{
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    return holder != nullptr ? holder->GetChannelManager() : nullptr;
}

bool IsMixType(eChannelStripType type)
{
    // Relies on the enum keeping groups, auxes and mains in one unbroken run; the matrix types are
    // tested by name. Inputs are not mix types.
    return (type >= MONO_GROUP_CHANNEL && type <= MAIN_CHANNEL) || type == MONO_MATRIX_CHANNEL ||
           type == STEREO_MATRIX_CHANNEL;
}

// The right-hand input of a stereo pair stands as its left-hand partner.
cChannel *LeftPartner(cChannel *channel)
{
    // Null, a mono strip, a left-hand strip and a strip without a partner all come back unchanged.
    if (channel != nullptr && channel->IsStereo() && !channel->IsLeftHandSide() && channel->GetPairedChannel() != nullptr)
        return channel->GetPairedChannel();
    return channel;
}
} // namespace DynamicsSideChainSelectPopupDetail

// Unscaled units; Display and ExternalCloseRequest both scale it, so that the area shown and the
// area tested for a touch agree.
const QRect cDynamicsSideChainSelectPopup::POPUP_LOCATION(220, 75, 350, 450);

cDynamicsSideChainSelectPopup::cDynamicsSideChainSelectPopup(const char *name, cListSelectionWidgetParent *parent,
                                                             const cControlData &controlData)
    : QWidget(nullptr), cControlData(controlData), mParent(parent)
{
    setObjectName(QStringLiteral("DynamicsSideChainSelectPopup: %1").arg(QLatin1String(name != nullptr ? name : "")));
    // The same start as with no unit: a true flag in the first half stands for self keying, as
    // ChannelTypeChanged reads it.
    for (int flag = 0; flag < FLAGS / 2; ++flag)
        mFlags[size_t(flag)] = true;
    // Has to precede the connection to mTypeList below, which is created in here.
    CreateUI(name);
    if (cUIManagerHolder *holder = cUIManagerHolder::Instance())
    {
        connect(holder, &cUIManagerHolder::InputConfigurationChanged, this,
                &cDynamicsSideChainSelectPopup::InputConfigurationChanged);
        connect(holder, &cUIManagerHolder::MixerConfigurationChanged, this,
                &cDynamicsSideChainSelectPopup::MixerConfigurationChanged);
    }
    connect(mTypeList, &cListSelectionWidget::DisplayStateChangedSignal, this,
            &cDynamicsSideChainSelectPopup::ChannelTypeListClosed);
}

cDynamicsSideChainSelectPopup::~cDynamicsSideChainSelectPopup()
{
    disconnect(mSourceNameConnection);
    // The list must let go of the painters before DeleteItems frees them, or it would be left with
    // dangling pointers. ChannelTypeChanged keeps the same order.
    mChannelList->RemoveAllItems();
    DeleteItems();
}

void cDynamicsSideChainSelectPopup::CreateUI(const char *name)
{
    using namespace DynamicsSideChainSelectPopupDetail;
    namespace P = DynamicsFormProtocol;
    const cTouchScreenFontManager *fonts = cTouchScreenFontManager::Instance();
    const sFontStyle &labelFont = cFontManager::Instance()->GetDefaultLabelStyle();
    resize(POPUP_LOCATION.size());
    mPanel = new cStyledPanel(this);
    mPanel->setObjectName(QStringLiteral("Panel"));
    mPanel->setGeometry(0, 0, 349, 449);
    mPanel->SetStyle(QStringLiteral("POPUP_COMPRESSED_TITLEBAR_GREY_BLUE_BACKGROUND_SILVER_BORDER"));
    mPanel->SetFont(fonts->mPanelTitleStyle);
    // The creator scales only the children's geometry, so the title bar
    // takes its scaled height here.
    mPanel->SetTitle(Own("Side Chain Source Select"),
                     static_cast<unsigned char>(40 * cScreenScaling::GetScalingFactor()), Qt::Horizontal,
                     Qt::AlignCenter);

    mHeader = new cTextDisplay(Own("External Source Select"), labelFont, mPanel);
    mHeader->setObjectName(QStringLiteral("Header"));
    mHeader->setGeometry(75, 40, 200, 30);
    mHeader->SetAlignment(Qt::AlignCenter);

    mTypeList = new cListSelectionWidget(*this, mPanel);
    mTypeList->setObjectName(QStringLiteral("Sidechain Channel Type List"));
    mTypeList->setGeometry(75, 70, 200, 31);
    if (mParent != nullptr)
        mTypeList->Init(mParent, this, fonts->mListboxStyle1, fonts->mListboxStyle2, fonts->mListboxStyle1,
                        fonts->mListboxStyle3, fonts->mListboxInactiveStyle);
    mTypeList->AddItem(Own("Self Keyed"), false);
    // Starts at 1 because row 0, "Self Keyed", has its own text; after that, row n shows the type
    // in TYPE_OF_INDEX[n].
    for (int index = 1; index < TYPES; ++index)
        mTypeList->AddItem(cProjectUIUtility::GetChannelTypeFullName(TYPE_OF_INDEX[index], true), false);
    mTypeList->UpdateList();
    // Done before CurrentIndexChanged is connected, because ChannelTypeChanged uses the channel
    // list and the two texts, which do not exist yet.
    mTypeList->SetCurrentIndex(0);
    mTypeDriver = new cListboxControlDriverWrapper(mTypeList->GetUserControl(),
                                                   P::Named(P::SIDE_CHAIN_TYPE_LIST_FORMAT, name).c_str(),
                                                   GetExternalControllerManager(), cListboxControlDriverWrapper::SWITCH);
    connect(mTypeList, &cListSelectionWidget::CurrentIndexChanged, this,
            &cDynamicsSideChainSelectPopup::ChannelTypeChanged);

    mChannelList = new cQVTListboxWidget(int(GetControlFlags()), mPanel);
    mChannelList->setObjectName(QStringLiteral("Available Channel List"));
    mChannelList->setGeometry(75, 115, 200, 258);
    mChannelList->hide();
    mChannelDriver = new cListboxControlDriverWrapper(mChannelList,
                                                      P::Named(P::SIDE_CHAIN_CHANNEL_LIST_FORMAT, name).c_str(),
                                                      GetExternalControllerManager(),
                                                      cListboxControlDriverWrapper::CONTINUOUS_WITH_DELTAS);

    // This text and the next take the place of the channel list when the chosen type has no
    // strips; ChannelTypeChanged shows either them or the list.
    mNoChannels = new cTextDisplay(Own("No Channels"), labelFont, mPanel);
    mNoChannels->setObjectName(QStringLiteral("No Channels"));
    mNoChannels->setGeometry(75, 115, 120, 30);
    mNoChannels->hide();
    mOfThisType = new cTextDisplay(Own("of this type"), labelFont, mPanel);
    mOfThisType->setObjectName(QStringLiteral("Of This Type"));
    mOfThisType->setGeometry(75, 145, 120, 30);
    mOfThisType->hide();

    mApplyButton = new cSwitchWidget(mPanel);
    mApplyButton->setObjectName(QStringLiteral("Sidechain Apply Button"));
    mApplyButton->setGeometry(65, 400, 100, 40);
    SetSwitchStyleAndFonts(mApplyButton, MOMENTARY_GREEN);
    mApplyButton->SetLabelText(ButtonText("Apply"));
    mCancelButton = new cSwitchWidget(mPanel);
    mCancelButton->setObjectName(QStringLiteral("Sidechain Cancel Button"));
    mCancelButton->setGeometry(185, 400, 100, 40);
    SetSwitchStyleAndFonts(mCancelButton, MOMENTARY_RED);
    mCancelButton->SetLabelText(ButtonText("Cancel"));
    connect(mApplyButton, &cSwitchWidget::Released, this, &cDynamicsSideChainSelectPopup::ApplyPressed);
    connect(mCancelButton, &cSwitchWidget::Released, this, &cDynamicsSideChainSelectPopup::CancelPressed);
    // Nothing differs from the target yet; CheckDirtyStatus is what enables both buttons.
    mApplyButton->setEnabled(false);
    mCancelButton->setEnabled(false);
}

void cDynamicsSideChainSelectPopup::DeleteItems()
{
    qDeleteAll(mItems);
    mItems.clear();
}

// No strip at all counts as self keyed, and so does a mix strip that the mixer configuration lacks
// or that cannot be looked up for want of a channel manager. Other types, inputs among them, give
// false without a look at the configuration.
bool cDynamicsSideChainSelectPopup::IsSelfKeyedSource(const sChannelStripKey &key)
{
    using namespace DynamicsSideChainSelectPopupDetail;
    if (key.mChannelStripType == NO_CHANNEL_STRIP)
        return true;
    if (!IsMixType(key.mChannelStripType))
        return false;
    const cChannelManager *channels = Channels();
    return channels == nullptr || !channels->GetMixerConfiguration().DoesMixChannelExist(key);
}

void cDynamicsSideChainSelectPopup::SetDynamicsUnit(cDynamicsUnitClient *client)
{
    if (client == mDynamicsUnitClient)
        return;
    // Without this the previous unit's reports would go on resetting the lists. Null is allowed
    // for `client` and puts the popup back to self keyed.
    disconnect(mClientConnection);
    mDynamicsUnitClient = client;
    if (client != nullptr)
        mClientConnection = connect(client, &cDynamicsUnitClient::NetworkSelectedSource, this,
                                    &cDynamicsSideChainSelectPopup::SetTargetSideChainSettings);
    SetTargetSideChainSettings();
}

// Takes the unit's settings as the new target and resets the lists to it, so a choice not yet
// applied is lost. This happens on a report from the unit, on a change of configuration and when
// another unit is set.
void cDynamicsSideChainSelectPopup::SetTargetSideChainSettings()
{
    using namespace DynamicsSideChainSelectPopupDetail;
    if (mDynamicsUnitClient != nullptr)
    {
        // One locked copy: the flags and the key the unit sent together.
        const cDynamicsUnitClient::sSideChain sideChain = mDynamicsUnitClient->GetSideChain();
        for (int flag = 0; flag < FLAGS; ++flag)
            mFlags[size_t(flag)] = sideChain.mFlags[size_t(flag)];
        mTarget = sideChain.mSource;
        // The target becomes the left-hand input of a pair, so that the row search and the dirty
        // check compare with the left key. If keys 2 and 3 are a pair with 2 on the left, a unit
        // keyed from 3 gets target 2.
        if (mTarget.mChannelStripType == INPUT_CHANNEL)
        {
            cChannelManager *channels = Channels();
            cChannel *channel = channels != nullptr ? channels->GetChannel(mTarget) : nullptr;
            cChannel *left = LeftPartner(channel);
            if (left != nullptr && left != channel)
                mTarget = left->GetChannelStripKey();
        }
    }
    else
    {
        for (int flag = 0; flag < FLAGS; ++flag)
            mFlags[size_t(flag)] = flag < FLAGS / 2;
        mTarget = UNUSED_CHANNEL_KEY;
    }
    // Comes after mTarget is settled, since it moves both lists to it and compares them with it;
    // the source text below reads mTarget too.
    CancelPressed();
    NotifySourceText();
}

void cDynamicsSideChainSelectPopup::InputConfigurationChanged() { SetTargetSideChainSettings(); }

void cDynamicsSideChainSelectPopup::MixerConfigurationChanged() { SetTargetSideChainSettings(); }

// The strip the lists now stand on, or UNUSED_CHANNEL_KEY for "Self Keyed", for a type without
// strips and when no unit is set.
sChannelStripKey cDynamicsSideChainSelectPopup::GetSelectedChannelStripKey() const
{
    using namespace DynamicsSideChainSelectPopupDetail;
    const sChannelStripKey none = UNUSED_CHANNEL_KEY;
    if (mDynamicsUnitClient == nullptr)
        return none;
    const int index = mTypeList->CurrentIndex();
    if (index == 0)
        return none;
    if (index < 0 || index >= TYPES)
    {
        ERR_TRACE("Unhandled ChannelType: %d", index);
        return none;
    }
    const int row = mChannelList->GetSelectedIndex();
    // The row may be out of range, for instance when the list is empty, and at() requires a valid
    // index.
    if (mItems.isEmpty() || row < 0 || row >= mItems.size())
        return none;
    return mItems.at(row)->GetChannel()->GetChannelStripKey();
}

void cDynamicsSideChainSelectPopup::CheckDirtyStatus()
{
    // While the lists are being moved, the selection passes through states the user did not
    // choose; whoever set mUpdating calls this again at the end.
    if (mUpdating)
        return;
    // With no unit both sides are UNUSED_CHANNEL_KEY, so the buttons stay disabled.
    const bool dirty = GetSelectedChannelStripKey() != mTarget;
    mApplyButton->setEnabled(dirty);
    mCancelButton->setEnabled(dirty);
}

// Refills the channel list with the strips of the chosen type and selects the first. Runs on a
// user's choice and also from ResetToTargetChannel, which then moves the selection on to the
// target.
void cDynamicsSideChainSelectPopup::ChannelTypeChanged(int Index)
{
    using namespace DynamicsSideChainSelectPopupDetail;
    const bool wasUpdating = mUpdating;
    mUpdating = true;
    // Keeps the refill from raising CheckDirtyStatus and leaves exactly one connection after the
    // connect below; without it each change of type would add another.
    disconnect(mChannelList, &cListboxWidget::SelectedItemChanged, this,
               &cDynamicsSideChainSelectPopup::CheckDirtyStatus);
    mChannelList->RemoveAllItems();
    DeleteItems();
    QList<cChannel *> channels;
    if (Index > 0 && Index < TYPES)
    {
        if (cChannelManager *manager = Channels())
            channels = manager->GetChannels(TYPE_OF_INDEX[Index]);
    }
    else if (Index != 0)
        ERR_TRACE("Unhandled ChannelType: %d", Index);
    bool someBandKeyed = false;
    // A false flag in the first half means that something is keyed from a strip. With all of them
    // true, the "No Channels" texts stay hidden even if the type has no strips.
    for (int flag = 0; flag < FLAGS / 2; ++flag)
        someBandKeyed = someBandKeyed || !mFlags[size_t(flag)];
    mChannelList->setVisible(!channels.isEmpty());
    const bool noneOfType = channels.isEmpty() && Index != 0 && someBandKeyed;
    mNoChannels->setVisible(noneOfType);
    mOfThisType->setVisible(noneOfType);
    for (cChannel *channel : channels)
    {
        auto *item = new cSideChainSelectListWidgetPainter(channel, UNUSED_CHANNEL_KEY);
        // Appended to both in the same order, so that a row number of the list is also an index
        // into mItems.
        mItems.append(item);
        mChannelList->AddItemLater(item);
    }
    mChannelList->UpdateList();
    if (!mItems.isEmpty())
        mChannelList->SetSelectedIndex(0);
    connect(mChannelList, &cListboxWidget::SelectedItemChanged, this, &cDynamicsSideChainSelectPopup::CheckDirtyStatus);
    // Only the outermost caller clears the flag and compares; a nested call leaves both to the
    // code that set it.
    if (!wasUpdating)
    {
        mUpdating = false;
        CheckDirtyStatus();
    }
}

// Moves the type list to the row of the target's type and then the channel list to the target
// itself.
void cDynamicsSideChainSelectPopup::ResetToTargetChannel()
{
    const bool wasUpdating = mUpdating;
    mUpdating = true;
    int index = 0;
    switch (mTarget.mChannelStripType)
    {
    case NO_CHANNEL_STRIP:
        index = 0;
        break;
    case INPUT_CHANNEL:
    case MONO_GROUP_CHANNEL:
    case STEREO_GROUP_CHANNEL:
    case MONO_AUX_CHANNEL:
    case STEREO_AUX_CHANNEL:
        // These five types use their enum value as the row, so their places in TYPE_OF_INDEX must
        // match it. Mains and matrices have their rows, 6 to 8, written out below.
        index = int(mTarget.mChannelStripType);
        break;
    case MAIN_CHANNEL:
        index = 6;
        break;
    case MONO_MATRIX_CHANNEL:
        index = 7;
        break;
    case STEREO_MATRIX_CHANNEL:
        index = 8;
        break;
    default:
        // An unknown type is traced and falls back to row 0, "Self Keyed".
        ERR_TRACE("Unhandled Channel Strip Type, %d, %d", int(mTarget.mChannelStripType),
                  int(mTarget.mChannelStripNumber));
        break;
    }
    // The list announces the same index again only when it changes it.
    if (mTypeList->CurrentIndex() == index)
        ChannelTypeChanged(index);
    else
        mTypeList->SetCurrentIndex(index);
    // Must follow the change of type, which rebuilds the rows and selects the first one.
    SetAvailableChannelListToTarget();
    if (!wasUpdating)
    {
        mUpdating = false;
        CheckDirtyStatus();
    }
}

void cDynamicsSideChainSelectPopup::SetAvailableChannelListToTarget()
{
    if (mTarget.mChannelStripType == NO_CHANNEL_STRIP)
    {
        if (!mItems.isEmpty())
            mChannelList->SetSelectedIndex(0);
        return;
    }
    // If no row has the target's key, the selection stays on the first row that ChannelTypeChanged
    // chose.
    for (int row = 0; row < mItems.size(); ++row)
        if (mItems.at(row)->GetChannel()->GetChannelStripKey() == mTarget)
        {
            mChannelList->SetSelectedIndex(row);
            return;
        }
}

// Puts the lists back to the target and leaves the popup open. It also serves
// SetTargetSideChainSettings as the way to show a new target.
void cDynamicsSideChainSelectPopup::CancelPressed()
{
    if (mUpdating)
    {
        ResetToTargetChannel();
        return;
    }
    // Set here so that ResetToTargetChannel and ChannelTypeChanged leave the comparison to the
    // single call at the end.
    mUpdating = true;
    ResetToTargetChannel();
    mUpdating = false;
    CheckDirtyStatus();
}

// Reports the source's display text and follows renames of that one strip by connecting itself to
// the strip's name signal.
void cDynamicsSideChainSelectPopup::NotifySourceText()
{
    using namespace DynamicsSideChainSelectPopupDetail;
    // Each run starts by dropping the old connection, so a former source's rename no longer counts
    // and a rename does not stack up connections.
    disconnect(mSourceNameConnection);
    if (TreatAsSelfKeyed())
    {
        emit SelectedSourceText(Own("Self Keyed"));
        return;
    }
    cChannelManager *manager = Channels();
    cChannel *channel = LeftPartner(manager != nullptr ? manager->GetChannel(mTarget) : nullptr);
    if (channel == nullptr)
    {
        // Without a channel the raw key is shown: type 1 with number 5 reads "Unknown: 1, 5". No
        // connection is made, so the text stays until the next call.
        emit SelectedSourceText(QStringLiteral("Unknown: %1, %2")
                                    .arg(int(mTarget.mChannelStripType))
                                    .arg(int(mTarget.mChannelStripNumber)));
        return;
    }
    mSourceNameConnection =
        connect(channel, &cChannel::ChannelNameChanged, this, &cDynamicsSideChainSelectPopup::NotifySourceText);
    // A temporary painter supplies the description, so the text is worded like the rows of the
    // list.
    emit SelectedSourceText(cSideChainSelectListWidgetPainter(channel, UNUSED_CHANNEL_KEY).GetDescription());
}

QString cDynamicsSideChainSelectPopup::GetRowText(int row) const
{
    return row >= 0 && row < mItems.size() ? mItems.at(row)->GetDescription() : QString();
}

void cDynamicsSideChainSelectPopup::ApplyPressed()
{
    if (mDynamicsUnitClient == nullptr)
    {
        ERR_TRACE("no mDynamicsUnitClient!");
        return;
    }
    const bool *flags = mFlags.data();
    // Sends the flags back as they came, in four runs of four: elements 0 to 3, 4 to 7, 8 to 11
    // and 12 to 15. Only the key carries the user's choice, and mTarget is not changed here.
    mDynamicsUnitClient->SetSideChainChannel(flags, flags + 4, flags + 8, flags + 12, GetSelectedChannelStripKey());
    Close();
}

// Shows the lists as they stand, without reading the unit again; they are kept up to date while
// the popup is hidden.
void cDynamicsSideChainSelectPopup::Display()
{
    if (mParent != nullptr)
        mParent->AddToLocalLayer(this, cQVTScreenScaling::GetScaledGeometry(POPUP_LOCATION), UI_LAYER_SETUP, true);
    mDisplaying = true;
}

void cDynamicsSideChainSelectPopup::Close()
{
    if (mParent != nullptr)
        mParent->RemoveFromLocalLayer(this);
    // Cleared before the type list is closed, so that ChannelTypeListClosed cannot ask for a
    // connection of the channel list on the way out.
    mDisplaying = false;
    mTypeList->CloseListBox();
    mChannelList->PublicRequestDisconnection();
}

void cDynamicsSideChainSelectPopup::ExternalCloseRequest(QPoint Point)
{
    // A touch inside the popup is ignored. At a scale of 1 the area spans x 220 to 569 and y 75 to
    // 524, so (600, 100) closes it and (300, 100) does not.
    if (!cQVTScreenScaling::GetScaledGeometry(POPUP_LOCATION).contains(Point))
        Close();
}

// Runs on opening as well as closing of the type list, and acts on closing only.
void cDynamicsSideChainSelectPopup::ChannelTypeListClosed(bool Visible)
{
    if (Visible)
        return;
    // The channel list asks for its connection only if the popup is open, the choice differs from
    // the target and there are strips to scroll through; otherwise it gives the connection up.
    if (mDisplaying && mApplyButton->isEnabled() && mChannelList->isVisible())
        mChannelList->PublicRequestConnection();
    else
        mChannelList->PublicRequestDisconnection();
}
