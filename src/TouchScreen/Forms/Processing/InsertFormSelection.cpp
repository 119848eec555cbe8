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
QString Common(const char *text) { return QCoreApplication::translate("cUICommonTr", text); }
QString Own(const char *text) { return QCoreApplication::translate("cInsertForm", text); }

// The entries of the send-left and return lists, and of the send-right list.
const eSourceSelection FULL_LIST[] = {
    SOURCE_SELECTION_UNASSIGNED,     SOURCE_SELECTION_KIV6,           SOURCE_SELECTION_RACK_FX,
    SOURCE_SELECTION_SURFACE_SOCKETS, SOURCE_SELECTION_SURFACE_PX_56, SOURCE_SELECTION_SURFACE_IO_PORT_4,
    SOURCE_SELECTION_SURFACE_IO_PORT_5, SOURCE_SELECTION_RACK_SOCKETS, SOURCE_SELECTION_RACK_PX_12,
    SOURCE_SELECTION_RACK_PX_34,     SOURCE_SELECTION_RACK_IO_PORT_1, SOURCE_SELECTION_RACK_IO_PORT_2,
    SOURCE_SELECTION_RACK_IO_PORT_3, SOURCE_SELECTION_MAIN_ZORVANE};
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
    known = false;
    return SOURCE_SELECTION_UNASSIGNED;
}

