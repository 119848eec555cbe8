// What the east set-up's options panel makes of its controls: the page
// kinds' layouts and colours, the edited values behind each control, the
// reload from the stored page, the page applying would send and whether it
// differs from a page.
#include "TouchScreen/Forms/East/EastSetupOptionsWidget.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/FX/FXSoftRotaryUtility.h"
#include "QVTCommon/TouchScreen/FXUnits/FXRack.h"
#include "QVTCommon/TouchScreen/FXUnits/FXUnit.h"
#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTQtGUIComponents/FXGUIIdentity.h"
#include "QVTQtGUIComponents/ListSelectionWidget.h"
#include "QVTQtGUIComponents/ProjectUIUtility.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QtGUIComponents/JTNetDrivers/UserControlDataRepresenter.h"
#include "QtGUIComponents/Widgets/RadioButtonContainer.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "TouchScreen/Forms/East/EastSetupOptionsTables.h"

namespace EastSetupOptionsEditsDetail
{
namespace T = EastSetupOptionsTables;
// These indexes are cast straight to eSoftRotaryBlockBehaviour by SelectKind, so each must stay
// equal to the enum value of its behaviour as well as to the position of its button.
constexpr UBYTE BUTTON_CHANNEL_LOCKED = 0;
constexpr UBYTE BUTTON_FOLLOW_SEL = 1;

// The layout of one page kind in the panel.
struct sKindLayout
{
    // The top and bottom types together are the lookup key. Neither half is enough alone: a gate
    // page and a gate-and-compressor page share the same top type.
    ULONG mTop;
    ULONG mBottom;
    const char *mTitle;
    bool mFollowSel, mFollowMix, mChannelLocked;
    int mRightPanel;   // 0 dynamics, 1 sends, 2 FX, 3 scenes
    int mTypeList;     // 0 neither, 1 dynamics list, 2 sends list
    const char *mChannelLabel; // null: hidden
    bool mNumberAndName;
    bool mFXUnit;
    // Ring colours in row order: the first ROTARIES entries go to the upper block and the next to
    // the lower one. SetSoftRotaryBlockTypes copies SEND_ROWS of them, so the array must hold at
    // least that many.
    eRGBLEDColours mColours[6];
};

// Rows are found by their type pair, so their order carries no meaning. The texts are only marked
// for translation here, under the widget's own context, because tr() is applied later inside that
// class. The "none" pair has no row on purpose of the lookup: it takes the same path as an unknown
// pair.
const sKindLayout LAYOUTS[] = {
    {SOFT_ROTARY_BLOCK_GATE_1, SOFT_ROTARY_BLOCK_COMP_1, QT_TRANSLATE_NOOP("cEastSetupOptionsWidget", "Detailed Gate and Compressor Setup"),
     true, false, true, 0, 0, QT_TRANSLATE_NOOP("cEastSetupOptionsWidget", "Input Channel"), true, false,
     {RGB_LED_CYAN, RGB_LED_YELLOW, RGB_LED_RED, RGB_LED_CYAN, RGB_LED_GREEN, RGB_LED_RED}},
    {SOFT_ROTARY_BLOCK_GATE_1, SOFT_ROTARY_BLOCK_GATE_2, QT_TRANSLATE_NOOP("cEastSetupOptionsWidget", "Detailed Gate Setup"), true,
     false, true, 0, 0, QT_TRANSLATE_NOOP("cEastSetupOptionsWidget", "Input Channel"), true, false,
     {RGB_LED_CYAN, RGB_LED_YELLOW, RGB_LED_RED, RGB_LED_CYAN, RGB_LED_MAGENTA, RGB_LED_GREEN}},
    {SOFT_ROTARY_BLOCK_COMP_1, SOFT_ROTARY_BLOCK_COMP_2, QT_TRANSLATE_NOOP("cEastSetupOptionsWidget", "Detailed Compressor Setup"),
     true, false, true, 0, 1, QT_TRANSLATE_NOOP("cEastSetupOptionsWidget", "Channel"), true, false,
     {RGB_LED_CYAN, RGB_LED_GREEN, RGB_LED_RED, RGB_LED_CYAN, RGB_LED_MAGENTA, RGB_LED_YELLOW}},
    {SOFT_ROTARY_BLOCK_SENDS, SOFT_ROTARY_BLOCK_SENDS, QT_TRANSLATE_NOOP("cEastSetupOptionsWidget", "Detailed Send Levels Setup"),
     true, true, true, 1, 2, QT_TRANSLATE_NOOP("cEastSetupOptionsWidget", "Channel"), true, false,
     {RGB_LED_CYAN, RGB_LED_YELLOW, RGB_LED_RED, RGB_LED_BLUE, RGB_LED_MAGENTA, RGB_LED_GREEN}},
    {SOFT_ROTARY_BLOCK_FX_1, SOFT_ROTARY_BLOCK_FX_2, QT_TRANSLATE_NOOP("cEastSetupOptionsWidget", "Detailed FX Setup"), false,
     false, false, 2, 0, nullptr, false, true, {RGB_LED_CYAN, RGB_LED_YELLOW, RGB_LED_RED, RGB_LED_BLUE, RGB_LED_MAGENTA, RGB_LED_GREEN}},
    {SOFT_ROTARY_BLOCK_SCENES, SOFT_ROTARY_BLOCK_SCENES, QT_TRANSLATE_NOOP("cEastSetupOptionsWidget", "Detailed Scene Setup"),
     false, false, false, 3, 0, nullptr, false, false, {RGB_LED_CYAN, RGB_LED_YELLOW, RGB_LED_RED, RGB_LED_CYAN, RGB_LED_YELLOW, RGB_LED_RED}},
};

// Returns a pointer into the static table, which callers may keep, or null when no row has exactly
// this pair, for instance a gate on top with the sends below.
const sKindLayout *LayoutOf(ULONG top, ULONG bottom)
{
    for (const sKindLayout &layout : LAYOUTS)
        if (layout.mTop == top && layout.mBottom == bottom)
            return &layout;
    return nullptr;
}

// A channel's name, or "Invalid" where the mixer has no such channel.
QString ChannelName(ULONG type, UBYTE number)
{
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    // Each step of the chain tolerates a null from the one before, so the text is also "Invalid"
    // while there is no manager holder or no channel manager.
    cChannelManager *channels = holder != nullptr ? holder->GetChannelManager() : nullptr;
    cChannel *channel = channels != nullptr ? channels->GetChannel(eChannelStripType(type), number) : nullptr;
    return channel != nullptr ? channel->GetName() : QStringLiteral("Invalid");
}

// Gives null when there is no holder or no rack, or when the number is not below
// NUMBER_OF_FX_UNITS. Callers must test the result; the texts built from it then become empty.
cFXUnit *FXUnitOf(UBYTE unit)
{
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    cFXRack *rack = holder != nullptr ? holder->GetFXRack() : nullptr;
    return rack != nullptr && unit < cFXRack::NUMBER_OF_FX_UNITS ? rack->GetFXUnit(unit) : nullptr;
}

// A strip key takes two neighbouring fields, the type and then the number. typeField must be the
// index of the type, as the number is written to the field right after it.
void SetKey(sSoftControlBlock &block, int typeField, const sChannelStripKey &key)
{
    block.mFields[typeField] = ULONG(key.mChannelStripType);
    block.mFields[typeField + 1] = key.mChannelStripNumber;
}
} // namespace EastSetupOptionsEditsDetail

