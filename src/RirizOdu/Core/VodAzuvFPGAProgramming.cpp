#include "RirizOdu/Core/VodAzuvFPGAProgramming.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/FPGALoader.h"

#include <algorithm>
#include <memory>
#include <mutex>
#include <vector>

namespace VodAzuvFPGAProgrammingDetail
{
constexpr ULONG IMAGE_SIZES[cVodAzuvFPGAProgramming::NUMBER_OF_IMAGES] = {
    0, 464476, 340884, 582372, 464196, 584690, 341160, 582372, 801462, 1034646};
constexpr UWORD CONTROL = 0x1400;
constexpr UBYTE PIN_VALUE = 0xFF;
constexpr UBYTE PIN_RESET = 11;
constexpr UBYTE PIN_CONFIGURE = 73;
constexpr UBYTE PIN_DSP_FX_ENABLE = 17;

struct sLoaderSetup
{
    UBYTE mEndpoint;
    UBYTE mWriteRegister;
    UBYTE mReadRegister;
    UBYTE mReadLength;
    UBYTE mProg;
    UBYTE mInit;
    UBYTE mDone;
    UWORD mSpare;
};
constexpr sLoaderSetup MIX = {14, 34, 15, 2, 0x01, 0x01, 0x02, 1024};
constexpr sLoaderSetup ZORVANE = {9, 34, 15, 2, 0x02, 0x04, 0x08, 2048};
constexpr sLoaderSetup STROND = {12, 34, 15, 2, 0x04, 0x10, 0x20, 2048};
constexpr sLoaderSetup AUDIO_SLAVE = {58, 36, 36, 1, 0x01, 0x80, 0x40, 3072};
constexpr sLoaderSetup DSP_FX = {23, 21, 21, 1, 0x01, 0x40, 0x80, 3072};
} // namespace VodAzuvFPGAProgrammingDetail

ULONG cVodAzuvFPGAProgramming::GetImageSize(eImage image)
{
    return image < NUMBER_OF_IMAGES ? VodAzuvFPGAProgrammingDetail::IMAGE_SIZES[image] : 0;
}

const UBYTE *cVodAzuvFPGAProgramming::GetImage(eImage image)
{
    // Made on first use, of the size the loader is given (one byte for an
    // empty image), with a fixed pattern.
    static std::vector<UBYTE> images[NUMBER_OF_IMAGES];
    static std::once_flag made[NUMBER_OF_IMAGES];
    if (image >= NUMBER_OF_IMAGES)
        return nullptr;
    std::call_once(made[image], [image] {
        std::vector<UBYTE> &bytes = images[image];
        bytes.resize(std::max<ULONG>(GetImageSize(image), 1));
        for (size_t i = 0; i < bytes.size(); ++i)
            bytes[i] = UBYTE((i * 31 + image * 7) & 0xFF);
    });
    return images[image].data();
}

bool cVodAzuvFPGAProgramming::SelectLinkImages(UBYTE mainBoardId, eImage &zorvane, eImage &strond)
{
    switch (mainBoardId)
    {
    case 1: zorvane = IMAGE_ZORVANE_LX16; strond = IMAGE_T2_STROND; return true;
    case 3:
    case 17: zorvane = IMAGE_ZORVANE_LX9; strond = IMAGE_T2_STROND; return true;
    case 5:
    case 19: zorvane = IMAGE_ZORVANE_LATTICE; strond = IMAGE_STROND_LATTICE; return true;
    default: return false;
    }
}

bool cVodAzuvFPGAProgramming::SelectAudioSlaveImage(UBYTE audioBoardId, eImage &image)
{
    if ((audioBoardId >= 1 && audioBoardId <= 4) || (audioBoardId >= 17 && audioBoardId <= 19))
    {
        image = IMAGE_AUDIO_SLAVE;
        return true;
    }
    if ((audioBoardId >= 5 && audioBoardId <= 7) || (audioBoardId >= 25 && audioBoardId <= 28))
    {
        image = IMAGE_AUDIO_SLAVE_LATTICE;
        return true;
    }
    return false;
}

cVodAzuvFPGAProgramming::cVodAzuvFPGAProgramming(cUSBManager *link, UBYTE mainBoardHardwareId)
    : cUSBDriverBase(link)
{
    AddDriver(LINK_ORDER, 0);
    Program(mainBoardHardwareId);
}

