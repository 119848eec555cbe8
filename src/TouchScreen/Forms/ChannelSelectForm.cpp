/*
 * Lets the user pick a channel strip by type and number, and shows its name, its colour and
 * whether it is valid. The type list, the setters and a configuration change all lead to
 * ApplyType, which fits the number to the type's range and sets mKey; the number edit changes
 * mKey's number directly. Both then run ShowKey, which follows the new strip's name and colour and
 * emits the key and its validity. Code that moves the type list itself blocks the list's signals
 * and calls ApplyType, so one change is handled once.
 */
#include "TouchScreen/Forms/ChannelSelectForm.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/SoftkeySetupScreenProtocol.h"
#include "QVTCommon/RepresentedData.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTCommon/TouchScreen/UIManagers/UINameColourManager.h"
#include "QVTQtGUIComponents/FormBase.h"
#include "QVTQtGUIComponents/ListSelectionWidget.h"
#include "QVTQtGUIComponents/ListboxControlDriverWrapper.h"
#include "QVTQtGUIComponents/ProjectUIUtility.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QVTQtGUIComponents/RackConfiguration.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QtGUIComponents/JTNetDrivers/UserControlDataRepresenter.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"

#include <QCoreApplication>
#include <QSignalBlocker>

#include <string>

namespace ChannelSelectFormDetail
{
// The type list's entry of the mute groups; their keys are DCA keys.
constexpr eChannelStripType MUTE_GROUP_ENTRY = eChannelStripType(100);

// The number range for a list entry. Mute groups need a branch because their entry is a value of
// this form and not a real strip type.
const sRepresentedData *DataOf(eChannelStripType entry)
{
    return entry == MUTE_GROUP_ENTRY ? cProjectUIUtility::GetMuteGroupChannelRepresentedData()
                                     : cProjectUIUtility::GetRepresentedData(entry);
}

// Turns a list entry into the type stored in a key. DCAs and mute groups both give DCA_CHANNEL, so
// the type alone does not lead back from a key to its entry; IsMuteGroupKey tells them apart by
// number.
eChannelStripType KeyTypeOf(eChannelStripType entry)
{
    return entry == MUTE_GROUP_ENTRY ? DCA_CHANNEL : entry;
}

QString EntryName(eChannelStripType entry)
{
    return entry == MUTE_GROUP_ENTRY ? QCoreApplication::translate("Channel Types", "Mute Group")
                                     : cProjectUIUtility::GetChannelTypeFullName(entry, true);
}

// Tests only the lower bound. IsKeyInCurrentConfig checks the upper one, so a number past the last
// mute group still counts as a mute group key, but an invalid one.
bool IsMuteGroupKey(const sChannelStripKey &key)
{
    return key.mChannelStripType == DCA_CHANNEL &&
           key.mChannelStripNumber >= cChannelSelectWithMuteGroupsForm::FIRST_MUTE_GROUP;
}

// Net-object names hold 63 characters.
std::string DriverName(const cControlData &data, const QString &prefix, const char *suffix)
{
    return std::string(data.ApplyPrefix(data.GetTouchScreenType(), (prefix.toStdString() + suffix).c_str()))
        .substr(0, 63);
}

// A linear search, as the values need not be consecutive. Null data holds nothing, so callers need
// no check of their own before asking.
bool Holds(const sRepresentedData *data, UWORD number)
{
    for (int i = 0; data != nullptr && i < int(data->mCount); ++i)
        if (data->mValues[i] == number)
            return true;
    return false;
}

// The right input of a stereo pair, which the range shows as the pair.
bool IsRightOfPair(const sRepresentedData *data, const sChannelStripKey &key)
{
    // Inputs count from 0 and pair up as even left, odd right. Number 5 is the right side of pair
    // 2; if that pair is stereo and the range holds 4, the answer is true. Without the last test a
    // caller could step to a number the range does not offer.
    const UBYTE number = key.mChannelStripNumber;
    return key.mChannelStripType == INPUT_CHANNEL && (number % 2) == 1 &&
           sRackConfiguration::Current().IsInputPairStereo(number / 2) && Holds(data, UWORD(number - 1));
}
} // namespace ChannelSelectFormDetail