// This and the predicates below match an exact pair. A page with only one half set to none is
// therefore not "none", and a mixed pair without a predicate of its own answers false to all of
// them.
bool cEastSetupOptionsWidget::IsNone(ULONG top, ULONG bottom)
{
    return top == SOFT_ROTARY_BLOCK_NONE && bottom == SOFT_ROTARY_BLOCK_NONE;
}
bool cEastSetupOptionsWidget::IsGateAndComp(ULONG top, ULONG bottom)
{
    return top == SOFT_ROTARY_BLOCK_GATE_1 && bottom == SOFT_ROTARY_BLOCK_COMP_1;
}
bool cEastSetupOptionsWidget::IsGate(ULONG top, ULONG bottom)
{
    return top == SOFT_ROTARY_BLOCK_GATE_1 && bottom == SOFT_ROTARY_BLOCK_GATE_2;
}
bool cEastSetupOptionsWidget::IsComp(ULONG top, ULONG bottom)
{
    return top == SOFT_ROTARY_BLOCK_COMP_1 && bottom == SOFT_ROTARY_BLOCK_COMP_2;
}
bool cEastSetupOptionsWidget::IsSends(ULONG top, ULONG bottom)
{
    return top == SOFT_ROTARY_BLOCK_SENDS && bottom == SOFT_ROTARY_BLOCK_SENDS;
}
bool cEastSetupOptionsWidget::IsFX(ULONG top, ULONG bottom)
{
    return top == SOFT_ROTARY_BLOCK_FX_1 && bottom == SOFT_ROTARY_BLOCK_FX_2;
}
bool cEastSetupOptionsWidget::IsScene(ULONG top, ULONG bottom)
{
    return top == SOFT_ROTARY_BLOCK_SCENES && bottom == SOFT_ROTARY_BLOCK_SCENES;
}

