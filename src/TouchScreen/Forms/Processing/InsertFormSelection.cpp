// The insert page's choice side: the three lists of where the insert send
// goes and where the return comes from, the value widgets that pick a
// socket, FX unit or dynamics unit, the descriptions of the current choice,
// the reading of the patch into the lists, the points Apply patches, and
// the dirty test behind Apply, Cancel, the cross and "Same as Left".
#include "TouchScreen/Forms/Processing/InsertForm.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/TouchScreen/Dynamics/DynamicsRack.h"
#include "QVTCommon/TouchScreen/Dynamics/DynamicsUnitClient.h"
#include "QVTCommon/TouchScreen/FXUnits/FXUnit.h"
#include "QVTCommon/TouchScreen/UIManagers/AudioReceivePoint.h"
#include "QVTCommon/TouchScreen/UIManagers/AudioSendPoint.h"
#include "QVTCommon/TouchScreen/UIManagers/AudioSendReceivePointManager.h"
#include "QVTCommon/TouchScreen/UIManagers/Socket.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketProxyList.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketProxyManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTQtGUIComponents/ListSelectionPopup.h"
#include "QVTQtGUIComponents/ListSelectionWidget.h"
#include "QVTQtGUIComponents/ListboxControlDriverWrapper.h"
#include "QVTQtGUIComponents/ListboxWidget.h"
#include "QVTQtGUIComponents/ProjectUIUtility.h"
#include "QtGUIComponents/JTNetDrivers/ExternalControllerManagerBase.h"
#include "QtGUIComponents/JTNetDrivers/UserControlDataRepresenter.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "TouchScreen/Core/SocketStatusWidget.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"
#include "TouchScreen/Forms/Processing/InsertFormUi.h"

#include <QCoreApplication>

#include <string>

namespace InsertFormSelectionDetail
{
// Looks the text up in the shared cUICommonTr context, so the English text must match the entry
// there letter for letter. QCoreApplication hands the text back untranslated when it finds no
// entry.
QString Common(const char *text) { return QCoreApplication::translate("cUICommonTr", text); }
QString Own(const char *text) { return QCoreApplication::translate("cInsertForm", text); }

// The entries of the send-left and return lists, and of the send-right list.
const eSourceSelection FULL_LIST[] = {
    SOURCE_SELECTION_UNASSIGNED,     SOURCE_SELECTION_KIV6,           SOURCE_SELECTION_RACK_FX,
    SOURCE_SELECTION_SURFACE_SOCKETS, SOURCE_SELECTION_SURFACE_PX_56, SOURCE_SELECTION_SURFACE_IO_PORT_4,
    SOURCE_SELECTION_SURFACE_IO_PORT_5, SOURCE_SELECTION_RACK_SOCKETS, SOURCE_SELECTION_RACK_PX_12,
    SOURCE_SELECTION_RACK_PX_34,     SOURCE_SELECTION_RACK_IO_PORT_1, SOURCE_SELECTION_RACK_IO_PORT_2,
    SOURCE_SELECTION_RACK_IO_PORT_3, SOURCE_SELECTION_MAIN_ZORVANE};
// The right side of a stereo send offers sockets only. A unit supplies its right-hand point by
// itself, so this list has no Unassigned, Kiv6 or FX entry, and SetSelection with one of those
// leaves it as it is.
const eSourceSelection SOCKET_LIST[] = {
    SOURCE_SELECTION_SURFACE_SOCKETS, SOURCE_SELECTION_SURFACE_PX_56,   SOURCE_SELECTION_SURFACE_IO_PORT_4,
    SOURCE_SELECTION_SURFACE_IO_PORT_5, SOURCE_SELECTION_RACK_SOCKETS,  SOURCE_SELECTION_RACK_PX_12,
    SOURCE_SELECTION_RACK_PX_34,      SOURCE_SELECTION_RACK_IO_PORT_1, SOURCE_SELECTION_RACK_IO_PORT_2,
    SOURCE_SELECTION_RACK_IO_PORT_3,  SOURCE_SELECTION_MAIN_ZORVANE};

// Selection and socket location, both ways.
struct sLocationOfSelection
{
    eSourceSelection mSelection;
    cSocket::eSocketLocation mLocation;
};
// One row for each socket entry of the lists, with no selection and no location twice, so both
// lookups are unambiguous. The table also decides what counts as a socket selection: a new socket
// entry in a list without a row here would end in TakeChoice's "Unhandled selection" branch.
const sLocationOfSelection LOCATIONS[] = {
    {SOURCE_SELECTION_SURFACE_SOCKETS, cSocket::LOC_SURFACE_LOCAL},
    {SOURCE_SELECTION_SURFACE_PX_56, cSocket::LOC_SURFACE_STROND},
    {SOURCE_SELECTION_SURFACE_IO_PORT_4, cSocket::LOC_SURFACE_IO_PORT_A},
    {SOURCE_SELECTION_SURFACE_IO_PORT_5, cSocket::LOC_SURFACE_IO_PORT_B},
    {SOURCE_SELECTION_RACK_SOCKETS, cSocket::LOC_VODAZUV_LOCAL},
    {SOURCE_SELECTION_RACK_PX_12, cSocket::LOC_VODAZUV_STROND_12},
    {SOURCE_SELECTION_RACK_PX_34, cSocket::LOC_VODAZUV_STROND_34},
    {SOURCE_SELECTION_RACK_IO_PORT_1, cSocket::LOC_VODAZUV_IO_PORT_A},
    {SOURCE_SELECTION_RACK_IO_PORT_2, cSocket::LOC_VODAZUV_IO_PORT_B},
    {SOURCE_SELECTION_RACK_IO_PORT_3, cSocket::LOC_VODAZUV_IO_PORT_C},
    {SOURCE_SELECTION_MAIN_ZORVANE, cSocket::LOC_VODAZUV_ZORVANE_MAIN},
};
// The enum's count value, one past the real locations, stands for "no location".
constexpr cSocket::eSocketLocation NO_LOCATION = cSocket::NUMBER_OF_SOCKET_LOCATIONS;

bool IsSocketSelection(int selection)
{
    for (const sLocationOfSelection &entry : LOCATIONS)
        if (entry.mSelection == selection)
            return true;
    return false;
}

// A location without a selection gives 0 and `known` false.
eSourceSelection SelectionOf(cSocket::eSocketLocation location, bool &known)
{
    for (const sLocationOfSelection &entry : LOCATIONS)
        if (entry.mLocation == location)
        {
            known = true;
            return entry.mSelection;
        }
    // The flag is needed because the value returned is itself a real list entry. Without it a
    // caller could not tell an unknown location from an unassigned one.
    known = false;
    return SOURCE_SELECTION_UNASSIGNED;
}

// Selections inactive for each rack-to-surface link topology.
QList<eSourceSelection> InactiveFor(eZorvaneConnection connection)
{
    // Cases 2, 3 and 4 each switch off one rack IO port (1, 2 and 3 in that order) together with
    // both surface IO ports and the main Zorvane entry. A value outside 0 to 4 gives an empty
    // list, which leaves each entry active.
    switch (int(connection))
    {
    case 0:
    case 1:
        return {SOURCE_SELECTION_MAIN_ZORVANE};
    case 2:
        return {SOURCE_SELECTION_RACK_IO_PORT_1, SOURCE_SELECTION_SURFACE_IO_PORT_4,
                SOURCE_SELECTION_SURFACE_IO_PORT_5, SOURCE_SELECTION_MAIN_ZORVANE};
    case 3:
        return {SOURCE_SELECTION_RACK_IO_PORT_2, SOURCE_SELECTION_SURFACE_IO_PORT_4,
                SOURCE_SELECTION_SURFACE_IO_PORT_5, SOURCE_SELECTION_MAIN_ZORVANE};
    case 4:
        return {SOURCE_SELECTION_RACK_IO_PORT_3, SOURCE_SELECTION_SURFACE_IO_PORT_4,
                SOURCE_SELECTION_SURFACE_IO_PORT_5, SOURCE_SELECTION_MAIN_ZORVANE};
    default:
        return {};
    }
}

cAudioReceivePoint *FirstTarget(const cAudioSendPoint *send)
{
    return send != nullptr ? send->GetFirstReceivePoint() : nullptr;
}

// A point can exist and still lead nowhere: target type 0 marks that, so a null test alone is not
// enough.
bool HasTarget(const cAudioReceivePoint *point) { return point != nullptr && point->GetTargetType() != 0; }

cSocket *SocketOf(const cSocketProxy *proxy) { return proxy != nullptr ? proxy->GetRealSocket() : nullptr; }

// The patch side knows a point's parent by its audio interface, while the socket lookup in
// ReadSocket takes a QObject, hence the dynamic_cast across. A null point, or a parent that is no
// QObject, gives null.
const QObject *ParentObject(const cAudioReceivePoint *point)
{
    return point != nullptr ? dynamic_cast<const QObject *>(point->GetParent()) : nullptr;
}

const QObject *ParentObject(const cAudioSendPoint *point)
{
    return point != nullptr ? dynamic_cast<const QObject *>(point->GetParent()) : nullptr;
}

// Null for anything that is not an FX unit. Two sockets therefore both give null and would compare
// equal, so code that asks whether two points share a unit must first check that one result is not
// null.
const cFXUnit *FXUnitOf(const cAudioReceivePoint *point)
{
    return point != nullptr && point->GetParentType() == AUDIO_POINT_PARENT_FX_UNIT
               ? dynamic_cast<const cFXUnit *>(point->GetParent())
               : nullptr;
}

const cFXUnit *FXUnitOf(const cAudioSendPoint *point)
{
    return point != nullptr && point->GetParentType() == AUDIO_POINT_PARENT_FX_UNIT
               ? dynamic_cast<const cFXUnit *>(point->GetParent())
               : nullptr;
}

// The point of a socket or unit on one side of the loop: what a send
// targets (an output socket, a unit's input) or what a return takes (an
// input socket, a unit's output).
cAudioPoint *OwnPoint(const cSocket *socket, bool back)
{
    // Null is passed through here and in FarEnd, so callers can chain SocketOf, OwnPoint and
    // FarEnd and test only the end result.
    if (socket == nullptr)
        return nullptr;
    return back ? static_cast<cAudioPoint *>(socket->GetSendPoint()) : socket->GetReceivePoint();
}

cAudioPoint *OwnPoint(const cFXUnit *unit, UBYTE index, bool back)
{
    if (unit == nullptr)
        return nullptr;
    // Index 0 is the left side and 1 the right, as ChosenPoints assigns them. The cast only gives
    // both branches of the conditional the common base type.
    return back ? static_cast<cAudioPoint *>(unit->GetAudioSendPoint(index)) : unit->GetAudioReceivePoint(index);
}

cAudioPoint *OwnPoint(const cDynamicsUnitClient *unit, bool back)
{
    if (unit == nullptr)
        return nullptr;
    return back ? static_cast<cAudioPoint *>(unit->GetOutputPoint()) : unit->GetInputPoint();
}

// What is patched to such a point: the source feeding a target, or the
// first target a source feeds.
cAudioPoint *FarEnd(cAudioPoint *point, bool back)
{
    // The static_casts below are unchecked, so `back` must be the same flag the point was fetched
    // with: true means a source point, false a target point. A mixed-up flag would treat one class
    // as the other.
    if (point == nullptr)
        return nullptr;
    if (back)
        return FirstTarget(static_cast<cAudioSendPoint *>(point));
    return static_cast<cAudioReceivePoint *>(point)->GetSendPoint();
}

// Whether that far end is in use: a source other than the none source, or
// a target with a kind.
bool InUse(const cAudioPoint *end, bool back)
{
    if (end == nullptr)
        return false;
    if (back)
        return HasTarget(static_cast<const cAudioReceivePoint *>(end));
    // An input with nothing patched to it can still have a send point, the muted channel, so a
    // non-null far end does not yet mean the unit or socket is taken.
    return static_cast<const cAudioSendPoint *>(end)->GetSourceType() != SOURCE_MUTED_CHANNEL;
}

// The source feeding an FX unit's input, or null.
const cAudioSendPoint *FeedOf(const cFXUnit *unit, UBYTE input)
{
    const cAudioReceivePoint *point = unit != nullptr ? unit->GetAudioReceivePoint(input) : nullptr;
    return point != nullptr ? point->GetSendPoint() : nullptr;
}
} // namespace InsertFormSelectionDetail

