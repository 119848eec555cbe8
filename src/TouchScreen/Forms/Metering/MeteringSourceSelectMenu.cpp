/*
 * Builds two lists of meter pick-off points and keeps them in step with two parameters of a global
 * net object. A reported type enters through EntrypointMessage, crosses to the GUI thread as a
 * queued signal, and is turned into a row by Select. A row chosen in the usable list goes the
 * other way: its change slot calls Send, which looks up the type and informs the linked objects.
 * Both directions share the static type lists, whose order must match the rows, and
 * mApplyingReport, which stops a report from being sent out again.
 */
#include "TouchScreen/Forms/Metering/MeteringSourceSelectMenu.h"

#include "Constants/MeterPoints.h"
#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/MeteringProtocol.h"
#include "QVTCommon/Protocol/MeteringSourceSelectMenuProtocol.h"
#include "QVTCommon/Surface/Discovery.h"
#include "QVTCommon/Surface/StageBoxDiscoveryObject.h"
#include "QVTQtGUIComponents/ListSelectionWidget.h"
#include "QVTQtGUIComponents/ListboxControlDriverWrapper.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"

#include <cstdio>

namespace MeteringSourceSelectMenuDetail
{
// The format must take exactly one string: INPUT_MENU fills in "Input" and any other value "Mix".
// The result is cut to 63 characters and then gets the prefix of this touch screen's type.
sNetObjectName Prefixed(const cControlData &data, const char *format, cMeteringSourceSelectMenu::eChannelType type)
{
    char text[64];
    std::snprintf(text, sizeof(text), format, type == cMeteringSourceSelectMenu::INPUT_MENU ? "Input" : "Mix");
    return cControlData::ApplyPrefix(data.GetTouchScreenType(), text);
}

std::string RackPrefix()
{
    // Without a discovered rack the prefix is empty, so Link then asks for the bare global name.
    const cStageBoxDiscoveryObject *rack = cDiscovery::Instance()->GetStageBoxDiscoveryObject();
    return rack != nullptr ? rack->GetNamePrefix() : std::string();
}
// The meter types behind the rows of a list, as the rack offers them.
QList<int> Types(const sPickOffPointName *choices, int count)
{
    // Row order is kept: entry n is the type shown in row n. Send reads the list by row and Select
    // searches it by type, so the visible rows must be added in this same order.
    QList<int> types;
    for (int row = 0; row < count; ++row)
        types.append(int(choices[row].mId));
    return types;
}
} // namespace MeteringSourceSelectMenuDetail

const QList<int> &cMeteringSourceSelectMenu::InputTypes()
{
    // Built on the first call and kept for the life of the program, so callers may hold the
    // reference.
    static const QList<int> types =
        MeteringSourceSelectMenuDetail::Types(INPUT_METER_SOURCE_CHOICES, NUMBER_OF_INPUT_METER_SOURCE_CHOICES);
    return types;
}

const QList<int> &cMeteringSourceSelectMenu::MixTypes()
{
    // Not in type order: the insert return comes second in the signal path.
    static const QList<int> types =
        MeteringSourceSelectMenuDetail::Types(MIX_METER_SOURCE_CHOICES, NUMBER_OF_MIX_METER_SOURCE_CHOICES);
    return types;
}

