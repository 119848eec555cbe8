#include "TouchScreen/Forms/Setup/Audio/SourceSelect/SourceSelectPopup.h"

#include "Constants/StyleKeys.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/MixerConfigurationSettings.h"
#include "QVTCommon/Protocol/SourceSelectPageProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelManager.h"
#include "QVTCommon/TouchScreen/UIManagers/SourceSelectorManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTQtGUIComponents/ListSelectionWidget.h"
#include "QVTQtGUIComponents/ListboxControlDriverWrapper.h"
#include "QVTQtGUIComponents/PopupMessage.h"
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
#include <QPainter>

namespace SourceSelectPopupDetail
{
const eChannelStripType TYPE_OF_INDEX[] = {NO_CHANNEL_STRIP, MONO_AUX_CHANNEL, STEREO_AUX_CHANNEL,
                                           MONO_MATRIX_CHANNEL, STEREO_MATRIX_CHANNEL};
constexpr int NUMBER_OF_TYPES = int(sizeof(TYPE_OF_INDEX) / sizeof(TYPE_OF_INDEX[0]));

QString Own(const char *text)
{
    return QCoreApplication::translate("cSourceSelectPopup", text);
}

QString Common(const char *text)
{
    return QCoreApplication::translate("cUICommonTr", text, "Button label");
}

cChannelManager *Channels()
{
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    return holder != nullptr ? holder->GetChannelManager() : nullptr;
}

bool IsMixType(eChannelStripType type)
{
    return (type >= MONO_GROUP_CHANNEL && type <= MAIN_CHANNEL) || type == MONO_MATRIX_CHANNEL ||
           type == STEREO_MATRIX_CHANNEL;
}

bool IsAux(eChannelStripType type)
{
    return type == MONO_AUX_CHANNEL || type == STEREO_AUX_CHANNEL;
}

bool IsOutputType(eChannelStripType type)
{
    return IsAux(type) || type == MONO_MATRIX_CHANNEL || type == STEREO_MATRIX_CHANNEL;
}

// The first selector (0 to 19) whose output is the key, or -1.
int SelectorOutputting(const cSourceSelectorManager *manager, const sChannelStripKey &key)
{
    if (manager == nullptr || key.mChannelStripType == NO_CHANNEL_STRIP)
        return -1;
    for (int selector = 0; selector < cSourceSelectorManager::NUMBER_OF_SOURCE_SELECTORS; ++selector)
        if (manager->GetOutputChannelStripKey(selector) == key)
            return selector;
    return -1;
}
} // namespace SourceSelectPopupDetail

// ---- list item

const QColor cSourceOutputSelectListWidgetPainter::OWN_COLOUR(0, 200, 0, 150);
const QColor cSourceOutputSelectListWidgetPainter::IN_USE_COLOUR(200, 200, 0, 150);

cSourceOutputSelectListWidgetPainter::cSourceOutputSelectListWidgetPainter(cChannel *channel, UBYTE selector,
                                                                           cSourceSelectorManager *manager)
    : mChannel(channel), mSelector(selector), mManager(manager)
{
    SetDescription();
}

void cSourceOutputSelectListWidgetPainter::SetDescription()
{
    using namespace SourceSelectPopupDetail;
    disconnect(mNameConnection);
    if (mChannel == nullptr)
        return;
    const sChannelStripKey key = mChannel->GetChannelStripKey();
    if (IsOutputType(key.mChannelStripType))
    {
        mText = QStringLiteral("%1").arg(mChannel->GetName());
        mNameConnection = connect(mChannel, &cChannel::ChannelNameChanged, this,
                                  &cSourceOutputSelectListWidgetPainter::SetDescription);
    }
    else
        mText = QStringLiteral("Unhandled: %1, %2").arg(int(key.mChannelStripType)).arg(int(key.mChannelStripNumber));
    const int user = SelectorOutputting(mManager, key);
    if (user >= 0)
        mText = QStringLiteral("%1) %2 - In use").arg(user + 1).arg(mText);
    emit DescriptionChanged();
    emit NeedsRepaint();
}

void cSourceOutputSelectListWidgetPainter::SetCurrentSourceSelector(UBYTE selector)
{
    if (selector == mSelector)
        return;
    mSelector = selector;
    emit NeedsRepaint();
}