// ------------------------------------------------------------- predicates

bool cInsertForm::IsFX(const cAudioSendPoint *point)
{
    return point != nullptr && point->GetParentType() == AUDIO_POINT_PARENT_FX_UNIT;
}

bool cInsertForm::IsFX(const cAudioReceivePoint *point)
{
    return point != nullptr && point->GetParentType() == AUDIO_POINT_PARENT_FX_UNIT;
}

bool cInsertForm::IsSocket(const cAudioSendPoint *point)
{
    return point != nullptr && point->GetParentType() == AUDIO_POINT_PARENT_SOCKET;
}

bool cInsertForm::IsSocket(const cAudioReceivePoint *point)
{
    return point != nullptr && point->GetParentType() == AUDIO_POINT_PARENT_SOCKET;
}

// Answers false for null, so it is not the opposite of HasTarget: a null point is neither an
// invalid target nor a target.
bool cInsertForm::IsInvalidTarget(const cAudioReceivePoint *point)
{
    return point != nullptr && point->GetTargetType() == 0;
}

// Null is not muted. Code that wants "no source" has to test for null as well, as the `none`
// helper in the dirty test does.
bool cInsertForm::IsMuted(const cAudioSendPoint *point)
{
    return point != nullptr && point->GetSourceType() == SOURCE_MUTED_CHANNEL;
}

cSocket::eSocketLocation cInsertForm::SocketLocationFromSelection(eSourceSelection selection) const
{
    for (const auto &entry : InsertFormSelectionDetail::LOCATIONS)
        if (entry.mSelection == selection)
            return entry.mLocation;
    // Reached for Unassigned, Kiv6 and FX. SocketsFor screens those out first, so an ordinary
    // change of list does not trace.
    ERR_TRACE("Selection is not a socket type");
    return InsertFormSelectionDetail::NO_LOCATION;
}

eSourceSelection cInsertForm::SelectionFromSocketLocation(cSocket::eSocketLocation location) const
{
    bool known = false;
    const eSourceSelection selection = InsertFormSelectionDetail::SelectionOf(location, known);
    // The caller still gets Unassigned after the trace. ReadSocket calls SelectionOf itself
    // instead, since it has to know about the failure and may have to keep quiet about it.
    if (!known)
        ERR_TRACE("Invalid socket for insert");
    return selection;
}

eSourceSelection cInsertForm::CurrentSelection(const cListSelectionWidget *list) const
{
    // With no current item, or an item of another class, the result is -1. That is not treated as
    // Unassigned: TakeChoice and ShowChoice report it as an unhandled selection.
    auto *item = qobject_cast<cSourcesListItem *>(list != nullptr ? list->CurrentItem() : nullptr);
    return item != nullptr ? item->GetSourceSelection() : eSourceSelection(-1);
}

