/*
 * Adds a bypass switch to what the socket controller base provides. Changes arrive through the
 * switch's callback or through setSrcBypass, and both end in srcBypassChanged. CollectLinks names
 * the parameters to tie to the shown socket.
 */
#include "TouchScreen/Forms/IO/AESInSRCBypassController.h"

#include "QVTCommon/Protocol/IOScreenProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/Socket.h"
#include "QtGUIComponents/JTNetDrivers/SignalSlotDrivers/QtSignalSlotSwitchDriver.h"

cAESInSRCBypassController::cAESInSRCBypassController(const cControlData &controlData, QObject *parent)
    : cSocketController(controlData, IOScreenProtocol::AES_IN_SAFE_NAME, parent),
      mSRCBypass(MakeSwitch(IOScreenProtocol::AES_IN_SRC_BYPASS_NAME, [this](bool on) { emit srcBypassChanged(on); }))
{
}

cAESInSRCBypassController::~cAESInSRCBypassController() = default;

bool cAESInSRCBypassController::srcBypass() const
{
    return mSRCBypass->GetValue();
}

void cAESInSRCBypassController::setSrcBypass(bool on)
{
    // The signal is emitted here only when Write reports true, so a refused write is not
    // announced.
    if (Write(mSRCBypass.get(), on))
        emit srcBypassChanged(on);
}

void cAESInSRCBypassController::CollectLinks(const cSocketProxy &proxy, const cSocket &socket,
                                             std::vector<sSocketControlLink> &links) const
{
    // The bypass is linked to the socket's digital input by name and parameter; the base adds the
    // safe's link.
    links.push_back(SwitchLink(mSRCBypass.get(), socket.GetDigitalInputName(),
                               socket.GetDigitalInputSRCBypassParameter()));
    AddSafeLink(proxy, socket, links);
}
