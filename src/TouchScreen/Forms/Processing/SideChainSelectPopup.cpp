/*
 * Lets the operator pick a side-chain source in two steps, and keeps that pick apart from the
 * source in force. The target key holds the source last reported by the net object, while the
 * selection is worked out from the two lists whenever it is asked for. A reported key enters
 * through SetTargetChannelStripKey, which stores it, rewinds the lists through CancelPressed and
 * emits the source text. Apply sends the selection to the net object and leaves the target alone.
 * The buttons follow a comparison of selection and target, which is held off while the lists are
 * being rebuilt.
 */
#include "TouchScreen/Forms/Processing/SideChainSelectPopup.h"

#include "Constants/StyleKeys.h"
#include "JTNet/Core/NetObjectPtr.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/MixerConfigurationSettings.h"
#include "QVTCommon/Protocol/SideChainSelectProtocol.h"
#include "QVTCommon/Surface/SurfaceDiscovery.h"
#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelManager.h"
#include "QVTCommon/TouchScreen/UIManagers/SideChainSelectQObject.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTQtGUIComponents/ListSelectionWidget.h"
#include "QVTQtGUIComponents/ListboxControlDriverWrapper.h"
#include "QVTQtGUIComponents/ProjectUIUtility.h"
#include "QVTQtGUIComponents/QVTListboxWidget.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QVTQtGUIComponents/SwitchStyleAndFonts.h"
#include "QtGUIComponents/Widgets/LayeredWidgetLayout.h"
#include "QtGUIComponents/Widgets/ListSelectionWidgetParent.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"

#include <QCoreApplication>

#include <string>

namespace SideChainSelectPopupDetail
{
// The strip type behind each entry of the type list, and back.
const eChannelStripType TYPE_OF_INDEX[] = {NO_CHANNEL_STRIP,   INPUT_CHANNEL,      MONO_GROUP_CHANNEL,
                                           STEREO_GROUP_CHANNEL, MONO_AUX_CHANNEL, STEREO_AUX_CHANNEL,
                                           MAIN_CHANNEL,       MONO_MATRIX_CHANNEL, STEREO_MATRIX_CHANNEL};
// Nine, counted from the table, so valid list indices run from 0 to 8 and match eChannelTypeIndex.
// A type added to the table needs its enumerator at the same position.
constexpr int NUMBER_OF_TYPES = int(sizeof(TYPE_OF_INDEX) / sizeof(TYPE_OF_INDEX[0]));

// INPUT_CHANNEL gives 1 and MAIN_CHANNEL gives 6. NO_CHANNEL_STRIP gives 0, the Self Keyed row, so
// -1 comes back only for a type that the table lacks.
int IndexOfType(eChannelStripType type)
{
    for (int index = 0; index < NUMBER_OF_TYPES; ++index)
        if (TYPE_OF_INDEX[index] == type)
            return index;
    return -1;
}

// The context is the literal "cUICommonTr" instead of this class, and the comment goes to Qt as
// the disambiguation. Without a match in the catalogue the source text comes back.
QString CommonText(const char *text, const char *comment)
{
    return QCoreApplication::translate("cUICommonTr", text, comment);
}

// The context has to stay equal to the one in the QT_TRANSLATE_NOOP of SELF_KEYED_DESCRIPTION, or
// that text would no longer be found.
QString PopupText(const char *text)
{
    return QCoreApplication::translate("cSideChainSelectPopup", text);
}

// Looked up on each call and not kept. The answer is null while there is no holder, so every
// caller has to test it.
cChannelManager *Channels()
{
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    return holder != nullptr ? holder->GetChannelManager() : nullptr;
}

// A right-hand half of a stereo pair stands for its pair by the left half.
cChannel *LeftHalf(cChannel *channel)
{
    // Null passes straight through, and a right half without a partner stands for itself.
    if (channel != nullptr && channel->IsStereo() && !channel->IsLeftHandSide() &&
        channel->GetPairedChannel() != nullptr)
        return channel->GetPairedChannel();
    return channel;
}

// The range test leans on the order of the enum: whatever lies between MONO_GROUP_CHANNEL and
// MAIN_CHANNEL counts as a mix. Reordering the enum changes the answer here. The matrix types are
// named one by one.
bool IsMixType(eChannelStripType type)
{
    return (type >= MONO_GROUP_CHANNEL && type <= MAIN_CHANNEL) || type == MONO_MATRIX_CHANNEL ||
           type == STEREO_MATRIX_CHANNEL;
}

// A channel's text in the lists and as the source: its name and its kind,
// or an empty text for a type no source can be.
QString ChannelText(const cChannel &channel)
{
    const eChannelStripType type = channel.GetStripType();
    // MAIN_CHANNEL also passes IsMixType, so it has to be excluded here to reach its own text
    // further down.
    if (IsMixType(type) && type != MAIN_CHANNEL)
        return QStringLiteral("%1 - %2").arg(channel.GetName(), cProjectUIUtility::GetChannelTypeShortName(type, true));
    if (type == INPUT_CHANNEL)
    {
        // Mono and stereo mixes are separate strip types, but an input is one type with a stereo
        // flag, so the stereo prefix has to be added by hand.
        if (channel.IsStereo())
            return QStringLiteral("%1 - %2 %3")
                .arg(channel.GetName(), cProjectUIUtility::GetChannelTypeShortStereoPrefix(),
                     cProjectUIUtility::GetChannelTypeShortName(type, false));
        return QStringLiteral("%1 - %2").arg(channel.GetName(), cProjectUIUtility::GetChannelTypeShortName(type, false));
    }
    // The strip number picks the description, so mains of one type can read differently.
    if (type == MAIN_CHANNEL)
        return QStringLiteral("%1 - %2").arg(
            channel.GetName(), cProjectUIUtility::GetMainChannelTypeDescription(channel.GetChannelStripKey().mChannelStripNumber));
    return QString();
}
} // namespace SideChainSelectPopupDetail

