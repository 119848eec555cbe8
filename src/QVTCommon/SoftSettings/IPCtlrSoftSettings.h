// The two functions only an IP controller's keys have: "Layer Change" (19)
// selects one of the controller's layers and "LCD View" (20) switches its
// displays to their other view while held.
//
// Message forms: the base data, the family version 1, then the layer (layer
// key only). Storage forms: function, colour, then the layer.
//
// Plain values; any thread, one owner at a time.
#pragma once

#include "QVTCommon/SoftSettings/SoftSetting.h"

class cIPCtlrLCDViewSoftSetting : public cSoftSetting
{
public:
    static constexpr UWORD SIZE = 4;

    cIPCtlrLCDViewSoftSetting(eSoftFunction function, eRGBLEDColours colour) : cSoftSetting(function, colour) {}

    UWORD GetSizeofData() const override { return SIZE; }
    cSoftSetting *CreateNewCopy() const override { return new cIPCtlrLCDViewSoftSetting(mFunction, mLEDColour); }
    bool operator==(const cSoftSetting &other) const override;

protected:
    void Code(cSoftSettingCodec &codec) override;
};

// The layer is 0-based: the layer the key selects.
class cIPCtlrLayerSoftSetting : public cSoftSetting
{
public:
    static constexpr UWORD SIZE = 5;

    cIPCtlrLayerSoftSetting(eSoftFunction function, UBYTE layer, eRGBLEDColours colour)
        : cSoftSetting(function, colour), mLayer(layer)
    {
    }

    UBYTE GetLayer() const { return mLayer; }
    UWORD GetSizeofData() const override { return SIZE; }
    cSoftSetting *CreateNewCopy() const override { return new cIPCtlrLayerSoftSetting(mFunction, mLayer, mLEDColour); }
    bool operator==(const cSoftSetting &other) const override;

protected:
    void Code(cSoftSettingCodec &codec) override;

private:
    UBYTE mLayer;
};
