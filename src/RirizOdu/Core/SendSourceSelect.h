// The pick-off points of one mix's input sends, "Send Source Select, %s
// %02d %s": where in the input channels the mix takes its sends (default
// post delay) and, for an automatic mic mixer feeding a PAFL bus, its PAFL
// input (default post preamp). The driver turns a point into the input
// mixer's code and has the input mixer write the mix's 128 send gains
// again, so that the new point takes effect.
//
// Parameters: 0x1000 send point, 0x1001 AMM PAFL point (1 byte each).
// Status: version 2, 3 bytes {version, send point, AMM PAFL point};
// version 1 (2 bytes) has no AMM PAFL point.
//
// Message-dispatch thread only.
#pragma once

#include "QVTCommon/Protocol/SendSourceSelectProtocol.h"
#include "JTNet/Core/AudioDriver.h"
#include "RirizOdu/Core/AudioObject.h"

class cInputMixerDriver;
class cNonVolatileStorageManager;
class cSendSourceSelectDriver;

class cSendSourceSelect : public cAudioObject
{
public:
    static constexpr UWORD SENTINEL_BEGINNING = 0xA125;
    static constexpr UWORD SENTINEL_END = 0x3212;
    static constexpr UBYTE SEND_SOURCE_V1 = 1;
    static constexpr UBYTE SEND_SOURCE_V2 = 2;
    static constexpr UBYTE SEND_SOURCE_VERSION = SEND_SOURCE_V2;
    static constexpr int STATUS_LENGTH = 3;
    static constexpr UWORD P_SEND_SOURCE = SendSourceSelectProtocol::P_SEND_SOURCE;
    static constexpr UWORD P_AMM_PAFL_SOURCE = SendSourceSelectProtocol::P_AMM_PAFL_SOURCE;
    static constexpr SLONG DEFAULT_SEND_POINT = 7;
    static constexpr SLONG DEFAULT_AMM_PAFL_POINT = 0;

    // With `storeOnly` the points are stored and the driver never called.
    cSendSourceSelect(const char *name, cNonVolatileStorageManager &storage, cSendSourceSelectDriver &driver,
                      bool storeOnly);
    ~cSendSourceSelect() override;
    cSendSourceSelect(const cSendSourceSelect &) = delete;
    cSendSourceSelect &operator=(const cSendSourceSelect &) = delete;

    void EntrypointMessage(cJTNetMessage &message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // Store and apply; tell nobody.
    void SetSource(SLONG point);
    void SetAMMPAFLInputSource(SLONG point);
    void InformObjectsOfNewSourceSelectSettings();
    void InformObjectsOfNewAMMPaflSourceSettings();
    // The default points, applied; tells nobody.
    void LoadDefaults();
    void Reset() { LoadDefaults(); }

    SLONG GetSendSource() const { return *mSendPoint; }
    SLONG GetAMMPAFLSource() const { return *mAMMPAFLPoint; }

protected:
    void SetStatus(const cJTNetMessage &message) override;
    void PackageStatus() override;
    void CopyDefaultToCurrentStore() override;

private:
    void Apply(SLONG point, bool ammPafl);
    void InformPoint(UWORD method, SLONG point);

    cSendSourceSelectDriver &mDriver;
    bool mStoreOnly;
    UWORD *mBeginSentinel = nullptr;
    SLONG *mSendPoint = nullptr;
    SLONG *mAMMPAFLPoint = nullptr;
    UWORD *mEndSentinel = nullptr;
};

class cSendSourceSelectDriver : public cAudioDriver
{
public:
    static constexpr int NUMBER_OF_MIXES = 64;

    // `inputMixer` may be null (nothing is written). A mix number of 64 or
    // more is traced and the driver writes nothing.
    cSendSourceSelectDriver(const char *name, UBYTE mixNumber, cNonVolatileStorageManager &storage,
                            cInputMixerDriver *inputMixer, bool storeOnly);
    ~cSendSourceSelectDriver() override;

    cSendSourceSelect *GetUnit() const;
    // The input mixer's code of a point (0 post preamp, 1 post insert A,
    // 2 post PEQ, 3 post delay); points it has no code for are traced.
    static int SendSourceCode(SLONG point);
    // Stores the point's code in the send (or AMM PAFL) table at the mix and
    // has the mix's 128 send gains written again.
    void SetSource(SLONG point, bool ammPafl);
    void Reset();
    void SetRecallFilter(bool safe);

private:
    UBYTE mMixNumber;
    cInputMixerDriver *mInputMixer;
};