// Makes the panel fit a page kind: title, visible controls, right-hand panel and ring colours. It
// leaves the edited behaviour, channels and FX unit alone, so callers that change the kind have to
// set those themselves.
void cEastSetupOptionsWidget::SetSoftRotaryBlockTypes(eSoftRotaryBlockType top, eSoftRotaryBlockType bottom)
{
    using namespace EastSetupOptionsEditsDetail;
    // The types are stored before the layout lookup, so a pair without a layout is still what
    // CalculateNewSoftPage writes into the page.
    mEditedTopType = top;
    mEditedBottomType = bottom;
    const sKindLayout *layout = LayoutOf(top, bottom);
    if (layout == nullptr)
    {
        // Any other pair leaves the panel as it is, its rings off.
        mEditedColours.fill(RGB_LED_OFF);
        return;
    }
    const double s = cScreenScaling::GetScalingFactor();
    mBasePanel->SetTitle(tr(layout->mTitle), UBYTE(int(36 * s)), Qt::Horizontal, Qt::AlignHCenter);
    mFollowSelButton->setVisible(layout->mFollowSel);
    mFollowMixButton->setVisible(layout->mFollowMix);
    mChannelLockedButton->setVisible(layout->mChannelLocked);
    // The order here is the numbering used by mRightPanel. The loop shows the one panel whose
    // position matches and hides the other three.
    cStyledPanel *rights[] = {mDynamicsPanel, mSendsPanel, mFXPanel, mScenesPanel};
    for (int i = 0; i < 4; ++i)
        rights[i]->setVisible(i == layout->mRightPanel);
    mChannelLockedList->setVisible(layout->mTypeList == 1);
    mSendsChannelLockedList->setVisible(layout->mTypeList == 2);
    if (layout->mChannelLabel != nullptr)
        mChannelLabel->SetText(tr(layout->mChannelLabel));
    else if (layout->mRightPanel == 3)
        mChannelLabel->SetText(QString());
    mChannelLabel->setVisible(layout->mChannelLabel != nullptr);
    mChannelNumber->setVisible(layout->mNumberAndName);
    mChannelName->setVisible(layout->mNumberAndName);
    mFXLabel->setVisible(layout->mFXUnit);
    mFXUnitWidget->setVisible(layout->mFXUnit);
    // The edited colours come from the kind's row and not from the stored page. A page of this
    // kind holding other colours will therefore differ from the calculated one wherever whole
    // pages are compared.
    for (int i = 0; i < SEND_ROWS; ++i)
        mEditedColours[i] = layout->mColours[i];
}

void cEastSetupOptionsWidget::SetBehaviour(UBYTE Behaviour)
{
    // A value above the follow-mix behaviour is dropped before the cast, and the edited behaviour
    // stays what it was.
    if (Behaviour > SOFT_ROTARY_BEHAVIOUR_FOLLOW_MIX)
        return;
    SetSoftRotaryBlockBehaviour(eSoftRotaryBlockBehaviour(Behaviour));
}

void cEastSetupOptionsWidget::SetSoftRotaryBlockBehaviour(eSoftRotaryBlockBehaviour behaviour)
{
    // The behaviour decides which values CalculateNewSoftPage takes from the edits and which from
    // the reference page. The channel panel is shown only for the locked behaviour, the one that
    // uses a chosen channel; any other value outside the three leaves its visibility unchanged.
    mEditedBehaviour = behaviour;
    if (behaviour == SOFT_ROTARY_BEHAVIOUR_CHANNEL_LOCKED)
        mChannelPanel->show();
    else if (behaviour == SOFT_ROTARY_BEHAVIOUR_FOLLOW_SEL || behaviour == SOFT_ROTARY_BEHAVIOUR_FOLLOW_MIX)
        mChannelPanel->hide();
}

// Gives the number control the data set of the newly chosen strip type. The edited channel is not
// touched here: it changes when ChannelLockedChannelNumberChanged runs and combines the list
// position with the number.
void cEastSetupOptionsWidget::ChannelLockedListChanged(int ListIndex)
{
    namespace T = EastSetupOptionsTables;
    if (ListIndex < 0 || ListIndex >= T::DYNAMICS_COUNT)
    {
        ERR_TRACE("Unhandled ListIndex: %d", ListIndex);
        return;
    }
    mChannelNumberRepresenter->SetDataSet(cProjectUIUtility::GetRepresentedData(T::DYNAMICS_TYPES[ListIndex]), 0);
}

