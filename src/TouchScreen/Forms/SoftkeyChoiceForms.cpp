/*
 * Builds the small pickers that give a soft key's function its mute group, mic mixer settings or
 * input source, plus one plain text form. A user's move of a control arrives as a signal of its
 * list or driver, and a slot stores the value and emits FormControlsChanged for the embedding
 * form. Setters go the other way, from value to control, and raise mSetting meanwhile so that the
 * control's echo is not taken for a user's change. The picker constructors lay out in unscaled
 * pixels, preset the controls, connect them and scale last.
 */
#include "TouchScreen/Forms/SoftkeyChoiceForms.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/SoftkeySetupScreenProtocol.h"
#include "QVTQtGUIComponents/FormBase.h"
#include "QVTQtGUIComponents/ListSelectionWidget.h"
#include "QVTQtGUIComponents/ListboxControlDriverWrapper.h"
#include "QVTQtGUIComponents/ProjectUIUtility.h"
#include "QtGUIComponents/JTNetDrivers/UserControlDataRepresenter.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"

#include <QCoreApplication>
#include <QSignalBlocker>

#include <string>

namespace SoftkeyChoiceFormsDetail
{
// Sizes before screen scaling. A component of 57 holds a box of 35 and leaves 22 for the caption
// above it.
constexpr int LIST_WIDTH = 190;
constexpr int LIST_HEIGHT = 35;
constexpr int COMPONENT_HEIGHT = 57;
constexpr int NUMBER_WIDTH = 120;

// Texts passed here share one translation context, whichever form shows them.
QString Tr(const char *text)
{
    return QCoreApplication::translate("cSoftkeyChoiceForms", text);
}

// Indexed by the eActiveInputSource value, so the order has to follow that enum. SourceNames and
// NameOf look a name up by source, not by list row.
const char *const SOURCE_NAMES[] = {"Disable ABCD", "Source A", "Source B", "Source C", "Source D"};

// Row 0 is `first`, not the start of the enum: from ACTIVE_INPUT_SOURCE_A the rows run from Source
// A to Source D, and row 2 is Source C.
QStringList SourceNames(int first)
{
    QStringList items;
    for (int source = first; source <= int(ACTIVE_INPUT_SOURCE_D); ++source)
        items << Tr(SOURCE_NAMES[source]);
    return items;
}

// Joins prefix and suffix, then lets ApplyPrefix add the part for the touch screen type. The
// result is copied into a std::string before the joined text, a temporary, ends with this
// statement.
std::string DriverName(const cControlData &data, const QString &prefix, const char *suffix)
{
    return std::string(data.ApplyPrefix(data.GetTouchScreenType(), (prefix.toStdString() + suffix).c_str()));
}

// A number box under `caption`; the representer steps through `values`.
cLabeledComponent *AddNumber(QWidget *form, const cControlData &data, const QString &caption, const QPoint &at,
                             const sRepresentedData *values, const std::string &name,
                             cUserControlDataRepresenter *&driver, cValueWidget **edit = nullptr)
{
    auto *box = new cValueWidget(int(data.GetControlFlags()), form);
    box->setFixedSize(NUMBER_WIDTH, LIST_HEIGHT);
    auto *component = new cLabeledComponent(form);
    component->Init(caption, cTouchScreenFontManager::Instance()->mLabelStyle, box, 0, LABEL_ALIGNMENT_ABOVE);
    component->setGeometry(at.x(), at.y(), NUMBER_WIDTH, COMPONENT_HEIGHT);
    // Handed back through the reference, because the caller still has to preset the driver and
    // connect its signal.
    driver = new cUserControlDataRepresenter(box, name.c_str(), values, data.GetExternalControllerManager(),
                                             cUserControl::DELTA, false, nullptr);
    // Optional: cAMMSoftkeyForm works through the driver alone and passes no pointer.
    if (edit != nullptr)
        *edit = box;
    return component;
}

cTextDisplay *AddNote(QWidget *form, const char *text)
{
    auto *note = new cTextDisplay(Tr(text), cTouchScreenFontManager::Instance()->mLabelStyle, form);
    note->setObjectName(QStringLiteral("mNote"));
    // Takes the room to the right of a list placed at x 0: it starts at 200 and is 278 wide, so it
    // ends at 478, the width of cActiveSourceForm.
    note->setGeometry(LIST_WIDTH + 10, 0, 478 - LIST_WIDTH - 10, COMPONENT_HEIGHT);
    note->SetAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return note;
}
} // namespace SoftkeyChoiceFormsDetail