// ---- list item

cSideChainSelectListWidgetPainter::cSideChainSelectListWidgetPainter(cChannel *channel, const sChannelStripKey &ownKey)
    : mChannel(channel), mOwnKey(ownKey)
{
    SetDescription();
}

bool cSideChainSelectListWidgetPainter::IsOwn(const sChannelStripKey &ownKey) const
{
    return mChannel != nullptr && mChannel->GetChannelStripKey() == ownKey;
}

QString cSideChainSelectListWidgetPainter::GetDescription() const
{
    // Decided at each read, so mText keeps the channel's real text and a change of the own key
    // needs no rewrite of it.
    if (IsOwn(mOwnKey))
        return SideChainSelectPopupDetail::PopupText(cSideChainSelectPopup::SELF_KEYED_DESCRIPTION);
    return mText;
}

void cSideChainSelectListWidgetPainter::SetCurrentChannel(const sChannelStripKey &ownKey)
{
    const bool wasOwn = IsOwn(mOwnKey);
    mOwnKey = ownKey;
    // Signals only where the shown text can change. When the popup moves from channel 3 to channel
    // 5, the items for 3 (was own) and 5 (becomes own) repaint and the rest stay quiet.
    if (wasOwn || IsOwn(ownKey))
    {
        emit DescriptionChanged();
        emit NeedsRepaint();
    }
}

void cSideChainSelectListWidgetPainter::SetDescription()
{
    // This slot also runs on every rename, so the earlier connection has to go first. Otherwise
    // the first rename would leave two connections, and the next one would run the slot twice.
    disconnect(mNameConnection);
    if (mChannel == nullptr)
        return;
    mText = SideChainSelectPopupDetail::ChannelText(*mChannel);
    // An unexpected type shows its raw type and strip number. That text holds no channel name, so
    // no rename connection is made for it.
    if (mText.isEmpty())
        mText = QStringLiteral("Unhandled: %1, %2")
                    .arg(int(mChannel->GetStripType()))
                    .arg(int(mChannel->GetChannelStripKey().mChannelStripNumber));
    else
        mNameConnection = connect(mChannel, &cChannel::ChannelNameChanged, this,
                                  &cSideChainSelectListWidgetPainter::SetDescription);
    emit DescriptionChanged();
    emit NeedsRepaint();
}

// ---- popup

const QRect cSideChainSelectPopup::POPUP_LOCATION(220, 70, cSideChainSelectPopup::POPUP_WIDTH,
                                                  cSideChainSelectPopup::POPUP_HEIGHT);