// The counterpart for a send-levels page. Its list has its own table, so a position must not be
// looked up in the dynamics table: the same index may stand for another strip type there.
void cEastSetupOptionsWidget::SendsChannelLockedListChanged(int ListIndex)
{
    namespace T = EastSetupOptionsTables;
    if (ListIndex < 0 || ListIndex >= T::SENDS_COUNT)
    {
        ERR_TRACE("Unhandled ListIndex: %d", ListIndex);
        return;
    }
    mChannelNumberRepresenter->SetDataSet(cProjectUIUtility::GetRepresentedData(T::SENDS_TYPES[ListIndex]), 0);
}

void cEastSetupOptionsWidget::ChannelLockedChannelNumberChanged(UWORD ChannelNumber)
{
    namespace T = EastSetupOptionsTables;
    // The top type tells which of the two lists is in use for this kind, and with it which table
    // and count the list position belongs to.
    const bool sends = mEditedTopType == SOFT_ROTARY_BLOCK_SENDS;
    const cListSelectionWidget *list = sends ? mSendsChannelLockedList : mChannelLockedList;
    const int count = sends ? T::SENDS_COUNT : T::DYNAMICS_COUNT;
    const int index = list->CurrentIndex();
    if (index < 0 || index >= count)
    {
        ERR_TRACE("Unhandled ChannelLockedList ListIndex: %d", index);
        // Without a usable list position no key can be built. The name says so, while
        // mEditedLockedChannel keeps its last value.
        mChannelName->SetText(QStringLiteral("Invalid"));
        return;
    }
    const eChannelStripType type = sends ? T::SENDS_TYPES[index] : T::DYNAMICS_TYPES[index];
    ShowLockedChannel({type, UBYTE(ChannelNumber)});
}

// Sets the edited key and the displayed name together, so that what the user reads is what
// applying would send. Change the locked channel through this method rather than by writing the
// member.
void cEastSetupOptionsWidget::ShowLockedChannel(const sChannelStripKey &key)
{
    mEditedLockedChannel = key;
    mChannelName->SetText(EastSetupOptionsEditsDetail::ChannelName(key.mChannelStripType, key.mChannelStripNumber));
}

// Rows count through both blocks, upper first: row 0 is the upper block's first destination and
// row ROTARIES the lower block's first.
void cEastSetupOptionsWidget::ShowSendChannel(int row, const sChannelStripKey &key)
{
    mEditedSendChannels[size_t(row)] = key;
    mSendsChannelNames[size_t(row)]->SetText(
        EastSetupOptionsEditsDetail::ChannelName(key.mChannelStripType, key.mChannelStripNumber));
}

void cEastSetupOptionsWidget::ShowFXUnit(UBYTE unit)
{
    // The unit must be stored before the texts are refreshed, because ParameterName reads
    // mEditedFXUnit rather than taking the unit as an argument.
    mEditedFXUnit = unit;
    ShowFXTexts();
}

// Here control counts across both halves of the page. The name depends on the program the edited
// unit holds at the time of the call, and is empty when there is no such unit or when the
// parameter found has type 0.
QString cEastSetupOptionsWidget::ParameterName(UBYTE control) const
{
    cFXUnit *unit = EastSetupOptionsEditsDetail::FXUnitOf(mEditedFXUnit);
    if (unit == nullptr)
        return QString();
    const eIFXDSPProgType program = unit->GetIFXDSPProgType();
    const sIFXCCParameter parameter = cFXSoftRotaryUtility::GetSoftRotaryIFXParameter(ULONG(program), control);
    if (parameter.mType == 0)
        return QString();
    return cFXGUIIdentity::GetUIParameterNameAsQString(program, parameter);
}

QString cEastSetupOptionsWidget::GetFXParamName(eSoftRotaryBlockType SRBT, UBYTE ControlIndex) const
{
    // The lower block continues the count of the upper one: index 1 stays 1 for the first FX block
    // and becomes ROTARIES + 1 for the second. Any type other than the first FX block is counted
    // as the lower.
    return ParameterName(UBYTE(SRBT == SOFT_ROTARY_BLOCK_FX_1 ? ControlIndex : ControlIndex + ROTARIES));
}