cChannelSelectForm::cChannelSelectForm(cFormBase *parentForm, const QString &prefix, QWidget *parent)
    : QWidget(parent), cControlData(*parentForm)
{
    namespace P = SoftkeySetupScreenProtocol;
    using namespace ChannelSelectFormDetail;
    setObjectName(prefix);
    // Sizes and positions in this constructor are unscaled; the scaling calls at the end adjust
    // them, so a child added later must be created before those calls.
    resize(FORM_WIDTH, FORM_HEIGHT);
    const cTouchScreenFontManager *fonts = cTouchScreenFontManager::Instance();

    mCaption = new cTextDisplay(QString(), fonts->mLabelStyle, this);
    mCaption->setObjectName(QStringLiteral("mChannelTypeLabel"));
    mCaption->setFixedSize(190, 22);
    mCaption->SetAlignment(Qt::AlignCenter);
    mTypeSelect = new cListSelectionWidget(*this, this);
    mTypeSelect->Init(parentForm, parentForm, fonts->mListboxStyle1, fonts->mListboxStyle2, fonts->mListboxStyle1,
                      fonts->mListboxStyle3, fonts->mListboxInactiveStyle);
    mTypeSelect->setFixedSize(190, 35);
    mTypeComponent = new cLabeledComponent(this);
    mTypeComponent->setObjectName(QStringLiteral("mChannelTypeComponent"));
    mTypeComponent->Init(mCaption, mTypeSelect, 0, LABEL_ALIGNMENT_ABOVE);
    // The height is the caption's 22 plus the list's 35.
    mTypeComponent->setGeometry(0, 0, 190, 57);
    mTypeSelect->setObjectName(QStringLiteral("mChannelTypeSelect"));

    mNumberEdit = new cValueWidget(int(GetControlFlags()), this);
    mNumberEdit->setFixedSize(120, 35);
    mNumberComponent = new cLabeledComponent(this);
    mNumberComponent->Init(QCoreApplication::translate("cUICommonTr", "Channel Number"), fonts->mLabelStyle, mNumberEdit,
                           0, LABEL_ALIGNMENT_ABOVE);
    mNumberComponent->setObjectName(QStringLiteral("mChannelNumberCompenent"));
    mNumberComponent->setGeometry(200, 0, 120, 57);
    mColourPanel = new cStyledPanel(this);
    mColourPanel->setObjectName(QStringLiteral("mLCDColourPanel"));
    mColourPanel->SetStyle(QStringLiteral("GREY_INNER_SUB_PANEL"));
    mColourPanel->setGeometry(330, 25, 120, 30);
    mName = new cTextDisplay(QString(), fonts->mStripNameStyle, mColourPanel);
    mName->setObjectName(QStringLiteral("mChannelNameLabel"));
    mName->setGeometry(0, 0, 120, 30);
    mName->SetAlignment(Qt::AlignCenter);
    mValidImage = new cImageWidget(this);
    mValidImage->setObjectName(QStringLiteral("mValidImage"));
    mValidImage->setGeometry(460, 31, 18, 18);
    // The cross stands for an invalid selection. ShowKey hides it when the key is valid.
    mValidImage->SetIcon(QStringLiteral("CROSS"), cImageWidget::STRETCHED);

    mTypeDriver = new cListboxControlDriverWrapper(mTypeSelect->GetUserControl(),
                                                   DriverName(*this, prefix, P::CHANNEL_SELECT_DRIVER).c_str(),
                                                   GetExternalControllerManager(), cListboxControlDriverWrapper::SWITCH);
    // The edit starts on the input range. ApplyType replaces the data set as soon as types are
    // offered.
    mNumberDriver = new cUserControlDataRepresenter(
        mNumberEdit, DriverName(*this, prefix, P::CHANNEL_NUMBER_DRIVER).c_str(),
        cProjectUIUtility::GetRepresentedData(INPUT_CHANNEL), GetExternalControllerManager(), cUserControl::DELTA,
        false, nullptr);
    mNumberEdit->setObjectName(QStringLiteral("mChannelNumberEdit"));

    // Connected after both drivers are made, so the slots never meet a missing number driver.
    connect(mTypeSelect, &cListSelectionWidget::CurrentIndexChanged, this, &cChannelSelectForm::ChannelTypeChanged);
    connect(mNumberDriver, &cUserControlDataRepresenter::SelectedDataChanged, this,
            &cChannelSelectForm::ChannelNumberChanged);
    if (cUIManagerHolder *holder = cUIManagerHolder::Instance())
        connect(holder, &cUIManagerHolder::MixerConfigurationChanged, this,
                &cChannelSelectForm::MixerConfigurationChanged);
    cQVTScreenScaling::ScaleWidget(this);
    cQVTScreenScaling::ScaleWidgetUIChildren(this);
}