// Selections inactive for each rack-to-surface link topology.
QList<eSourceSelection> InactiveFor(eZorvaneConnection connection)
{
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

bool HasTarget(const cAudioReceivePoint *point) { return point != nullptr && point->GetTargetType() != 0; }

cSocket *SocketOf(const cSocketProxy *proxy) { return proxy != nullptr ? proxy->GetRealSocket() : nullptr; }

const QObject *ParentObject(const cAudioReceivePoint *point)
{
    return point != nullptr ? dynamic_cast<const QObject *>(point->GetParent()) : nullptr;
}

const QObject *ParentObject(const cAudioSendPoint *point)
{
    return point != nullptr ? dynamic_cast<const QObject *>(point->GetParent()) : nullptr;
}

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

bool cInsertForm::IsInvalidTarget(const cAudioReceivePoint *point)
{
    return point != nullptr && point->GetTargetType() == 0;
}

bool cInsertForm::IsMuted(const cAudioSendPoint *point)
{
    return point != nullptr && point->GetSourceType() == SOURCE_MUTED_CHANNEL;
}

cSocket::eSocketLocation cInsertForm::SocketLocationFromSelection(eSourceSelection selection) const
{
    for (const auto &entry : InsertFormSelectionDetail::LOCATIONS)
        if (entry.mSelection == selection)
            return entry.mLocation;
    ERR_TRACE("Selection is not a socket type");
    return InsertFormSelectionDetail::NO_LOCATION;
}

eSourceSelection cInsertForm::SelectionFromSocketLocation(cSocket::eSocketLocation location) const
{
    bool known = false;
    const eSourceSelection selection = InsertFormSelectionDetail::SelectionOf(location, known);
    if (!known)
        ERR_TRACE("Invalid socket for insert");
    return selection;
}

eSourceSelection cInsertForm::CurrentSelection(const cListSelectionWidget *list) const
{
    auto *item = qobject_cast<cSourcesListItem *>(list != nullptr ? list->CurrentItem() : nullptr);
    return item != nullptr ? item->GetSourceSelection() : eSourceSelection(-1);
}

void cInsertForm::SetSelection(eSourceSelection selection, cListSelectionWidget *list)
{
    cListboxWidget *box = list->GetUserControl();
    for (int index = 0; index < list->Count(); ++index)
    {
        auto *item = qobject_cast<cSourcesListItem *>(box->GetItemAtIndex(index));
        if (item != nullptr && item->GetSourceSelection() == selection)
        {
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
    const auto fill = [&](cListSelectionWidget *list, const eSourceSelection *entries, int count) {
        list->Init(this, this, fonts->mListboxStyle1, fonts->mListboxStyle2, fonts->mListboxStyle1,
                   fonts->mListboxStyle3, fonts->mListboxInactiveStyle);
        for (int i = 0; i < count; ++i)
            list->AddItem(new cSourcesListItem(entries[i], list), false);
        list->UpdateList();
        list->SetCurrentIndex(0);
    };
    fill(mSendLeftTargetSelect, FULL_LIST, int(std::size(FULL_LIST)));
    fill(mSendRightTargetSelect, SOCKET_LIST, int(std::size(SOCKET_LIST)));
    fill(mReturnSourceSelect, FULL_LIST, int(std::size(FULL_LIST)));

    const auto name = [this](const char *format) {
        char text[64];
        std::snprintf(text, sizeof(text), format, mLetter);
        return ApplyPrefix(GetTouchScreenType(), text);
    };
    const auto listDriver = [&](cListSelectionWidget *list, const char *format) {
        auto *driver = new cListboxControlDriverWrapper(list->GetUserControl(), name(format).mName,
                                                        GetExternalControllerManager(),
                                                        cListboxControlDriverWrapper::SWITCH);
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
    mSendLeftDataSet = mSendRightDataSet = mReturnDataSet = data;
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
            if (item != nullptr)
                box->SetItemIsActive(index, !inactive.contains(item->GetSourceSelection()));
        }
    }
    if (mChannel != nullptr && !(mPoint == cChannel::INSERT_B && mChannel->GetChannelKind() != cChannel::INPUT_KIND))
    {
        const bool here = SuspendTestForDirtyStatus();
        UpdateToSendPoint();
        UpdateToReceivePoint();
        Resume(here);
    }
}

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
    for (int i = 0; i < list->Count(); ++i)
        sockets.append(list->At(i));
    return sockets;
}

void cInsertForm::SetSocketRange(cUserControlDataRepresenter *representer, const sRepresentedData *&current,
                                 const sRepresentedData *data, int count, int last)
{
    const UWORD top = UWORD(qMax(0, last));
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

void cInsertForm::SendLeftTargetSelectChanged(int)
{
    using namespace InsertFormSelectionDetail;
    const bool here = SuspendTestForDirtyStatus();
    ui->mSendLeftSocketStatus->SetSocket(nullptr);
    ui->mSendRightSocketStatus->SetSocket(nullptr);
    ui->mSendKiv6ResetWarning->hide();
    const eSourceSelection selection = CurrentSelection(mSendLeftTargetSelect);
    const eSourceSelection returnSelection = CurrentSelection(mReturnSourceSelect);
    const bool returnOnUnit = returnSelection == SOURCE_SELECTION_RACK_FX || returnSelection == SOURCE_SELECTION_KIV6;
    const auto setRightVisible = [this](bool visible) {
        mSendRightTargetSelect->setVisible(visible);
        ui->mSendRightSocketLabel->setVisible(visible);
        ui->mSendRightSocketValue->setVisible(visible);
        ui->mSendRightDescription->setVisible(visible);
        ui->mSendRightSocketStatus->setVisible(visible);
    };
    if (selection == SOURCE_SELECTION_UNASSIGNED)
    {
        ui->mSendLeftSocketLabel->hide();
        ui->mSendLeftSocketValue->hide();
        ui->mSendLeftDescription->hide();
        ui->mSendLeftSecondDescription->hide();
        setRightVisible(false);
        if (returnOnUnit)
            SetSelection(SOURCE_SELECTION_UNASSIGNED, mReturnSourceSelect);
    }
    else if (IsSocketSelection(selection))
    {
        if (IsStereo())
        {
            ui->mSendLeftSocketLabel->SetText(Common("Left Socket"));
            ui->mSendRightSocketLabel->SetText(Common("Right Socket"));
            setRightVisible(true);
            mSendRightSockets = SocketsFor(CurrentSelection(mSendRightTargetSelect), true);
        }
        else
        {
            ui->mSendLeftSocketLabel->SetText(Common("Socket"));
            setRightVisible(false);
        }
        ui->mSendLeftSocketLabel->show();
        ui->mSendLeftSocketValue->show();
        ui->mSendLeftDescription->show();
        ui->mSendLeftSecondDescription->hide();
        mSendLeftSockets = SocketsFor(selection, true);
        if (returnOnUnit)
            SetSelection(SOURCE_SELECTION_UNASSIGNED, mReturnSourceSelect);
        const int n = mSendLeftSockets.size();
        SetSocketRange(mSendLeftRepresenter, mSendLeftDataSet, cProjectUIUtility::GetDefaultRepresentedData(), n, n - 1);
        SetSelection(selection, mSendRightTargetSelect);
        mSendRightRepresenter->SetSelectedData(UWORD(mSendLeftRepresenter->GetSelectedData() + 1));
    }
    else if (selection == SOURCE_SELECTION_RACK_FX)
    {
        ui->mSendLeftSocketLabel->SetText(Own("FX Unit"));
        ui->mSendLeftSocketLabel->show();
        ui->mSendLeftSocketValue->show();
        ui->mSendLeftDescription->show();
        ui->mSendLeftSecondDescription->show();
        setRightVisible(false);
        const sRepresentedData *data = cProjectUIUtility::GetFXUnitRepresentedData();
        if (mSendLeftDataSet != data)
        {
            mSendLeftDataSet = data;
            mSendLeftRepresenter->SetDataSet(data, 0);
        }
        else if (!mUpdatingFromPatch)
            mSendLeftRepresenter->SetSelectedDataToMin();
    }
    else if (selection == SOURCE_SELECTION_KIV6)
    {
        ui->mSendLeftSocketLabel->SetText(Own("Kiv6"));
        ui->mSendLeftSocketLabel->show();
        ui->mSendLeftSocketValue->show();
        ui->mSendLeftDescription->show();
        ui->mSendLeftSecondDescription->setVisible(IsStereo());
        ui->mSendKiv6ResetWarning->show();
        setRightVisible(false);
        const sRepresentedData *data = IsStereo() ? cProjectUIUtility::GetDynamicsUnitStereoRepresentedData()
                                                  : cProjectUIUtility::GetDynamicsUnitMonoRepresentedData();
        cDynamicsRack *rack = cUIManagerHolder::Instance()->GetDynamicsRack();
        const UWORD unit = !mUpdatingFromPatch && rack != nullptr ? rack->FindFirstFreeUnit(!IsStereo()) : 0;
        if (mSendLeftDataSet != data)
        {
            mSendLeftDataSet = data;
            mSendLeftRepresenter->SetDataSet(data, unit);
        }
        else if (!mUpdatingFromPatch)
            mSendLeftRepresenter->SetSelectedData(unit);
    }
    else
    {
        ERR_TRACE("Unhandled selection: %d", int(selection));
        Resume(here);
        return;
    }
    // A new list with the number unchanged announces no new number.
    SendLeftSocketViewChanged(QString());
    Resume(here);
}

void cInsertForm::SendRightTargetSelectChanged(int)
{
    const bool here = SuspendTestForDirtyStatus();
    ui->mSendRightSocketStatus->SetSocket(nullptr);
    const bool stereo = IsStereo() && InsertFormSelectionDetail::IsSocketSelection(CurrentSelection(mSendLeftTargetSelect));
    if (stereo)
    {
        ui->mSendRightSocketLabel->SetText(InsertFormSelectionDetail::Common("Right Socket"));
        mSendRightSockets = SocketsFor(CurrentSelection(mSendRightTargetSelect), true);
    }
    mSendRightTargetSelect->setVisible(stereo);
    ui->mSendRightSocketLabel->setVisible(stereo);
    ui->mSendRightSocketValue->setVisible(stereo);
    ui->mSendRightDescription->setVisible(stereo);
    ui->mSendRightSocketStatus->setVisible(stereo);
    if (IsStereo())
    {
        const int n = mSendRightSockets.size();
        SetSocketRange(mSendRightRepresenter, mSendRightDataSet, cProjectUIUtility::GetDefaultRepresentedData(), n,
                       n - 1);
    }
    SendRightSocketViewChanged(QString());
    Resume(here);
}

void cInsertForm::ReturnSourceSelectChanged(int)
{
    using namespace InsertFormSelectionDetail;
    const bool here = SuspendTestForDirtyStatus();
    ui->mReturnSocketStatus->SetSocket(nullptr);
    ui->mReturnKiv6ResetWarning->hide();
    const eSourceSelection selection = CurrentSelection(mReturnSourceSelect);
    const eSourceSelection sendSelection = CurrentSelection(mSendLeftTargetSelect);
    const bool sendOnUnit = sendSelection == SOURCE_SELECTION_RACK_FX || sendSelection == SOURCE_SELECTION_KIV6;
    if (selection == SOURCE_SELECTION_UNASSIGNED)
    {
        ui->mReturnSocketLabel->hide();
        ui->mReturnSocketValue->hide();
        ui->mReturnDescription->hide();
        ui->mReturnSecondDescription->hide();
        if (sendOnUnit)
            SetSelection(SOURCE_SELECTION_UNASSIGNED, mSendLeftTargetSelect);
    }
    else if (IsSocketSelection(selection))
    {
        ui->mReturnSocketLabel->SetText(Common("Socket"));
        ui->mReturnSocketLabel->show();
        ui->mReturnSocketValue->show();
        ui->mReturnDescription->show();
        ui->mReturnSecondDescription->setVisible(IsStereo());
        mReturnSockets = SocketsFor(selection, false);
        if (sendOnUnit)
            SetSelection(SOURCE_SELECTION_UNASSIGNED, mSendLeftTargetSelect);
        const int n = mReturnSockets.size();
        if (IsStereo())
            SetSocketRange(mReturnRepresenter, mReturnDataSet, cProjectUIUtility::GetStereoRepresentedData(), n, n - 2);
        else
            SetSocketRange(mReturnRepresenter, mReturnDataSet, cProjectUIUtility::GetDefaultRepresentedData(), n,
                           n - 1);
    }
    else if (selection == SOURCE_SELECTION_RACK_FX)
    {
        ui->mReturnSocketLabel->SetText(Own("FX Unit"));
        ui->mReturnSocketLabel->show();
        ui->mReturnSocketValue->show();
        ui->mReturnDescription->show();
        ui->mReturnSecondDescription->show();
        const sRepresentedData *data = cProjectUIUtility::GetFXUnitRepresentedData();
        if (mReturnDataSet != data)
        {
            mReturnDataSet = data;
            mReturnRepresenter->SetDataSet(data, 0);
        }
        else if (!mUpdatingFromPatch)
            mReturnRepresenter->SetSelectedDataToMin();
    }
    else if (selection == SOURCE_SELECTION_KIV6)
    {
        ui->mReturnSocketLabel->SetText(Own("Kiv6"));
        ui->mReturnSocketLabel->show();
        ui->mReturnSocketValue->show();
        ui->mReturnDescription->show();
        ui->mReturnSecondDescription->show();
        ui->mReturnKiv6ResetWarning->show();
        const sRepresentedData *data = IsStereo() ? cProjectUIUtility::GetDynamicsUnitStereoRepresentedData()
                                                  : cProjectUIUtility::GetDynamicsUnitMonoRepresentedData();
        cDynamicsRack *rack = cUIManagerHolder::Instance()->GetDynamicsRack();
        const UWORD unit = !mUpdatingFromPatch && rack != nullptr ? rack->FindFirstFreeUnit(!IsStereo()) : 0;
        if (mReturnDataSet != data)
        {
            mReturnDataSet = data;
            mReturnRepresenter->SetDataSet(data, unit);
        }
        else if (!mUpdatingFromPatch)
            mReturnRepresenter->SetSelectedData(unit);
    }
    else
        ERR_TRACE("Unhandled selection: %d", int(selection));
    ReturnSocketViewChanged(QString());
    Resume(here);
}

void cInsertForm::SendLeftTargetDisplayStateChanged(bool shown)
{
    if (shown)
        return;
    const eSourceSelection send = CurrentSelection(mSendLeftTargetSelect);
    const eSourceSelection back = CurrentSelection(mReturnSourceSelect);
    if ((send == SOURCE_SELECTION_KIV6 || send == SOURCE_SELECTION_RACK_FX) && back != send)
        SetSelection(send, mReturnSourceSelect);
}

void cInsertForm::ReturnSourceDisplayStateChanged(bool shown)
{
    if (shown)
        return;
    const eSourceSelection send = CurrentSelection(mSendLeftTargetSelect);
    const eSourceSelection back = CurrentSelection(mReturnSourceSelect);
    if ((back == SOURCE_SELECTION_KIV6 || back == SOURCE_SELECTION_RACK_FX) && back != send)
        SetSelection(back, mSendLeftTargetSelect);
}

// ------------------------------------------------------------- socket views

void cInsertForm::Watch(QObject *&slot, QObject *point, cTextDisplay *display)
{
    slot = point;
    if (point == nullptr)
    {
        display->SetText(QString());
        return;
    }
    auto *audio = qobject_cast<cAudioPoint *>(point);
    display->SetText(audio != nullptr ? audio->GetDescription() : QString());
    if (audio != nullptr)
        connect(audio, &cAudioPoint::DescriptionChanged, display, &cTextDisplay::TextChanged);
}

bool cInsertForm::IsUserOperating(cValueWidget *value) const
{
    cExternalControllerManagerBase *manager = GetExternalControllerManager();
    if (GetControlFlags().testFlag(CONTROL_FLAG_EXTERNAL_CONNECT) && manager != nullptr)
        return manager->GetCurrentWidget() == value;
    return value->IsDragging();
}

void cInsertForm::SendLeftSocketViewChanged(QString)
{
    using namespace InsertFormSelectionDetail;
    for (QObject **slot : {&mWatchedSendLeft, &mWatchedSendLeftSecond})
        if (*slot != nullptr)
        {
            disconnect(*slot, nullptr, ui->mSendLeftDescription, nullptr);
            disconnect(*slot, nullptr, ui->mSendLeftSecondDescription, nullptr);
            *slot = nullptr;
        }
    ui->mSendLeftSocketStatus->SetSocket(nullptr);
    const bool here = SuspendTestForDirtyStatus();
    const int n = mSendLeftRepresenter->GetSelectedData();
    const eSourceSelection selection = CurrentSelection(mSendLeftTargetSelect);
    if (IsSocketSelection(selection))
    {
        cSocketProxy *proxy = n < mSendLeftSockets.size() ? mSendLeftSockets[n] : nullptr;
        cSocket *socket = SocketOf(proxy);
        cAudioReceivePoint *point = socket != nullptr ? socket->GetReceivePoint() : nullptr;
        if (point != nullptr)
        {
            Watch(mWatchedSendLeft, point->GetSendPoint(), ui->mSendLeftDescription);
            ui->mSendLeftSocketStatus->SetSocket(proxy);
        }
        else
            ui->mSendLeftDescription->SetText(QString());
    }
    else if (selection == SOURCE_SELECTION_RACK_FX)
    {
        cFXUnit *unit = n <= 15 ? FXUnitAt(n) : nullptr;
        for (UBYTE input = 0; input < 2; ++input)
        {
            cAudioReceivePoint *point = unit != nullptr ? unit->GetAudioReceivePoint(input) : nullptr;
            Watch(input == 0 ? mWatchedSendLeft : mWatchedSendLeftSecond,
                  point != nullptr ? point->GetSendPoint() : nullptr,
                  input == 0 ? ui->mSendLeftDescription : ui->mSendLeftSecondDescription);
        }
        // The follow rule: the return goes with the send the user moves.
        if (IsUserOperating(ui->mSendLeftSocketValue) && CurrentSelection(mReturnSourceSelect) == selection &&
            mReturnRepresenter->GetSelectedData() != n)
            mReturnRepresenter->SetSelectedData(UWORD(n));
    }
    else if (selection == SOURCE_SELECTION_KIV6)
    {
        cDynamicsUnitClient *unit = n <= 63 ? DynamicsUnitAt(n) : nullptr;
        cDynamicsUnitClient *second = IsStereo() && n < 63 ? DynamicsUnitAt(n + 1) : nullptr;
        const auto feed = [](cDynamicsUnitClient *u) -> cAudioSendPoint * {
            cAudioReceivePoint *input = u != nullptr ? u->GetInputPoint() : nullptr;
            return input != nullptr ? input->GetSendPoint() : nullptr;
        };
        Watch(mWatchedSendLeft, feed(unit), ui->mSendLeftDescription);
        Watch(mWatchedSendLeftSecond, feed(second), ui->mSendLeftSecondDescription);
        const bool fed = (unit != nullptr && unit->IsInputFed()) || (second != nullptr && second->IsInputFed());
        ui->mSendKiv6ResetWarning->SetText(fed ? Own("Kiv6 will be reset on Apply") : QString());
        if (IsUserOperating(ui->mSendLeftSocketValue) && CurrentSelection(mReturnSourceSelect) == selection &&
            mReturnRepresenter->GetSelectedData() != n)
            mReturnRepresenter->SetSelectedData(UWORD(n));
    }
    else if (selection != SOURCE_SELECTION_UNASSIGNED)
        ERR_TRACE("Unhandled selection: %d", int(selection));
    Resume(here);
}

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
        cSocket *socket = SocketOf(proxy);
        cAudioReceivePoint *point = socket != nullptr ? socket->GetReceivePoint() : nullptr;
        if (point != nullptr)
        {
            Watch(mWatchedSendRight, point->GetSendPoint(), ui->mSendRightDescription);
            ui->mSendRightSocketStatus->SetSocket(proxy);
        }
        else
            ui->mSendRightDescription->SetText(QString());
    }
    Resume(here);
}

