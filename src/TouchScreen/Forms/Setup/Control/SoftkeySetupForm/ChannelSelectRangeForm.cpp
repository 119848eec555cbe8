/*
 * Lets the user pick a channel type with a start and an end number, and keeps two strip keys in
 * step with the widgets. Changes arrive from the list and edits or through the setters; both
 * routes update the keys, renew the name and colour listening, redraw the ends and report whether
 * the range is valid. FormControlsChanged is emitted on the user's route alone, so settings loaded
 * through the setters do not come back as edits. Types have to be offered through SetChannelTypes
 * or SetChannelType before one can be selected, and both keys then share the selected type.
 */
#include "TouchScreen/Forms/Setup/Control/SoftkeySetupForm/ChannelSelectRangeForm.h"

#include "JTNet/Core/Trace.h"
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
#include <QMetaObject>
#include <QSignalBlocker>

#include <string>

namespace ChannelSelectRangeFormDetail
{
// DCA numbers from here on are the mute groups.
constexpr UBYTE FIRST_MUTE_GROUP = 24;

QString CommonTr(const char *text)
{
    // The context string is part of the lookup key: with another one Qt finds no entry and returns
    // the text untranslated.
    return QCoreApplication::translate("cUICommonTr", text);
}

// Null while there is no holder, so callers test the result before using it.
cUINameColourManager *Names()
{
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    return holder != nullptr ? holder->GetUINameColourManager() : nullptr;
}

bool IsMuteGroup(const sChannelStripKey &key)
{
    // The number alone is not enough: input 24 is an ordinary channel, while DCA number 24 is the
    // first mute group.
    return key.mChannelStripType == DCA_CHANNEL && key.mChannelStripNumber >= FIRST_MUTE_GROUP;
}

// One end: the number component with its edit, the name panel with its
// label and the cross, at the x positions of that end.
void MakeEnd(QWidget *form, const QString &caption, const char *end, int x, cLabeledComponent *&component,
             cValueWidget *&edit, cStyledPanel *&panel, cTextDisplay *&label, cImageWidget *&cross, int flags)
{
    // Offsets are relative to x. The start end at x = 180 puts its number at 180, its panel at 270
    // and its cross at 360; the end one at x = 400 has its cross at 580 to 598, just inside the
    // 600 wide form.
    const cTouchScreenFontManager *fonts = cTouchScreenFontManager::Instance();
    const QString side = QString::fromLatin1(end);
    edit = new cValueWidget(flags, form);
    edit->setObjectName(QStringLiteral("m%1ChannelNumberEdit").arg(side));
    edit->setFixedSize(60, 40);
    component = new cLabeledComponent(form);
    component->Init(caption, fonts->mLabelStyle, edit, 2, LABEL_ALIGNMENT_ABOVE);
    component->setObjectName(QStringLiteral("m%1ChannelNumberComponent").arg(side));
    component->setGeometry(x, 0, 80, 85);

    panel = new cStyledPanel(form);
    panel->setObjectName(QStringLiteral("m%1LCDColourPanel").arg(side));
    panel->setGeometry(x + 90, 25, 80, 30);
    panel->SetStyle(QStringLiteral("GREY_INNER_SUB_PANEL"));
    // The label is a child of the panel, so its position counts from the panel's corner and it
    // covers the panel fully.
    label = new cTextDisplay(QString(), fonts->mStripNameStyle, panel);
    label->setObjectName(QStringLiteral("m%1ChannelNameLabel").arg(side));
    label->setGeometry(0, 0, 80, 30);
    label->SetAlignment(Qt::AlignCenter);

    cross = new cImageWidget(form);
    cross->setObjectName(QStringLiteral("m%1ValidImage").arg(side));
    cross->setGeometry(x + 180, 31, 18, 18);
    cross->SetIcon(QStringLiteral("CROSS"), cImageWidget::STRETCHED);
}
} // namespace ChannelSelectRangeFormDetail

