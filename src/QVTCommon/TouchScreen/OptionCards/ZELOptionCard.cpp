#include "QVTCommon/TouchScreen/OptionCards/ZELOptionCard.h"

#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/OptionCardProtocol.h"

#include <QByteArray>
#include <QCoreApplication>

namespace ZELOptionCardDetail
{
struct sModeRow
{
    eZELMode mMode;
    bool mEnableRedundant;
    eZelInputRoutingMode mRouting;
    const char *mName;
    const char *mDescription;
};
constexpr const char *ZEL_CONTEXT = "I/O Port Card Status";
const sModeRow MODES[ZEL_NUMBER_OF_MODES] = {
    {ZEL_MODE_REDUNDANCY_ON, true, ZEL_INPUT_ROUTING_0, QT_TRANSLATE_NOOP("I/O Port Card Status", "1- Redundancy On"),
     QT_TRANSLATE_NOOP("I/O Port Card Status",
                       "Used for two cable redundant backup\nAuto switches between 1&2 on cable error\n\nLink 1&2 "
                       "(inputs 1-64) Example:\n- 64 channel split (e.g. FOH/Monitor)")},
    {ZEL_MODE_LINK1_INPUTS, false, ZEL_INPUT_ROUTING_0,
     QT_TRANSLATE_NOOP("I/O Port Card Status", "2- Redundancy Off: In1-64 from Link1"),
     QT_TRANSLATE_NOOP("I/O Port Card Status",
                       "Link 1 (inputs 1-64) Example:\n- 64 channel split (e.g. FOH/Monitor)\nLink 2 (no inputs) "
                       "Example:\n- Daisy chain 64 outputs to another ZEL card")},
    {ZEL_MODE_SPLIT_INPUTS, false, ZEL_INPUT_ROUTING_1,
     QT_TRANSLATE_NOOP("I/O Port Card Status", "3- Redundancy Off: In1-32 Link1, 33-64 Link2"),
     QT_TRANSLATE_NOOP("I/O Port Card Status",
                       "Link 1 (inputs 1-32):\n- 32 input channels\nPlus 64 output channels\n\nLink 2 (inputs "
                       "33-64):\n- 32 input channels\nPlus 64 output channels (same as Link 1)")}};

bool IsMode(int mode) { return mode >= 0 && mode < ZEL_NUMBER_OF_MODES; }
} // namespace ZELOptionCardDetail

using namespace ZELOptionCardDetail;

cZELOptionCard::cZELOptionCard(UBYTE cardId, UBYTE port, const char *name)
    : cOptionCard(OPTION_CARD_ZEL, cardId, name, NUMBER_OF_PARAMETERS), mPort(port)
{
    qRegisterMetaType<eZELMode>("eZELMode");
    mEnableRedundant.store(MODES[ZEL_MODE_SPLIT_INPUTS].mEnableRedundant);
    mInputRoutingMode.store(MODES[ZEL_MODE_SPLIT_INPUTS].mRouting);
}

void cZELOptionCard::CreateStaticAssignments(const std::string &unitPrefix)
{
    using namespace OptionCardProtocol;
    const std::string status =
        unitPrefix + QString::asprintf(ZEL_STATUS_NAME, int(mPort) + 1).toStdString();
    RequestOptionalParameterLink(status, ZEL_STATUS_P_REDUNDANCY, GetName(), P_ENABLE_REDUNDANT, 1, true);
    RequestOptionalParameterLink(status, ZEL_STATUS_P_INPUT_ROUTING, GetName(), P_INPUT_ROUTING_MODE, 1, true);
}

sZELModeInfo cZELOptionCard::GetModeInfo(eZELMode mode) const
{
    const sModeRow &row = MODES[IsMode(mode) ? mode : GetMode()];
    return {row.mMode, row.mEnableRedundant, row.mRouting, QCoreApplication::translate(ZEL_CONTEXT, row.mName),
            QCoreApplication::translate(ZEL_CONTEXT, row.mDescription)};
}

sZELModeInfo cZELOptionCard::ModeTableEntry(eZELMode mode)
{
    const sModeRow &row = MODES[IsMode(mode) ? mode : ZEL_MODE_REDUNDANCY_ON];
    return {row.mMode, row.mEnableRedundant, row.mRouting, QString::fromLatin1(row.mName),
            QString::fromLatin1(row.mDescription)};
}

void cZELOptionCard::PublishByte(UWORD parameter, UBYTE value)
{
    cJTNetMessage message(1);
    message.SetLength(1);
    message.SetDataBufferUBYTE(value, 0);
    Publish(parameter, message);
}

void cZELOptionCard::EntrypointMessage(cJTNetMessage &message)
{
    switch (message.mMethod)
    {
    case P_ENABLE_REDUNDANT:
    case P_INPUT_ROUTING_MODE:
    case P_MODE: break;
    default: cNetObject::EntrypointMessage(message); return;
    }
    if (message.GetLength() < 1)
    {
        ERR_TRACE("ZEL card value of %d bytes refused", int(message.GetLength()));
        return;
    }
    switch (message.mMethod)
    {
    case P_MODE: ModeReceived(message); return;
    case P_INPUT_ROUTING_MODE:
        mInputRoutingMode.store(eZelInputRoutingMode(message.GetDataBufferUBYTE(0)));
        UpdateMode();
        return;
    default:
        mEnableRedundant.store(message.GetDataBufferUBYTE(0) != 0);
        UpdateMode();
        return;
    }
}

void cZELOptionCard::ModeReceived(cJTNetMessage &message)
{
    const int mode = message.GetDataBufferUBYTE(0);
    if (!IsMode(mode))
    {
        ERR_TRACE("ZEL card mode %d refused", mode);
        return;
    }
    const sModeRow &row = MODES[mode];
    mMode.store(row.mMode);
    mEnableRedundant.store(row.mEnableRedundant);
    mInputRoutingMode.store(row.mRouting);
    PublishByte(P_ENABLE_REDUNDANT, row.mEnableRedundant ? 1 : 0);
    PublishByte(P_INPUT_ROUTING_MODE, UBYTE(row.mRouting));
    emit ModeChanged(row.mMode);
}

void cZELOptionCard::UpdateMode()
{
    for (const sModeRow &row : MODES)
        if (row.mEnableRedundant == mEnableRedundant.load() && row.mRouting == mInputRoutingMode.load())
        {
            mMode.store(row.mMode);
            InformOthersOfNewMode();
            return;
        }
}

void cZELOptionCard::InformOthersOfNewMode()
{
    PublishByte(P_MODE, UBYTE(mMode.load()));
    emit ModeChanged(mMode.load());
}

void cZELOptionCard::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    switch (sourceMethod)
    {
    case P_MODE:
        mMessage.SetLength(1);
        mMessage.SetDataBufferUBYTE(UBYTE(mMode.load()), 0);
        mMessage.mSource = GetHandle();
        SendReply(connectionId, handle, destinationMethod);
        return;
    case P_ENABLE_REDUNDANT: ERR_TRACE("Cannot sync to source on M_ZEL_OPTION_CARD_ENABLE_REDUNDANT"); return;
    case P_INPUT_ROUTING_MODE: ERR_TRACE("Cannot sync to source on M_ZEL_OPTION_CARD_INPUT_ROUTING_MODE"); return;
    default: cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod); return;
    }
}