cChoiceListsForm::cChoiceListsForm(cFormBase *parentForm, const cControlData &controlData, QWidget *parent,
                                   const char *formName, const QSize &size)
    : QWidget(parent), cControlData(controlData), mParentForm(parentForm)
{
    setObjectName(QString::fromLatin1(formName));
    resize(size);
}

// Gives null for an index out of range, negative ones included; Select relies on that to skip a
// list that does not exist.
cListSelectionWidget *cChoiceListsForm::GetList(int which) const
{
    return which >= 0 && which < mLists.size() ? mLists[which] : nullptr;
}

// Lists are numbered in the order they are added, and GetList and Select take that number. List
// and driver are appended together, so one index finds both.
cListSelectionWidget *cChoiceListsForm::AddList(const QString &caption, const QStringList &items, const QPoint &at,
                                                const QString &prefix, const char *suffix,
                                                std::function<void(int)> changed)
{
    using namespace SoftkeyChoiceFormsDetail;
    const cTouchScreenFontManager *fonts = cTouchScreenFontManager::Instance();
    auto *list = new cListSelectionWidget(*this, this);
    list->Init(mParentForm, mParentForm, fonts->mListboxStyle1, fonts->mListboxStyle2, fonts->mListboxStyle1,
               fonts->mListboxStyle3, fonts->mListboxInactiveStyle);
    list->setFixedSize(LIST_WIDTH, LIST_HEIGHT);
    for (const QString &item : items)
        list->AddItem(item, true);
    // The first row is chosen before the signal is connected below, so building the form reports
    // no change.
    list->SetCurrentIndex(0);
    auto *component = new cLabeledComponent(this);
    component->Init(caption, fonts->mLabelStyle, list, 0, LABEL_ALIGNMENT_ABOVE);
    // Taken before the append, so the first list is number 0 and is named mList0.
    const int which = mLists.size();
    component->setObjectName(QStringLiteral("mListComponent%1").arg(which));
    list->setObjectName(QStringLiteral("mList%1").arg(which));
    component->setGeometry(at.x(), at.y(), LIST_WIDTH, COMPONENT_HEIGHT);
    mLists.append(list);
    mDrivers.append(new cListboxControlDriverWrapper(list->GetUserControl(),
                                                     DriverName(*this, prefix, suffix).c_str(),
                                                     GetExternalControllerManager(), cListboxControlDriverWrapper::SWITCH));
    // mSetting is read when the signal arrives, so a row moved by Select is dropped and any other
    // move goes to `changed`. Passing `this` as the context ends the connection with the form,
    // which the lambda points to.
    connect(list, &cListSelectionWidget::CurrentIndexChanged, this, [this, changed](int index) {
        if (mSetting == 0)
            changed(index);
    });
    return list;
}

void cChoiceListsForm::Select(int which, int index)
{
    if (cListSelectionWidget *list = GetList(which))
    {
        // Has to live until SetCurrentIndex returns, since the list can signal from within that
        // call. A count instead of a flag lets guards nest: the outer one stays in force when the
        // inner one ends.
        const sSetting setting(*this);
        list->SetCurrentIndex(index);
    }
}

// Belongs at the end of a derived constructor: the children are scaled as they exist at this call,
// so a control added later would miss it.
void cChoiceListsForm::Finish()
{
    cQVTScreenScaling::ScaleWidget(this);
    cQVTScreenScaling::ScaleWidgetUIChildren(this);
}