QColor cSourceOutputSelectListWidgetPainter::Fill() const
{
    if (mChannel == nullptr || mManager == nullptr)
        return Qt::transparent;
    const sChannelStripKey key = mChannel->GetChannelStripKey();
    if (mManager->GetOutputChannelStripKey(mSelector) == key)
        return OWN_COLOUR;
    if (SourceSelectPopupDetail::SelectorOutputting(mManager, key) >= 0)
        return IN_USE_COLOUR;
    return Qt::transparent;
}

void cSourceOutputSelectListWidgetPainter::CustomPaint(QPainter &painter, QRect &rect)
{
    const QColor fill = Fill();
    if (fill.alpha() != 0)
        painter.fillRect(rect, fill);
    painter.drawText(rect, Qt::AlignCenter, mText);
}

// ---- popup

const QRect cSourceSelectPopup::POPUP_LOCATION(QPoint(220, 70), QPoint(569, 529));

cSourceSelectPopup::cSourceSelectPopup(UBYTE selector, cListSelectionWidgetParent *parent,
                                       const cControlData &controlData)
    : QWidget(nullptr), cControlData(controlData), mSelector(selector), mParent(parent),
      mManager(cUIManagerHolder::Instance() != nullptr ? cUIManagerHolder::Instance()->GetSourceSelectorManager()
                                                       : nullptr)
{
    setObjectName(QStringLiteral("cSourceSelectPopup"));
    CreateUI();
    if (mManager != nullptr)
        mTarget = mManager->GetOutputChannelStripKey(mSelector);
    PopulateChannelTypeList();
    if (cUIManagerHolder *holder = cUIManagerHolder::Instance())
    {
        connect(holder, &cUIManagerHolder::InputConfigurationChanged, this,
                &cSourceSelectPopup::InputConfigurationChanged);
        connect(holder, &cUIManagerHolder::MixerConfigurationChanged, this,
                &cSourceSelectPopup::MixerConfigurationChanged);
    }
    connect(mTypeList, &cListSelectionWidget::DisplayStateChangedSignal, this,
            &cSourceSelectPopup::ChannelTypeListClosed);
    if (mManager != nullptr)
    {
        connect(mManager, &cSourceSelectorManager::OutputChanged, this, &cSourceSelectPopup::OutputChanged);
        connect(mManager, &cSourceSelectorManager::OutputDescriptionChanged, this,
                &cSourceSelectPopup::OutputDescriptionChanged);
    }
    CancelPressed();
    hide();
}

cSourceSelectPopup::~cSourceSelectPopup()
{
    delete mConfirmation.data();
    if (mChannelList != nullptr)
        mChannelList->RemoveAllItems();
    DeleteItems();
}