// Picks the entry by its meaning and not by its index, because the full lists and the right-hand
// list hold different entries. A selection the list does not contain changes nothing and is not
// reported.
void cInsertForm::SetSelection(eSourceSelection selection, cListSelectionWidget *list)
{
    cListboxWidget *box = list->GetUserControl();
    for (int index = 0; index < list->Count(); ++index)
    {
        auto *item = qobject_cast<cSourcesListItem *>(box->GetItemAtIndex(index));
        if (item != nullptr && item->GetSourceSelection() == selection)
        {
            // Whether the entry is active is not asked, so a patch that uses a location the
            // topology has switched off is still requested from the list.
            list->SetCurrentIndex(index);
            return;
        }
    }
}

// ------------------------------------------------------------- set-up

void cInsertForm::CreateSelectionLists()
{
    using namespace InsertFormSelectionDetail;
    const cTouchScreenFontManager *fonts = cTouchScreenFontManager::Instance();
    const auto fill = [&](cListSelectionWidget *list, const eSourceSelection *entries, int count, const char *helpTag) {
        list->Init(this, this, fonts->mListboxStyle1, fonts->mListboxStyle2, fonts->mListboxStyle1,
                   fonts->mListboxStyle3, fonts->mListboxInactiveStyle);
        SetListHelpTag(list, helpTag);
        for (int i = 0; i < count; ++i)
            list->AddItem(new cSourcesListItem(entries[i], list), false);
        list->UpdateList();
        // The entries were added in array order, so index 0 is Unassigned in the two full lists
        // and the surface sockets in the right-hand list.
        list->SetCurrentIndex(0);
    };
    fill(mSendLeftTargetSelect, FULL_LIST, int(std::size(FULL_LIST)), "InsertSendTargetSelect");
    fill(mSendRightTargetSelect, SOCKET_LIST, int(std::size(SOCKET_LIST)), "InsertSendTargetSelect");
    fill(mReturnSourceSelect, FULL_LIST, int(std::size(FULL_LIST)), "InsertReturnSourceSelect");

    // Puts the insert's letter into the driver name, so the pages for insert A and insert B
    // register different names. snprintf cuts at 63 characters; the longest format here comes to
    // 40 with a one-letter mLetter.
    const auto name = [this](const char *format) {
        char text[64];
        std::snprintf(text, sizeof(text), format, mLetter);
        return ApplyPrefix(GetTouchScreenType(), text);
    };
    const auto listDriver = [&](cListSelectionWidget *list, const char *format) {
        auto *driver = new cListboxControlDriverWrapper(list->GetUserControl(), name(format).mName,
                                                        GetExternalControllerManager(),
                                                        cListboxControlDriverWrapper::SWITCH);
        // Makes the form the QObject parent, which deletes the driver along with the form. The
        // representers below are handled the same way.
        driver->setParent(this);
        return driver;
    };
    mSendLeftTargetDriver = listDriver(mSendLeftTargetSelect, "Insert %s Send Left Target Select Driver");
    mSendRightTargetDriver = listDriver(mSendRightTargetSelect, "Insert %s Send Right Target Select Driver");
    mReturnSourceDriver = listDriver(mReturnSourceSelect, "Insert %s Return Source Select Driver");

    const sRepresentedData *data = cProjectUIUtility::GetDefaultRepresentedData();
    const auto representer = [&](cValueWidget *value, const char *format) {
        value->Init(fonts->mValueStyle, cValueWidgetBase::VALUE_BOX);
        auto *result = new cUserControlDataRepresenter(value, name(format).mName, data, GetExternalControllerManager(),
                                                       cUserControl::DELTA, false, nullptr);
        result->setParent(this);
        return result;
    };
    mSendLeftRepresenter = representer(ui->mSendLeftSocketValue, "Insert %s Send Left Socket Driver");
    mSendRightRepresenter = representer(ui->mSendRightSocketValue, "Insert %s Send Right Socket Driver");
    mReturnRepresenter = representer(ui->mReturnSocketValue, "Insert %s Return Socket Driver");
    // These pointers record which data set each representer holds. SetSocketRange and TakeChoice
    // compare against them to decide whether to call SetDataSet, so they must start with the set
    // the representers were built with and change whenever it does.
    mSendLeftDataSet = mSendRightDataSet = mReturnDataSet = data;

    // Filled by position, so the order must match the members of sDirection. The widget and
    // representer pointers are copied, which is why this comes after they are created; the
    // sockets, data set and watched points are addresses of the form's own members, so changes
    // through the struct land in the form. The right side of the send has no entry and is handled
    // in its own methods.
    mSend = {false,
             mSendLeftTargetSelect,
             mSendLeftRepresenter,
             ui->mSendLeftSocketValue,
             ui->mSendLeftSocketLabel,
             ui->mSendLeftDescription,
             ui->mSendLeftSecondDescription,
             ui->mSendKiv6ResetWarning,
             ui->mSendLeftSocketStatus,
             &mSendLeftSockets,
             &mSendLeftDataSet,
             &mWatchedSendLeft,
             &mWatchedSendLeftSecond};
    mReturn = {true,
               mReturnSourceSelect,
               mReturnRepresenter,
               ui->mReturnSocketValue,
               ui->mReturnSocketLabel,
               ui->mReturnDescription,
               ui->mReturnSecondDescription,
               ui->mReturnKiv6ResetWarning,
               ui->mReturnSocketStatus,
               &mReturnSockets,
               &mReturnDataSet,
               &mWatchedReturn,
               &mWatchedReturnSecond};
}

void cInsertForm::TopologyChanged(eZorvaneConnection connection)
{
    using namespace InsertFormSelectionDetail;
    const QList<eSourceSelection> inactive = InactiveFor(connection);
    for (cListSelectionWidget *list : {mSendLeftTargetSelect, mSendRightTargetSelect, mReturnSourceSelect})
    {
        cListboxWidget *box = list->GetUserControl();
        for (int index = 0; index < list->Count(); ++index)
        {
            auto *item = qobject_cast<cSourcesListItem *>(box->GetItemAtIndex(index));
            // Each entry is set one way or the other, so those switched off by the previous
            // topology come back without a separate reset.
            if (item != nullptr)
                box->SetItemIsActive(index, !inactive.contains(item->GetSourceSelection()));
        }
    }
    // An insert B page bound to a channel that is not of the input kind gets its entries switched
    // but is not read back from the patch.
    if (mChannel != nullptr && !(mPoint == cChannel::INSERT_B && mChannel->GetChannelKind() != cChannel::INPUT_KIND))
    {
        // Reading the patch back replaces a pending choice. Both sides are read under one
        // suspension, because a test between the two calls would compare a fresh send with an old
        // return.
        const bool here = SuspendTestForDirtyStatus();
        UpdateToSendPoint();
        UpdateToReceivePoint();
        Resume(here);
    }
}

// Gives an empty list for a unit or Unassigned, without a proxy manager, or for a location that
// has no list. Callers need no error path, but must check the size before indexing.
cInsertForm::tSockets cInsertForm::SocketsFor(eSourceSelection selection, bool output) const
{
    tSockets sockets;
    cSocketProxyManager *proxies = cUIManagerHolder::Instance()->GetSocketProxyManager();
    if (proxies == nullptr || !InsertFormSelectionDetail::IsSocketSelection(selection))
        return sockets;
    const cSocket::eSocketLocation location = SocketLocationFromSelection(selection);
    cSocketProxyList *list = output ? proxies->GetOutputSockets(location) : proxies->GetInputSockets(location);
    if (list == nullptr)
        return sockets;
    // The number widgets index this vector, and ReadSocket puts GetSocketIndex into them, so a
    // socket's position here has to agree with its index in the proxy list.
    for (int i = 0; i < list->Count(); ++i)
        sockets.append(list->At(i));
    return sockets;
}