cMuteGroupSelectForm::cMuteGroupSelectForm(const QString &prefix, const cControlData &controlData, QWidget *parent)
    : QWidget(parent), cControlData(controlData)
{
    using namespace SoftkeyChoiceFormsDetail;
    namespace P = SoftkeySetupScreenProtocol;
    setObjectName(QStringLiteral("MuteGroupSelectForm"));
    resize(FORM_WIDTH, FORM_HEIGHT);
    cLabeledComponent *component = AddNumber(
        this, *this, QCoreApplication::translate("cUICommonTr", "Mute Group:"), QPoint(0, 0),
        cProjectUIUtility::GetMuteGroupChannelRepresentedData(), DriverName(*this, prefix, P::CHANNEL_NUMBER_DRIVER),
        mNumberDriver, &mNumberEdit);
    component->setObjectName(QStringLiteral("mChannelNumberCompenent"));
    mNumberEdit->setObjectName(QStringLiteral("mChannelNumberEdit"));
    // Agrees with the initial mKey, and comes before the connection so that the preset does not
    // reach ChannelNumberChanged.
    mNumberDriver->SetSelectedDataNoEmit(FIRST_MUTE_GROUP);
    connect(mNumberDriver, &cUserControlDataRepresenter::SelectedDataChanged, this,
            &cMuteGroupSelectForm::ChannelNumberChanged);
    cQVTScreenScaling::ScaleWidget(this);
    cQVTScreenScaling::ScaleWidgetUIChildren(this);
}

// Type and number are checked before anything is touched, so a refused key leaves key and box as
// they were and sends no signal. An accepted key is announced even if it equals the current one.
void cMuteGroupSelectForm::SetSetSelectedChannelStripKey(sChannelStripKey key)
{
    if (key.mChannelStripType != DCA_CHANNEL)
    {
        ERR_TRACE("Channel type %d not available in current selection", int(key.mChannelStripType));
        return;
    }
    if (!mNumberDriver->IsDataRepresentedWithinBounds(key.mChannelStripNumber))
    {
        ERR_TRACE("Channel type number %d not available in current data selection", int(key.mChannelStripNumber));
        return;
    }
    mKey = key;
    // Raised only around the move of the box, so that ChannelNumberChanged returns early and the
    // key is not announced twice.
    mSetting = true;
    mNumberDriver->SetSelectedDataNoEmit(key.mChannelStripNumber);
    mSetting = false;
    // As a turn of the box: the embedding form hears the key, then weighs
    // its Apply state again.
    emit SelectedChannelStripKeyChanged(mKey);
    emit FormControlsChanged();
}

// Goes through the setter, so both signals are sent even when the first mute group is already
// selected.
void cMuteGroupSelectForm::Reset()
{
    SetSetSelectedChannelStripKey({DCA_CHANNEL, FIRST_MUTE_GROUP});
}

// The box holds the DCA number itself, not a group index: with the first group at 24, the third is
// 26.
void cMuteGroupSelectForm::ChannelNumberChanged()
{
    const UWORD number = mNumberDriver->GetSelectedData();
    // The box also reports what the setter put into it.
    if (mSetting || number == mKey.mChannelStripNumber)
        return;
    // Stored before the signals, so a listener that calls GetSelectedChannelStripKey gets the new
    // key.
    mKey = {DCA_CHANNEL, UBYTE(number)};
    emit SelectedChannelStripKeyChanged(mKey);
    emit FormControlsChanged();
}