void cSourceSelectPopup::CreateUI()
{
    using namespace SourceSelectPopupDetail;
    const cTouchScreenFontManager *fonts = cTouchScreenFontManager::Instance();
    resize(POPUP_WIDTH, POPUP_HEIGHT);
    mPanel = new cStyledPanel(this);
    mPanel->setObjectName(QStringLiteral("Panel"));
    mPanel->setGeometry(0, 0, POPUP_WIDTH - 1, POPUP_HEIGHT - 1);
    mPanel->SetStyle(QStringLiteral("POPUP_COMPRESSED_TITLEBAR_GREY_BLUE_BACKGROUND_SILVER_BORDER"));
    mPanel->SetFont(fonts->mPanelTitleStyle);
    mPanel->SetTitle(Own("Set Output"), 40);

    mOutputLabel = new cTextDisplay(Own("Output"), fonts->mLabelStyle, mPanel);
    mOutputLabel->setObjectName(QStringLiteral("OutputLabel"));
    mOutputLabel->setGeometry(115, 35, 120, 30);
    mOutputLabel->SetAlignment(Qt::AlignCenter);

    mTypeList = new cListSelectionWidget(*this, mPanel);
    mTypeList->setObjectName(QStringLiteral("SourceSelect Channel Type List"));
    mTypeList->setGeometry(55, 60, LIST_WIDTH, 31);
    if (mParent != nullptr)
        mTypeList->Init(mParent, dynamic_cast<QWidget *>(mParent), fonts->mListboxStyle1, fonts->mListboxStyle2,
                        fonts->mListboxStyle1, fonts->mListboxStyle3, fonts->mListboxInactiveStyle);
    mTypeDriver = new cListboxControlDriverWrapper(mTypeList->GetUserControl(),
                                                   ApplyPrefix(GetTouchScreenType(), SourceSelectPageProtocol::TYPE_LIST),
                                                   GetExternalControllerManager(), cListboxControlDriverWrapper::SWITCH);
    mTypeDriver->setParent(this);
    connect(mTypeList, &cListSelectionWidget::CurrentIndexChanged, this, &cSourceSelectPopup::ChannelTypeChanged);

    mChannelList = new cQVTListboxWidget(int(GetControlFlags()), mPanel);
    mChannelList->setObjectName(QStringLiteral("SourceSelect Available Channel List"));
    mChannelList->setGeometry(55, 105, LIST_WIDTH, LIST_HEIGHT);
    mChannelList->hide();
    mChannelDriver = new cListboxControlDriverWrapper(
        mChannelList, ApplyPrefix(GetTouchScreenType(), SourceSelectPageProtocol::CHANNEL_LIST),
        GetExternalControllerManager(), cListboxControlDriverWrapper::CONTINUOUS_WITH_DELTAS);
    mChannelDriver->setParent(this);

    mNoChannels = new cTextDisplay(Own("No Channels"), fonts->mLabelStyle, mPanel);
    mNoChannels->setObjectName(QStringLiteral("NoChannelsLabel"));
    mNoChannels->setGeometry(115, 105, 120, 30);
    mNoChannels->SetAlignment(Qt::AlignCenter);
    mNoChannels->hide();
    mOfThisType = new cTextDisplay(Own("of this type"), fonts->mLabelStyle, mPanel);
    mOfThisType->setObjectName(QStringLiteral("OfThisTypeLabel"));
    mOfThisType->setGeometry(115, 135, 120, 30);
    mOfThisType->SetAlignment(Qt::AlignCenter);
    mOfThisType->hide();

    mApplyButton = new cSwitchWidget(mPanel);
    mApplyButton->setObjectName(QStringLiteral("SourceSelect Apply Button"));
    mApplyButton->setGeometry(65, 410, BUTTON_WIDTH, BUTTON_HEIGHT);
    SetSwitchStyleAndFonts(mApplyButton, MOMENTARY_GREEN);
    mApplyButton->SetLabelText(Common("Apply"));
    mCancelButton = new cSwitchWidget(mPanel);
    mCancelButton->setObjectName(QStringLiteral("SourceSelect Cancel Button"));
    mCancelButton->setGeometry(185, 410, BUTTON_WIDTH, BUTTON_HEIGHT);
    SetSwitchStyleAndFonts(mCancelButton, MOMENTARY_RED);
    mCancelButton->SetLabelText(Common("Cancel"));
    connect(mApplyButton, &cSwitchWidget::Released, this, &cSourceSelectPopup::ApplyPressed);
    connect(mCancelButton, &cSwitchWidget::Released, this, &cSourceSelectPopup::CancelPressed);
    cQVTScreenScaling::ScaleWidgetUIChildren(this);
    mApplyButton->setEnabled(false);
    mCancelButton->setEnabled(false);
}

void cSourceSelectPopup::PopulateChannelTypeList()
{
    using namespace SourceSelectPopupDetail;
    const bool updating = mUpdating;
    mUpdating = true;
    mTypeList->RemoveAllItems();
    mTypeList->AddItem(Own("Unassigned"), false);
    for (int index = 1; index < NUMBER_OF_TYPES; ++index)
        mTypeList->AddItem(cProjectUIUtility::GetChannelTypeFullName(TYPE_OF_INDEX[index], true), false);
    mTypeList->UpdateList();
    mTypeList->SetCurrentIndex(0);
    mUpdating = updating;
}

void cSourceSelectPopup::DeleteItems()
{
    qDeleteAll(mItems);
    mItems.clear();
}

bool cSourceSelectPopup::IsTargetMissingMix() const
{
    if (!SourceSelectPopupDetail::IsMixType(mTarget.mChannelStripType))
        return false;
    const cChannelManager *channels = SourceSelectPopupDetail::Channels();
    return channels == nullptr || !channels->GetMixerConfiguration().DoesMixChannelExist(mTarget);
}

sChannelStripKey cSourceSelectPopup::GetSelectedChannelStripKey() const
{
    const int index = mTypeList->CurrentIndex();
    if (index > CHANNEL_TYPE_STEREO_MATRIX)
    {
        ERR_TRACE("Unhandled ChannelType: %d", index);
        return UNUSED_CHANNEL_KEY;
    }
    const int selected = mChannelList->GetSelectedIndex();
    if (index <= CHANNEL_TYPE_UNASSIGNED || mItems.isEmpty() || selected < 0 || selected >= mItems.size() ||
        mItems.at(selected)->GetChannel() == nullptr)
        return UNUSED_CHANNEL_KEY;
    return mItems.at(selected)->GetChannel()->GetChannelStripKey();
}