void cInsertForm::ReturnSocketViewChanged(QString)
{
    using namespace InsertFormSelectionDetail;
    for (QObject **slot : {&mWatchedReturn, &mWatchedReturnSecond})
        if (*slot != nullptr)
        {
            disconnect(*slot, nullptr, ui->mReturnDescription, nullptr);
            disconnect(*slot, nullptr, ui->mReturnSecondDescription, nullptr);
            *slot = nullptr;
        }
    ui->mReturnSocketStatus->SetSocket(nullptr);
    const bool here = SuspendTestForDirtyStatus();
    const int n = mReturnRepresenter->GetSelectedData();
    const eSourceSelection selection = CurrentSelection(mReturnSourceSelect);
    const auto firstTarget = [](cAudioSendPoint *send) -> cAudioReceivePoint * {
        cAudioReceivePoint *first = FirstTarget(send);
        return HasTarget(first) ? first : nullptr;
    };
    if (IsSocketSelection(selection))
    {
        cSocketProxy *proxy = n < mReturnSockets.size() ? mReturnSockets[n] : nullptr;
        cSocket *socket = SocketOf(proxy);
        cAudioSendPoint *point = socket != nullptr ? socket->GetSendPoint() : nullptr;
        if (point != nullptr)
        {
            Watch(mWatchedReturn, FirstTarget(point), ui->mReturnDescription);
            ui->mReturnSocketStatus->SetSocket(proxy);
        }
        else
            ui->mReturnDescription->SetText(QString());
        cSocket *next = IsStereo() && n + 1 < mReturnSockets.size() ? SocketOf(mReturnSockets[n + 1]) : nullptr;
        Watch(mWatchedReturnSecond, next != nullptr ? FirstTarget(next->GetSendPoint()) : nullptr,
              ui->mReturnSecondDescription);
    }
    else if (selection == SOURCE_SELECTION_RACK_FX)
    {
        cFXUnit *unit = n <= 15 ? FXUnitAt(n) : nullptr;
        Watch(mWatchedReturn, unit != nullptr ? FirstTarget(unit->GetAudioSendPoint(0)) : nullptr,
              ui->mReturnDescription);
        Watch(mWatchedReturnSecond, unit != nullptr ? firstTarget(unit->GetAudioSendPoint(1)) : nullptr,
              ui->mReturnSecondDescription);
        if (IsUserOperating(ui->mReturnSocketValue) && CurrentSelection(mSendLeftTargetSelect) == selection &&
            mSendLeftRepresenter->GetSelectedData() != n)
            mSendLeftRepresenter->SetSelectedData(UWORD(n));
    }
    else if (selection == SOURCE_SELECTION_KIV6)
    {
        cDynamicsUnitClient *unit = n < 64 ? DynamicsUnitAt(n) : nullptr;
        cDynamicsUnitClient *second = IsStereo() && n < 63 ? DynamicsUnitAt(n + 1) : nullptr;
        cAudioReceivePoint *first = unit != nullptr ? FirstTarget(unit->GetOutputPoint()) : nullptr;
        cAudioReceivePoint *other = second != nullptr ? firstTarget(second->GetOutputPoint()) : nullptr;
        Watch(mWatchedReturn, first, ui->mReturnDescription);
        Watch(mWatchedReturnSecond, other, ui->mReturnSecondDescription);
        const bool feeds = HasTarget(first) || other != nullptr;
        ui->mReturnKiv6ResetWarning->SetText(feeds ? Own("Kiv6 will be reset on Apply") : QString());
        if (IsUserOperating(ui->mReturnSocketValue) && CurrentSelection(mSendLeftTargetSelect) == selection &&
            mSendLeftRepresenter->GetSelectedData() != n)
            mSendLeftRepresenter->SetSelectedData(UWORD(n));
    }
    else if (selection != SOURCE_SELECTION_UNASSIGNED)
        ERR_TRACE("Unhandled selection: %d", int(selection));
    Resume(here);
}