void Ui_cChannelSelectRangeForm::setupUi(QWidget *form, cFormBase *parentForm)
{
    using namespace ChannelSelectRangeFormDetail;
    const cTouchScreenFontManager *fonts = cTouchScreenFontManager::Instance();
    if (form->objectName().isEmpty())
        form->setObjectName(QStringLiteral("cChannelSelectForm"));
    form->resize(600, 110);

    mChannelTypeLabel = new cTextDisplay(QString(), fonts->mLabelStyle, form);
    mChannelTypeLabel->setFixedSize(160, 22);
    mChannelTypeLabel->SetAlignment(Qt::AlignCenter);
    mChannelTypeSelect = new cListSelectionWidget(*this, form);
    mChannelTypeSelect->Init(parentForm, parentForm, fonts->mListboxStyle1, fonts->mListboxStyle2,
                             fonts->mListboxStyle1, fonts->mListboxStyle3, fonts->mListboxInactiveStyle);
    mChannelTypeSelect->setFixedSize(160, 35);
    mChannelTypeComponent = new cLabeledComponent(form);
    mChannelTypeComponent->setObjectName(QStringLiteral("mChannelTypeComponent"));
    mChannelTypeComponent->Init(mChannelTypeLabel, mChannelTypeSelect, 0, LABEL_ALIGNMENT_ABOVE);
    // The height is the sum of the 22 high label and the 35 high list, which are stacked with a
    // gap of 0.
    mChannelTypeComponent->setGeometry(0, 0, 160, 57);
    mChannelTypeLabel->setObjectName(QStringLiteral("mChannelTypeLabel"));
    mChannelTypeSelect->setObjectName(QStringLiteral("mChannelTypeSelect"));

    const int flags = int(GetControlFlags());
    MakeEnd(form, CommonTr("Start"), "Start", 180, mStartChannelNumberComponent, mStartChannelNumberEdit,
            mStartLCDColourPanel, mStartChannelNameLabel, mStartValidImage, flags);
    MakeEnd(form, CommonTr("End"), "End", 400, mEndChannelNumberComponent, mEndChannelNumberEdit, mEndLCDColourPanel,
            mEndChannelNameLabel, mEndValidImage, flags);

    mRangeOrderWarning = new cTextDisplay(
        QCoreApplication::translate("cChannelSelectRangeForm", "Start value must be less than or equal to End Value"),
        fonts->mLabelStyle, form);
    mRangeOrderWarning->setObjectName(QStringLiteral("mRangeOrderWarning"));
    mRangeOrderWarning->setGeometry(0, 67, 598, 30);
    mRangeOrderWarning->SetAlignment(Qt::AlignCenter);
    // Hidden until CheckValidity finds the start number above the end number.
    mRangeOrderWarning->hide();
}

cChannelSelectRangeForm::cChannelSelectRangeForm(cFormBase *parentForm, const char *name, QWidget *parent)
    : QWidget(parent), cControlData(*parentForm), mUi(std::make_unique<Ui_cChannelSelectRangeForm>(*parentForm))
{
    // The order matters: the drivers wrap widgets that setupUi makes, and the connections need the
    // driver pointers. Scaling comes last because the sizes set before it are unscaled. No type is
    // offered yet, so listening first starts when a type is applied.
    setObjectName(QString::fromLocal8Bit(name));
    mUi->setupUi(this, parentForm);
    mChannelTypeSelect = mUi->mChannelTypeSelect;
    CreateUI();
    CreateDrivers(name);
    ConnectSignalSlots();
    cQVTScreenScaling::ScaleWidget(this);
    cQVTScreenScaling::ScaleWidgetUIChildren(this);
}

cChannelSelectRangeForm::~cChannelSelectRangeForm()
{
    // The name manager was given this object as a listener and must not call it once it is gone.
    StopListening();
}

