// The stereo image of an input channel, "Stereo Image Input Channel %02d":
// a width (0 to 100) and a mode (0 to 7) that set two gains of the FPGA
// input processor, one on the channel's own signal and one on its stereo
// partner's. The block acts only while the channel's pair is stereo; a mono
// channel keeps full width, mode 0, whatever it stores. The unit keeps and
// reports any width and mode it is sent; only the driver limits them.
//
// Parameters: 0x1000 width (UWORD), 0x1001 mode (UBYTE). Status: version 1,
// 4 bytes {version, width BE16, mode}.
//
// Message-dispatch thread only.
#pragma once

#include "QVTCommon/Protocol/StereoImageProtocol.h"
#include "JTNet/Core/AudioDriver.h"
#include "RirizOdu/Core/AudioObject.h"
#include "QVTCommon/Protocol/StereoImageProtocol.h"

class cFPGAInputProc;
class cNonVolatileStorageManager;
class cStereoImageDriver;

class cStereoImage : public cAudioObject
{
public:
    static constexpr UWORD SENTINEL_BEGINNING = 0x2B55;
    static constexpr UWORD SENTINEL_END = 0x9771;
    static constexpr UBYTE STEREO_IMAGE_VERSION1 = 1;
    static constexpr int STATUS_LENGTH = 4;
    static constexpr UWORD P_WIDTH = StereoImageProtocol::P_WIDTH;
    static constexpr UWORD P_MODE = StereoImageProtocol::P_MODE;
    static constexpr UWORD DEFAULT_WIDTH = 100;
    static constexpr UBYTE DEFAULT_MODE = 0;

    cStereoImage(const char *name, cStereoImageDriver &driver, UBYTE channel, cNonVolatileStorageManager &storage);
    ~cStereoImage() override;
    cStereoImage(const cStereoImage &) = delete;
    cStereoImage &operator=(const cStereoImage &) = delete;

    void EntrypointMessage(cJTNetMessage &message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // Width 100, mode 0, applied and told to every listener.
    void LoadDefaults();
    void Reset() { LoadDefaults(); }
    void InformObjectsOfNewSettings();
    // Follows the rack's input stereo configuration: a pair that turned
    // stereo or mono returns to its defaults.
    void NewInputStereoConfiguration();
    void SetIsStereo(bool stereo) { mStereo = stereo; }
    // Hands the driver what the channel should hear.
    void UpdateDriver();

    UWORD GetWidth() const { return *mWidth; }
    UBYTE GetMode() const { return *mMode; }
    bool IsStereo() const { return mStereo; }

protected:
    void SetStatus(const cJTNetMessage &message) override;
    void PackageStatus() override;
    void CopyDefaultToCurrentStore() override { LoadDefaults(); }

private:
    cStereoImageDriver &mDriver;
    UBYTE mChannel;
    bool mStereo = false;
    UWORD *mBeginSentinel = nullptr;
    UWORD *mWidth = nullptr;
    UBYTE *mMode = nullptr;
    UWORD *mEndSentinel = nullptr;
};

class cStereoImageDriver : public cAudioDriver
{
public:
    static constexpr int MAXIMUM_WIDTH = 100;
    static constexpr int NUMBER_OF_MODES = 8;

    // `processor` may be null: nothing is written.
    cStereoImageDriver(const char *name, bool left, cNonVolatileStorageManager &storage, UBYTE channel,
                       cFPGAInputProc *processor, UWORD ownGainAddress, UWORD partnerGainAddress);
    ~cStereoImageDriver() override;

    cStereoImage *GetUnit() const;
    // Writes the own-signal gain, then the partner's; a width above 100 is
    // limited (traced), a mode above 7 writes two zeros (traced).
    void SetStereoImage(int width, int mode);
    void Reset();
    void NewInputStereoConfiguration();
    void SetIsStereo(bool stereo);
    void SetRecallFilter(bool safe);

    // The gains of a width: direct, cross and side (GAIN steps).
    static SWORD DirectGain(int width);
    static SWORD CrossGain(int width);
    static SWORD SideGain(int width);

private:
    bool mLeft;
    cFPGAInputProc *mProcessor;
    UWORD mOwnGainAddress;
    UWORD mPartnerGainAddress;
};
