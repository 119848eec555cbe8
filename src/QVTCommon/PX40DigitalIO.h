// Digital input and output pairs: an input pair's sample-rate converter
// bypass and an output pair's sample rate, each one net object (one
// parameter, 0x1000) kept in the unit's store with a 2-byte status
// (version 1, the value) for scenes and shows, driving a driver that owns
// it. The rack's, the surface's and the option cards' drivers derive from
// the two driver bases.
//
// Dispatch thread only.
#pragma once

#include "JTNet/Core/NetObject.h"
#include "QVTCommon/Protocol/DigitalIOProtocol.h"

class cNonVolatileStorageManager;
class cPX40DigitalInput;
class cPX40DigitalOutput;

enum eDigitalOutputSampleRate : int
{
    DIGITAL_OUTPUT_44K1 = 0,
    DIGITAL_OUTPUT_48K = 1,
    DIGITAL_OUTPUT_88K2 = 2,
    DIGITAL_OUTPUT_96K = 3
};

class cDigitalInputDriverBase
{
public:
    virtual ~cDigitalInputDriverBase() = default;
    virtual void SetSRCBypass(UWORD number, bool bypass) = 0;
    // Null, traced "Invalid Port Number %d", out of range.
    virtual cPX40DigitalInput *GetPX40DigitalInput(UWORD number) const = 0;
    void SetRecallFilter(UWORD number, bool filter);
};

class cDigitalOutputDriverBase
{
public:
    virtual ~cDigitalOutputDriverBase() = default;
    virtual void SetSampleRate(UWORD number, eDigitalOutputSampleRate rate) = 0;
    virtual cPX40DigitalOutput *GetPX40DigitalOutput(UWORD number) const = 0;
    void SetRecallFilter(UWORD number, bool filter);
};

// What the input and the output share: the stored byte, the status, the
// recall filter and change tracking.
class cPX40DigitalSetting : public cNetObject
{
public:
    static constexpr UWORD NUMBER_OF_PARAMETERS = DigitalIOProtocol::NUMBER_OF_PARAMETERS;
    static constexpr UBYTE STATUS_VERSION = 1;
    static constexpr int STATUS_LENGTH = 2;
    static constexpr UWORD SENTINEL_BEGINNING = 0xABF0;
    static constexpr UWORD SENTINEL_END = 0xBA12;

    ~cPX40DigitalSetting() override;
    void EntrypointMessage(cJTNetMessage &message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    void SetRecallFilter(bool filter) { mRecallFilter = filter; }
    bool GetRecallFilter() const { return mRecallFilter; }
    bool IsChanged() const { return mChanged; }
    UWORD GetNumber() const { return mNumber; }
    void ResetStatus();

protected:
    struct sSettingTraits
    {
        UBYTE mDefault;
        // Any byte but 0 reads as 1.
        bool mBoolean;
        // A recalled status equal to the stored one still marks a change.
        bool mEqualRecallIsChange;
    };
    cPX40DigitalSetting(const char *name, UWORD number, const sSettingTraits &traits);
    // The region's value block, between the sentinels.
    void TakeRegion(cNonVolatileStorageManager &storage, qint64 valueSize);
    void *GetValueBlock() const { return mValue; }

    virtual UBYTE ReadValue() const = 0;
    virtual void WriteValue(UBYTE value) = 0;
    // Hands the stored value to the driver.
    virtual void Drive() = 0;

private:
    // The value as stored: a boolean's byte normalised, a rate as it came.
    UBYTE Taken(UBYTE value) const;
    void SetStatus(const cJTNetMessage &message);
    void SendStatus(const cJTNetMessage &request);

    UWORD mNumber;
    sSettingTraits mTraits;
    UWORD *mSentinelBeginning = nullptr;
    void *mValue = nullptr;
    UWORD *mSentinelEnd = nullptr;
    bool mRecallFilter = false;
    bool mTrackingChanges = false;
    bool mChanged = false;
};

class cPX40DigitalInput : public cPX40DigitalSetting
{
public:
    cPX40DigitalInput(cNonVolatileStorageManager &storage, cDigitalInputDriverBase *driver, UWORD number,
                      const char *name);
    bool GetSRCBypass() const { return ReadValue() != 0; }

private:
    UBYTE ReadValue() const override;
    void WriteValue(UBYTE value) override;
    void Drive() override;

    cDigitalInputDriverBase *mDriver;
};

class cPX40DigitalOutput : public cPX40DigitalSetting
{
public:
    cPX40DigitalOutput(cNonVolatileStorageManager &storage, cDigitalOutputDriverBase *driver, UWORD number,
                       const char *name);
    eDigitalOutputSampleRate GetSampleRate() const { return eDigitalOutputSampleRate(ReadValue()); }

private:
    UBYTE ReadValue() const override;
    void WriteValue(UBYTE value) override;
    void Drive() override;

    cDigitalOutputDriverBase *mDriver;
};
