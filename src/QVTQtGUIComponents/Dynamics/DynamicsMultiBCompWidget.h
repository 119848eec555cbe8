// The multiband compressor graph of the dynamics page: three or four bands
// split by three crossovers over the shared grid, their gain reductions
// from "<form> Meter Netobject", and which band or crossover the external
// controller drives. GUI thread.
#pragma once

#include "QVTQtGUIComponents/Dynamics/PravelGraphBase.h"
#include "QVTQtGUIComponents/Dynamics/DynamicsMultiBCompDrivers.h"

class cDynamicsMultiBCompWidget : public cPravelGraphBase
{
    Q_OBJECT
public:
    static constexpr int CROSSOVERS = 3;

    cDynamicsMultiBCompWidget(QWidget *parent, const char *meterObjectName, iDynamicsMultiBCompGainDriver *gainDriver,
                              iDynamicsMultiBCompFreqDriver *freqDriver);

    void SetFreqsTFTActive(bool first, bool second, bool third);
    std::array<bool, CROSSOVERS> GetFreqsTFTActive() const { return mTFTFreqs; }
    void DeSelectGainBand() { mSelectedGainBand = -1; update(); }
    void DeSelectFreq() { mSelectedFreq = -1; update(); }
    // The crossovers are frequency words (4608 an octave above 4 Hz).
    void SetNumberOfActiveBands(bool threeBands, UWORD first, UWORD second, UWORD third);
    bool IsThreeBand() const { return mThreeBands; }

protected:
    std::pair<double, double> BandSpan(int band) const override;
    void PaintCurves(QPainter &painter) override;

private:
    double CrossoverFraction(int crossover) const;

    iDynamicsMultiBCompGainDriver *mGainDriver;
    iDynamicsMultiBCompFreqDriver *mFreqDriver;
    std::array<bool, CROSSOVERS> mTFTFreqs{};
    std::array<UWORD, CROSSOVERS> mCrossovers{};
    int mSelectedGainBand = -1;
    int mSelectedFreq = -1;
    bool mThreeBands = false;
};