void cInsertForm::SetSocketRange(cUserControlDataRepresenter *representer, const sRepresentedData *&current,
                                 const sRepresentedData *data, int count, int last)
{
    // `last` is -1 for an empty list, and also for a stereo return with a single socket. It is
    // raised to 0 because a negative value cast to UWORD would become a huge range. Number 0 can
    // therefore be on show with no socket behind it, which is why the readers check the size.
    const UWORD top = UWORD(qMax(0, last));
    // A new data set needs its range set again. With the same set the value still goes back to 0
    // for a user's choice, since the old number belonged to another list. While the patch is read
    // and the range already fits, the number is left alone, so ReadSocket can move it straight to
    // the patched socket without passing 0.
    if (current != data)
    {
        current = data;
        representer->SetDataSet(data, 0);
        representer->SetMinMaxDataAndValue(0, top, 0);
    }
    else if (!(mUpdatingFromPatch && representer->DoesRangeMatch(0, top)))
        representer->SetMinMaxDataAndValue(0, top, 0);
    Q_UNUSED(count);
}

// ------------------------------------------------------------- list handlers

const cInsertForm::sDirection &cInsertForm::Other(const sDirection &direction) const
{
    // Tells the two apart by address, so directions must be passed by reference; a copy of mReturn
    // would be answered correctly only by luck of falling through, and a copy of mSend wrongly.
    return &direction == &mSend ? mReturn : mSend;
}

void cInsertForm::ShowSendRight()
{
    using namespace InsertFormSelectionDetail;
    // The left list decides, even when the right list is the one that changed: a unit or
    // Unassigned on the left leaves no right socket to choose.
    const bool shown = IsStereo() && IsSocketSelection(CurrentSelection(mSendLeftTargetSelect));
    if (shown)
    {
        ui->mSendRightSocketLabel->SetText(Common("Right Socket"));
        // Refreshed only while shown. A stale list does no harm when hidden, since ChosenPoints
        // takes a separate right socket under the same two conditions, stereo and a socket on the
        // left.
        mSendRightSockets = SocketsFor(CurrentSelection(mSendRightTargetSelect), true);
    }
    mSendRightTargetSelect->setVisible(shown);
    ui->mSendRightSocketLabel->setVisible(shown);
    ui->mSendRightSocketValue->setVisible(shown);
    ui->mSendRightDescription->setVisible(shown);
    ui->mSendRightSocketStatus->setVisible(shown);
}

// Brings one side's widgets in line with its list and may reset its number, but does not fill in
// the descriptions; the list handlers call ShowChoice for that afterwards. They also suspend the
// dirty test first, because the number, and sometimes the other side's list, change in several
// steps here.
bool cInsertForm::TakeChoice(const sDirection &direction)
{
    using namespace InsertFormSelectionDetail;
    direction.mStatus->SetSocket(nullptr);
    direction.mKiv6Warning->hide();
    const sDirection &other = Other(direction);
    const eSourceSelection selection = CurrentSelection(direction.mList);
    const eSourceSelection otherSelection = CurrentSelection(other.mList);
    // A unit has to sit on both ends of the loop. When this side goes to Unassigned or to a
    // socket, a unit on the other side is therefore taken off as well, while a socket on the other
    // side stays.
    const bool otherOnUnit = otherSelection == SOURCE_SELECTION_RACK_FX || otherSelection == SOURCE_SELECTION_KIV6;
    const bool stereo = IsStereo();
    const auto show = [&direction](bool number, bool second) {
        direction.mNumberLabel->setVisible(number);
        direction.mValue->setVisible(number);
        direction.mDescription->setVisible(number);
        direction.mSecondDescription->setVisible(second);
    };
    // The number, its range and the data set keep their old values while hidden. ChosenPoints does
    // not use the number for an unassigned side.
    if (selection == SOURCE_SELECTION_UNASSIGNED)
    {
        show(false, false);
        if (otherOnUnit)
            SetSelection(SOURCE_SELECTION_UNASSIGNED, other.mList);
    }
    else if (IsSocketSelection(selection))
    {
        // A stereo send picks its right socket apart; a stereo return takes
        // the socket after the chosen one.
        const bool pairs = direction.mIsReturn && stereo;
        direction.mNumberLabel->SetText(Common(stereo && !direction.mIsReturn ? "Left Socket" : "Socket"));
        show(true, pairs);
        *direction.mSockets = SocketsFor(selection, !direction.mIsReturn);
        if (otherOnUnit)
            SetSelection(SOURCE_SELECTION_UNASSIGNED, other.mList);
        // With 8 sockets a single choice runs from 0 to 7. A stereo return also uses the socket
        // after the chosen one, so it stops at 6, which stands for sockets 6 and 7.
        const int n = direction.mSockets->size();
        SetSocketRange(direction.mNumber, *direction.mDataSet,
                       pairs ? cProjectUIUtility::GetStereoRepresentedData()
                             : cProjectUIUtility::GetDefaultRepresentedData(),
                       n, pairs ? n - 2 : n - 1);
    }
    else if (selection == SOURCE_SELECTION_RACK_FX)
    {
        direction.mNumberLabel->SetText(Own("FX Unit"));
        show(true, true);
        const sRepresentedData *data = cProjectUIUtility::GetFXUnitRepresentedData();
        // Choosing FX by hand starts at the first unit. While the patch is read an unchanged data
        // set keeps its number, because ReadBack sets the patched unit right after the selection.
        if (*direction.mDataSet != data)
        {
            *direction.mDataSet = data;
            direction.mNumber->SetDataSet(data, 0);
        }
        else if (!mUpdatingFromPatch)
            direction.mNumber->SetSelectedDataToMin();
    }
    else if (selection == SOURCE_SELECTION_KIV6)
    {
        direction.mNumberLabel->SetText(Own("Kiv6"));
        show(true, stereo || direction.mIsReturn);
        direction.mKiv6Warning->show();
        const sRepresentedData *data = stereo ? cProjectUIUtility::GetDynamicsUnitStereoRepresentedData()
                                              : cProjectUIUtility::GetDynamicsUnitMonoRepresentedData();
        // A choice made by hand is offered the first free unit, with the rack told whether a
        // single unit is enough. During a read of the patch 0 serves as a placeholder, since
        // ReadBack supplies the real number next.
        cDynamicsRack *rack = cUIManagerHolder::Instance()->GetDynamicsRack();
        const UWORD unit = !mUpdatingFromPatch && rack != nullptr ? rack->FindFirstFreeUnit(!stereo) : 0;
        if (*direction.mDataSet != data)
        {
            *direction.mDataSet = data;
            direction.mNumber->SetDataSet(data, unit);
        }
        else if (!mUpdatingFromPatch)
            direction.mNumber->SetSelectedData(unit);
    }
    else
    {
        ERR_TRACE("Unhandled selection: %d", int(selection));
        return false;
    }
    return true;
}