void cEastSetupOptionsWidget::ShowFXTexts()
{
    cFXUnit *unit = EastSetupOptionsEditsDetail::FXUnitOf(mEditedFXUnit);
    // Units are numbered from 0 inside and from 1 on screen, so unit 0 reads "FX: 1".
    const QString title = tr("FX: %1").arg(mEditedFXUnit + 1);
    const QString program = unit != nullptr ? unit->GetProgramName() : QString();
    // Each half is refreshed only while it is an FX block. Setting the FX unit for another kind,
    // as ResetChannelAndFX does, therefore changes the held value without touching these texts.
    if (mEditedTopType == SOFT_ROTARY_BLOCK_FX_1)
    {
        mTopFXTitle->SetText(title);
        mTopFXName->SetText(program);
        for (UBYTE i = 0; i < ROTARIES; ++i)
            mTopFXParameterNames[i]->SetText(GetFXParamName(SOFT_ROTARY_BLOCK_FX_1, i));
    }
    if (mEditedBottomType == SOFT_ROTARY_BLOCK_FX_2)
    {
        mBottomFXTitle->SetText(title);
        mBottomFXName->SetText(program);
        for (UBYTE i = 0; i < ROTARIES; ++i)
            mBottomFXParameterNames[i]->SetText(GetFXParamName(SOFT_ROTARY_BLOCK_FX_2, i));
    }
}

void cEastSetupOptionsWidget::ChannelLockedFXChanged(UWORD FXUnit)
{
    ShowFXUnit(UBYTE(FXUnit));
}

void cEastSetupOptionsWidget::SendsChannelListChanged(int row, int listIndex)
{
    namespace T = EastSetupOptionsTables;
    if (listIndex < 0 || listIndex >= T::SENDS_COUNT)
    {
        ERR_TRACE("Unhandled ListIndex: %d", listIndex);
        return;
    }
    // As with the locked channel, only the row's number data is replaced here. The edited
    // destination follows when SendsChannelChannelNumberChanged runs for the same row.
    mSendsChannelNumberRepresenters[row]->SetDataSet(cProjectUIUtility::GetRepresentedData(T::SENDS_TYPES[listIndex]),
                                                     0);
}

void cEastSetupOptionsWidget::SendsChannelChannelNumberChanged(int row, UWORD number)
{
    namespace T = EastSetupOptionsTables;
    const int index = mSendsChannelLists[row]->CurrentIndex();
    if (index < 0 || index >= T::SENDS_COUNT)
    {
        ERR_TRACE("Unhandled SendsChannelList ListIndex: %d", index);
        // The row's edited destination is left as it was; only its name shows that the list
        // position was unusable.
        mSendsChannelNames[row]->SetText(QStringLiteral("Invalid"));
        return;
    }
    ShowSendChannel(row, {T::SENDS_TYPES[index], UBYTE(number)});
}

// Puts the locked channel and the FX unit back to the first entries for a newly chosen kind. It
// works on the dynamics list, so SendsSelected, which uses the other list, does its own reset
// instead.
void cEastSetupOptionsWidget::ResetChannelAndFX()
{
    namespace T = EastSetupOptionsTables;
    mChannelLockedList->SetCurrentIndex(0);
    mFXUnitRepresenter->SetSelectedData(0);
    // What the controls will report, held now: a dirty test made before
    // their reports arrive sees the new kind's values.
    ShowLockedChannel({T::DYNAMICS_TYPES[0], 0});
    ShowFXUnit(0);
}

// The shared start of the kind selections. On true the dirty test has been left suppressed, and
// the caller must clear mSuppressDirtyTest once its own defaults are set; otherwise
// TestForDirtyStatus would go on answering false. On false nothing has changed and the caller must
// simply return.
bool cEastSetupOptionsWidget::SelectKind(eSoftRotaryBlockType top, eSoftRotaryBlockType bottom, UBYTE behaviourButton)
{
    // The same kind again keeps what the user has edited.
    if (mEditedTopType == top && mEditedBottomType == bottom)
        return false;
    mSuppressDirtyTest = true;
    SetSoftRotaryBlockTypes(top, bottom);
    mBehaviourButtons->SetSelectedButtonIndex(behaviourButton);
    // The button index is the behaviour.
    SetSoftRotaryBlockBehaviour(eSoftRotaryBlockBehaviour(behaviourButton));
    return true;
}

void cEastSetupOptionsWidget::GateAndCompSelected()
{
    if (!SelectKind(SOFT_ROTARY_BLOCK_GATE_1, SOFT_ROTARY_BLOCK_COMP_1, EastSetupOptionsEditsDetail::BUTTON_FOLLOW_SEL))
        return;
    ResetChannelAndFX();
    mSuppressDirtyTest = false;
}

void cEastSetupOptionsWidget::CompSelected()
{
    if (!SelectKind(SOFT_ROTARY_BLOCK_COMP_1, SOFT_ROTARY_BLOCK_COMP_2, EastSetupOptionsEditsDetail::BUTTON_FOLLOW_SEL))
        return;
    ResetChannelAndFX();
    mSuppressDirtyTest = false;
}

