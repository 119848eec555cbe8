/*
 * Links one set of preamp controls to whichever input socket they currently serve. Pad and phantom
 * power are switch drivers and gain is a controller backend, and they keep their values in those
 * objects, so the getters only read them. A change reaches the screen through the changed signals,
 * either from a driver's callback or from a setter whose write succeeded. CollectLinks pairs the
 * drivers with the controls of the socket's preamp.
 */
#include "TouchScreen/Forms/IO/MicPreController.h"

#include "JTNet/Core/ContinuousController.h"
#include "QVTCommon/Protocol/AnalogueInputProtocol.h"
#include "QVTCommon/Protocol/IOScreenProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/Socket.h"
#include "QVTQtGUIComponents/QmlBackEnds/QMLContinuousControllerBackend.h"
#include "QtGUIComponents/JTNetDrivers/ExternalControllerManagerBase.h"
#include "QtGUIComponents/JTNetDrivers/SignalSlotDrivers/QtSignalSlotSwitchDriver.h"

// The switch callbacks only emit, since pad() and phantomPower() read the driver again. Gain has
// no signal here because QML is handed the backend object itself.
cMicPreController::cMicPreController(const cControlData &controlData, QObject *parent)
    : cSocketController(controlData, IOScreenProtocol::MIC_PRE_SAFE_NAME, parent),
      mPad(MakeSwitch(IOScreenProtocol::MIC_PRE_PAD_NAME, [this](bool on) { emit padChanged(on); })),
      mPhantomPower(
          MakeSwitch(IOScreenProtocol::MIC_PRE_PHANTOM_POWER_NAME, [this](bool on) { emit phantomPowerChanged(on); })),
      mGain(std::make_unique<cQMLContinuousControllerBackend>(
          ApplyPrefix(controlData.GetTouchScreenType(), IOScreenProtocol::MIC_PRE_GAIN_NAME), controlData,
          GAIN_MINIMUM, GAIN_MAXIMUM, false))
{
}

cMicPreController::~cMicPreController()
{
    // The screen's rotary may still be driving the gain.
    if (cExternalControllerManagerBase *manager = GetExternalControllerManager())
        manager->DisconnectThisWidget(mGain.get());
}

bool cMicPreController::pad() const
{
    return mPad->GetValue();
}

bool cMicPreController::phantomPower() const
{
    return mPhantomPower->GetValue();
}

QObject *cMicPreController::gainBackend() const
{
    return mGain.get();
}

void cMicPreController::setPad(bool on)
{
    // The signal depends on the result of Write, so a false result leaves bound QML items as they
    // were.
    if (Write(mPad.get(), on))
        emit padChanged(on);
}

void cMicPreController::setPhantomPower(bool on)
{
    if (Write(mPhantomPower.get(), on))
        emit phantomPowerChanged(on);
}

// Every link but the safe one is made here and names the preamp taken from the socket, so the same
// drivers serve another socket by collecting again.
void cMicPreController::CollectLinks(const cSocketProxy &proxy, const cSocket &socket,
                                     std::vector<sSocketControlLink> &links) const
{
    const std::string &preamp = socket.GetPreampName();
    links.push_back(SwitchLink(mPad.get(), preamp, AnalogueInputProtocol::P_PAD));
    links.push_back(SwitchLink(mPhantomPower.get(), preamp, AnalogueInputProtocol::P_PHANTOM_POWER));
    AddSafeLink(proxy, socket, links);
    // The link needs the driver's net object name. Without a driver the gain is left out and the
    // other links still stand.
    if (const cQtSignalSlotContinuousControllerDriver *driver = mGain->GetDriver())
        links.push_back({preamp, AnalogueInputProtocol::P_GAIN, driver->netObjectName().toStdString(),
                         cContinuousController::M_CONTINUOUS_CONTROLLER_VALUE});
}
