// The two kinds of EQ graph band: a parametric band (bell, shelves, 12 dB
// per octave low- and high-pass) and a channel high-pass filter with its
// four slopes.
#pragma once

#include "QtGUIComponents/qml/PEQQmlBandBase.h"

class cPEQQmlBand : public cPEQQmlBandBase
{
    Q_OBJECT
    Q_PROPERTY(eType type READ type WRITE setType)
public:
    enum eType
    {
        BELL = 0,
        LFSHELF = 1,
        HFSHELF = 2,
        LPASS = 3,
        HPASS = 4
    };
    Q_ENUM(eType)

    explicit cPEQQmlBand(QObject *parent = nullptr) : cPEQQmlBandBase(parent) {}

    void UpdateSPlaneCalculation() override;
    void SetType(UBYTE type) override;
    UBYTE GetType() const override { return UBYTE(mType); }
    eType type() const { return eType(mType); }
    void setType(eType type) { SetType(UBYTE(type)); }
    // Bell and shelves take the gain from the vertical position; the
    // filters keep theirs (GainChanged is still emitted).
    Q_INVOKABLE void setDragPos(int XPos, int YPos) override;
    // Millimetres of finger spread: spreading narrows the band.
    Q_INVOKABLE void setPinchDelta(double PinchDelta) override;
};

class cHPFQmlBand : public cPEQQmlBandBase
{
    Q_OBJECT
public:
    enum eHighPassType
    {
        BUTTERWORTH_12DB = 0,
        BUTTERWORTH_18DB = 1,
        BUTTERWORTH_24DB = 2,
        BESSEL_18DB = 3
    };

    explicit cHPFQmlBand(QObject *parent = nullptr) : cPEQQmlBandBase(parent) {}

    void UpdateSPlaneCalculation() override;
    void SetType(UBYTE type) override;
    UBYTE GetType() const override { return UBYTE(mType); }
};