// ------------------------------------------------------------- reading the patch

void cInsertForm::UpdateToSendPoint()
{
    using namespace InsertFormSelectionDetail;
    const bool here = SuspendTestForDirtyStatus();
    mUpdatingFromPatch = true;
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
    cSocketProxyManager *proxies = cUIManagerHolder::Instance()->GetSocketProxyManager();
    const int kind = left != nullptr ? left->GetParentType() : AUDIO_POINT_PARENT_NONE;
    switch (kind)
    {
    case AUDIO_POINT_PARENT_NONE:
        SetSelection(SOURCE_SELECTION_UNASSIGNED, mSendLeftTargetSelect);
        mSendLeftRepresenter->SetSelectedData(0);
        if (IsStereo())
            mSendRightRepresenter->SetSelectedData(0);
        break;
    case AUDIO_POINT_PARENT_FX_UNIT:
        SetSelection(SOURCE_SELECTION_RACK_FX, mSendLeftTargetSelect);
        if (const cFXUnit *unit = FXUnitOf(left))
            mSendLeftRepresenter->SetSelectedData(unit->GetNumber());
        break;
    case AUDIO_POINT_PARENT_SOCKET:
    {
        cSocketProxy *proxy = proxies != nullptr ? proxies->GetProxyForSocket(ParentObject(left)) : nullptr;
        bool known = false;
        const eSourceSelection selection =
            proxy != nullptr ? SelectionOf(proxy->GetProxyKey().mLocation, known) : SOURCE_SELECTION_UNASSIGNED;
        if (!known)
        {
            ERR_TRACE("Invalid Insert Location: %d", proxy != nullptr ? int(proxy->GetProxyKey().mLocation) : -1);
            break;
        }
        SetSelection(selection, mSendLeftTargetSelect);
        SendLeftTargetSelectChanged(0);
        mSendLeftRepresenter->SetSelectedData(UWORD(proxy->GetSocketIndex()));
        if (IsStereo())
        {
            cSocketProxy *rightProxy =
                proxies != nullptr && IsSocket(right) ? proxies->GetProxyForSocket(ParentObject(right)) : nullptr;
            bool rightKnown = false;
            const eSourceSelection rightSelection =
                rightProxy != nullptr ? SelectionOf(rightProxy->GetProxyKey().mLocation, rightKnown)
                                      : SOURCE_SELECTION_UNASSIGNED;
            if (rightKnown)
            {
                SetSelection(rightSelection, mSendRightTargetSelect);
                SendRightTargetSelectChanged(0);
                mSendRightRepresenter->SetSelectedData(UWORD(rightProxy->GetSocketIndex()));
            }
            else
                mSendRightRepresenter->SetSelectedData(0);
        }
        break;
    }
    case AUDIO_POINT_PARENT_DYNAMICS_UNIT:
        SetSelection(SOURCE_SELECTION_KIV6, mSendLeftTargetSelect);
        mSendLeftRepresenter->SetSelectedData(left->GetTargetNumber());
        break;
    default:
        ERR_TRACE("I don't think we should get this far.");
        break;
    }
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
    cSocketProxyManager *proxies = cUIManagerHolder::Instance()->GetSocketProxyManager();
    const int kind = source != nullptr ? source->GetParentType() : AUDIO_POINT_PARENT_NONE;
    switch (kind)
    {
    case AUDIO_POINT_PARENT_NONE:
        SetSelection(SOURCE_SELECTION_UNASSIGNED, mReturnSourceSelect);
        mReturnRepresenter->SetSelectedData(0);
        break;
    case AUDIO_POINT_PARENT_FX_UNIT:
        SetSelection(SOURCE_SELECTION_RACK_FX, mReturnSourceSelect);
        if (const cFXUnit *unit = FXUnitOf(source))
            mReturnRepresenter->SetSelectedData(unit->GetNumber());
        break;
    case AUDIO_POINT_PARENT_SOCKET:
    {
        cSocketProxy *proxy = proxies != nullptr ? proxies->GetProxyForSocket(ParentObject(source)) : nullptr;
        bool known = false;
        const eSourceSelection selection =
            proxy != nullptr ? SelectionOf(proxy->GetProxyKey().mLocation, known) : SOURCE_SELECTION_UNASSIGNED;
        if (!known)
        {
            ERR_TRACE("Invalid Insert Location: %d", proxy != nullptr ? int(proxy->GetProxyKey().mLocation) : -1);
            break;
        }
        SetSelection(selection, mReturnSourceSelect);
        ReturnSourceSelectChanged(0);
        mReturnRepresenter->SetSelectedData(UWORD(proxy->GetSocketIndex()));
        break;
    }
    case AUDIO_POINT_PARENT_DYNAMICS_UNIT:
        SetSelection(SOURCE_SELECTION_KIV6, mReturnSourceSelect);
        mReturnRepresenter->SetSelectedData(source->GetSourceNumber());
        break;
    default:
        ERR_TRACE("I don't think we should get this far.");
        break;
    }
    mUpdatingFromPatch = false;
    Resume(here);
}

