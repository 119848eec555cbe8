#include "Surface/Core/Surface/SurfaceFPGAProgramming.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/FPGALoader.h"

#include <memory>

namespace SurfaceFPGAProgrammingDetail
{
// A direct loader: pins are the link's port pins; registers, lengths and
// control are not used in that mode.
struct sDirectLoaderSetup
{
    UBYTE mEndpoint;
    UBYTE mProg;
    UBYTE mInit;
    UBYTE mDone;
};
constexpr sDirectLoaderSetup ROUTING = {4, 38, 2, 39};
constexpr sDirectLoaderSetup ZORVANE = {5, 25, 28, 27};
constexpr UBYTE PIN_VALUE = 0xFF;

std::unique_ptr<cFPGALoader> MakeDirectLoader(cUSBManager *link, const sDirectLoaderSetup &setup,
                                              const UBYTE *image)
{
    return std::make_unique<cFPGALoader>(link, setup.mEndpoint, image, 0, false, 0, false, 0, 0, 1, 1, setup.mProg,
                                         setup.mInit, setup.mDone, 0, 0, 0, PIN_VALUE);
}
} // namespace SurfaceFPGAProgrammingDetail

const UBYTE *cSurfaceFPGAProgramming::GetImage(eImage image)
{
    static const UBYTE placeholders[NUMBER_OF_IMAGES] = {};
    return image < NUMBER_OF_IMAGES ? &placeholders[image] : nullptr;
}

cSurfaceFPGAProgramming::eImage cSurfaceFPGAProgramming::SelectRoutingImage(UBYTE hardwareId)
{
    return hardwareId == 16 || hardwareId == 32 || hardwareId == 64 ? IMAGE_ROUTING_ARTIX15 : IMAGE_ROUTING;
}

cSurfaceFPGAProgramming::eImage cSurfaceFPGAProgramming::SelectZorvaneImage(UBYTE hardwareId)
{
    if (hardwareId == 4 || hardwareId == 64)
        return IMAGE_ZORVANE_LATTICE;
    if (hardwareId == 16 || hardwareId == 48)
        return IMAGE_ZORVANE_LX9;
    return IMAGE_ZORVANE_LX16;
}

cSurfaceFPGAProgramming::cSurfaceFPGAProgramming(cUSBManager *link) : cUSBDriverBase(link)
{
    AddDriver(LINK_ORDER, 0);
    USBStart();
    RemoveDriver();
    Program();
}

cSurfaceFPGAProgramming::~cSurfaceFPGAProgramming() { RemoveDriver(); }

void cSurfaceFPGAProgramming::Program()
{
    using namespace SurfaceFPGAProgrammingDetail;
    mStatus = STATUS_OK;
    cUSBManager *link = GetUSBManager();
    if (link == nullptr)
        return;
    link->USBSetPortPin(PIN_PROGRAMMED, false);

    std::unique_ptr<cFPGALoader> routing =
        MakeDirectLoader(link, ROUTING, GetImage(SelectRoutingImage(mHardwareId)));
    if (!routing->GetSuccess())
    {
        ERR_TRACE("Surface Routing FPGA Programming failed");
        mStatus = ROUTING_FPGA_FAILED;
        return;
    }
    std::unique_ptr<cFPGALoader> zorvane =
        MakeDirectLoader(link, ZORVANE, GetImage(SelectZorvaneImage(mHardwareId)));
    if (zorvane->GetSuccess())
    {
        link->USBSetPortPin(PIN_PROGRAMMED, true);
    }
    else
    {
        ERR_TRACE("Zorvane FPGA Programming failed");
        mStatus = ZORVANE_FPGA_FAILED;
    }
}

bool cSurfaceFPGAProgramming::USBSetup() { return GetFile() != nullptr && !mRead; }

void cSurfaceFPGAProgramming::USBReturn()
{
    const tBoardStreamPtr &file = GetFile();
    if (file != nullptr && file->Read(&mHardwareId, NUMBER_OF_BOARD_ID_BYTES) < NUMBER_OF_BOARD_ID_BYTES)
        ERR_TRACE("Surface FPGA programming: no hardware id byte");
    mRead = true;
}
