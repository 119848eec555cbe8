// The user interface's rack of the 64 multiband dynamics (Kiv6) unit
// clients, made once with the UI manager holder's point manager (under the
// dispatch lock: the clients register as net objects) and kept for the
// holder's life. Clients 2k and 2k + 1 are each other's stereo pair. The
// holder names the rack's unit prefix once the rack has been found.
// GUI thread. A QObject only so that the holder can keep it.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "JTNet/Core/NetObjectPtr.h"
#include "QVTCommon/TouchScreen/Dynamics/DynamicsUnitClient.h"

#include <QObject>

#include <array>

class cAudioSendReceivePointManager;

class cDynamicsRack : public QObject
{
    Q_OBJECT
public:
    static constexpr int NUMBER_OF_UNITS = 64;

    explicit cDynamicsRack(cAudioSendReceivePointManager *points, QObject *parent = nullptr);
    // With the rack's configuration known at once, so that the clients'
    // first validation already reads it.
    cDynamicsRack(cAudioSendReceivePointManager *points, const cDynamicsUnitClient::sInsertConfiguration &configuration,
                  QObject *parent = nullptr);
    ~cDynamicsRack() override;

    // Links every client, in unit order, to "<prefix>Dynamics Unit %02d".
    // Caller holds the dispatch lock.
    void SetTargetHostName(const char *prefix);

    // Unit 0 to 63; null beyond (the number comes from the patch model).
    cDynamicsUnitClient *GetDynamicsUnitClient(UBYTE n) const;
    cDynamicsUnitClient *GetUnit(int n) const;
    // The first unit whose input nothing feeds (mono), or the first free
    // pair n, n + 1 with n even (stereo); 0 when none is free.
    UBYTE FindFirstFreeUnit(bool mono) const;

    // The rack's mixes and input pairs, as the insert rules read them: to
    // every client. A change is checked against every unit's patch at once
    // (a loop valid on mono inputs may not be one on a stereo pair), before
    // the channels follow the change. GUI thread, never under the point
    // manager's lock.
    void SetInsertConfiguration(const cDynamicsUnitClient::sInsertConfiguration &configuration);
    cDynamicsUnitClient::sInsertConfiguration GetInsertConfiguration() const { return mConfiguration; }

public slots:
    // Passed to every client, in unit order. GUI thread.
    void MixerConfigurationChanged(bool unchanged);
    void InputConfigurationChanged();

private:
    void ValidatePair(int n);

    cAudioSendReceivePointManager *const mPoints;
    cDynamicsUnitClient::sInsertConfiguration mConfiguration;
    std::array<tNetObjectPtr<cDynamicsUnitClient>, NUMBER_OF_UNITS> mUnits;
};