// ------------------------------------------------------------- the patch to apply

sChannelInsertTargetAndSourcePoints cInsertForm::CreateChannelInsertTargetAndSourcePoints() const
{
    using namespace InsertFormSelectionDetail;
    sChannelInsertTargetAndSourcePoints unassigned;
    if (mPoints == nullptr)
        return unassigned;
    unassigned.mSendTargetLeft = unassigned.mSendTargetRight = mPoints->GetUnassignedReceivePoint();
    unassigned.mReturnSourceLeft = unassigned.mReturnSourceRight = mPoints->GetUnassignedSendPoint();
    sChannelInsertTargetAndSourcePoints points = unassigned;
    const bool stereo = IsStereo();

    const eSourceSelection send = CurrentSelection(mSendLeftTargetSelect);
    const int n = mSendLeftRepresenter->GetSelectedData();
    if (IsSocketSelection(send))
    {
        if (n < mSendLeftSockets.size())
        {
            cSocket *socket = SocketOf(mSendLeftSockets[n]);
            points.mSendTargetLeft = socket != nullptr ? socket->GetReceivePoint() : nullptr;
        }
        const int m = mSendRightRepresenter->GetSelectedData();
        if (stereo && m < mSendRightSockets.size())
        {
            cSocket *socket = SocketOf(mSendRightSockets[m]);
            points.mSendTargetRight = socket != nullptr ? socket->GetReceivePoint() : nullptr;
        }
    }
    else if (send == SOURCE_SELECTION_RACK_FX)
    {
        if (cFXUnit *unit = n <= 15 ? FXUnitAt(n) : nullptr)
        {
            points.mSendTargetLeft = unit->GetAudioReceivePoint(0);
            points.mSendTargetRight = unit->GetAudioReceivePoint(1);
        }
    }
    else if (send == SOURCE_SELECTION_KIV6)
    {
        if (cDynamicsUnitClient *unit = n < 64 ? DynamicsUnitAt(n) : nullptr)
            points.mSendTargetLeft = unit->GetInputPoint();
        if (cDynamicsUnitClient *unit = stereo && n < 63 ? DynamicsUnitAt(n + 1) : nullptr)
            points.mSendTargetRight = unit->GetInputPoint();
    }
    else if (send != SOURCE_SELECTION_UNASSIGNED)
    {
        ERR_TRACE("Unhandled selection: %d", int(send));
        return unassigned;
    }

    const eSourceSelection back = CurrentSelection(mReturnSourceSelect);
    const int r = mReturnRepresenter->GetSelectedData();
    if (IsSocketSelection(back))
    {
        if (r < mReturnSockets.size())
        {
            cSocket *socket = SocketOf(mReturnSockets[r]);
            points.mReturnSourceLeft = socket != nullptr ? socket->GetSendPoint() : nullptr;
        }
        if (stereo && r + 1 < mReturnSockets.size())
        {
            cSocket *socket = SocketOf(mReturnSockets[r + 1]);
            points.mReturnSourceRight = socket != nullptr ? socket->GetSendPoint() : nullptr;
        }
    }
    else if (back == SOURCE_SELECTION_RACK_FX)
    {
        if (cFXUnit *unit = r <= 15 ? FXUnitAt(r) : nullptr)
        {
            points.mReturnSourceLeft = unit->GetAudioSendPoint(0);
            points.mReturnSourceRight = unit->GetAudioSendPoint(1);
        }
    }
    else if (back == SOURCE_SELECTION_KIV6)
    {
        if (cDynamicsUnitClient *unit = r < 64 ? DynamicsUnitAt(r) : nullptr)
            points.mReturnSourceLeft = unit->GetOutputPoint();
        if (cDynamicsUnitClient *unit = stereo && r < 63 ? DynamicsUnitAt(r + 1) : nullptr)
            points.mReturnSourceRight = unit->GetOutputPoint();
    }
    else if (back != SOURCE_SELECTION_UNASSIGNED)
    {
        ERR_TRACE("Unhandled selection: %d", int(back));
        return unassigned;
    }
    return points;
}

