// The user interface's rack of the 64 multiband dynamics (Kiv6) units,
// made once with the UI manager holder's point manager. GUI thread.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

#include <QObject>

#include <array>

class cAudioSendReceivePointManager;
class cDynamicsUnitClient;

class cDynamicsRack : public QObject
{
    Q_OBJECT
public:
    static constexpr int NUMBER_OF_UNITS = 64;

    explicit cDynamicsRack(cAudioSendReceivePointManager *points, QObject *parent = nullptr);
    ~cDynamicsRack() override;

    // Unit 0 to 63; null beyond.
    cDynamicsUnitClient *GetUnit(int n) const;
    // The first unit whose input nothing feeds (mono), or the first free
    // pair n, n + 1 with n even (stereo); 0 when none is free.
    UBYTE FindFirstFreeUnit(bool mono) const;

private:
    std::array<cDynamicsUnitClient *, NUMBER_OF_UNITS> mUnits{};
};