cChannelSelectForm::~cChannelSelectForm()
{
    // The name manager was given this form as a listener, so it must be told to let go before the
    // form is gone.
    StopListeningToNameAndColourChanges();
}

// Ends the listening with mListenedKey, not mKey, because mKey often holds the next strip by the
// time this runs. The flag makes a repeated call harmless, and it is cleared even when the manager
// no longer exists.
void cChannelSelectForm::StopListeningToNameAndColourChanges()
{
    if (!mListening)
        return;
    mListening = false;
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    if (cUINameColourManager *names = holder != nullptr ? holder->GetUINameColourManager() : nullptr)
    {
        names->StopListeningToColourChanged(this, mListenedKey);
        names->StopListeningToNameChanges(this, mListenedKey);
    }
}

// Drops the former strip first, so the form follows one strip at a time. Without a manager or a
// real strip it ends up following none, and mListening stays false.
void cChannelSelectForm::ListenToNameAndColourChanges()
{
    StopListeningToNameAndColourChanges();
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    cUINameColourManager *names = holder != nullptr ? holder->GetUINameColourManager() : nullptr;
    if (names == nullptr || mKey.mChannelStripType == NO_CHANNEL_STRIP)
        return;
    mListenedKey = mKey;
    names->ListenToNameChanges(this, mListenedKey);
    names->ListenToColourChanged(this, mListenedKey);
    mListening = true;
}

void cChannelSelectForm::NameChanged(sChannelStripKey key, QString name)
{
    // Queued with the form as context: dropped if the form is gone first.
    QMetaObject::invokeMethod(
        this, [this, key, name] { ShowName(key, name); }, Qt::QueuedConnection);
}

void cChannelSelectForm::ColourChanged(sChannelStripKey key, eLCDBacklightColours colour)
{
    // Queued like the name, so the panel is touched from the form's own event loop and not inside
    // the manager's call.
    QMetaObject::invokeMethod(
        this, [this, key, colour] { ShowColour(key, colour); }, Qt::QueuedConnection);
}

void cChannelSelectForm::ShowName(const sChannelStripKey &key, const QString &name)
{
    // A queued change can arrive after another strip was chosen. It carries the key it was sent
    // for, so the old strip's name is dropped and does not overwrite the new one.
    if (!mListening || !(key == mKey))
    {
        ERR_TRACE("Linked to unknown Channel Strip Key");
        return;
    }
    mName->SetText(name);
}

void cChannelSelectForm::ShowColour(const sChannelStripKey &key, eLCDBacklightColours colour)
{
    // The same guard as for names: a late colour of the former strip must not paint the present
    // one.
    if (!mListening || !(key == mKey))
    {
        ERR_TRACE("Linked to unknown Channel Strip Key");
        return;
    }
    mColourPanel->SetForeground(cProjectUIUtility::GetQColour(colour));
}

