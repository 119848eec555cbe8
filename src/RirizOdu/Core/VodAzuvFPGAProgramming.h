// Programs the rack's five FPGAs when the rack starts with its board: the
// mix FPGA, then the Zorvane and Strond link FPGAs by the main board's
// hardware id, the audio slave FPGA by the audio board's id, and the DSP FX
// FPGA. Each is one managed loader; the first failure ends the sequence with
// its status. The object does its work in its constructor; the rack root
// reads the status and the ids, then deletes it.
#pragma once

#include "QVTCommon/USBManager.h"

class cVodAzuvFPGAProgramming : public cUSBDriverBase
{
public:
    static constexpr UBYTE LINK_ORDER = 21;
    static constexpr int NUMBER_OF_BOARD_ID_BYTES = 1;

    enum eStatus
    {
        STATUS_OK = 0,
        MIX_FPGA_FAILED = 7,
        ZORVANE_FPGA_FAILED = 8,
        STROND_FPGA_FAILED = 9,
        AUDIO_SLAVE_FPGA_FAILED = 10,
        DSP_FX_FPGA_FAILED = 11,
    };

    // The images the rack carries, by the byte counts given to the loader.
    enum eImage
    {
        IMAGE_MIX = 0,
        IMAGE_ZORVANE_LX16,
        IMAGE_ZORVANE_LX9,
        IMAGE_ZORVANE_LATTICE,
        IMAGE_T2_STROND,
        IMAGE_STROND_LATTICE,
        IMAGE_AUDIO_SLAVE,
        IMAGE_AUDIO_SLAVE_LATTICE,
        IMAGE_DSP_FX,
        IMAGE_DSP_FX_LATTICE,
        NUMBER_OF_IMAGES
    };
    static ULONG GetImageSize(eImage image);
    static const UBYTE *GetImage(eImage image);
    // The images of a main board id, or false for an id not in the list.
    static bool SelectLinkImages(UBYTE mainBoardId, eImage &zorvane, eImage &strond);
    // The audio slave image of an audio board id, or false.
    static bool SelectAudioSlaveImage(UBYTE audioBoardId, eImage &image);

    cVodAzuvFPGAProgramming(cUSBManager *link, UBYTE mainBoardHardwareId);
    ~cVodAzuvFPGAProgramming() override;

    // 0: programmed.
    int GetResult() const { return mStatus; }
    UBYTE GetAudioSlaveBoardHardwareId() const { return mAudioBoardId; }
    UBYTE GetFXBoardHardwareId() const { return mSecondId; }

    // States 0 and 1 read the two id bytes, 2 ends the reading; state 4
    // makes one last transfer.
    bool USBSetup() override;
    void USBReturn() override;

private:
    void Program(UBYTE mainBoardHardwareId);
    UBYTE ReadIdByte();

    UBYTE mAudioBoardId = 0;
    UBYTE mSecondId = 0;
    int mState = 0;
    bool mDSPFxLattice = false;
    int mStatus = STATUS_OK;
};
