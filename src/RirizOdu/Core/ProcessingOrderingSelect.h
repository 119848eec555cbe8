// The order in which an input channel runs its parametric EQ and its
// compressor: one flag of the channel's word in the FPGA input processor,
// kept in the rack's store. The driver owns the unit and writes the flag.
//
// Parameter 0x1000: the flag (1 byte bool, true by default). Status:
// version 1, 2 bytes. Changes are not tracked for scene updates.
//
// Message-dispatch thread only.
#pragma once

#include "JTNet/Core/AudioDriver.h"
#include "QVTCommon/Protocol/ProcessingOrderingProtocol.h"
#include "RirizOdu/Core/AudioObject.h"

class cFPGAInputProc;
class cNonVolatileStorageManager;
class cProcessingOrderingSelectDriver;
struct sInputFlagAddressList;

class cProcessingOrderingSelect : public cAudioObject
{
public:
    static constexpr UWORD SENTINEL_BEGINNING = 292;
    static constexpr UWORD SENTINEL_END = 16912;
    static constexpr UBYTE PROCESSING_ORDERING_SELECT_VERSION = 1;
    static constexpr int STATUS_LENGTH = 2;
    static constexpr UWORD P_ORDER = ProcessingOrderingProtocol::SELECT_P_PEQ_COMP;

    cProcessingOrderingSelect(const char *name, cNonVolatileStorageManager &storage,
                              cProcessingOrderingSelectDriver &driver);
    ~cProcessingOrderingSelect() override;
    cProcessingOrderingSelect(const cProcessingOrderingSelect &) = delete;
    cProcessingOrderingSelect &operator=(const cProcessingOrderingSelect &) = delete;

    void EntrypointMessage(cJTNetMessage &message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // Flag true, written and told to every listener.
    void LoadDefaults();
    void Reset() { LoadDefaults(); }
    // Stores and writes a differing flag; tells nobody.
    void SetPEQComp(bool flag);
    bool GetPEQComp() const { return *mFlag != 0; }

protected:
    void SetStatus(const cJTNetMessage &message) override;
    void PackageStatus() override;
    void CopyDefaultToCurrentStore() override { LoadDefaults(); }

private:
    void InformFlag();

    cProcessingOrderingSelectDriver &mDriver;
    UWORD *mBeginSentinel = nullptr;
    UBYTE *mFlag = nullptr;
    UWORD *mEndSentinel = nullptr;
};

class cProcessingOrderingSelectDriver : public cAudioDriver
{
public:
    // `processor` and `flags` are not owned and may be null.
    cProcessingOrderingSelectDriver(const char *name, cNonVolatileStorageManager &storage, cFPGAInputProc *processor,
                                    const sInputFlagAddressList *flags, UBYTE channel);
    ~cProcessingOrderingSelectDriver() override;

    cProcessingOrderingSelect *GetUnit() const;
    void Reset();
    // Writes the flag, leaving the unit as it is.
    void SetPEQComp(bool flag);
    void SetRecallFilter(bool safe);

private:
    cFPGAInputProc *mProcessor;
    const sInputFlagAddressList *mFlags;
    UBYTE mChannel;
};