bool cChannelSelectForm::IsKeyInCurrentConfig(const sChannelStripKey &key)
{
    // An input must exist and must not be the right side of a stereo pair, as the pair is
    // addressed by its left input. With pair 2 stereo, 4 is valid and 5 is not; with pair 2 mono,
    // both are.
    if (key.mChannelStripType == INPUT_CHANNEL)
    {
        if (!cProjectUIUtility::IsChannelStripKeyInCurrentConfig(key))
            return false;
        return (key.mChannelStripNumber % 2) == 0 ||
               !sRackConfiguration::Current().IsInputPairStereo(key.mChannelStripNumber / 2);
    }
    // Checked before the general rule, because the key says DCA_CHANNEL and would otherwise be
    // judged as a DCA.
    if (ChannelSelectFormDetail::IsMuteGroupKey(key))
        return key.mChannelStripNumber <
               cChannelSelectWithMuteGroupsForm::FIRST_MUTE_GROUP + cChannelSelectWithMuteGroupsForm::NUMBER_OF_MUTE_GROUPS;
    return cProjectUIUtility::IsChannelStripKeyInCurrentConfig(key);
}

bool cChannelSelectForm::IsSelectionValid() const
{
    return mKey.mChannelStripType != NO_CHANNEL_STRIP && IsKeyInCurrentConfig(mKey);
}

bool cChannelSelectForm::HasChannelStripType(eChannelStripType type) const
{
    return mTypes.contains(type);
}

// Brings everything shown in line with mKey, and emits the key first and the validity last.
// Callers set mKey beforehand, so a slot that reads the selection already sees the new strip.
void cChannelSelectForm::ShowKey()
{
    using namespace ChannelSelectFormDetail;
    // Needed here although listening anew also stops the old: a mute group or an empty key never
    // gets that far and would leave the former strip followed.
    StopListeningToNameAndColourChanges();
    QString name;
    eLCDBacklightColours colour = eLCDBacklightColours(0);
    if (IsMuteGroupKey(mKey))
    {
        // Mute groups have no name or colour of their own to follow.
        name = QCoreApplication::translate("cChannelSelectForm", "Mute Group %1")
                   .arg(int(mKey.mChannelStripNumber) - cChannelSelectWithMuteGroupsForm::FIRST_MUTE_GROUP + 1);
    }
    else if (cUIManagerHolder *holder = cUIManagerHolder::Instance())
    {
        if (cUINameColourManager *names = holder->GetUINameColourManager();
            names != nullptr && mKey.mChannelStripType != NO_CHANNEL_STRIP)
        {
            // Listening starts before the name and colour are read, so a change made in between is
            // queued and shown after this method, not lost.
            ListenToNameAndColourChanges();
            name = names->GetName(mKey);
            colour = names->GetLCDBacklightColour(mKey);
        }
    }
    emit SelectedChannelStripKeyChanged(mKey);
    mName->SetText(name);
    mColourPanel->SetForeground(cProjectUIUtility::GetQColour(colour));
    const bool valid = IsSelectionValid();
    mValidImage->setVisible(!valid);
    emit SelectionValidityChanged(valid);
}

// The one place that pairs a list entry with a number. It fits the number to the entry's range,
// loads the range into the edit, sets the key and shows it. An index outside mTypes, such as that
// of an empty list, changes nothing.
void cChannelSelectForm::ApplyType(int index, UBYTE number)
{
    using namespace ChannelSelectFormDetail;
    if (index < 0 || index >= mTypes.size())
        return;
    const eChannelStripType entry = mTypes[index];
    const sRepresentedData *data = DataOf(entry);
    UBYTE chosen = number;
    if (data != nullptr)
    {
        // A number the type's range does not hold gives its first strip.
        if (!Holds(data, chosen))
            chosen = data->mCount > 0 ? UBYTE(data->mValues[0]) : 0;
        // With a range of 0, 2 and 4, a wanted 2 is kept, while a wanted 3 becomes 0. An empty
        // range gives 0.
        mNumberDriver->SetDataSetNoEmit(data, chosen);
        // Remembers what the edit now holds, so that ChannelNumberChanged can tell its report of
        // this value from a number the user dialled.
        mShownNumber = mNumberDriver->GetSelectedData();
    }
    // Set before any signal goes out, and with the key type: a mute group entry is stored as
    // DCA_CHANNEL.
    mKey = {KeyTypeOf(entry), chosen};
    emit SelectedTypeChanged(mKey.mChannelStripType);
    ShowKey();
}