void cInsertForm::SendLeftTargetSelectChanged(int)
{
    // Only the call that actually sets the suspension gets true. Handlers nest, for example when
    // the patch is being read, and an inner Resume with false must not run the test while the
    // outer update is half done.
    const bool here = SuspendTestForDirtyStatus();
    ui->mSendRightSocketStatus->SetSocket(nullptr);
    // Must come before the right list is set below, and it reads the left list's new selection to
    // decide whether the right side is shown at all.
    ShowSendRight();
    if (TakeChoice(mSend))
    {
        // The right side starts on the same kind of socket, the next one.
        const eSourceSelection selection = CurrentSelection(mSendLeftTargetSelect);
        if (InsertFormSelectionDetail::IsSocketSelection(selection))
        {
            SetSelection(selection, mSendRightTargetSelect);
            // After a choice by hand TakeChoice has put the left number at 0, so the right one
            // starts at 1. During a read of the patch this is provisional: for a stereo channel
            // UpdateToSendPoint then sets the right side to its own socket or to 0.
            mSendRightRepresenter->SetSelectedData(UWORD(mSendLeftRepresenter->GetSelectedData() + 1));
        }
        // A new list with the number unchanged announces no new number.
        SendLeftSocketViewChanged(QString());
    }
    Resume(here);
}

void cInsertForm::SendRightTargetSelectChanged(int)
{
    const bool here = SuspendTestForDirtyStatus();
    ui->mSendRightSocketStatus->SetSocket(nullptr);
    ShowSendRight();
    // A mono channel does not show or use the right number, so its range is left alone.
    if (IsStereo())
    {
        const int n = mSendRightSockets.size();
        SetSocketRange(mSendRightRepresenter, mSendRightDataSet, cProjectUIUtility::GetDefaultRepresentedData(), n,
                       n - 1);
    }
    // Called directly because a new list can leave the number at the same value, and the
    // description and status must still move to the new list's socket.
    SendRightSocketViewChanged(QString());
    Resume(here);
}

void cInsertForm::ReturnSourceSelectChanged(int)
{
    const bool here = SuspendTestForDirtyStatus();
    if (TakeChoice(mReturn))
        ReturnSocketViewChanged(QString());
    Resume(here);
}

// The counterpart of the rule in TakeChoice: that one breaks the pair when a side leaves a unit,
// this one makes it when a side settles on one. With FX chosen for the send and Kiv6 on the
// return, the return changes to FX. Sockets and Unassigned do not pull the other side along.
void cInsertForm::KeepUnitsTogether(const sDirection &closed)
{
    // A unit on one side takes the other side to units too.
    const eSourceSelection chosen = CurrentSelection(closed.mList);
    cListSelectionWidget *other = Other(closed).mList;
    if ((chosen == SOURCE_SELECTION_KIV6 || chosen == SOURCE_SELECTION_RACK_FX) && CurrentSelection(other) != chosen)
        SetSelection(chosen, other);
}

void cInsertForm::SendLeftTargetDisplayStateChanged(bool shown)
{
    // Acts on closing only; opening the list must not alter the other side.
    if (!shown)
        KeepUnitsTogether(mSend);
}

void cInsertForm::ReturnSourceDisplayStateChanged(bool shown)
{
    if (!shown)
        KeepUnitsTogether(mReturn);
}

// ------------------------------------------------------------- socket views

void cInsertForm::Watch(QObject *&slot, QObject *point, cTextDisplay *display)
{
    // The old value is overwritten without being disconnected, so callers must have cut the
    // previous point loose first. Otherwise a later rename of that point would still write into
    // this display.
    slot = point;
    if (point == nullptr)
    {
        display->SetText(QString());
        return;
    }
    auto *audio = qobject_cast<cAudioPoint *>(point);
    display->SetText(audio != nullptr ? audio->GetDescription() : QString());
    // Keeps the text current when the point is renamed while the page shows it.
    if (audio != nullptr)
        connect(audio, &cAudioPoint::DescriptionChanged, display, &cTextDisplay::TextChanged);
}

bool cInsertForm::IsUserOperating(cValueWidget *value) const
{
    cExternalControllerManagerBase *manager = GetExternalControllerManager();
    // With an external controller connected, the widget it is working on counts as operated;
    // otherwise a drag on the screen does.
    if (GetControlFlags().testFlag(CONTROL_FLAG_EXTERNAL_CONNECT) && manager != nullptr)
        return manager->GetCurrentWidget() == value;
    return value->IsDragging();
}

bool cInsertForm::WatchUnitEnds(const sDirection &direction, cAudioPoint *first, cAudioPoint *second)
{
    using namespace InsertFormSelectionDetail;
    const bool back = direction.mIsReturn;
    // For a send these are the sources feeding the unit's two inputs, for a return the first
    // targets its two outputs feed. The descriptions thus show who already uses the unit, not the
    // unit's own name.
    cAudioPoint *end = FarEnd(first, back);
    cAudioPoint *secondEnd = FarEnd(second, back);
    // A return's second unit output shows only what it feeds.
    if (back && !InUse(secondEnd, back))
        secondEnd = nullptr;
    Watch(*direction.mWatched, end, direction.mDescription);
    Watch(*direction.mWatchedSecond, secondEnd, direction.mSecondDescription);
    return InUse(end, back) || InUse(secondEnd, back);
}

void cInsertForm::ShowChoice(const sDirection &direction)
{
    using namespace InsertFormSelectionDetail;
    for (QObject **slot : {direction.mWatched, direction.mWatchedSecond})
        if (*slot != nullptr)
        {
            // Both displays are cut from each point, since one source can feed both inputs of a
            // unit and then sits in both slots. Naming the display as receiver leaves other
            // listeners of the point connected, including the right side's description.
            disconnect(*slot, nullptr, direction.mDescription, nullptr);
            disconnect(*slot, nullptr, direction.mSecondDescription, nullptr);
            *slot = nullptr;
        }
    direction.mStatus->SetSocket(nullptr);
    const bool here = SuspendTestForDirtyStatus();
    const bool back = direction.mIsReturn;
    const int n = direction.mNumber->GetSelectedData();
    const eSourceSelection selection = CurrentSelection(direction.mList);
    const tSockets &sockets = *direction.mSockets;
    if (IsSocketSelection(selection))
    {
        // The number can lie outside the list: an empty list still shows 0.
        cSocketProxy *proxy = n < sockets.size() ? sockets[n] : nullptr;
        cAudioPoint *point = OwnPoint(SocketOf(proxy), back);
        if (point != nullptr)
        {
            Watch(*direction.mWatched, FarEnd(point, back), direction.mDescription);
            direction.mStatus->SetSocket(proxy);
        }
        else
            direction.mDescription->SetText(QString());
        // A stereo return's right side is the next socket.
        if (back)
        {
            // A mono return, or the last socket of the list, gives null here, and Watch then
            // clears the second description.
            cSocket *next = IsStereo() && n + 1 < sockets.size() ? SocketOf(sockets[n + 1]) : nullptr;
            Watch(*direction.mWatchedSecond, FarEnd(OwnPoint(next, back), back), direction.mSecondDescription);
        }
    }
    else if (selection == SOURCE_SELECTION_RACK_FX || selection == SOURCE_SELECTION_KIV6)
    {
        if (selection == SOURCE_SELECTION_RACK_FX)
        {
            // FX units are numbered 0 to 15; a larger number is treated as no unit, which empties
            // both descriptions.
            cFXUnit *unit = n <= 15 ? FXUnitAt(n) : nullptr;
            WatchUnitEnds(direction, OwnPoint(unit, 0, back), OwnPoint(unit, 1, back));
        }
        else
        {
            cDynamicsUnitClient *unit = n <= 63 ? DynamicsUnitAt(n) : nullptr;
            // A stereo channel takes two neighbouring dynamics units, so number 10 means 10 and
            // 11. Unit 63 is the last and has no neighbour, hence the limit below 63.
            cDynamicsUnitClient *second = IsStereo() && n < 63 ? DynamicsUnitAt(n + 1) : nullptr;
            const bool used = WatchUnitEnds(direction, OwnPoint(unit, back), OwnPoint(second, back));
            // TakeChoice has made the warning visible; an empty text is what keeps it blank while
            // the chosen units are free.
            direction.mKiv6Warning->SetText(used ? Own("Kiv6 will be reset on Apply") : QString());
        }
        // The follow rule: the other side goes with the unit number the user moves.
        const sDirection &other = Other(direction);
        // Only the side under the user's hand leads. Setting the other number brings that side
        // through this code too, but its widget is not being operated, so it does not push back. A
        // side on another kind of unit keeps its number.
        if (IsUserOperating(direction.mValue) && CurrentSelection(other.mList) == selection &&
            other.mNumber->GetSelectedData() != n)
            other.mNumber->SetSelectedData(UWORD(n));
    }
    else if (selection != SOURCE_SELECTION_UNASSIGNED)
        ERR_TRACE("Unhandled selection: %d", int(selection));
    Resume(here);
}

