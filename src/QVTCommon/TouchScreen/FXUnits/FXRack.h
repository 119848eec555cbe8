// The user interface's FX rack: the rack's 16 FX units, made once with the
// UI manager holder's point manager and kept for the holder's life. GUI
// thread.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

#include <QObject>

#include <array>

class cAudioSendReceivePointManager;
class cFXUnit;

class cFXRack : public QObject
{
    Q_OBJECT
public:
    static constexpr int NUMBER_OF_FX_UNITS = 16;

    explicit cFXRack(cAudioSendReceivePointManager *points, QObject *parent = nullptr);
    ~cFXRack() override;

    // Unit 0 to 15; null beyond.
    cFXUnit *GetFXUnit(UBYTE n) const;

private:
    std::array<cFXUnit *, NUMBER_OF_FX_UNITS> mUnits{};
};