// The net object gets its name in the initialiser list, before the body runs, because Link at the
// end passes GetName() as the receiving side.
cMeteringSourceSelectMenu::cMeteringSourceSelectMenu(eChannelType type, const cControlData &controlData,
                                                     QWidget *parent)
    : cFormBase(controlData, parent),
      cNetObject(MeteringSourceSelectMenuDetail::Prefixed(controlData, MeteringSourceSelectMenuProtocol::MENU_NAME_FORMAT,
                                                          type),
                 MeteringSourceSelectMenuProtocol::NUMBER_OF_PARAMETERS),
      mType(type)
{
    using namespace MeteringSourceSelectMenuProtocol;
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("cMeteringSourceSelectMenu"));
    // The size is taken from the parent once and fixed; a later resize of the parent is not
    // followed here.
    if (parent != nullptr)
        setFixedSize(parent->size());
    else
        setFixedSize(cQVTScreenScaling::GetScaledGeometry(0, 0, 260, 200).size());
    const sFontStyle &label = cTouchScreenFontManager::Instance()->mLabelStyle;
    // The list of the other kind gets no change slot and its driver pointer stays null. It still
    // shows reported types, since both report signals are connected whatever the kind.
    mInputList = MakeList(InputTypes(), type == INPUT_MENU, LIST_NAME_FORMAT, &mInputListDriver);
    if (type == INPUT_MENU)
        connect(mInputList, &cListSelectionWidget::CurrentIndexChanged, this,
                &cMeteringSourceSelectMenu::InputSourcePointComboChanged);
    mInputList->SetCurrentIndex(0);
    mInputSourcesCombo = new cLabeledComponent(tr("Input Metering Source Point"), label, mInputList, this);
    mInputSourcesCombo->setObjectName(QStringLiteral("mInputSourcesCombo"));
    mInputSourcesCombo->setGeometry(cQVTScreenScaling::GetScaledGeometry(20, 46, 220, 55));

    mMixList = MakeList(MixTypes(), type == MIX_MENU, LIST_NAME_FORMAT, &mMixListDriver);
    if (type == MIX_MENU)
        connect(mMixList, &cListSelectionWidget::CurrentIndexChanged, this,
                &cMeteringSourceSelectMenu::MixSourcePointComboChanged);
    mMixList->SetCurrentIndex(0);
    mMixSourcesCombo = new cLabeledComponent(tr("Mix Metering Source Point"), label, mMixList, this);
    mMixSourcesCombo->setObjectName(QStringLiteral("mMixSourcesCombo"));
    mMixSourcesCombo->setGeometry(cQVTScreenScaling::GetScaledGeometry(20, 123, 220, 55));

    // Reports come on the dispatch thread; the lists move on the GUI thread.
    connect(this, &cMeteringSourceSelectMenu::InputSourcePointReported, this,
            &cMeteringSourceSelectMenu::NewInputSourcePoint, Qt::QueuedConnection);
    connect(this, &cMeteringSourceSelectMenu::MixSourcePointReported, this,
            &cMeteringSourceSelectMenu::NewMixSourcePoint, Qt::QueuedConnection);
    mLastInputMeterType = 0;
    // Linking comes last, when the lists exist and the report signals are connected, so an answer
    // has somewhere to go. It also comes after row 0 was selected with the change slot already
    // connected, so that starting row is set before this menu has asked for a link.
    Link(0);
}

cMeteringSourceSelectMenu::~cMeteringSourceSelectMenu()
{
    // The form is its own net object and goes with its Qt parent, so no
    // tNetObjectPtr holds it: it leaves the router here, while it is whole
    // and before its widgets go.
    cSyscallPollLocker lock;
    // The lock is held to the end of this body and released before the base destructors run.
    Unregister();
}

cListSelectionWidget *cMeteringSourceSelectMenu::MakeList(const QList<int> &types, bool own, const char *listName,
                                                          cListboxControlDriverWrapper **driver)
{
    const cTouchScreenFontManager *fonts = cTouchScreenFontManager::Instance();
    auto *list = new cListSelectionWidget(*this, this);
    list->Init(this, this, fonts->mListboxStyle1, fonts->mListboxStyle2, fonts->mListboxStyle1, fonts->mListboxStyle3,
               fonts->mListboxInactiveStyle);
    AddListSelectionWidget(list);
    // Rows are added in the order of the types, which makes a row number a valid index into that
    // list.
    for (int type : types)
        list->AddItem(GetMeterSourceDescription(type), false);
    list->UpdateList();
    list->setEnabled(own);
    // The driver is made for the usable list alone and parented to the form, which then deletes
    // it.
    if (own)
    {
        const eChannelType kind = types == InputTypes() ? INPUT_MENU : MIX_MENU;
        *driver = new cListboxControlDriverWrapper(
            list->GetUserControl(), MeteringSourceSelectMenuDetail::Prefixed(*this, listName, kind).mName,
            GetExternalControllerManager(), cListboxControlDriverWrapper::SWITCH);
        (*driver)->setParent(this);
    }
    return list;
}