void cChannelSelectForm::ChannelTypeChanged(int index)
{
    if (index < 0 || index >= mTypes.size())
        return;
    // A newly chosen type does not inherit the old number; it starts at 0, or at its first strip
    // if the range has no 0.
    ApplyType(index, 0);
    emit FormControlsChanged();
}

void cChannelSelectForm::ChannelNumberChanged()
{
    // The edit also reports what a setter or a new data set put into it.
    const UWORD shown = mNumberDriver->GetSelectedData();
    if (shown == mShownNumber)
        return;
    mShownNumber = shown;
    const UBYTE number = UBYTE(shown);
    // The edit may have moved while the key already has this number; showing it again would only
    // repeat the signals.
    if (number == mKey.mChannelStripNumber)
        return;
    mKey.mChannelStripNumber = number;
    ShowKey();
    emit FormControlsChanged();
}

// Replaces the list of types and selects the first. An identical list returns at once, which keeps
// the user's selection when a form offers the same types again; the caption and the enabled state
// are then left alone too.
void cChannelSelectForm::SetOfferedTypes(const QVector<eChannelStripType> &types, const QString &caption,
                                         bool enable)
{
    if (types == mTypes)
        return;
    StopListeningToNameAndColourChanges();
    mTypes = types;
    {
        // Emptying and refilling the list moves its index. Unblocked, each move would run
        // ChannelTypeChanged on a half-filled list; the single ApplyType below does that work
        // instead.
        const QSignalBlocker quiet(mTypeSelect);
        mTypeSelect->RemoveAndDeleteAllItems();
        for (eChannelStripType entry : mTypes)
            mTypeSelect->AddItem(ChannelSelectFormDetail::EntryName(entry), true);
        mTypeSelect->SetCurrentIndex(0);
    }
    mCaption->SetText(caption);
    if (enable)
        mTypeSelect->setEnabled(true);
    ApplyType(0, 0);
    // The embedding form weighs its Apply state again on the new choice.
    emit FormControlsChanged();
}

void cChannelSelectForm::SetChannelTypes(const sChannelTypes &types, const QString &caption)
{
    QVector<eChannelStripType> offered;
    // A null array counts as an empty list, whatever its count says.
    for (int i = 0; types.mTypes != nullptr && i < types.mCount; ++i)
        offered.append(types.mTypes[i]);
    SetOfferedTypes(offered, caption, true);
}

// Offers a single type. The local array need only last for the call, since SetChannelTypes copies
// the entries.
void cChannelSelectForm::SetChannelType(eChannelStripType type, const QString &caption, bool lock)
{
    const eChannelStripType one[] = {type};
    SetChannelTypes(sChannelTypes{one, 1}, caption);
    // Has to follow SetChannelTypes, which enables the list when the types change and would undo
    // the lock.
    mTypeSelect->setEnabled(!lock);
}

void cChannelSelectForm::SetSelectedChannelStripKey(sChannelStripKey key)
{
    // Looks at the type only; whether the number fits is settled in SelectEntryAndNumber. An
    // unoffered type leaves the selection as it is.
    const int index = mTypes.indexOf(key.mChannelStripType);
    if (index < 0)
    {
        ERR_TRACE("Channel type %d not available in current selection", int(key.mChannelStripType));
        return;
    }
    SelectEntryAndNumber(index, key, true);
}