cAMMSoftkeyForm::cAMMSoftkeyForm(cFormBase *parentForm, const QString &prefix, const cControlData &controlData,
                                 QWidget *parent)
    : cChoiceListsForm(parentForm, controlData, parent, "AMMSoftkeyForm", QSize(FORM_WIDTH, FORM_HEIGHT))
{
    using namespace SoftkeyChoiceFormsDetail;
    namespace P = SoftkeySetupScreenProtocol;
    // The order of the rows has to match eAMMSoftSettingMode, since ModeChanged casts the row to a
    // mode and ShowMode casts the mode to a row.
    AddList(Tr("AMM Function"), {GetModeName(cAMMSoftControl::AMM_MODE_IN_OUT),
                                 GetModeName(cAMMSoftControl::AMM_MODE_CHANNEL_ACTIVE)},
            QPoint(0, 0), prefix, P::AMM_MODE_DRIVER, &cAMMSoftkeyForm::ModeChanged);
    // Shares its place at (0, 70) with the input box below; ShowMode shows one and hides the
    // other.
    mAMMComponent = AddNumber(this, *this, Tr("AMM Number"), QPoint(0, 70),
                              cProjectUIUtility::GetAMMNumberRepersentedData(),
                              DriverName(*this, prefix, P::AMM_NUMBER_DRIVER), mAMMDriver);
    mAMMComponent->setObjectName(QStringLiteral("mAMMNumberComponent"));
    mInputComponent = AddNumber(this, *this, Tr("Input Number"), QPoint(0, 70),
                                cProjectUIUtility::GetMonoInputRepresentedData(),
                                DriverName(*this, prefix, P::AMM_INPUT_DRIVER), mInputDriver);
    mInputComponent->setObjectName(QStringLiteral("mInputNumberComponent"));
    // Both drivers are preset before they are connected, so neither slot runs while the form is
    // being built.
    mAMMDriver->SetSelectedDataNoEmit(0);
    mInputDriver->SetSelectedDataNoEmit(0);
    connect(mAMMDriver, &cUserControlDataRepresenter::SelectedDataChanged, this, &cAMMSoftkeyForm::AMMNumberChanged);
    connect(mInputDriver, &cUserControlDataRepresenter::SelectedDataChanged, this,
            &cAMMSoftkeyForm::InputNumberChanged);
    Finish();
}

// A mode without a name is traced and gives an empty string.
QString cAMMSoftkeyForm::GetModeName(eAMMSoftSettingMode mode)
{
    switch (mode)
    {
    case cAMMSoftControl::AMM_MODE_IN_OUT: return SoftkeyChoiceFormsDetail::Tr("AMM In/Out");
    case cAMMSoftControl::AMM_MODE_CHANNEL_ACTIVE: return SoftkeyChoiceFormsDetail::Tr("Channel Active");
    default: break;
    }
    ERR_TRACE("Unhandled mode: %d", int(mode));
    return QString();
}

// Brings the list row and the two boxes in line with the mode without sending FormControlsChanged:
// ModeChanged sends it for the user, while SetMode and Reset stay silent. After a user's pick,
// Select sets the same row again under the guard.
void cAMMSoftkeyForm::ShowMode(eAMMSoftSettingMode mode)
{
    mMode = mode;
    Select(0, int(mode));
    mAMMComponent->setVisible(mode == cAMMSoftControl::AMM_MODE_IN_OUT);
    mInputComponent->setVisible(mode == cAMMSoftControl::AMM_MODE_CHANNEL_ACTIVE);
}

void cAMMSoftkeyForm::SetMode(eAMMSoftSettingMode mode)
{
    if (int(mode) < 0 || int(mode) >= NUMBER_OF_MODES)
    {
        ERR_TRACE("Unhandled mode: %d", int(mode));
        return;
    }
    if (mode != mMode)
        ShowMode(mode);
}

// Counts from 0: with four mixers, 0 to 3 pass, and 4 is traced and leaves the number as it was.
// Like the form's other setters, it sends no FormControlsChanged.
void cAMMSoftkeyForm::SetAMMNumber(eAMMNumber amm)
{
    if (int(amm) < 0 || int(amm) >= NUMBER_OF_AMMS)
    {
        ERR_TRACE("Invalid AMMM number: %d", int(amm));
        return;
    }
    mAMM = amm;
    // Lives to the end of the method, so the driver's report of this value finds IsSetting true.
    const sSetting setting(*this);
    mAMMDriver->SetSelectedDataNoEmit(UWORD(amm));
}

// Inputs count from 0 as well: 127 is the last one accepted and 128 is traced.
void cAMMSoftkeyForm::SetInputNumber(UBYTE input)
{
    if (input >= NUMBER_OF_INPUTS)
    {
        ERR_TRACE("Invalid Input Number: %d", int(input));
        return;
    }
    mInput = input;
    const sSetting setting(*this);
    mInputDriver->SetSelectedDataNoEmit(input);
}