cVodAzuvFPGAProgramming::~cVodAzuvFPGAProgramming() { RemoveDriver(); }

void cVodAzuvFPGAProgramming::Program(UBYTE mainBoardHardwareId)
{
    using namespace VodAzuvFPGAProgrammingDetail;
    cUSBManager *link = GetUSBManager();
    USBStart();
    if (link == nullptr)
        return;
    link->USBSetPortPin(PIN_RESET, true);
    link->USBSetPortPin(PIN_CONFIGURE, false);
    link->USBSetPortPin(PIN_DSP_FX_ENABLE, false);

    // The loaders of the steps that ran, deleted latest first on return.
    std::vector<std::unique_ptr<cFPGALoader>> loaders;
    struct sLoadersDeleter
    {
        std::vector<std::unique_ptr<cFPGALoader>> &mLoaders;
        ~sLoadersDeleter()
        {
            while (!mLoaders.empty())
                mLoaders.pop_back();
        }
    } deleter{loaders};
    const auto load = [&](const sLoaderSetup &setup, eImage image) {
        loaders.push_back(std::make_unique<cFPGALoader>(
            link, setup.mEndpoint, GetImage(image), GetImageSize(image), false, 0, true, setup.mWriteRegister,
            setup.mReadRegister, 1, setup.mReadLength, setup.mProg, setup.mInit, setup.mDone, 0, setup.mSpare,
            CONTROL, PIN_VALUE));
        return loaders.back()->GetSuccess();
    };

    if (!load(MIX, IMAGE_MIX))
    {
        ERR_TRACE("Mix FPGA Programming failed");
        mStatus = MIX_FPGA_FAILED;
        return;
    }
    eImage zorvane = IMAGE_ZORVANE_LX16;
    eImage strond = IMAGE_T2_STROND;
    if (!SelectLinkImages(mainBoardHardwareId, zorvane, strond))
    {
        ERR_TRACE("Unknown MainBoardHardwareID = 0x%X", mainBoardHardwareId);
        mStatus = ZORVANE_FPGA_FAILED;
        return;
    }
    if (!load(ZORVANE, zorvane))
    {
        ERR_TRACE("Zorvane FPGA Programming failed");
        mStatus = ZORVANE_FPGA_FAILED;
        return;
    }
    if (!load(STROND, strond))
    {
        ERR_TRACE("Strond FPGA Programming failed");
        mStatus = STROND_FPGA_FAILED;
        return;
    }
    eImage audioSlave = IMAGE_AUDIO_SLAVE;
    if (!SelectAudioSlaveImage(mAudioBoardId, audioSlave))
    {
        ERR_TRACE("Unknown Hardware Id = 0x%X", mAudioBoardId);
        mStatus = AUDIO_SLAVE_FPGA_FAILED;
        return;
    }
    if (!load(AUDIO_SLAVE, audioSlave))
    {
        ERR_TRACE("Audio Slave FPGA Programming failed");
        mStatus = AUDIO_SLAVE_FPGA_FAILED;
        return;
    }
    link->USBSetPortPin(PIN_DSP_FX_ENABLE, true);
    if (!load(DSP_FX, mDSPFxLattice ? IMAGE_DSP_FX_LATTICE : IMAGE_DSP_FX))
    {
        ERR_TRACE("DSP Fx FPGA Programming failed");
        mStatus = DSP_FX_FPGA_FAILED;
        return;
    }
    mState = 4;
    USBStart();
}

UBYTE cVodAzuvFPGAProgramming::ReadIdByte()
{
    UBYTE id = 0;
    const tBoardStreamPtr &file = GetFile();
    if (file != nullptr && file->Read(&id, NUMBER_OF_BOARD_ID_BYTES) < NUMBER_OF_BOARD_ID_BYTES)
        ERR_TRACE("FPGA programming: no board id byte in state %d", mState);
    return id;
}

bool cVodAzuvFPGAProgramming::USBSetup()
{
    if (GetFile() == nullptr)
        return false;
    if (mState <= 2)
        return true;
    if (mState == 4)
    {
        mState = 5;
        return true;
    }
    return false;
}

void cVodAzuvFPGAProgramming::USBReturn()
{
    switch (mState)
    {
    case 0: mAudioBoardId = ReadIdByte(); mState = 1; break;
    case 1: mSecondId = ReadIdByte(); mState = 2; break;
    case 2: mState = 3; break;
    default: break;
    }
}