void cEastSetupOptionsWidget::GateSelected()
{
    if (!SelectKind(SOFT_ROTARY_BLOCK_GATE_1, SOFT_ROTARY_BLOCK_GATE_2, EastSetupOptionsEditsDetail::BUTTON_FOLLOW_SEL))
        return;
    ResetChannelAndFX();
    mSuppressDirtyTest = false;
}

void cEastSetupOptionsWidget::FXSelected()
{
    // FX pages start channel-locked, unlike the other kinds. Their layout hides all the behaviour
    // buttons, and CalculateNewSoftPage writes the edited FX unit only under the locked behaviour,
    // so with a follow behaviour a chosen unit would not reach the page.
    if (!SelectKind(SOFT_ROTARY_BLOCK_FX_1, SOFT_ROTARY_BLOCK_FX_2, EastSetupOptionsEditsDetail::BUTTON_CHANNEL_LOCKED))
        return;
    ResetChannelAndFX();
    ShowFXTexts();
    mSuppressDirtyTest = false;
}

void cEastSetupOptionsWidget::SceneSelected()
{
    // No channel or FX reset is needed: under follow-select, CalculateNewSoftPage takes both from
    // the reference page, so values left from the former kind are not written.
    if (!SelectKind(SOFT_ROTARY_BLOCK_SCENES, SOFT_ROTARY_BLOCK_SCENES, EastSetupOptionsEditsDetail::BUTTON_FOLLOW_SEL))
        return;
    mSuppressDirtyTest = false;
}

void cEastSetupOptionsWidget::SendsSelected()
{
    namespace T = EastSetupOptionsTables;
    if (!SelectKind(SOFT_ROTARY_BLOCK_SENDS, SOFT_ROTARY_BLOCK_SENDS, EastSetupOptionsEditsDetail::BUTTON_FOLLOW_SEL))
        return;
    // The locked channel comes from the sends list for this kind, the list that
    // ChannelLockedChannelNumberChanged will read when the number control reports.
    mSendsChannelLockedList->SetCurrentIndex(0);
    mFXUnitRepresenter->SetSelectedData(0);
    ShowLockedChannel({T::SENDS_TYPES[0], 0});
    ShowFXUnit(0);
    // Default destinations: the upper rows get the mono entry and the lower rows the stereo entry,
    // numbered from 0 in each half. For k = 1, row 1 and row ROTARIES + 1 both get number 1, but
    // of different strip types.
    for (int k = 0; k < ROTARIES; ++k)
    {
        mSendsChannelLists[k]->SetCurrentIndex(T::SENDS_MONO_AUX_POSITION);
        mSendsChannelNumberRepresenters[k]->SetSelectedData(UWORD(k));
        ShowSendChannel(k, {T::SENDS_TYPES[T::SENDS_MONO_AUX_POSITION], UBYTE(k)});
        mSendsChannelLists[k + ROTARIES]->SetCurrentIndex(T::SENDS_STEREO_AUX_POSITION);
        mSendsChannelNumberRepresenters[k + ROTARIES]->SetSelectedData(UWORD(k));
        ShowSendChannel(k + ROTARIES, {T::SENDS_TYPES[T::SENDS_STEREO_AUX_POSITION], UBYTE(k)});
    }
    mSuppressDirtyTest = false;
}

void cEastSetupOptionsWidget::NoneSelected()
{
    if (mEditedTopType == SOFT_ROTARY_BLOCK_NONE && mEditedBottomType == SOFT_ROTARY_BLOCK_NONE)
        return;
    // No control is set here, so the dirty test needs no suppression. The edited behaviour stays
    // from the former kind, which does no harm to the test: TestForDirtyStatus compares two "none"
    // pages by their types alone.
    mEditedTopType = SOFT_ROTARY_BLOCK_NONE;
    mEditedBottomType = SOFT_ROTARY_BLOCK_NONE;
    mEditedColours.fill(RGB_LED_OFF);
}