// Calls ShowMode directly, because SetMode does nothing for an unchanged mode and would not set
// which box is visible. No signal is sent, unlike in cMuteGroupSelectForm::Reset.
void cAMMSoftkeyForm::Reset()
{
    SetAMMNumber(AMM_1);
    SetInputNumber(0);
    ShowMode(cAMMSoftControl::AMM_MODE_IN_OUT);
}

// A repeat of the current mode ends here without a signal, and a row outside the modes, such as
// -1, is traced and leaves the mode alone. Otherwise the new mode is shown before the signal, so a
// listener reads the new state.
void cAMMSoftkeyForm::ModeChanged(int mode)
{
    if (mode == int(mMode))
        return;
    if (mode < 0 || mode >= NUMBER_OF_MODES)
    {
        ERR_TRACE("Unhandled mode: %d", mode);
        return;
    }
    ShowMode(eAMMSoftSettingMode(mode));
    emit FormControlsChanged();
}

// A number out of range is dropped without a trace, unlike in SetAMMNumber. Comparing with mAMM
// makes repeated reports of one value count once.
void cAMMSoftkeyForm::AMMNumberChanged(UWORD amm)
{
    // The box also reports what a setter put into it.
    if (IsSetting() || amm == UWORD(mAMM) || amm >= NUMBER_OF_AMMS)
        return;
    mAMM = eAMMNumber(amm);
    emit FormControlsChanged();
}

void cAMMSoftkeyForm::InputNumberChanged(UWORD input)
{
    if (IsSetting() || input == mInput || input >= NUMBER_OF_INPUTS)
        return;
    // The cast loses nothing, as values from 128 up have returned above.
    mInput = UBYTE(input);
    emit FormControlsChanged();
}

cActiveSourceForm::cActiveSourceForm(cFormBase *parentForm, const QString &prefix, const cControlData &controlData,
                                     QWidget *parent, const char *formName, eActiveInputSource first,
                                     const char *suffix, const char *note)
    : cChoiceListsForm(parentForm, controlData, parent, formName, QSize(FORM_WIDTH, FORM_HEIGHT)), mSource(first),
      mFirst(first)
{
    using namespace SoftkeyChoiceFormsDetail;
    // AddList selects row 0, which stands for `first`, the value mSource starts with.
    AddList(Tr("Source"), SourceNames(first), QPoint(0, 0), prefix, suffix,
            std::function<void(int)>([this](int index) { ActiveInputSourceChanged(index); }));
    // ShowSource uses mNote without a null check, so the note has to exist before a source change
    // comes in.
    mNote = AddNote(this, note);
    Finish();
}

// Turns a row into a source: row 2 is Source C in a list from A, but Source B in a list that
// starts with Disable ABCD.
void cActiveSourceForm::ActiveInputSourceChanged(int index)
{
    // No selection is index -1, the source before the first offered: never
    // held.
    TakeUserSource(index + int(mFirst));
}

void cActiveSourceForm::TakeUserSource(int source)
{
    if (source == int(mSource))
        return;
    if (IsOffered(source))
        ShowSource(eActiveInputSource(source));
    else
        ERR_TRACE("Invalid eActiveInputSource: %d", source);
    // Sent after a refused source too; mSource then still holds the old value.
    emit FormControlsChanged();
}

// Takes `first` as an argument because a static method has no mFirst, and applies the same bounds
// as IsOffered. With `first` at A, ACTIVE_INPUT_SOURCE_NONE is traced and gives an empty string.
QString cActiveSourceForm::NameOf(eActiveInputSource source, eActiveInputSource first)
{
    if (int(source) >= int(first) && int(source) <= int(ACTIVE_INPUT_SOURCE_D))
        return SoftkeyChoiceFormsDetail::Tr(SoftkeyChoiceFormsDetail::SOURCE_NAMES[source]);
    ERR_TRACE("Unhandled ActiveInputSource: %d", int(source));
    return QString();
}