// The macro only marks the text for extraction. The translation happens in PopupText at the time
// of use, so the pointer itself always holds the source text.
const char *const cSideChainSelectPopup::SELF_KEYED_DESCRIPTION = QT_TRANSLATE_NOOP("cSideChainSelectPopup", "Self Keyed");

// The widget starts without a Qt parent; Display hands it to the list parent's layer. CreateUI has
// to run first, because the slots connected below work on the lists and buttons it makes.
cSideChainSelectPopup::cSideChainSelectPopup(cListSelectionWidgetParent *parent, bool compressor,
                                             const cControlData &controlData)
    : QWidget(nullptr), cControlData(controlData), mParent(parent)
{
    CreateUI(compressor);
    if (cUIManagerHolder *holder = cUIManagerHolder::Instance())
    {
        connect(holder, &cUIManagerHolder::InputConfigurationChanged, this,
                &cSideChainSelectPopup::InputConfigurationChanged);
        connect(holder, &cUIManagerHolder::MixerConfigurationChanged, this,
                &cSideChainSelectPopup::MixerConfigurationChanged);
    }
    NotifySourceText();
    connect(mTypeList, &cListSelectionWidget::DisplayStateChangedSignal, this,
            &cSideChainSelectPopup::ChannelTypeListClosed);

    const char *objectName = compressor ? cSideChainSelectQObject::COMP_NAME : cSideChainSelectQObject::GATE_NAME;
    mNetworkObject = new cSideChainSelectQObject(this, objectName);
    connect(mNetworkObject, &cSideChainSelectQObject::NetworkSelectedSource, this,
            &cSideChainSelectPopup::SetTargetChannelStripKey);
    // Linked after NetworkSelectedSource is connected, so that a key reported as soon as the link
    // stands is not missed.
    mNetworkObject->LinkToChannelSelector(compressor, cSurfaceDiscovery::NamePrefix());
    setObjectName(QStringLiteral("cSideChainSelectPopup - %1 - %2").arg(QLatin1String(objectName)));
    hide();
}

cSideChainSelectPopup::~cSideChainSelectPopup()
{
    disconnect(mSourceNameConnection);
    // The list holds pointers to the painters, so it has to let go of them before DeletePainters
    // frees them.
    if (mChannelList != nullptr)
        mChannelList->RemoveAllItems();
    DeletePainters();
    // A child of the popup, but out of the router before the popup's
    // QObject base would delete it.
    sNetObjectDeleter()(mNetworkObject);
    mNetworkObject = nullptr;
}