void cSourceSelectPopup::ChannelTypeChanged(int Index)
{
    using namespace SourceSelectPopupDetail;
    const bool updating = mUpdating;
    mUpdating = true;
    disconnect(mChannelList, &cListboxWidget::SelectedItemChanged, this, &cSourceSelectPopup::CheckDirtyStatus);
    mChannelList->RemoveAllItems();
    DeleteItems();
    QList<cChannel *> channels;
    if (Index > CHANNEL_TYPE_UNASSIGNED && Index < NUMBER_OF_TYPES)
    {
        if (cChannelManager *manager = Channels())
            for (cChannel *channel : manager->GetChannels(TYPE_OF_INDEX[Index]))
                if (manager->GetMixerConfiguration().DoesMixChannelExist(channel->GetChannelStripKey()))
                    channels.append(channel);
    }
    else if (Index != CHANNEL_TYPE_UNASSIGNED)
        ERR_TRACE("Unhandled ChannelType: %d", Index);
    mChannelList->setVisible(!channels.isEmpty());
    const bool noneOfType = channels.isEmpty() && Index != CHANNEL_TYPE_UNASSIGNED;
    mNoChannels->setVisible(noneOfType);
    mOfThisType->setVisible(noneOfType);
    for (cChannel *channel : channels)
    {
        auto *item = new cSourceOutputSelectListWidgetPainter(channel, mSelector, mManager);
        mItems.append(item);
        mChannelList->AddItemLater(item);
    }
    mChannelList->UpdateList();
    if (!mItems.isEmpty())
        mChannelList->SetSelectedIndex(0);
    connect(mChannelList, &cListboxWidget::SelectedItemChanged, this, &cSourceSelectPopup::CheckDirtyStatus);
    mUpdating = updating;
    if (!updating)
        CheckDirtyStatus();
}

void cSourceSelectPopup::CheckDirtyStatus()
{
    if (mUpdating)
        return;
    ++mDirtyChecks;
    const sChannelStripKey selected = GetSelectedChannelStripKey();
    const bool differs = selected != mTarget;
    const bool taken = SourceSelectPopupDetail::SelectorOutputting(mManager, selected) >= 0;
    mApplyButton->setEnabled(differs && !taken);
    mCancelButton->setEnabled(differs && !IsTargetMissingMix());
}

void cSourceSelectPopup::CancelPressed()
{
    const bool updating = mUpdating;
    mUpdating = true;
    int index = CHANNEL_TYPE_UNASSIGNED;
    if (!IsTargetMissingMix() && mTarget.mChannelStripType != NO_CHANNEL_STRIP)
    {
        switch (mTarget.mChannelStripType)
        {
        case MONO_AUX_CHANNEL: index = CHANNEL_TYPE_MONO_AUX; break;
        case STEREO_AUX_CHANNEL: index = CHANNEL_TYPE_STEREO_AUX; break;
        case MONO_MATRIX_CHANNEL: index = CHANNEL_TYPE_MONO_MATRIX; break;
        case STEREO_MATRIX_CHANNEL: index = CHANNEL_TYPE_STEREO_MATRIX; break;
        default:
            ERR_TRACE("Unhandled Channel Strip Type, %d, %d", int(mTarget.mChannelStripType),
                      int(mTarget.mChannelStripNumber));
            break;
        }
    }
    // Setting the index the list already shows does not rebuild it.
    if (mTypeList->CurrentIndex() != index)
        mTypeList->SetCurrentIndex(index);
    else
        ChannelTypeChanged(index);
    if (index != CHANNEL_TYPE_UNASSIGNED)
        SetAvailableChannelListToTarget();
    mChannelList->PublicRequestDisconnection();
    mUpdating = updating;
    CheckDirtyStatus();
}

void cSourceSelectPopup::SetAvailableChannelListToTarget()
{
    for (int index = 0; index < mItems.size(); ++index)
    {
        cChannel *channel = mItems.at(index)->GetChannel();
        if (channel != nullptr && channel->GetChannelStripKey() == mTarget)
        {
            mChannelList->SetSelectedIndex(index);
            return;
        }
    }
}

void cSourceSelectPopup::Apply(const sChannelStripKey &key)
{
    if (mManager != nullptr)
        mManager->SetOutputChannelStripKey(mSelector, key);
    Close();
}