// Reloads every edited value from mStoredPage, dropping what the user changed. The dirty test is
// suppressed throughout, since the edits are a mix of old and stored values until the last row is
// done.
void cEastSetupOptionsWidget::Cancel()
{
    namespace T = EastSetupOptionsTables;
    mSuppressDirtyTest = true;
    DisconnectControls();
    // The panel has one behaviour, one locked channel and one FX unit for the whole page, and they
    // are read from the upper block. The lower block gives only its type and its send
    // destinations.
    const sSoftControlBlock &top = mStoredPage.mUpper;
    SetSoftRotaryBlockTypes(eSoftRotaryBlockType(top.Type()), eSoftRotaryBlockType(mStoredPage.mLower.Type()));
    // The controls report what they are set to only later: the edited
    // values are set here too, as those reports will give them, so that a
    // dirty test made at once sees the reloaded page.
    if (top.Behaviour() <= SOFT_ROTARY_BEHAVIOUR_FOLLOW_MIX)
    {
        // Button and edited value are set together. With a stored behaviour above follow-mix this
        // is skipped, and the edited behaviour stays as it was.
        mBehaviourButtons->SetSelectedButtonIndex(UBYTE(top.Behaviour()));
        SetSoftRotaryBlockBehaviour(eSoftRotaryBlockBehaviour(top.Behaviour()));
    }
    const bool sendsList = top.Type() == SOFT_ROTARY_BLOCK_SENDS;
    const eChannelStripType *lockedTypes = sendsList ? T::SENDS_TYPES : T::DYNAMICS_TYPES;
    const int lockedPosition =
        T::PositionOf(lockedTypes, sendsList ? T::SENDS_COUNT : T::DYNAMICS_COUNT, top.LockedStripType());
    (sendsList ? mSendsChannelLockedList : mChannelLockedList)->SetCurrentIndex(lockedPosition);
    mChannelNumberRepresenter->SetSelectedData(top.LockedStripNumber());
    // The type is read back from the table at the list's position instead of from the stored
    // block, so the held key matches what the list now shows.
    ShowLockedChannel({lockedTypes[lockedPosition], top.LockedStripNumber()});
    mFXUnitRepresenter->SetSelectedData(top.FXUnit());
    ShowFXUnit(top.FXUnit());
    for (int row = 0; row < SEND_ROWS; ++row)
    {
        // AsReloaded uses the same conversion for the page it compares with. The two must stay in
        // step, or a send-levels page would count as edited straight after a reload.
        const sChannelStripKey key = ReloadedSend(mStoredPage, row);
        mSendsChannelLists[row]->SetCurrentIndex(
            T::PositionOf(T::SENDS_TYPES, T::SENDS_COUNT, ULONG(key.mChannelStripType)));
        mSendsChannelNumberRepresenters[row]->SetSelectedData(key.mChannelStripNumber);
        ShowSendChannel(row, key);
    }
    mSuppressDirtyTest = false;
}

// Builds the page that applying would send, without changing the widget. It starts as a copy of
// the reference, so any field not written below keeps the reference's value.
sSoftPage cEastSetupOptionsWidget::CalculateNewSoftPage(const sSoftPage &reference) const
{
    using namespace EastSetupOptionsEditsDetail;
    sSoftPage page = reference;
    sSoftControlBlock *blocks[] = {&page.mUpper, &page.mLower};
    const sSoftControlBlock *references[] = {&reference.mUpper, &reference.mLower};
    page.mUpper.mFields[sSoftControlBlock::F_TYPE] = mEditedTopType;
    page.mLower.mFields[sSoftControlBlock::F_TYPE] = mEditedBottomType;
    const bool fx = IsFX(mEditedTopType, mEditedBottomType);
    const bool sends = IsSends(mEditedTopType, mEditedBottomType);
    for (int b = 0; b < 2; ++b)
    {
        sSoftControlBlock &block = *blocks[b];
        const sSoftControlBlock &from = *references[b];
        // Both blocks get the same behaviour, as the panel has a single set of behaviour buttons.
        block.mFields[sSoftControlBlock::F_BEHAVIOUR] = mEditedBehaviour;
        switch (mEditedBehaviour)
        {
        case SOFT_ROTARY_BEHAVIOUR_FOLLOW_SEL:
        case SOFT_ROTARY_BEHAVIOUR_FOLLOW_MIX:
            // While following, the locked channel and FX unit are the reference's, not the edited
            // ones. If the page holds strip number 5 and the user locks to 7 and then returns to
            // follow-select, 5 is written and the detour leaves no difference.
            SetKey(block, sSoftControlBlock::F_LOCKED_STRIP_TYPE,
                   {eChannelStripType(from.LockedStripType()), from.LockedStripNumber()});
            block.mFields[sSoftControlBlock::F_FX_UNIT] = from.FXUnit();
            break;
        case SOFT_ROTARY_BEHAVIOUR_CHANNEL_LOCKED:
            // A locked page uses just one of the two choices: an FX page takes the edited unit and
            // keeps the reference's strip, and any other kind takes the edited strip and keeps the
            // reference's unit.
            if (fx)
            {
                SetKey(block, sSoftControlBlock::F_LOCKED_STRIP_TYPE,
                       {eChannelStripType(from.LockedStripType()), from.LockedStripNumber()});
                block.mFields[sSoftControlBlock::F_FX_UNIT] = mEditedFXUnit;
            }
            else
            {
                SetKey(block, sSoftControlBlock::F_LOCKED_STRIP_TYPE, mEditedLockedChannel);
                block.mFields[sSoftControlBlock::F_FX_UNIT] = from.FXUnit();
            }
            break;
        default:
            // For any other behaviour value neither choice applies, so both fields get fixed
            // neutral values instead of the reference's.
            SetKey(block, sSoftControlBlock::F_LOCKED_STRIP_TYPE, UNUSED_CHANNEL_KEY);
            block.mFields[sSoftControlBlock::F_FX_UNIT] = 0;
            break;
        }
        // Destinations are type and number pairs, hence the step of 2: k = 1 fills F_FIRST_SEND +
        // 2 and + 3. Colours take one field each. In the edited arrays the lower block (b = 1)
        // starts at ROTARIES.
        for (int k = 0; k < ROTARIES; ++k)
        {
            // Only a send-levels page has destinations to edit: any other
            // kind keeps what the page holds, which its panel shows as no
            // list can (no channel at all, most often).
            if (sends)
                SetKey(block, sSoftControlBlock::F_FIRST_SEND + 2 * k, mEditedSendChannels[b * ROTARIES + k]);
            block.mFields[sSoftControlBlock::F_FIRST_COLOUR + k] = mEditedColours[b * ROTARIES + k];
        }
    }
    return page;
}