// Builds the controls in unscaled layout coordinates, with each child placed relative to the
// panel.
void cSideChainSelectPopup::CreateUI(bool compressor)
{
    using namespace SideChainSelectPopupDetail;
    const cTouchScreenFontManager *fonts = cTouchScreenFontManager::Instance();
    resize(POPUP_WIDTH, POPUP_HEIGHT);
    mPanel = new cStyledPanel(this);
    mPanel->setObjectName(QStringLiteral("SideChainPanel"));
    mPanel->setGeometry(0, 0, POPUP_WIDTH - 1, POPUP_HEIGHT - 1);
    mPanel->SetStyle(QStringLiteral("POPUP_COMPRESSED_TITLEBAR_GREY_BLUE_BACKGROUND_SILVER_BORDER"));
    mPanel->SetFont(fonts->mPanelTitleStyle);
    mPanel->SetTitle(PopupText("Side Chain Source Select"), 40);

    mPatchFrom = new cTextDisplay(PopupText("Patch From"), fonts->mLabelStyle, mPanel);
    mPatchFrom->setObjectName(QStringLiteral("PatchFromLabel"));
    mPatchFrom->setGeometry(115, 35, 120, 30);
    mPatchFrom->SetAlignment(Qt::AlignCenter);

    // A cross-cast from the list parent interface to the widget that implements it. It gives null
    // when there is no parent or the parent is not a widget.
    QWidget *parentWidget = dynamic_cast<QWidget *>(mParent);
    mTypeList = new cListSelectionWidget(*this, mPanel);
    mTypeList->setObjectName(QStringLiteral("Sidechain Channel Type List"));
    mTypeList->setGeometry(75, 60, 200, 31);
    if (mParent != nullptr)
        mTypeList->Init(mParent, parentWidget, fonts->mListboxStyle1, fonts->mListboxStyle2, fonts->mListboxStyle1,
                        fonts->mListboxStyle3, fonts->mListboxInactiveStyle);
    // Filled before CurrentIndexChanged is connected. Selecting index 0 in there would otherwise
    // reach ChannelTypeChanged while mChannelList is still null.
    PopulateChannelTypeList();
    const char *owner = compressor ? "Comp" : "Gate";
    // The "Comp" or "Gate" part keeps the driver names of the two kinds of popup apart.
    const sNetObjectName typeName = ApplyPrefix(
        GetTouchScreenType(), SideChainSelectProtocol::ListName(SideChainSelectProtocol::TYPE_LIST_FORMAT, owner).c_str());
    mTypeDriver = new cListboxControlDriverWrapper(mTypeList->GetUserControl(), typeName,
                                                   GetExternalControllerManager(),
                                                   cListboxControlDriverWrapper::SWITCH);
    connect(mTypeList, &cListSelectionWidget::CurrentIndexChanged, this, &cSideChainSelectPopup::ChannelTypeChanged);

    mChannelList = new cQVTListboxWidget(int(GetControlFlags()), mPanel);
    mChannelList->setObjectName(QStringLiteral("Available Channel List"));
    mChannelList->setGeometry(75, 105, LIST_WIDTH, LIST_HEIGHT);
    mChannelList->hide();
    const sNetObjectName channelName = ApplyPrefix(
        GetTouchScreenType(), SideChainSelectProtocol::ListName(SideChainSelectProtocol::CHANNEL_LIST_FORMAT, owner).c_str());
    mChannelDriver = new cListboxControlDriverWrapper(mChannelList, channelName,
                                                      GetExternalControllerManager(),
                                                      cListboxControlDriverWrapper::CONTINUOUS_WITH_DELTAS);

    mNoChannels = new cTextDisplay(PopupText("No Channels"), fonts->mLabelStyle, mPanel);
    mNoChannels->setObjectName(QStringLiteral("NoChannelsLabel"));
    mNoChannels->setGeometry(115, 105, 120, 30);
    mNoChannels->SetAlignment(Qt::AlignCenter);
    mNoChannels->hide();
    mOfThisType = new cTextDisplay(PopupText("of this type"), fonts->mLabelStyle, mPanel);
    mOfThisType->setObjectName(QStringLiteral("OfThisTypeLabel"));
    mOfThisType->setGeometry(115, 135, 120, 30);
    mOfThisType->SetAlignment(Qt::AlignCenter);
    mOfThisType->hide();

    mApplyButton = new cSwitchWidget(mPanel);
    mApplyButton->setObjectName(QStringLiteral("Sidechain Apply Button"));
    mApplyButton->setGeometry(65, 410, BUTTON_WIDTH, BUTTON_HEIGHT);
    SetSwitchStyleAndFonts(mApplyButton, MOMENTARY_GREEN);
    mApplyButton->SetLabelText(CommonText("Apply", "Button label"));
    mCancelButton = new cSwitchWidget(mPanel);
    mCancelButton->setObjectName(QStringLiteral("Sidechain Cancel Button"));
    mCancelButton->setGeometry(185, 410, BUTTON_WIDTH, BUTTON_HEIGHT);
    SetSwitchStyleAndFonts(mCancelButton, MOMENTARY_RED);
    mCancelButton->SetLabelText(CommonText("Cancel", "Button label"));
    connect(mApplyButton, &cSwitchWidget::Released, this, &cSideChainSelectPopup::ApplyPressed);
    connect(mCancelButton, &cSwitchWidget::Released, this, &cSideChainSelectPopup::CancelPressed);
    // Scales the children made so far in one go. A control added below this call would keep its
    // unscaled geometry.
    cQVTScreenScaling::ScaleWidgetUIChildren(this);
    // Both stay disabled until CheckDirtyStatus finds a selection that differs from the target.
    mApplyButton->setEnabled(false);
    mCancelButton->setEnabled(false);
}