void cChannelSelectRangeForm::CreateUI()
{
    // Neither end has a channel yet.
    mUi->mStartValidImage->show();
    mUi->mEndValidImage->show();
}

void cChannelSelectRangeForm::CreateDrivers(const char *name)
{
    const std::string base(name);
    const int screen = GetTouchScreenType();
    mTypeDriver = new cListboxControlDriverWrapper(mChannelTypeSelect->GetUserControl(),
                                                   ApplyPrefix(screen, (base + TYPE_DRIVER_SUFFIX).c_str()),
                                                   GetExternalControllerManager(), cListboxControlDriverWrapper::SWITCH);
    // Input channels are only the starting data set; ApplyChannelType replaces it with that of the
    // selected type.
    const sRepresentedData *inputs = cProjectUIUtility::GetRepresentedData(INPUT_CHANNEL);
    mStartDriver = new cUserControlDataRepresenter(
        mUi->mStartChannelNumberEdit, ApplyPrefix(screen, (base + START_DRIVER_SUFFIX).c_str()), inputs,
        GetExternalControllerManager(), cUserControl::DELTA, false, nullptr);
    mEndDriver = new cUserControlDataRepresenter(mUi->mEndChannelNumberEdit,
                                                 ApplyPrefix(screen, (base + END_DRIVER_SUFFIX).c_str()), inputs,
                                                 GetExternalControllerManager(), cUserControl::DELTA, false, nullptr);
    // The drivers name their controls after themselves; the screen knows
    // the edits by their own names.
    mUi->mStartChannelNumberEdit->setObjectName(QStringLiteral("mStartChannelNumberEdit"));
    mUi->mEndChannelNumberEdit->setObjectName(QStringLiteral("mEndChannelNumberEdit"));
}

void cChannelSelectRangeForm::ConnectSignalSlots()
{
    connect(mChannelTypeSelect, &cListSelectionWidget::CurrentIndexChanged, this,
            &cChannelSelectRangeForm::ChannelTypeChanged);
    connect(mStartDriver, &cUserControlDataRepresenter::SelectedDataChanged, this,
            &cChannelSelectRangeForm::StartChannelNumberChanged);
    connect(mEndDriver, &cUserControlDataRepresenter::SelectedDataChanged, this,
            &cChannelSelectRangeForm::EndChannelNumberChanged);
    if (cUIManagerHolder *holder = cUIManagerHolder::Instance())
        connect(holder, &cUIManagerHolder::MixerConfigurationChanged, this,
                &cChannelSelectRangeForm::MixerConfigurationChanged);
}

void cChannelSelectRangeForm::StartListening()
{
    using namespace ChannelSelectRangeFormDetail;
    // Starting afresh drops the registrations for the previous keys, so callers may simply call
    // this after changing a key.
    StopListening();
    cUINameColourManager *names = Names();
    if (names == nullptr)
        return;
    for (const sChannelStripKey &key : {mStartKey, mEndKey})
    {
        // Mute groups are skipped because ShowChannel gives them a fixed text and colour. The
        // contains test keeps a range of one channel, where both keys are equal, from registering
        // twice.
        if (key.mChannelStripType == NO_CHANNEL_STRIP || IsMuteGroup(key) || mListenedKeys.contains(key))
            continue;
        names->ListenToNameChanges(this, key);
        names->ListenToColourChanged(this, key);
        mListenedKeys.append(key);
    }
    mListening = true;
}

// Works from mListenedKeys, not from the current keys, so exactly the channels registered are
// released even if a key has changed since. Calling it while not listening does nothing.
void cChannelSelectRangeForm::StopListening()
{
    if (!mListening)
        return;
    mListening = false;
    cUINameColourManager *names = ChannelSelectRangeFormDetail::Names();
    for (const sChannelStripKey &key : mListenedKeys)
    {
        // Without a manager there is nobody to unregister from, but the list is still cleared
        // below.
        if (names == nullptr)
            break;
        names->StopListeningToNameChanges(this, key);
        names->StopListeningToColourChanged(this, key);
    }
    mListenedKeys.clear();
}