void cInsertForm::SendLeftSocketViewChanged(QString) { ShowChoice(mSend); }

// The right side needs its own version of ShowChoice: it offers sockets only, has a single
// description and watches its point in a slot of its own.
void cInsertForm::SendRightSocketViewChanged(QString)
{
    using namespace InsertFormSelectionDetail;
    if (mWatchedSendRight != nullptr)
    {
        disconnect(mWatchedSendRight, nullptr, ui->mSendRightDescription, nullptr);
        mWatchedSendRight = nullptr;
    }
    ui->mSendRightSocketStatus->SetSocket(nullptr);
    const bool here = SuspendTestForDirtyStatus();
    const int n = mSendRightRepresenter->GetSelectedData();
    if (IsSocketSelection(CurrentSelection(mSendRightTargetSelect)))
    {
        cSocketProxy *proxy = n < mSendRightSockets.size() ? mSendRightSockets[n] : nullptr;
        cAudioPoint *point = OwnPoint(SocketOf(proxy), false);
        if (point != nullptr)
        {
            Watch(mWatchedSendRight, FarEnd(point, false), ui->mSendRightDescription);
            ui->mSendRightSocketStatus->SetSocket(proxy);
        }
        else
            ui->mSendRightDescription->SetText(QString());
    }
    Resume(here);
}

void cInsertForm::ReturnSocketViewChanged(QString) { ShowChoice(mReturn); }

// ------------------------------------------------------------- reading the patch

bool cInsertForm::ReadSocket(const QObject *socket, cListSelectionWidget *list, void (cInsertForm::*chosen)(int),
                             cUserControlDataRepresenter *number, bool traceUnknown)
{
    using namespace InsertFormSelectionDetail;
    cSocketProxyManager *proxies = cUIManagerHolder::Instance()->GetSocketProxyManager();
    // A null socket is an accepted input: UpdateToSendPoint passes one when the right side is not
    // patched to a socket.
    cSocketProxy *proxy = proxies != nullptr && socket != nullptr ? proxies->GetProxyForSocket(socket) : nullptr;
    bool known = false;
    const eSourceSelection selection =
        proxy != nullptr ? SelectionOf(proxy->GetProxyKey().mLocation, known) : SOURCE_SELECTION_UNASSIGNED;
    // Also catches a missing proxy, because `known` is then still false. The proxy is used without
    // a null test further down, so this return has to stay ahead of it.
    if (!known)
    {
        // The right side of a send passes false, since having no socket there is an ordinary state
        // and not worth a trace.
        if (traceUnknown)
            ERR_TRACE("Invalid Insert Location: %d", proxy != nullptr ? int(proxy->GetProxyKey().mLocation) : -1);
        return false;
    }
    // The order matters. The handler called next reads the list's selection, rebuilds the sockets
    // and may put the number back to 0, so the list is set before it and the number after it.
    // Calling the handler directly refreshes the sockets even when the selection was already the
    // right one.
    SetSelection(selection, list);
    (this->*chosen)(0);
    number->SetSelectedData(UWORD(proxy->GetSocketIndex()));
    return true;
}

int cInsertForm::ReadBack(const sDirection &direction, int kind, const QObject *parent, int number)
{
    switch (kind)
    {
    case AUDIO_POINT_PARENT_NONE:
        SetSelection(SOURCE_SELECTION_UNASSIGNED, direction.mList);
        direction.mNumber->SetSelectedData(0);
        break;
    case AUDIO_POINT_PARENT_FX_UNIT:
        SetSelection(SOURCE_SELECTION_RACK_FX, direction.mList);
        // -1 means the point claims an FX parent but no unit could be read from it. The number is
        // then left as it is, since the cast to UWORD would turn -1 into 65535.
        if (number >= 0)
            direction.mNumber->SetSelectedData(UWORD(number));
        break;
    case AUDIO_POINT_PARENT_SOCKET:
        if (!ReadSocket(parent, direction.mList,
                        direction.mIsReturn ? &cInsertForm::ReturnSourceSelectChanged
                                            : &cInsertForm::SendLeftTargetSelectChanged,
                        direction.mNumber, true))
            return -1;
        break;
    case AUDIO_POINT_PARENT_DYNAMICS_UNIT:
        SetSelection(SOURCE_SELECTION_KIV6, direction.mList);
        direction.mNumber->SetSelectedData(UWORD(number));
        break;
    default:
        ERR_TRACE("I don't think we should get this far.");
        return -1;
    }
    return kind;
}

void cInsertForm::UpdateToSendPoint()
{
    using namespace InsertFormSelectionDetail;
    const bool here = SuspendTestForDirtyStatus();
    // Tells TakeChoice and SetSocketRange to spare the number where they can and not to look for a
    // free unit. It must be set before ReadBack touches the lists.
    mUpdatingFromPatch = true;
    // Only the first target is shown. Further targets of the same send are noticed by the dirty
    // test, which counts them.
    cAudioReceivePoint *left = FirstTarget(InsertSend());
    ui->mCurrentSendLeftDescription->SetText(left != nullptr ? left->GetDescription() : QString());
    cAudioReceivePoint *right = IsStereo() ? FirstTarget(mPairedInsertSend) : nullptr;
    if (IsStereo())
    {
        ui->mCurrentSendRightDescription->SetText(right != nullptr ? right->GetDescription() : QString());
        ui->mCurrentSendRightDescription->show();
        ui->mCurrentSendRightLabel->show();
        ui->mCurrentSendLeftLabel->SetText(Own("Current Left:"));
    }
    else
    {
        ui->mCurrentSendRightDescription->hide();
        ui->mCurrentSendRightLabel->hide();
        ui->mCurrentSendLeftLabel->SetText(Own("Current:"));
    }
    const int kind = left != nullptr ? left->GetParentType() : AUDIO_POINT_PARENT_NONE;
    const cFXUnit *unit = FXUnitOf(left);
    // `left` is not null where its target number is read: a null point was given the kind NONE
    // just above.
    const int number = unit != nullptr ? int(unit->GetNumber())
                       : kind == AUDIO_POINT_PARENT_DYNAMICS_UNIT ? int(left->GetTargetNumber())
                                                                  : -1;
    // The kind read back decides the right side of a stereo send. An unpatched send sets it to 0,
    // a socket reads the partner's own target, and a unit leaves it untouched because the
    // right-hand widgets are hidden then.
    const int read = ReadBack(mSend, kind, ParentObject(left), number);
    // A stereo send's right side: its own socket, else number 0.
    if (IsStereo() && read == AUDIO_POINT_PARENT_NONE)
        mSendRightRepresenter->SetSelectedData(0);
    else if (IsStereo() && read == AUDIO_POINT_PARENT_SOCKET &&
             !ReadSocket(IsSocket(right) ? ParentObject(right) : nullptr, mSendRightTargetSelect,
                         &cInsertForm::SendRightTargetSelectChanged, mSendRightRepresenter, false))
        mSendRightRepresenter->SetSelectedData(0);
    // Cleared before Resume, so that a change made by hand afterwards gets its normal defaults
    // again.
    mUpdatingFromPatch = false;
    Resume(here);
}

