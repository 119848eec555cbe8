// The QML back end of the I/O screen's virtual sound-check controls: the
// I/O port list, the mode switch and the first and last socket of the
// range, each a driver linked (synced, both ways) to the rack patch bay
// "Channel Mapper". It keeps the socket model in step with the choice: the
// virtual sound-check sockets that the card in the chosen port can carry
// exist and no others, and in record-send mode the chosen port's outputs in
// the range carry the record-send mark. It also says whether the chosen
// port can be used, which patches a mode would override and why a virtual
// sound-check socket is unavailable.
//
// The drivers' names carry the screen's type prefix. The matrix host owns
// one and publishes it as "soundCheckBackend"; RegisterQmlType makes its
// enumeration known to QML. GUI thread.
#pragma once

#include "QVTQtGUIComponents/ControlData.h"
#include "QVTQtGUIComponents/QmlBackEnds/QMLContinuousControllerBackend.h"
#include "QVTQtGUIComponents/QmlBackEnds/QMLListBoxBackend.h"
#include "QtGUIComponents/JTNetDrivers/SignalSlotDrivers/QtSignalSlotSwitchDriver.h"

#include <QObject>
#include <QString>

#include <memory>

class cOptionCard;

class cVirtualSoundCheckBackend : public QObject, public cControlData
{
    Q_OBJECT
    Q_PROPERTY(cQMLListBoxBackend *portSelectBackend READ GetPortSelectBackend CONSTANT)
    Q_PROPERTY(cQtSignalSlotSwitchDriver *modeDriver READ GetModeDriver CONSTANT)
    Q_PROPERTY(cQMLContinuousControllerBackend *startSocketBackend READ GetStartSocketBackend CONSTANT)
    Q_PROPERTY(cQMLContinuousControllerBackend *endSocketBackend READ GetEndSocketBackend CONSTANT)
    Q_PROPERTY(bool currentPortValid READ GetCurrentPortValid WRITE setCurrentPortValid NOTIFY
                   currentPortValidChanged)

public:
    enum eVirtualSoundCheckMode
    {
        VirtualSoundCheckOff = 0,
        VirtualSoundCheckRecord = 1,
        VirtualSoundCheckOn = 2
    };
    Q_ENUM(eVirtualSoundCheckMode)

    // The I/O ports on offer (0 to 2 the rack's, 3 and 4 the surface's),
    // and the port number that addresses the virtual sound-check sockets
    // in the socket model.
    static constexpr int NUMBER_OF_PORTS = 5;
    static constexpr int VIRTUAL_SOUND_CHECK_PORT = 5;

    // Makes the drivers, follows the socket proxies' topology and the
    // option cards' reports, and queues the links to the rack's patch bay.
    cVirtualSoundCheckBackend(const cControlData &controlData, QObject *parent);
    ~cVirtualSoundCheckBackend() override;
    cVirtualSoundCheckBackend(const cVirtualSoundCheckBackend &) = delete;
    cVirtualSoundCheckBackend &operator=(const cVirtualSoundCheckBackend &) = delete;

    // "VirtualSoundCheckBackend" in JTItems 1.0, not creatable from QML.
    static void RegisterQmlType();

    cQMLListBoxBackend *GetPortSelectBackend() const { return mPortSelect.get(); }
    cQtSignalSlotSwitchDriver *GetModeDriver() const { return mMode.get(); }
    cQMLContinuousControllerBackend *GetStartSocketBackend() const { return mStart.get(); }
    cQMLContinuousControllerBackend *GetEndSocketBackend() const { return mEnd.get(); }
    bool GetCurrentPortValid() const { return mCurrentPortValid; }

public slots:
    // Lets go of the surface's external control where it drives the first
    // or the last socket; the screen calls it before it switches a mode on.
    void applySelection();
    // One line per socket of the range whose output on the chosen port and
    // whose virtual sound-check input are both patched: the output's source
    // and name for record send, the other way round for virtual sound
    // check; empty for any other mode.
    QString willOverrideActive(eVirtualSoundCheckMode Mode) const;
    // Why virtual sound-check socket `SocketIndex` (from 0) is unavailable;
    // empty when it is available.
    QString socketUnavailableReason(int SocketIndex) const;
    void setCurrentPortValid(bool currentPortValid);

signals:
    void currentPortValidChanged(bool currentPortValid);

private slots:
    void UpdateSocketPresence();
    void ModeChangedSlot();

private:
    int Port() const;
    // The range's first and last socket, counted from 1.
    int First() const;
    int Last() const;
    // The card in the chosen port; null without one.
    const cOptionCard *ChosenCard() const;
    bool ChosenPortFreeOfTheLink() const;
    void AllowAnEmptyRange();
    void LinkToPatchBay();

    std::unique_ptr<cQMLListBoxBackend> mPortSelect;
    std::unique_ptr<cQtSignalSlotSwitchDriver> mMode;
    std::unique_ptr<cQMLContinuousControllerBackend> mStart;
    std::unique_ptr<cQMLContinuousControllerBackend> mEnd;
    bool mCurrentPortValid = false;
};