void cChannelSelectRangeForm::NameChanged(sChannelStripKey key, QString)
{
    // Told on the thread that made the change; shown here.
    QMetaObject::invokeMethod(
        this,
        [this, key]
        {
            // The keys are compared when the lambda runs, not when the change was told, so a
            // queued change for a channel no longer selected is dropped. With this object as the
            // context, Qt also discards the call if the form is destroyed first.
            if (key == mStartKey || key == mEndKey)
                ShowChannels();
        },
        Qt::AutoConnection);
}

void cChannelSelectRangeForm::ColourChanged(sChannelStripKey key, eLCDBacklightColours)
{
    // ShowChannels reads both name and colour from the manager again, so one path serves both
    // kinds of change and the values passed in are not needed.
    NameChanged(key, QString());
}

void cChannelSelectRangeForm::ShowChannel(const sChannelStripKey &key, cTextDisplay *label, cStyledPanel *panel)
{
    using namespace ChannelSelectRangeFormDetail;
    if (IsMuteGroup(key))
    {
        // Mute groups are shown counting from 1: number 24 gives 24 - 23 = 1, number 25 gives 2.
        label->SetText(tr("Mute Group %1").arg(int(key.mChannelStripNumber) - 23));
        panel->SetForeground(cProjectUIUtility::GetQColour(eLCDBacklightColours(0)));
        return;
    }
    cUINameColourManager *names = Names();
    if (names == nullptr || key.mChannelStripType == NO_CHANNEL_STRIP)
    {
        label->SetText(QString());
        panel->SetForeground(cProjectUIUtility::GetQColour(eLCDBacklightColours(0)));
        return;
    }
    label->SetText(names->GetName(key));
    panel->SetForeground(cProjectUIUtility::GetQColour(names->GetLCDBacklightColour(key)));
}

void cChannelSelectRangeForm::ShowChannels()
{
    ShowChannel(mStartKey, mUi->mStartChannelNameLabel, mUi->mStartLCDColourPanel);
    ShowChannel(mEndKey, mUi->mEndChannelNameLabel, mUi->mEndLCDColourPanel);
}

bool cChannelSelectRangeForm::IsSelectionValid() const
{
    // The same three conditions that CheckValidity reports through its signal; keep the two in
    // step. Comparing numbers is enough for the order since ApplyChannelType gives both keys one
    // type.
    return cProjectUIUtility::IsChannelStripKeyInCurrentConfig(mStartKey) &&
           cProjectUIUtility::IsChannelStripKeyInCurrentConfig(mEndKey) &&
           mStartKey.mChannelStripNumber <= mEndKey.mChannelStripNumber;
}

void cChannelSelectRangeForm::CheckValidity()
{
    const bool startValid = cProjectUIUtility::IsChannelStripKeyInCurrentConfig(mStartKey);
    const bool endValid = cProjectUIUtility::IsChannelStripKeyInCurrentConfig(mEndKey);
    // Equal numbers are in order, so a range may be a single channel. With start 8 and end 5, both
    // in the configuration, the crosses stay hidden, the warning shows and false is emitted.
    const bool ordered = mStartKey.mChannelStripNumber <= mEndKey.mChannelStripNumber;
    mUi->mStartValidImage->setVisible(!startValid);
    mUi->mEndValidImage->setVisible(!endValid);
    mUi->mRangeOrderWarning->setVisible(!ordered);
    emit SelectionValidityChanged(startValid && endValid && ordered);
}

bool cChannelSelectRangeForm::HasChannelStripType(eChannelStripType type) const
{
    return mChannelTypes.contains(type);
}