void cInsertForm::UpdateToReceivePoint()
{
    using namespace InsertFormSelectionDetail;
    const bool here = SuspendTestForDirtyStatus();
    mUpdatingFromPatch = true;
    cAudioSendPoint *source = ReturnSource();
    ui->mCurrentReturnDescription->SetText(source != nullptr ? source->GetDescription() : QString());
    const int kind = source != nullptr ? source->GetParentType() : AUDIO_POINT_PARENT_NONE;
    const cFXUnit *unit = FXUnitOf(source);
    const int number = unit != nullptr ? int(unit->GetNumber())
                       : kind == AUDIO_POINT_PARENT_DYNAMICS_UNIT ? int(source->GetSourceNumber())
                                                                  : -1;
    // The answer is not needed here: a stereo return has no list of its own for the right side, as
    // it always takes the next socket.
    ReadBack(mReturn, kind, ParentObject(source), number);
    mUpdatingFromPatch = false;
    Resume(here);
}

// ------------------------------------------------------------- the patch to apply

bool cInsertForm::ChosenPoints(const sDirection &direction, cAudioPoint *&left, cAudioPoint *&right) const
{
    using namespace InsertFormSelectionDetail;
    // `left` and `right` come in holding the unassigned points and are replaced only where the
    // choice leads to something. A number past the end of the list therefore means unassigned,
    // whereas a listed proxy without a real socket gives null, which the dirty test does not allow
    // to be applied.
    const bool back = direction.mIsReturn;
    const bool stereo = IsStereo();
    const eSourceSelection selection = CurrentSelection(direction.mList);
    const int n = direction.mNumber->GetSelectedData();
    const tSockets &sockets = *direction.mSockets;
    if (IsSocketSelection(selection))
    {
        if (n < sockets.size())
            left = OwnPoint(SocketOf(sockets[n]), back);
        // A stereo send's right socket is chosen apart; a stereo return's is the next one.
        const int m = back ? n + 1 : mSendRightRepresenter->GetSelectedData();
        // With number 4 a stereo return takes sockets 4 and 5 of its own list. A stereo send takes
        // its right socket from the right-hand list and number, which may be another location
        // altogether.
        const tSockets &rightSockets = back ? sockets : mSendRightSockets;
        if (stereo && m < rightSockets.size())
            right = OwnPoint(SocketOf(rightSockets[m]), back);
    }
    else if (selection == SOURCE_SELECTION_RACK_FX)
    {
        if (cFXUnit *unit = n <= 15 ? FXUnitAt(n) : nullptr)
        {
            // Both points are taken even for a mono channel. The test for Apply relies on this, as
            // it wants all four points to belong to one unit.
            left = OwnPoint(unit, 0, back);
            right = OwnPoint(unit, 1, back);
        }
    }
    else if (selection == SOURCE_SELECTION_KIV6)
    {
        if (cDynamicsUnitClient *unit = n < 64 ? DynamicsUnitAt(n) : nullptr)
            left = OwnPoint(unit, back);
        // A mono channel, or a stereo one on unit 63, keeps the unassigned point on the right.
        if (cDynamicsUnitClient *unit = stereo && n < 63 ? DynamicsUnitAt(n + 1) : nullptr)
            right = OwnPoint(unit, back);
    }
    else if (selection != SOURCE_SELECTION_UNASSIGNED)
    {
        ERR_TRACE("Unhandled selection: %d", int(selection));
        return false;
    }
    return true;
}

sChannelInsertTargetAndSourcePoints cInsertForm::CreateChannelInsertTargetAndSourcePoints() const
{
    sChannelInsertTargetAndSourcePoints unassigned;
    if (mPoints == nullptr)
        return unassigned;
    unassigned.mSendTargetLeft = unassigned.mSendTargetRight = mPoints->GetUnassignedReceivePoint();
    unassigned.mReturnSourceLeft = unassigned.mReturnSourceRight = mPoints->GetUnassignedSendPoint();
    // Held as the base class because ChosenPoints serves both directions. Working on copies also
    // keeps `unassigned` intact as the answer in case a choice fails.
    cAudioPoint *sendLeft = unassigned.mSendTargetLeft;
    cAudioPoint *sendRight = unassigned.mSendTargetRight;
    cAudioPoint *backLeft = unassigned.mReturnSourceLeft;
    cAudioPoint *backRight = unassigned.mReturnSourceRight;
    // One unknown selection drops both sides, so a loop with only its good half filled in is not
    // handed out.
    if (!ChosenPoints(mSend, sendLeft, sendRight) || !ChosenPoints(mReturn, backLeft, backRight))
        return unassigned;
    // Each side's points are of its own kind: targets on the send, sources on the return.
    sChannelInsertTargetAndSourcePoints points;
    points.mSendTargetLeft = static_cast<cAudioReceivePoint *>(sendLeft);
    points.mSendTargetRight = static_cast<cAudioReceivePoint *>(sendRight);
    points.mReturnSourceLeft = static_cast<cAudioSendPoint *>(backLeft);
    points.mReturnSourceRight = static_cast<cAudioSendPoint *>(backRight);
    return points;
}

// ------------------------------------------------------------- the dirty test

