// The scene keys: recall one scene (function 13), go (16) and one scene
// control action (17). Each reader traces a function other than its own, in
// messages and in storage.
#pragma once

#include "QVTCommon/SoftSettings/SoftSetting.h"

class cSceneRecallSoftSetting : public cSoftSetting
{
public:
    static constexpr UWORD SIZE = 6;
    static constexpr UWORD NUMBER_OF_SCENES = 500;

    // A scene beyond the last is traced and kept.
    cSceneRecallSoftSetting(UWORD scene, eRGBLEDColours colour);
    UWORD GetSceneNumber() const { return mScene; }
    UWORD GetSizeofData() const override { return SIZE; }
    cSoftSetting *CreateNewCopy() const override { return new cSceneRecallSoftSetting(mScene, mLEDColour); }
    bool operator==(const cSoftSetting &other) const override;

protected:
    void Code(cSoftSettingCodec &codec) override;

private:
    UWORD mScene;
};

class cSceneGoSoftSetting : public cSoftSetting
{
public:
    static constexpr UWORD SIZE = 5;

    cSceneGoSoftSetting(bool goAndAdvance, eRGBLEDColours colour)
        : cSoftSetting(SOFT_FUNCTION_SCENE_GO, colour), mGoAndAdvance(goAndAdvance)
    {
    }
    bool GetGoAndAdvance() const { return mGoAndAdvance; }
    UWORD GetSizeofData() const override { return SIZE; }
    cSoftSetting *CreateNewCopy() const override { return new cSceneGoSoftSetting(mGoAndAdvance, mLEDColour); }
    bool operator==(const cSoftSetting &other) const override;

protected:
    void Code(cSoftSettingCodec &codec) override;

private:
    bool mGoAndAdvance;
};

// Family version 2 carries eSceneControlMode (0 store, 1 new, 2 update,
// 3 next, 4 previous); version 1 carried 0 next and 1 previous.
class cSceneControlSoftSetting : public cSoftSetting
{
public:
    static constexpr UWORD SIZE = 5;
    static constexpr UBYTE VERSION = 2;
    static constexpr UBYTE MODE_NEXT = 3;
    static constexpr UBYTE MODE_PREVIOUS = 4;

    cSceneControlSoftSetting(UBYTE mode, eRGBLEDColours colour)
        : cSoftSetting(SOFT_FUNCTION_SCENE_CONTROL, colour), mMode(mode)
    {
    }
    static UBYTE GetModeFromVersion1Mode(UBYTE version1Mode);
    UBYTE GetMode() const { return mMode; }
    UWORD GetSizeofData() const override { return SIZE; }
    cSoftSetting *CreateNewCopy() const override { return new cSceneControlSoftSetting(mMode, mLEDColour); }
    bool operator==(const cSoftSetting &other) const override;

protected:
    void Code(cSoftSettingCodec &codec) override;

private:
    UBYTE mMode;
};
