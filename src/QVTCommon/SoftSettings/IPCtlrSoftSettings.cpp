/*
 * Codes and compares the two IP controller settings; the view key adds no field of its own to the
 * base data, the layer key adds one byte.
 */
#include "QVTCommon/SoftSettings/IPCtlrSoftSettings.h"

#include "QVTCommon/SoftSettings/SoftSettingCodec.h"

void cIPCtlrLCDViewSoftSetting::Code(cSoftSettingCodec &codec)
{
    CodeBaseData(codec);
    CodeFamilyVersion(codec);
}

bool cIPCtlrLCDViewSoftSetting::operator==(const cSoftSetting &other) const
{
    return dynamic_cast<const cIPCtlrLCDViewSoftSetting *>(&other) != nullptr && cSoftSetting::operator==(other);
}

void cIPCtlrLayerSoftSetting::Code(cSoftSettingCodec &codec)
{
    CodeBaseData(codec);
    // On a version it cannot read, the layer keeps the value it was constructed with.
    if (!CodeFamilyVersion(codec))
        return;
    codec.Byte(mLayer);
}

bool cIPCtlrLayerSoftSetting::operator==(const cSoftSetting &other) const
{
    const auto *same = dynamic_cast<const cIPCtlrLayerSoftSetting *>(&other);
    return same != nullptr && cSoftSetting::operator==(other) && same->mLayer == mLayer;
}