void cSideChainSelectPopup::PopulateChannelTypeList()
{
    using namespace SideChainSelectPopupDetail;
    mTypeList->RemoveAllItems();
    mTypeList->AddItem(PopupText(SELF_KEYED_DESCRIPTION), false);
    // Starts at 1 because row 0 has already been added as Self Keyed; its table entry,
    // NO_CHANNEL_STRIP, has no name to show.
    for (int index = 1; index < NUMBER_OF_TYPES; ++index)
        mTypeList->AddItem(cProjectUIUtility::GetChannelTypeFullName(TYPE_OF_INDEX[index], true), false);
    mTypeList->UpdateList();
    mTypeList->SetCurrentIndex(0);
}

// The caller takes the items out of mChannelList first; here they are only freed and forgotten.
void cSideChainSelectPopup::DeletePainters()
{
    qDeleteAll(mPainters);
    mPainters.clear();
}

bool cSideChainSelectPopup::SuspendChecks()
{
    // Nesting works because only the outermost caller gets true. CancelPressed suspends, the
    // ChannelTypeChanged it causes gets false and so lifts nothing, and the check runs once at the
    // end of CancelPressed.
    if (mChecksSuspended)
        return false;
    mChecksSuspended = true;
    return true;
}

void cSideChainSelectPopup::ResumeChecks(bool suspended)
{
    if (suspended)
        mChecksSuspended = false;
}

void cSideChainSelectPopup::SetChannel(cChannel *channel)
{
    mChannel = channel;
    // Only the "Self Keyed" marking moves to the new channel. With a null channel the painters
    // keep their previous own key.
    if (channel != nullptr)
        for (cSideChainSelectListWidgetPainter *painter : mPainters)
            painter->SetCurrentChannel(channel->GetChannelStripKey());
    NotifySourceText();
}

void cSideChainSelectPopup::Display()
{
    if (mParent != nullptr)
        mParent->AddToLocalLayer(this, cQVTScreenScaling::GetScaledGeometry(POPUP_LOCATION), UI_LAYER_SETUP, false);
    mDisplaying = true;
}

void cSideChainSelectPopup::Close()
{
    if (mParent != nullptr)
        mParent->RemoveFromLocalLayer(this);
    // Cleared before the type list is closed, so that a closing signal from it makes
    // ChannelTypeListClosed release the channel list and not connect it.
    mDisplaying = false;
    mTypeList->CloseListBox();
    mChannelList->PublicRequestDisconnection();
}

void cSideChainSelectPopup::ExternalCloseRequest(QPoint Point)
{
    // Tested against the same scaled rectangle that Display uses, so a touch on the popup itself
    // leaves it open.
    if (!cQVTScreenScaling::GetScaledGeometry(POPUP_LOCATION).contains(Point))
        Close();
}

// True only for mixes, so an input target never counts as missing. Without a channel manager every
// mix does.
bool cSideChainSelectPopup::IsTargetMissingMix() const
{
    const eChannelStripType type = mTargetKey.mChannelStripType;
    if (!SideChainSelectPopupDetail::IsMixType(type))
        return false;
    const cChannelManager *channels = SideChainSelectPopupDetail::Channels();
    return channels == nullptr || !channels->GetMixerConfiguration().DoesMixChannelExist(mTargetKey);
}

bool cSideChainSelectPopup::IsTargetOwn() const
{
    return mChannel == nullptr || mTargetKey == mChannel->GetChannelStripKey();
}

bool cSideChainSelectPopup::IsSelfKeyed() const
{
    // A mix that has gone is shown as self keyed, but its key stays in mTargetKey. If a later
    // configuration change brings the mix back, it shows as the source again.
    return IsTargetOwn() || IsTargetMissingMix();
}

sChannelStripKey cSideChainSelectPopup::GetSelectedChannelStripKey() const
{
    using namespace SideChainSelectPopupDetail;
    if (mChannel == nullptr)
        return UNUSED_CHANNEL_KEY;
    const int index = mTypeList->CurrentIndex();
    // Self Keyed answers with the own channel's key. An index outside the table does the same, but
    // is traced.
    if (index <= CHANNEL_TYPE_SELF_KEYED || index >= NUMBER_OF_TYPES)
    {
        if (index != CHANNEL_TYPE_SELF_KEYED)
            ERR_TRACE("Unhandled ChannelType: %d", index);
        return mChannel->GetChannelStripKey();
    }
    const int selected = mChannelList->GetSelectedIndex();
    // An empty list or no selected row gives the unused key, which means that there is no channel
    // to offer.
    if (mPainters.isEmpty() || selected < 0 || selected >= mPainters.size())
        return UNUSED_CHANNEL_KEY;
    // The row number is used as the painter index, so mPainters has to keep the order in which the
    // items were added.
    return mPainters.at(selected)->GetChannel()->GetChannelStripKey();
}