void cChannelSelectRangeForm::SelectTypeIndex(int index)
{
    // Blocking the list's signals keeps ChannelTypeChanged from running, which would emit
    // FormControlsChanged. The callers therefore follow this with ApplyChannelType themselves.
    const QSignalBlocker quiet(mChannelTypeSelect);
    mChannelTypeSelect->SetCurrentIndex(index);
}

void cChannelSelectRangeForm::ApplyChannelType(int index)
{
    // An empty list or an index of -1, meaning nothing selected, leaves the keys and the display
    // as they are.
    if (mChannelTypes.isEmpty() || index < 0 || index >= mChannelTypes.size())
        return;
    StopListening();
    const eChannelStripType type = mChannelTypes[index];
    mStartKey.mChannelStripType = type;
    mEndKey.mChannelStripType = type;
    // The keys keep their numbers across a type change, and the edits are asked to show those
    // numbers in the new data set. A type without a data set leaves the edits on the previous one.
    if (const sRepresentedData *data = cProjectUIUtility::GetRepresentedData(type))
    {
        mStartDriver->SetDataSetNoEmit(data, mStartKey.mChannelStripNumber);
        mEndDriver->SetDataSetNoEmit(data, mEndKey.mChannelStripNumber);
    }
    emit SelectedTypeChanged(type);
    StartListening();
    ShowChannels();
    CheckValidity();
}

void cChannelSelectRangeForm::ChannelTypeChanged(int index)
{
    // The range test is repeated here so that an index ApplyChannelType would ignore does not emit
    // FormControlsChanged either.
    if (mChannelTypes.isEmpty() || index < 0 || index >= mChannelTypes.size())
        return;
    ApplyChannelType(index);
    emit FormControlsChanged();
}

void cChannelSelectRangeForm::SetChannelTypes(sChannelTypes types, const QString &caption)
{
    QVector<eChannelStripType> offered;
    // A null type array is treated as an empty offer. The values are copied, so the caller's array
    // need not outlive the call.
    for (int i = 0; types.mTypes != nullptr && i < types.mCount; ++i)
        offered.append(types.mTypes[i]);
    if (offered == mChannelTypes)
        return;
    StopListening();
    mChannelTypes = offered;
    {
        // Emptying and refilling the list moves its current index; those steps must not be taken
        // for choices while the items are incomplete.
        const QSignalBlocker quiet(mChannelTypeSelect);
        mChannelTypeSelect->RemoveAndDeleteAllItems();
        for (eChannelStripType type : mChannelTypes)
            mChannelTypeSelect->AddItem(cProjectUIUtility::GetChannelTypeFullName(type, true), true);
    }
    SelectTypeIndex(0);
    ApplyChannelType(0);
    mUi->mChannelTypeLabel->SetText(caption);
    mChannelTypeSelect->setEnabled(true);
}

void cChannelSelectRangeForm::SetChannelType(eChannelStripType type, const QString &caption, bool lock)
{
    const eChannelStripType one[] = {type};
    SetChannelTypes(sChannelTypes{one, 1}, caption);
    // Has to follow SetChannelTypes, which enables the list when the types are new. It also runs
    // when the types are unchanged, so the lock can be switched on its own.
    mChannelTypeSelect->setEnabled(!lock);
}

void cChannelSelectRangeForm::SetSelectedChannelStripKeyType(eChannelStripType type)
{
    const int index = mChannelTypes.indexOf(type);
    if (index < 0)
    {
        ERR_TRACE("Channel type %d not available in current selection", int(type));
        return;
    }
    SelectTypeIndex(index);
    ApplyChannelType(index);
}