void cSourceSelectPopup::ApplyPressed()
{
    using namespace SourceSelectPopupDetail;
    const sChannelStripKey selected = GetSelectedChannelStripKey();
    const bool presentIsAux =
        mManager != nullptr && IsAux(mManager->GetOutputChannelStripKey(mSelector).mChannelStripType);
    if (!IsAux(selected.mChannelStripType) || presentIsAux || mManager == nullptr ||
        !mManager->InvalidChannelsPresent(mSelector))
    {
        Apply(selected);
        return;
    }
    // A new question replaces the old, so that an old answer never applies.
    delete mConfirmation.data();
    auto *layered = dynamic_cast<cLayeredParent *>(mParent);
    mConfirmation = new cPopupMessage(layered, Own("Remove Channels"),
                                      Own("Aux and Main channels\nwill be removed.\nContinue?"), BUTTONS_YES_NO,
                                      MESSAGE_ICON_QUESTION, true, true, this, false);
    mConfirmation->setObjectName(QStringLiteral("Remove Channels Popup"));
    mConfirmation->Display(UI_LAYER_POPUP);
}

void cSourceSelectPopup::PopupResult(cPopupMessage *Source, eMessageResult Result)
{
    if (Source == nullptr || Source != mConfirmation.data())
        return;
    if (Result == MESSAGE_RESULT_NEGATIVE)
        CancelPressed();
    else if (Result == MESSAGE_RESULT_POSITIVE)
        Apply(GetSelectedChannelStripKey());
}

void cSourceSelectPopup::Display()
{
    // Blocking: a press on the page around the popup comes back as
    // ExternalCloseRequest and closes it, and reaches nothing below.
    if (mParent != nullptr)
        mParent->AddToLocalLayer(this, cQVTScreenScaling::GetScaledGeometry(POPUP_LOCATION), UI_LAYER_SETUP, true);
    mDisplaying = true;
}

void cSourceSelectPopup::Close()
{
    if (mParent != nullptr)
        mParent->RemoveFromLocalLayer(this);
    mDisplaying = false;
    mTypeList->CloseListBox();
    mChannelList->PublicRequestDisconnection();
}

void cSourceSelectPopup::ExternalCloseRequest(QPoint Pos)
{
    if (!cQVTScreenScaling::GetScaledGeometry(POPUP_LOCATION).contains(Pos))
        Close();
}

void cSourceSelectPopup::SetCurrentSourceSelector(UBYTE selector)
{
    mSelector = selector;
    for (cSourceOutputSelectListWidgetPainter *item : qAsConst(mItems))
        item->SetCurrentSourceSelector(selector);
    if (mManager == nullptr)
        return;
    SetTargetChannelStripKey(mManager->GetOutputChannelStripKey(selector));
    emit SelectedSourceText(mManager->GetOutputDescription(selector));
}

void cSourceSelectPopup::SetTargetChannelStripKey(sChannelStripKey TargetChannelStripKey)
{
    mTarget = TargetChannelStripKey;
    CancelPressed();
    if (mManager != nullptr)
        emit SelectedSourceText(mManager->GetOutputDescription(mSelector));
}

void cSourceSelectPopup::OutputChanged(UBYTE SourceSelectorNumber, sChannelStripKey)
{
    if (SourceSelectorNumber == mSelector && mManager != nullptr)
        SetTargetChannelStripKey(mManager->GetOutputChannelStripKey(mSelector));
    for (cSourceOutputSelectListWidgetPainter *item : qAsConst(mItems))
        item->SetDescription();
}

void cSourceSelectPopup::OutputDescriptionChanged(UBYTE SourceSelectorNumber, QString)
{
    if (SourceSelectorNumber == mSelector && mManager != nullptr)
        emit SelectedSourceText(mManager->GetOutputDescription(mSelector));
}

void cSourceSelectPopup::InputConfigurationChanged()
{
    SetTargetChannelStripKey(mTarget);
}

void cSourceSelectPopup::MixerConfigurationChanged()
{
    SetTargetChannelStripKey(mTarget);
}

void cSourceSelectPopup::ChannelTypeListClosed(bool Visible)
{
    if (Visible)
        return;
    if (mDisplaying && mApplyButton->isEnabled() && mChannelList->isVisible())
        mChannelList->PublicRequestConnection();
    else
        mChannelList->PublicRequestDisconnection();
}