void cSideChainSelectPopup::ChannelTypeChanged(int Index)
{
    using namespace SideChainSelectPopupDetail;
    const bool suspended = SuspendChecks();
    // Emptying and refilling the list changes its selection. The slot is taken off meanwhile, so
    // that no check runs against half-built lists.
    disconnect(mChannelList, &cListboxWidget::SelectedItemChanged, this, &cSideChainSelectPopup::CheckDirtyStatus);
    mChannelList->RemoveAllItems();
    DeletePainters();

    QList<cChannel *> channels;
    if (Index > CHANNEL_TYPE_SELF_KEYED && Index < NUMBER_OF_TYPES)
    {
        if (cChannelManager *manager = Channels())
            channels = manager->GetChannels(TYPE_OF_INDEX[Index]);
    }
    else if (Index != CHANNEL_TYPE_SELF_KEYED)
        ERR_TRACE("Unhandled ChannelType: %d", Index);

    mChannelList->setVisible(!channels.isEmpty());
    // The two labels show only when a real type has no channels. Self Keyed needs no second
    // choice, so it hides the list and the labels alike.
    const bool noneOfType = channels.isEmpty() && Index != CHANNEL_TYPE_SELF_KEYED;
    mNoChannels->setVisible(noneOfType);
    mOfThisType->setVisible(noneOfType);

    const sChannelStripKey ownKey = mChannel != nullptr ? mChannel->GetChannelStripKey() : UNUSED_CHANNEL_KEY;
    for (cChannel *channel : channels)
    {
        auto *painter = new cSideChainSelectListWidgetPainter(channel, ownKey);
        mPainters.append(painter);
        mChannelList->AddItemLater(painter);
    }
    mChannelList->UpdateList();
    // The first row is preselected, so choosing a type already yields a channel that can be
    // applied.
    if (!mPainters.isEmpty())
        mChannelList->SetSelectedIndex(0);
    connect(mChannelList, &cListboxWidget::SelectedItemChanged, this, &cSideChainSelectPopup::CheckDirtyStatus);
    ResumeChecks(suspended);
    // Returns at once when an outer caller still holds the suspension; that caller then runs the
    // check itself.
    CheckDirtyStatus();
}

void cSideChainSelectPopup::CheckDirtyStatus()
{
    if (mChecksSuspended)
        return;
    const sChannelStripKey selected = GetSelectedChannelStripKey();
    const bool differs = selected != mTargetKey;
    mApplyButton->setEnabled(differs && selected.mChannelStripType != NO_CHANNEL_STRIP);
    // For a missing mix, going back would only lead to Self Keyed, which still differs from the
    // stored target, so Cancel stays off. Apply can still be on, to replace the lost source.
    mCancelButton->setEnabled(differs && !IsTargetMissingMix());
}

// Rewinds the lists to the target and leaves the popup open. SetTargetChannelStripKey uses it too,
// so a newly reported source discards a pick that was not yet applied.
void cSideChainSelectPopup::CancelPressed()
{
    using namespace SideChainSelectPopupDetail;
    const bool suspended = SuspendChecks();
    if (IsTargetOwn() || IsTargetMissingMix())
        mTypeList->SetCurrentIndex(CHANNEL_TYPE_SELF_KEYED);
    else
    {
        const int index = IndexOfType(mTargetKey.mChannelStripType);
        if (index < 0)
        {
            ERR_TRACE("Unhandled Channel Strip Type, %d, %d", int(mTargetKey.mChannelStripType),
                      int(mTargetKey.mChannelStripNumber));
            mTypeList->SetCurrentIndex(CHANNEL_TYPE_SELF_KEYED);
        }
        else
        {
            // Either branch rebuilds the channel list, which has to be done before the target can
            // be looked up in it.
            if (mTypeList->CurrentIndex() != index)
                mTypeList->SetCurrentIndex(index);
            else
                ChannelTypeChanged(index);
            SetAvailableChannelListToTarget();
        }
    }
    // Setting the index the list already shows does not repopulate it.
    if (mTypeList->CurrentIndex() == CHANNEL_TYPE_SELF_KEYED)
        ChannelTypeChanged(CHANNEL_TYPE_SELF_KEYED);
    ResumeChecks(suspended);
    CheckDirtyStatus();
}