void cInsertForm::TestForDirtyStatus()
{
    using namespace InsertFormSelectionDetail;
    // Leaves the buttons and the cross as they were. Whoever suspended the test runs it through
    // Resume once the update is complete.
    if (mSuspended || mChannel == nullptr)
        return;
    const sChannelInsertTargetAndSourcePoints p = CreateChannelInsertTargetAndSourcePoints();
    const bool stereo = IsStereo();
    cAudioSendPoint *send = InsertSend();
    // The present patch as seen from the send: the points it feeds now. The list is a copy,
    // because the FX case below adds the partner's targets to it.
    QList<cAudioReceivePoint *> fed = send != nullptr ? send->GetReceivePoints() : QList<cAudioReceivePoint *>();
    const QList<cAudioReceivePoint *> pairedFed =
        stereo && mPairedInsertSend != nullptr ? mPairedInsertSend->GetReceivePoints() : QList<cAudioReceivePoint *>();
    cAudioSendPoint *patchedSource = ReturnSource();

    // 1. Dirty: the choice differs from the patch.
    bool dirty = false;
    if (!IsFX(p.mSendTargetLeft))
    {
        // More than one target counts as dirty even if the chosen one is among them, since the
        // page can describe only one for each side. A channel feeding sockets 3 and 4 with 3
        // chosen can therefore still be applied.
        dirty = patchedSource == nullptr || !patchedSource->Equals(p.mReturnSourceLeft) ||
                !fed.contains(p.mSendTargetLeft) || fed.size() > 1;
        if (stereo)
            dirty = dirty || !pairedFed.contains(p.mSendTargetRight) || pairedFed.size() > 1;
    }
    else
    {
        // The two halves of a stereo channel feed one input of the unit each, so they are judged
        // together: left into input 0 and partner into input 1 make a list of two that contains
        // both chosen points.
        if (stereo)
            fed += pairedFed;
        const cFXUnit *unit = FXUnitOf(p.mSendTargetLeft);
        // In a dual mono insert the channel uses one of the two inputs, and either will do.
        // Otherwise the left input must be fed, plus the right one for a stereo channel, and two
        // targets are the most that count as unchanged.
        if (unit != nullptr && unit->IsDualMonoInsert())
            dirty = fed.size() > 1 || (!fed.contains(p.mSendTargetLeft) && !fed.contains(p.mSendTargetRight));
        else
            dirty = fed.isEmpty() || fed.size() > 2 || !fed.contains(p.mSendTargetLeft) ||
                    (stereo && !fed.contains(p.mSendTargetRight));
    }
    bool cancel = dirty;

    // 2. Valid.
    bool valid = p.mSendTargetLeft == nullptr || p.mSendTargetLeft->GetTargetType() != 0;
    // An unassigned send is acceptable only together with a muted source on the return. Apply can
    // thus clear the whole loop, but not leave a return coming back with nothing sent out.
    if (mPoints != nullptr && p.mSendTargetLeft == mPoints->GetUnassignedReceivePoint())
        valid = IsMuted(p.mReturnSourceLeft);

    // 3. Allowed.
    bool allowed = p.mSendTargetLeft != nullptr && p.mSendTargetRight != nullptr && p.mReturnSourceLeft != nullptr &&
                   p.mReturnSourceRight != nullptr;
    if (allowed)
    {
        // Each kind of target asks for its own match on the return. Targets that are neither an FX
        // unit nor a socket, such as a dynamics unit or the unassigned point, depend on `valid`
        // alone.
        if (IsFX(p.mSendTargetLeft))
        {
            const cFXUnit *unit = FXUnitOf(p.mSendTargetLeft);
            // The null test comes first because FXUnitOf gives null for any other parent, and null
            // would equal null.
            allowed = unit != nullptr && FXUnitOf(p.mSendTargetRight) == unit &&
                      FXUnitOf(p.mReturnSourceLeft) == unit &&
                      p.mReturnSourceLeft->GetParent() == p.mReturnSourceRight->GetParent() && valid;
        }
        else if (IsSocket(p.mSendTargetLeft))
        {
            // A mono channel's right-hand points stay unassigned with sockets, so testing them
            // would block each mono socket insert.
            if (stereo)
                allowed = IsSocket(p.mSendTargetRight) && IsSocket(p.mReturnSourceLeft) &&
                          IsSocket(p.mReturnSourceRight) && valid;
            else
                allowed = IsSocket(p.mReturnSourceLeft) && valid;
        }
        else
            allowed = valid;
    }

    // 4. The same target on both sides of a stereo channel.
    const bool sameTargets = stereo && p.mSendTargetLeft != nullptr && p.mSendTargetRight != nullptr &&
                             p.mSendTargetLeft->GetTargetType() != 0 &&
                             p.mSendTargetLeft->Equals(p.mSendTargetRight);

    // 5. Apply.
    ui->mApplyButton->setEnabled(dirty && allowed && !sameTargets);
    // The label explains why Apply is off when both sides point at one output, for instance the
    // same list and number 3 left and right. Two unassigned sides do not count, as their target
    // type is 0.
    ui->mSendLeftSameAsRightLabel->setVisible(sameTargets);

    // 6. The cross: the present patch is incomplete or inconsistent, so
    //    there is nothing sound to go back to.
    bool cross = false;
    if (!stereo)
    {
        const cAudioReceivePoint *r = FirstTarget(send);
        const cAudioSendPoint *s = patchedSource;
        // A mono insert needs both ends or neither: a target without a live source, or a live
        // source without a target, shows the cross.
        cross = HasTarget(r) ? (s == nullptr || IsMuted(s)) : (s != nullptr && !IsMuted(s));
        const cFXUnit *ru = FXUnitOf(r);
        const cFXUnit *su = FXUnitOf(s);
        if (IsFX(r) || IsFX(s))
        {
            // An FX unit at either end must be the same unit at both. A send into unit 2 with a
            // return from unit 3 or from a socket shows the cross.
            if (ru == nullptr || su == nullptr || ru != su)
                cross = true;
            else
            {
                // The inputs of the unit are looked at from the unit's side, because another
                // channel may feed the second one. For a mono channel a source that the FX unit
                // treats as stereo on either input shows the cross.
                const cAudioSendPoint *in0 = FeedOf(ru, 0);
                const cAudioSendPoint *in1 = FeedOf(ru, 1);
                if ((in0 != nullptr && cFXUnit::TreatSourceAsStereo(in0->GetSource())) ||
                    (in1 != nullptr && cFXUnit::TreatSourceAsStereo(in1->GetSource())))
                    cross = true;
            }
        }
    }
    else
    {
        const cAudioReceivePoint *rL = FirstTarget(send);
        const cAudioReceivePoint *rR = FirstTarget(mPairedInsertSend);
        const cAudioSendPoint *sL = patchedSource;
        // The right half of the return belongs to the paired channel, at the same insert point.
        // Without a partner it stays null and counts as no source below.
        const cAudioReceivePoint *partnerBack =
            mChannel->GetPairedChannel() != nullptr ? mChannel->GetPairedChannel()->GetInsertReturnPoint(mPoint)
                                                    : nullptr;
        const cAudioSendPoint *sR = partnerBack != nullptr ? partnerBack->GetSendPoint() : nullptr;
        const auto none = [](const cAudioSendPoint *s) { return s == nullptr || IsMuted(s); };
        // All four ends must be patched or none of them. With both targets and the left source in
        // place but the right source muted, the cross is shown.
        if (!HasTarget(rL))
            cross = HasTarget(rR) || !none(sL) || !none(sR);
        else
            cross = !HasTarget(rR) || none(sL) || none(sR);
        if (IsFX(rL) || IsFX(rR) || IsFX(sL) || IsFX(sR))
        {
            const cFXUnit *unit = FXUnitOf(rL);
            const bool one = unit != nullptr && FXUnitOf(rR) == unit && FXUnitOf(sL) == unit && FXUnitOf(sR) == unit;
            if (!one)
                cross = true;
            else
            {
                const cAudioSendPoint *in0 = FeedOf(unit, 0);
                const cAudioSendPoint *in1 = FeedOf(unit, 1);
                // The two inputs must be fed by an even source number and the one after it: 4 and
                // 5 pass, 5 and 6 do not because the first is odd, and 4 and 6 do not because they
                // are not neighbours.
                const bool paired = in0 != nullptr && in1 != nullptr && in0->GetSourceNumber() % 2 == 0 &&
                                    in1->GetSourceNumber() == in0->GetSourceNumber() + 1;
                if (!paired)
                    cross = true;
            }
        }
        // Both halves must also be of one kind, so a left side on a socket with its right side on
        // another type of target shows the cross even though each end is patched.
        if ((sL != nullptr && sR != nullptr && sL->GetSourceType() != sR->GetSourceType()) ||
            (rL != nullptr && rR != nullptr && rL->GetTargetType() != rR->GetTargetType()))
            cross = true;
    }
    // The cross rules out Cancel only. Apply still follows the pending choice, so a broken patch
    // can be replaced from this page.
    if (cross)
        cancel = false;

    // 7.
    ui->mCancelCross->setVisible(cross);
    ui->mCancelButton->setEnabled(cancel);
}
