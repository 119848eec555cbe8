// Feeds the simulator's LCD screen object and brightness object what a
// screen manager or a controller manager on the network may send them: any
// of their parameters with a payload of any length. Recording drivers check
// that every text they are handed lies within the payload it came in.
// Input: object selector, method selector, then the payload.
#include "IPController/Common/IPCtlrBrightnessNetObject.h"
#include "IPController/Common/LCDScreenNetObject.h"
#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/RegistryRouter.h"
#include "QVTCommon/Protocol/IPControllerScreenProtocol.h"
#include "SilentEventLogger.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

namespace LCDScreenObjectFuzzDetail
{
size_t gPayloadLength = 0;

void Check(const std::string &text)
{
    // A text is never longer than the payload it was read from.
    if (text.size() > gPayloadLength)
        std::abort();
}

class cCheckingScreenDriver : public cLCDScreenDriverBase
{
public:
    cCheckingScreenDriver() : cLCDScreenDriverBase("Fuzz IP Controller LCD Screen 01") {}
    ~cCheckingScreenDriver() override { DestroyDriver(); }
    void SetBorderColour(eIPCtlrLCDBacklightColours) override {}
    void SetMixSendColour(eIPCtlrLCDBacklightColours) override {}
    void SetNorthWidgetType(eLCDNorthWidgetType) override {}
    void SetNorthButtonImages(eLCDButtonImages, eLCDButtonImages) override {}
    void SetNorthButtonText(const std::string &text) override { Check(text); }
    void SetNorthButtonWidgetState(bool) override {}
    void SetNorthTextWidgetText(const std::string &text) override { Check(text); }
    void SetMidAreaText1(const std::string &text) override { Check(text); }
    void SetMidAreaText2(const std::string &text) override { Check(text); }
    void SetEastWidgetType(eLCDEastWidgetType) override {}
    void SetEastFaderWidgetValue(UBYTE) override {}
    void SetEastMeterWidgetValue(UBYTE) override {}
    void SetSouthWidgetType(eLCDSouthWidgetType) override {}
    void SetSouthButtonImages(eLCDButtonImages, eLCDButtonImages) override {}
    void SetSouthButtonText(const std::string &text) override { Check(text); }
    void SetSouthButtonWidgetState(bool) override {}
    void SetSouthGainWidgetValue(UBYTE) override {}
    void SetSouthPanWidgetValue(SBYTE) override {}
    void SetSouthTextWidgetTextAlign(eTextHAlign) override {}
    void SetSouthTextWidgetText(const std::string &text) override { Check(text); }
};

class cCheckingBrightnessDriver : public cIPCtlrBrightnessDriverBase
{
public:
    cCheckingBrightnessDriver() : cIPCtlrBrightnessDriverBase("Fuzz IP Controller Brightness Object") {}
    ~cCheckingBrightnessDriver() override { DestroyDriver(); }
    void SetBrightnessValue(UWORD, UWORD, UWORD) override
    {
        if (gPayloadLength < 6)
            std::abort();
    }
};

cCheckingScreenDriver *gScreen = nullptr;
cCheckingBrightnessDriver *gBrightness = nullptr;
} // namespace LCDScreenObjectFuzzDetail

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    using namespace LCDScreenObjectFuzzDetail;
    cSilentEventLogger::Install();
    gRegistryRouter = new cRegistryRouter;
    gScreen = new cCheckingScreenDriver;
    gBrightness = new cCheckingBrightnessDriver;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace LCDScreenObjectFuzzDetail;
    if (size < 2 || size > 2 + 512)
        return 0;
    const bool screen = (data[0] & 1) == 0;
    // The screen's thirteen parameters and one past them; the brightness
    // object's one and one past it.
    const UWORD method = screen ? UWORD(IPControllerScreenProtocol::P_CHANNEL_COLOUR + data[1] % 14)
                                : UWORD(PARAMETER_BASE + data[1] % 2);
    cNetObject *object = screen ? static_cast<cNetObject *>(gScreen->GetNetObject())
                                : static_cast<cNetObject *>(gBrightness->GetNetObject());
    gPayloadLength = size - 2;
    cJTNetMessage message;
    message.mConnectionId = LOCAL_CONNECTION_ID;
    message.mDestination = object->GetHandle();
    message.mSource = 0;
    message.mMethod = method;
    message.SetLength(UWORD(size - 2));
    if (size > 2)
        std::memcpy(message.GetDataBuffer(), data + 2, size - 2);
    object->EntrypointMessage(message);
    return 0;
}
