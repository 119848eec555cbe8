// The surface's services as far as this program's surface carries them:
// each is a net object under the name the protocol gives it, with its
// parameter count, holding no state and taking no room in the surface's
// store; and the board drivers whose banks and buses the surface's model
// decides, registered on their links with nothing to send.
//
// Create and delete under the dispatch lock, from the surface root only.
#pragma once

#include "JTNet/Core/NetObject.h"
#include "QVTCommon/USBManager.h"
#include "Surface/Core/SurfaceChannels/StripOutputs.h"

#include <string>

// A service object that is, so far, its name and its parameters.
class cSurfaceServiceObject : public cNetObject
{
public:
    cSurfaceServiceObject(const char *name, UWORD numberOfParameters);
    ~cSurfaceServiceObject() override;
    // It holds no values, so a new listener has nothing to catch up on.
    void UpdateNewObject(UWORD, UWORD, UWORD, UWORD) override {}
};

// The strip displays of one display bus, four strips each. Without a
// board it keeps what each strip LCD would show.
class cDisplayADriver : public cUSBDriverBase, public cStripDisplay
{
public:
    static constexpr int STRIPS_PER_MODULE = 4;
    struct sStripLCD
    {
        std::string mTexts[RECT_COUNT];
        bool mIcons[ICON_COUNT] = {};
        bool mDCA = false;
        UBYTE mLowerType = 0;
        UBYTE mLowerSegments = 0;
    };
    void SetText(UBYTE position, eLCDRect rect, const char *text) override;
    void SetIcon(UBYTE position, eLCDIcon icon, bool on) override;
    void SetDCA(UBYTE position, bool on) override;
    void ShowLower(UBYTE position, UBYTE type, UBYTE segments) override;
    // Position 0 to 3; any other reads as position 0.
    const sStripLCD &GetStripLCD(UBYTE position) const { return mLCDs[position < STRIPS_PER_MODULE ? position : 0]; }

    static constexpr UBYTE USB_ORDER = 32;
    static constexpr UBYTE USB_PERIOD = 1;
    cDisplayADriver(cUSBManager *link, UBYTE bus);
    ~cDisplayADriver() override;
    bool USBSetup() override { return false; }
    UBYTE GetBus() const { return mBus; }

private:
    UBYTE mBus;
    sStripLCD mLCDs[STRIPS_PER_MODULE];
};