sChannelStripKey cEastSetupOptionsWidget::ReloadedSend(const sSoftPage &page, int row)
{
    namespace T = EastSetupOptionsTables;
    // The row is split into a block and a position within it: row ROTARIES + 1 is the lower
    // block's destination 1.
    const sSoftControlBlock &block = row < ROTARIES ? page.mUpper : page.mLower;
    const ULONG type = block.SendStripType(row % ROTARIES);
    // A destination no list offers (none at all, on a page made on the
    // surface) reloads as the list's first kind, number 0.
    if (!T::IsIn(T::SENDS_TYPES, T::SENDS_COUNT, type))
        return {T::SENDS_TYPES[0], 0};
    return {eChannelStripType(type), block.SendStripNumber(row % ROTARIES)};
}

sSoftPage cEastSetupOptionsWidget::AsReloaded(const sSoftPage &page)
{
    // For other kinds the destinations are copied through unchanged by CalculateNewSoftPage, so
    // they compare equal without any conversion.
    if (!IsSends(page))
        return page;
    sSoftPage reloaded = page;
    sSoftControlBlock *blocks[] = {&reloaded.mUpper, &reloaded.mLower};
    for (int row = 0; row < SEND_ROWS; ++row)
    {
        const sChannelStripKey key = ReloadedSend(page, row);
        sSoftControlBlock &block = *blocks[row / ROTARIES];
        // The inverse of the row split: row / ROTARIES picks the block and row % ROTARIES the pair
        // within it, with the number stored right after the type.
        block.mFields[sSoftControlBlock::F_FIRST_SEND + 2 * (row % ROTARIES)] = ULONG(key.mChannelStripType);
        block.mFields[sSoftControlBlock::F_FIRST_SEND + 2 * (row % ROTARIES) + 1] = key.mChannelStripNumber;
    }
    return reloaded;
}

// Tells whether applying now would change the given page. Kinds with little to edit are compared
// on just what their panel can change; the rest are compared as whole pages.
bool cEastSetupOptionsWidget::TestForDirtyStatus(const sSoftPage &given) const
{
    // Set while a kind is being selected or a page reloaded, when the edited values do not yet
    // belong together.
    if (mSuppressDirtyTest)
        return false;
    // A send-levels page is compared as this panel would reload it: a
    // destination it cannot show is no change until the user makes one.
    const sSoftPage page = AsReloaded(given);
    const bool editedNone = IsNone(mEditedTopType, mEditedBottomType);
    const bool editedScenes = IsScene(mEditedTopType, mEditedBottomType);
    const bool editedFX = IsFX(mEditedTopType, mEditedBottomType);
    // Two "none" pages are equal by their types, whatever behaviour, channels or colours they
    // hold. The same goes for two scene pages below.
    if (editedNone && IsNone(page))
        return false;
    if (IsScene(page) && editedScenes)
        return false;
    // The page being compared also serves as the reference, so fields the panel does not edit are
    // equal by construction and only real edits can differ.
    const sSoftPage applied = CalculateNewSoftPage(page);
    // For FX on both sides only the unit counts, so differing colours are no change. Both halves
    // are tested because a locked edit writes one unit to both: with unit 0 edited, a page holding
    // 0 above and 1 below is dirty.
    if (IsFX(page) && editedFX)
        return applied.mUpper.FXUnit() != page.mUpper.FXUnit() || applied.mLower.FXUnit() != page.mLower.FXUnit();
    return applied != page;
}
