// The "Sel Mix PAFL Scene" key (function 6) and its form with a scene to
// recall (18): the channel-based form, family version 2 (1 is read: no
// follow-surface byte), combination type, PAFL number, follow-surface flag,
// and for 18 the scene number.
#pragma once

#include "QVTCommon/SoftSettings/ChannelBasedSoftSetting.h"

class cPAFLComboSoftSetting : public cChannelBasedSoftSetting
{
public:
    static constexpr UWORD SIZE = 10;
    static constexpr UWORD SIZE_WITH_SCENE = 12;
    static constexpr UBYTE VERSION = 2;
    // Recalls nothing.
    static constexpr UWORD NO_SCENE = 0xFFFF;

    // Function 6.
    cPAFLComboSoftSetting(const sChannelStripKey &key, UBYTE comboType, eRGBLEDColours colour, UBYTE paflNumber,
                          bool followSurface)
        : cPAFLComboSoftSetting(SOFT_FUNCTION_PAFL_COMBO, key, comboType, NO_SCENE, colour, paflNumber, followSurface)
    {
    }
    // Function 18.
    cPAFLComboSoftSetting(const sChannelStripKey &key, UBYTE comboType, UWORD scene, eRGBLEDColours colour,
                          UBYTE paflNumber, bool followSurface)
        : cPAFLComboSoftSetting(SOFT_FUNCTION_PAFL_COMBO_SCENE, key, comboType, scene, colour, paflNumber,
                                followSurface)
    {
    }

    UBYTE GetComboType() const { return mComboType; }
    UWORD GetSceneNumber() const { return mScene; }
    UBYTE GetPAFLNumber() const { return mPAFLNumber; }
    bool GetFollowSurface() const { return mFollowSurface; }
    UWORD GetSizeofData() const override
    {
        return mFunction == SOFT_FUNCTION_PAFL_COMBO_SCENE ? SIZE_WITH_SCENE : SIZE;
    }
    // Always function 18.
    cSoftSetting *CreateNewCopy() const override
    {
        return new cPAFLComboSoftSetting(mKey, mComboType, mScene, mLEDColour, mPAFLNumber, mFollowSurface);
    }
    // Neither the colour nor 6 against 18 is compared.
    bool operator==(const cSoftSetting &other) const override;

protected:
    void Code(cSoftSettingCodec &codec) override;

private:
    cPAFLComboSoftSetting(eSoftFunction function, const sChannelStripKey &key, UBYTE comboType, UWORD scene,
                          eRGBLEDColours colour, UBYTE paflNumber, bool followSurface)
        : cChannelBasedSoftSetting(function, key, colour), mComboType(comboType), mScene(scene),
          mPAFLNumber(paflNumber), mFollowSurface(followSurface)
    {
    }

    UBYTE mComboType;
    UWORD mScene;
    UBYTE mPAFLNumber;
    bool mFollowSurface;
};