// Moves the list to the entry, then finds a number its range can show. The key is passed by value
// because the number may be replaced on the way. With mainRule set, a main whose number is not in
// the range becomes main 0.
void cChannelSelectForm::SelectEntryAndNumber(int index, sChannelStripKey key, bool mainRule)
{
    using namespace ChannelSelectFormDetail;
    {
        const QSignalBlocker quiet(mTypeSelect);
        mTypeSelect->SetCurrentIndex(index);
    }
    const sRepresentedData *data = DataOf(mTypes[index]);
    // A right input becomes its left one here: 7 turns into 6 if pair 3 is stereo and the range
    // holds 6.
    if (!Holds(data, key.mChannelStripNumber))
    {
        // The range shows a stereo pair by its left input, and the pair is
        // the strip the right input's key means.
        if (IsRightOfPair(data, key))
            key.mChannelStripNumber = UBYTE(key.mChannelStripNumber - 1);
        else if (mainRule && key.mChannelStripType == MAIN_CHANNEL && Holds(data, 0))
            key.mChannelStripNumber = 0;
        else
        {
            ERR_TRACE("Channel type number %d not available in current data selection",
                      int(key.mChannelStripNumber));
            // The type's entry stays chosen, with the strip it shows.
            if (KeyTypeOf(mTypes[index]) != mKey.mChannelStripType)
                ApplyType(index, 0);
            emit FormControlsChanged();
            return;
        }
    }
    ApplyType(index, key.mChannelStripNumber);
    emit FormControlsChanged();
}

void cChannelSelectForm::MixerConfigurationChanged()
{
    // The number range follows the configuration; the strip stays chosen
    // while the new range holds it. The embedding form weighs its Apply
    // state again, as the strip may have moved.
    if (mTypes.isEmpty())
        return;
    // Running ApplyType with the present number also reloads the range and checks validity again,
    // which matters even if the key stays the same. If 5 was chosen and the new range lacks it,
    // the range's first strip is taken.
    ApplyType(mTypeSelect->CurrentIndex(), mKey.mChannelStripNumber);
    emit FormControlsChanged();
}

void cChannelSelectForm::DisableChannelNumberBox(bool disable)
{
    mNumberComponent->setEnabled(!disable);
}

// Goes back to the first type and its first strip; the offered types stay. The list is enabled
// even when it is empty, which also lifts a lock set by SetChannelType.
void cChannelSelectForm::Reset()
{
    if (!mTypes.isEmpty())
    {
        {
            const QSignalBlocker quiet(mTypeSelect);
            mTypeSelect->SetCurrentIndex(0);
        }
        ApplyType(0, 0);
        emit FormControlsChanged();
    }
    mTypeSelect->setEnabled(true);
}

cChannelSelectWithMuteGroupsForm::cChannelSelectWithMuteGroupsForm(cFormBase *parentForm, const QString &prefix,
                                                                   QWidget *parent)
    : cChannelSelectForm(parentForm, prefix, parent)
{
}

void cChannelSelectWithMuteGroupsForm::SetChannelTypes(const sChannelTypes &types, const QString &caption)
{
    QVector<eChannelStripType> offered;
    for (int i = 0; types.mTypes != nullptr && i < types.mCount; ++i)
        offered.append(types.mTypes[i]);
    // Added last, so the real types keep the same indexes in the list and in mTypes.
    offered.append(ChannelSelectFormDetail::MUTE_GROUP_ENTRY);
    // The list's enabled state stays as it was.
    SetOfferedTypes(offered, caption, false);
}

bool cChannelSelectWithMuteGroupsForm::IsMuteGroupSelected() const
{
    return ChannelSelectFormDetail::IsMuteGroupKey(mKey);
}

void cChannelSelectWithMuteGroupsForm::SetSelectedChannelStripKey(sChannelStripKey key)
{
    using namespace ChannelSelectFormDetail;
    // A DCA_CHANNEL key can mean either of two entries, and its number decides. From
    // FIRST_MUTE_GROUP upwards it goes to the mute group entry, below that to the DCA entry; a
    // search by type alone would always find the DCAs.
    const int index = mTypes.indexOf(IsMuteGroupKey(key) ? MUTE_GROUP_ENTRY : key.mChannelStripType);
    if (index < 0)
    {
        ERR_TRACE("Channel type %d not available in current selection", int(key.mChannelStripType));
        return;
    }
    // The mute groups have no stand-in; nor has a main here.
    SelectEntryAndNumber(index, key, false);
}