// Stores the source unchecked, so callers pass only offered ones. The row is the source less the
// first one: Source C in a list from A selects row 2.
void cActiveSourceForm::ShowSource(eActiveInputSource source)
{
    mSource = source;
    Select(0, int(source) - int(mFirst));
    // Without a source to choose there is nothing to note.
    mNote->setVisible(source != ACTIVE_INPUT_SOURCE_NONE);
}

// Sends no FormControlsChanged, whether the source is taken, refused or already held.
void cActiveSourceForm::SetActiveInputSource(eActiveInputSource source)
{
    if (!IsOffered(int(source)))
    {
        ERR_TRACE("Invalid eActiveInputSource: %d", int(source));
        return;
    }
    if (source != mSource)
        ShowSource(source);
}

// Sets row and note even when the first source is already held, where SetActiveInputSource would
// do nothing.
void cActiveSourceForm::Reset()
{
    ShowSource(mFirst);
}

// Starting at ACTIVE_INPUT_SOURCE_NONE puts Disable ABCD in row 0. The note is passed
// untranslated, as AddNote translates it.
cABCDChannelSoftkeyForm::cABCDChannelSoftkeyForm(cFormBase *parentForm, const QString &prefix,
                                                 const cControlData &controlData, QWidget *parent)
    : cActiveSourceForm(parentForm, prefix, controlData, parent, "ABCDChannelSoftkeyForm", ACTIVE_INPUT_SOURCE_NONE,
                        SoftkeySetupScreenProtocol::ABCD_CHANNEL_SOURCE_DRIVER,
                        "This will enable ABCD for a channel if it is not already enabled")
{
}

QString cABCDChannelSoftkeyForm::GetActiveInputSourceName(eActiveInputSource source)
{
    return NameOf(source, ACTIVE_INPUT_SOURCE_NONE);
}

// With A as the first source, IsOffered refuses ACTIVE_INPUT_SOURCE_NONE, so ShowSource never
// hides the note here.
cABCDSetAllSoftkeyForm::cABCDSetAllSoftkeyForm(cFormBase *parentForm, const QString &prefix,
                                               const cControlData &controlData, QWidget *parent)
    : cActiveSourceForm(parentForm, prefix, controlData, parent, "ABCDSetAllSoftkeyForm", ACTIVE_INPUT_SOURCE_A,
                        SoftkeySetupScreenProtocol::ABCD_SET_ALL_DRIVER,
                        "This function affects channels that already have ABCD enabled")
{
}

// The lower bound has to match the first source given to the constructor, so that names exist for
// just what the list offers.
QString cABCDSetAllSoftkeyForm::GetActiveInputSourceName(eActiveInputSource source)
{
    return NameOf(source, ACTIVE_INPUT_SOURCE_A);
}

cSoloInPlaceForm::cSoloInPlaceForm(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("SoloInPlaceForm"));
    resize(FORM_WIDTH, FORM_HEIGHT);
    const cTouchScreenFontManager *fonts = cTouchScreenFontManager::Instance();
    mNote = new cTextDisplay(
        QCoreApplication::translate("cSoloInPlaceForm",
                                    "To set SIP active:\n press and hold softkey for 1 second\n\n"
                                    "When the SIP enabled PAFL is selected on a channel,\n"
                                    "other non-safed channels will be muted.\n"
                                    "To use SIP on a surface, check selected SIP and Surface PAFL numbers match."),
        fonts->mLabelStyle, this);
    mNote->setObjectName(QStringLiteral("mSIPDescription"));
    // Covers the whole form in unscaled pixels, so it has to come before the scaling calls below.
    mNote->setGeometry(0, 0, FORM_WIDTH, FORM_HEIGHT);
    mNote->SetAlignment(Qt::AlignCenter);
    cQVTScreenScaling::ScaleWidget(this);
    cQVTScreenScaling::ScaleWidgetUIChildren(this);
    // No choices: always a valid selection.
    emit SelectionValidityChanged(true);
}
