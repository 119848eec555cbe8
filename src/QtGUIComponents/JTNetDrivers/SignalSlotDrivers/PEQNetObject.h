// The bands of a multi-band EQ gathered in one local net object, each of
// its parameters linkable to a parameter of any other object (a channel's
// PEQ or its filter pair). A parameter without a source takes a default.
//
// Parameters, N bands, band b: 0x1000 fully bypassed (u8); 0x1001 + b gain
// (gain word); + N + b frequency; + 2N + b width; + 3N + b type (u8);
// + 4N + b constant-Q (not handled); + 5N + b range (minimum word, maximum
// word); + 6N + b Q ranges (not handled); + 7N + b bypass (u8).
//
// Threads: received values are stored and signalled on the dispatch
// thread (GUI receivers get them queued); the setters run on the GUI
// thread and send under the dispatch lock. Band values are single words
// and bytes read without a lock.
#pragma once

#include "JTNet/Core/NetObject.h"
#include "QtGUIComponents/JTNetDrivers/SignalSlotDrivers/PEQDriverInterface.h"

#include <atomic>
#include <memory>

class cPEQNetObject : public cPEQDriverInterface, public cNetObject
{
    Q_OBJECT
public:
    enum eBlock
    {
        GAIN_BLOCK = 0,
        FREQ_BLOCK,
        WIDTH_BLOCK,
        TYPE_BLOCK,
        CONST_Q_BLOCK,
        FREQ_RANGE_BLOCK,
        Q_RANGES_BLOCK,
        BYPASS_BLOCK,
        NUMBER_OF_BLOCKS
    };
    static constexpr UWORD M_FULLY_BYPASSED = PARAMETER_BASE;

    // Under the dispatch lock.
    cPEQNetObject(QObject *parent, const char *name, UBYTE numberOfBands);
    ~cPEQNetObject() override;

    UBYTE GetNumberOfBands() const { return mNumberOfBands; }
    // The parameter of a block for a band.
    UWORD ParameterOf(eBlock block, UBYTE band) const;

    GAIN GetGain(uint BandIndex) const override;
    UWORD GetFreq(uint BandIndex) const override;
    UWORD GetWidth(uint BandIndex) const override;
    UWORD GetFreqMin(uint BandIndex) const override;
    UWORD GetFreqMax(uint BandIndex) const override;
    UBYTE GetType(uint BandIndex) const override;
    bool IsBypassed(uint BandIndex) const override;
    bool IsFullyBypassed() const override { return mFullyBypassed.load(); }

    // GUI thread: each sends one parameter again (a band out of range is
    // traced and sends nothing).
    void SendGainMessage(UBYTE band);
    void SendFreqMessage(UBYTE band);
    void SendQMessage(UBYTE band);
    void SendEQTypeMessage(UBYTE band);
    void SendBypassMessage(UBYTE band);
    void SendFreqRangeMessage(UBYTE band);
    void SendFullyBypassedMessage();
    // Per band: gain, frequency, width and range.
    void ReSend();

    void LinkBypass(const char *sourceName, UWORD sourceParameter, UBYTE remove);
    // A source parameter of 0 applies the default (signalled only when it
    // changes the stored value).
    void LinkBand(int band, const char *sourceName, UWORD bypassParameter, UWORD freqRangeParameter,
                  UWORD freqParameter, UWORD widthParameter, UWORD gainParameter, UWORD typeParameter, UBYTE remove,
                  bool defaultBypass, UWORD defaultMinimum, UWORD defaultMaximum, UWORD defaultFreq,
                  UWORD defaultWidth, GAIN defaultGain, UBYTE defaultType);

    void EntrypointMessage(cJTNetMessage &message) override;
    // A listener linked with sync is sent the parameter's current value.
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

signals:
    void numberOfBandsChanged();

public slots:
    void SetBandGain(uint BandIndex, GAIN Gain) override;
    void SetBandFreq(uint BandIndex, UWORD Freq) override;
    void SetBandWidth(uint BandIndex, UWORD Width) override;
    void SetBandFreqRange(uint BandIndex, UWORD FreqMin, UWORD FreqMax) override;
    void SetBandType(uint BandIndex, UBYTE Type) override;
    void SetBandBypassed(uint BandIndex, bool Bypass) override;
    void SetFullyBypassed(bool Bypass) override;

private:
    bool BandInRange(uint band) const;
    // Sends the payload on a parameter to every linked object, under the
    // dispatch lock.
    void SendParameter(UWORD parameter, const UBYTE *payload, UWORD length);
    void Receive(eBlock block, UBYTE band, const cJTNetMessage &message);

    const UBYTE mNumberOfBands;
    std::unique_ptr<std::atomic<GAIN>[]> mGains;
    std::unique_ptr<std::atomic<UWORD>[]> mFreqs;
    std::unique_ptr<std::atomic<UWORD>[]> mWidths;
    std::unique_ptr<std::atomic<UBYTE>[]> mTypes;
    std::unique_ptr<std::atomic<UWORD>[]> mFreqMins;
    std::unique_ptr<std::atomic<UWORD>[]> mFreqMaxs;
    std::unique_ptr<std::atomic<bool>[]> mBypassed;
    std::atomic<bool> mFullyBypassed{false};
};