// ------------------------------------------------------------- the dirty test

void cInsertForm::TestForDirtyStatus()
{
    using namespace InsertFormSelectionDetail;
    if (mSuspended || mChannel == nullptr)
        return;
    const sChannelInsertTargetAndSourcePoints p = CreateChannelInsertTargetAndSourcePoints();
    const bool stereo = IsStereo();
    cAudioSendPoint *send = InsertSend();
    QList<cAudioReceivePoint *> fed = send != nullptr ? send->GetReceivePoints() : QList<cAudioReceivePoint *>();
    const QList<cAudioReceivePoint *> pairedFed =
        stereo && mPairedInsertSend != nullptr ? mPairedInsertSend->GetReceivePoints() : QList<cAudioReceivePoint *>();
    cAudioSendPoint *patchedSource = ReturnSource();

    // 1. Dirty: the choice differs from the patch.
    bool dirty = false;
    if (!IsFX(p.mSendTargetLeft))
    {
        dirty = patchedSource == nullptr || !patchedSource->Equals(p.mReturnSourceLeft) ||
                !fed.contains(p.mSendTargetLeft) || fed.size() > 1;
        if (stereo)
            dirty = dirty || !pairedFed.contains(p.mSendTargetRight) || pairedFed.size() > 1;
    }
    else
    {
        if (stereo)
            fed += pairedFed;
        const cFXUnit *unit = FXUnitOf(p.mSendTargetLeft);
        if (unit != nullptr && unit->IsDualMonoInsert())
            dirty = fed.size() > 1 || (!fed.contains(p.mSendTargetLeft) && !fed.contains(p.mSendTargetRight));
        else
            dirty = fed.isEmpty() || fed.size() > 2 || !fed.contains(p.mSendTargetLeft) ||
                    (stereo && !fed.contains(p.mSendTargetRight));
    }
    bool cancel = dirty;

    // 2. Valid.
    bool valid = p.mSendTargetLeft == nullptr || p.mSendTargetLeft->GetTargetType() != 0;
    if (mPoints != nullptr && p.mSendTargetLeft == mPoints->GetUnassignedReceivePoint())
        valid = IsMuted(p.mReturnSourceLeft);

    // 3. Allowed.
    bool allowed = p.mSendTargetLeft != nullptr && p.mSendTargetRight != nullptr && p.mReturnSourceLeft != nullptr &&
                   p.mReturnSourceRight != nullptr;
    if (allowed)
    {
        if (IsFX(p.mSendTargetLeft))
        {
            const cFXUnit *unit = FXUnitOf(p.mSendTargetLeft);
            allowed = unit != nullptr && FXUnitOf(p.mSendTargetRight) == unit &&
                      FXUnitOf(p.mReturnSourceLeft) == unit &&
                      p.mReturnSourceLeft->GetParent() == p.mReturnSourceRight->GetParent() && valid;
        }
        else if (IsSocket(p.mSendTargetLeft))
        {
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
    ui->mSendLeftSameAsRightLabel->setVisible(sameTargets);

    // 6. The cross: the present patch is incomplete or inconsistent, so
    //    there is nothing sound to go back to.
    bool cross = false;
    if (!stereo)
    {
        const cAudioReceivePoint *r = FirstTarget(send);
        const cAudioSendPoint *s = patchedSource;
        cross = HasTarget(r) ? (s == nullptr || IsMuted(s)) : (s != nullptr && !IsMuted(s));
        const cFXUnit *ru = FXUnitOf(r);
        const cFXUnit *su = FXUnitOf(s);
        if (IsFX(r) || IsFX(s))
        {
            if (ru == nullptr || su == nullptr || ru != su)
                cross = true;
            else
            {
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
        const cAudioReceivePoint *partnerBack =
            mChannel->GetPairedChannel() != nullptr ? mChannel->GetPairedChannel()->GetInsertReturnPoint(mPoint)
                                                    : nullptr;
        const cAudioSendPoint *sR = partnerBack != nullptr ? partnerBack->GetSendPoint() : nullptr;
        const auto none = [](const cAudioSendPoint *s) { return s == nullptr || IsMuted(s); };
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
                const bool paired = in0 != nullptr && in1 != nullptr && in0->GetSourceNumber() % 2 == 0 &&
                                    in1->GetSourceNumber() == in0->GetSourceNumber() + 1;
                if (!paired)
                    cross = true;
            }
        }
        if ((sL != nullptr && sR != nullptr && sL->GetSourceType() != sR->GetSourceType()) ||
            (rL != nullptr && rR != nullptr && rL->GetTargetType() != rR->GetTargetType()))
            cross = true;
    }
    if (cross)
        cancel = false;

    // 7.
    ui->mCancelCross->setVisible(cross);
    ui->mCancelButton->setEnabled(cancel);
}