void cSideChainSelectPopup::SetAvailableChannelListToTarget()
{
    // If no row matches the target, the first row stays selected. The selection then differs from
    // the target and the buttons come on.
    for (int index = 0; index < mPainters.size(); ++index)
    {
        if (mPainters.at(index)->GetChannel()->GetChannelStripKey() == mTargetKey)
        {
            mChannelList->SetSelectedIndex(index);
            return;
        }
    }
}

void cSideChainSelectPopup::ApplyPressed()
{
    if (mChannel == nullptr)
    {
        ERR_TRACE("no cahnnel!");
        return;
    }
    // mTargetKey is not set here. It follows when the net object reports the source through
    // NetworkSelectedSource.
    mNetworkObject->SetChannel(GetSelectedChannelStripKey());
    Close();
}

void cSideChainSelectPopup::SetTargetChannelStripKey(sChannelStripKey Key)
{
    // A right-hand input is replaced by its left half. If the right side of a pair is reported,
    // the target becomes the left side's key, so later comparisons use one key per pair. An
    // unknown channel leaves the key as it came.
    if (Key.mChannelStripType == INPUT_CHANNEL)
    {
        cChannelManager *manager = SideChainSelectPopupDetail::Channels();
        cChannel *channel = manager != nullptr ? manager->GetChannel(Key) : nullptr;
        if (cChannel *left = SideChainSelectPopupDetail::LeftHalf(channel); left != nullptr && left != channel)
            Key = left->GetChannelStripKey();
    }
    // Stored first, because both calls below read it.
    mTargetKey = Key;
    CancelPressed();
    NotifySourceText();
}

// Setting the same key again rebuilds the channel list from the current configuration and moves a
// target that has become a right half to its left half.
void cSideChainSelectPopup::InputConfigurationChanged() { SetTargetChannelStripKey(mTargetKey); }

void cSideChainSelectPopup::MixerConfigurationChanged() { SetTargetChannelStripKey(mTargetKey); }

void cSideChainSelectPopup::NotifySourceText()
{
    using namespace SideChainSelectPopupDetail;
    // Drops the link to the previous source, whose renames would otherwise still trigger this
    // slot.
    disconnect(mSourceNameConnection);
    if (IsSelfKeyed())
    {
        emit SelectedSourceText(PopupText(SELF_KEYED_DESCRIPTION));
        return;
    }
    cChannelManager *manager = Channels();
    cChannel *channel = LeftHalf(manager != nullptr ? manager->GetChannel(mTargetKey) : nullptr);
    // "Unknown" means that no channel was found for the key; "Unhandled" below means that a
    // channel exists but its type has no text.
    if (channel == nullptr)
    {
        emit SelectedSourceText(QStringLiteral("Unknown: %1, %2")
                                    .arg(int(mTargetKey.mChannelStripType))
                                    .arg(int(mTargetKey.mChannelStripNumber)));
        return;
    }
    const QString text = ChannelText(*channel);
    if (text.isEmpty())
    {
        emit SelectedSourceText(QStringLiteral("Unhandled: %1, %2")
                                    .arg(int(mTargetKey.mChannelStripType))
                                    .arg(int(mTargetKey.mChannelStripNumber)));
        return;
    }
    // A rename runs this method again, which emits the new name and renews the connection.
    mSourceNameConnection =
        connect(channel, &cChannel::ChannelNameChanged, this, &cSideChainSelectPopup::NotifySourceText);
    emit SelectedSourceText(text);
}

void cSideChainSelectPopup::ChannelTypeListClosed(bool Shown)
{
    if (Shown)
        return;
    // The channel list takes the external control only while the popup is up, the list is visible
    // and there is something to apply. In every other case it gives the control up.
    if (mDisplaying && mApplyButton->isEnabled() && mChannelList->isVisible())
        mChannelList->PublicRequestConnection();
    else
        mChannelList->PublicRequestDisconnection();
}