// Sets one end from code. The number is checked against the driver's data set first, and a
// fallback is tried before giving up; on failure key and edit stay as they were. It tells the new
// key but not FormControlsChanged.
void cChannelSelectRangeForm::SelectNumber(cUserControlDataRepresenter *driver, sChannelStripKey &key, UBYTE number)
{
    UBYTE chosen = number;
    if (!driver->IsDataRepresentedWithinBounds(number))
    {
        // In a stereo configuration input 5 may be missing: 5 is odd, its pair is 5 / 2 = 2, and
        // if that pair is stereo the choice becomes 4. An even input number has no such fallback.
        if (key.mChannelStripType == MAIN_CHANNEL && driver->IsDataRepresentedWithinBounds(0))
            chosen = 0;
        else if (key.mChannelStripType == INPUT_CHANNEL && (number % 2) == 1 &&
                 sRackConfiguration::Current().IsInputPairStereo(number / 2) &&
                 driver->IsDataRepresentedWithinBounds(UBYTE(number - 1)))
            chosen = UBYTE(number - 1); // a stereo pair is chosen by its left channel
        else
        {
            ERR_TRACE("Channel type number %d not available in current data selection", int(number));
            return;
        }
    }
    driver->SetSelectedDataNoEmit(chosen);
    StopListening();
    key.mChannelStripNumber = chosen;
    emit SelectedChannelStripKeyChanged(key);
    StartListening();
    ShowChannels();
    CheckValidity();
}

void cChannelSelectRangeForm::SetSelectedStartChannelNumber(UBYTE number)
{
    SelectNumber(mStartDriver, mStartKey, number);
}

void cChannelSelectRangeForm::SetSelectedEndChannelNumber(UBYTE number)
{
    SelectNumber(mEndDriver, mEndKey, number);
}

void cChannelSelectRangeForm::NumberChanged(cUserControlDataRepresenter *driver, sChannelStripKey &key)
{
    // The edits also report what a setter or a new data set put into them:
    // only a new number is the user's change.
    const UBYTE number = UBYTE(driver->GetSelectedData());
    // With the key at 7, a report of 7 ends here, while a report of 8 is stored and told.
    if (number == key.mChannelStripNumber)
        return;
    StopListening();
    key.mChannelStripNumber = number;
    emit SelectedChannelStripKeyChanged(key);
    StartListening();
    ShowChannels();
    CheckValidity();
    // Emitted last, so a receiver that reads the keys or IsSelectionValid sees the finished
    // change.
    emit FormControlsChanged();
}

void cChannelSelectRangeForm::StartChannelNumberChanged()
{
    NumberChanged(mStartDriver, mStartKey);
}

void cChannelSelectRangeForm::EndChannelNumberChanged()
{
    NumberChanged(mEndDriver, mEndKey);
}

void cChannelSelectRangeForm::MixerConfigurationChanged()
{
    // The numbers are saved before the data sets are renewed, since an edit may report a different
    // number meanwhile and overwrite a key. Putting them back through the setters applies the
    // stereo and main fallbacks of the new configuration.
    const UBYTE start = mStartKey.mChannelStripNumber;
    const UBYTE end = mEndKey.mChannelStripNumber;
    ApplyChannelType(mChannelTypeSelect->CurrentIndex());
    SetSelectedStartChannelNumber(start);
    SetSelectedEndChannelNumber(end);
}

void cChannelSelectRangeForm::Reset()
{
    if (!mChannelTypes.isEmpty())
    {
        SelectTypeIndex(0);
        ApplyChannelType(0);
    }
    // Before the configuration brings any channel of the type there is no
    // first one to go back to: the numbers stay as they are.
    if (mStartDriver->IsDataRepresentedWithinBounds(0))
        SetSelectedStartChannelNumber(0);
    if (mEndDriver->IsDataRepresentedWithinBounds(0))
        SetSelectedEndChannelNumber(0);
    // This lifts a lock set by SetChannelType, which has to be called again if the list should
    // stay locked.
    mChannelTypeSelect->setEnabled(true);
}

void cChannelSelectRangeForm::DisableChannelNumberBox(bool disable)
{
    // Disables the numbers with their captions; the type list is governed separately by the lock.
    mUi->mStartChannelNumberComponent->setEnabled(!disable);
    mUi->mEndChannelNumberComponent->setEnabled(!disable);
}