// Any non-zero value removes the same two links that zero requests.
bool cMeteringSourceSelectMenu::Link(UBYTE remove)
{
    namespace Global = MeteringProtocol;
    using namespace MeteringSourceSelectMenuProtocol;
    const std::string source = MeteringSourceSelectMenuDetail::RackPrefix() + Global::GLOBAL_METERING_SOURCES_NAME;
    cSyscallPollLocker lock;
    // Both results are stored before they are combined, so a failed input request does not keep
    // the mix request from being made. One lock covers the pair.
    const bool input = RequestParameterLink(source, Global::GLOBAL_P_INPUT_SOURCE, GetName(),
                                            P_INPUT_METER_TYPE, true, true, remove != 0);
    const bool mix = RequestParameterLink(source, Global::GLOBAL_P_MIX_SOURCE, GetName(), P_MIX_METER_TYPE,
                                          true, true, remove != 0);
    return input && mix;
}

void cMeteringSourceSelectMenu::EntrypointMessage(cJTNetMessage &message)
{
    using namespace MeteringSourceSelectMenuProtocol;
    // Other methods belong to the base class. The two handled here are the source point
    // parameters.
    if (message.mMethod != P_INPUT_METER_TYPE && message.mMethod != P_MIX_METER_TYPE)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    // The length is checked before the byte is read; a message that is too short is traced and
    // neither shown nor passed on.
    if (message.GetLength() < METER_TYPE_LENGTH)
    {
        ERR_TRACE("%s: metering source point without its byte", GetName());
        return;
    }
    // The type is copied out as an int, so the queued signal does not depend on the message still
    // existing when the GUI thread handles it.
    const int type = message.GetDataBufferUBYTE(0);
    if (message.mMethod == P_INPUT_METER_TYPE)
        emit InputSourcePointReported(type);
    else
        emit MixSourcePointReported(type);
    InformOtherObjects(message);
}

void cMeteringSourceSelectMenu::Send(UWORD parameter, const QList<int> &types, int row)
{
    // The row bounds also drop a -1 for no selection. The flag drops changes that Select itself is
    // making.
    if (mApplyingReport || row < 0 || row >= types.size())
        return;
    cJTNetMessage message(MeteringSourceSelectMenuProtocol::METER_TYPE_LENGTH);
    message.mMethod = parameter;
    // The type goes out, not the row: with types {4, 9, 6}, row 1 sends 9. One byte carries it, so
    // types must lie within 0 to 255.
    message.SetDataBufferUBYTE(UBYTE(types[row]), 0);
    cSyscallPollLocker lock;
    InformOtherObjects(message);
}

void cMeteringSourceSelectMenu::InputSourcePointComboChanged(int row)
{
    Send(MeteringSourceSelectMenuProtocol::P_INPUT_METER_TYPE, InputTypes(), row);
}

void cMeteringSourceSelectMenu::MixSourcePointComboChanged(int row)
{
    Send(MeteringSourceSelectMenuProtocol::P_MIX_METER_TYPE, MixTypes(), row);
}

void cMeteringSourceSelectMenu::Select(cListSelectionWidget *list, const QList<int> &types, int type)
{
    // A type that has no row leaves the list on its present selection.
    const int row = types.indexOf(type);
    if (row < 0)
        return;
    // The flag is up only during the call below, so this relies on the list reporting its change
    // before SetCurrentIndex returns. A report delivered later would be taken for a user's choice
    // and sent.
    mApplyingReport = true;
    list->SetCurrentIndex(row);
    mApplyingReport = false;
}

void cMeteringSourceSelectMenu::NewInputSourcePoint(int type)
{
    if (type == mLastInputMeterType)
        return;
    Select(mInputList, InputTypes(), type);
    mLastInputMeterType = type;
}

void cMeteringSourceSelectMenu::NewMixSourcePoint(int type)
{
    // A repeated type simply selects its row again, which sends nothing because Select holds the
    // flag.
    Select(mMixList, MixTypes(), type);
}
