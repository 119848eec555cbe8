/*
 * Codes and compares three settings that each add one value to the base data: a word, a flag or a
 * mode byte. Each Code method stops at a version mismatch, leaving its value as it was, and
 * otherwise ends by checking the function read. Only the mode has two family versions, and a
 * version 1 message is translated while it is read.
 */
#include "QVTCommon/SoftSettings/SceneSoftSettings.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/SoftSettings/SoftSettingCodec.h"

cSceneRecallSoftSetting::cSceneRecallSoftSetting(UWORD scene, eRGBLEDColours colour)
    : cSoftSetting(SOFT_FUNCTION_SCENE_RECALL, colour), mScene(scene)
{
    // Kept and sent as it is; the scene manager decides. Only noted, since a
    // stored key builds its setting again at every boot.
    if (scene >= NUMBER_OF_SCENES)
        TRACE("Scene exceeds maximum");
}

void cSceneRecallSoftSetting::Code(cSoftSettingCodec &codec)
{
    CodeBaseData(codec);
    if (!CodeFamilyVersion(codec))
        return;
    codec.Word(mScene);
    CheckFunction(codec, SOFT_FUNCTION_SCENE_RECALL);
}

bool cSceneRecallSoftSetting::operator==(const cSoftSetting &other) const
{
    const auto *recall = dynamic_cast<const cSceneRecallSoftSetting *>(&other);
    return recall != nullptr && cSoftSetting::operator==(other) && recall->mScene == mScene;
}

void cSceneGoSoftSetting::Code(cSoftSettingCodec &codec)
{
    CodeBaseData(codec);
    if (!CodeFamilyVersion(codec))
        return;
    codec.Bool(mGoAndAdvance);
    CheckFunction(codec, SOFT_FUNCTION_SCENE_GO);
}

bool cSceneGoSoftSetting::operator==(const cSoftSetting &other) const
{
    const auto *go = dynamic_cast<const cSceneGoSoftSetting *>(&other);
    return go != nullptr && cSoftSetting::operator==(other) && go->mGoAndAdvance == mGoAndAdvance;
}

// Maps 0 to 3 and 1 to 4; another value, such as 7, is traced and becomes 3.
UBYTE cSceneControlSoftSetting::GetModeFromVersion1Mode(UBYTE version1Mode)
{
    switch (version1Mode)
    {
    case 0: return MODE_NEXT;
    case 1: return MODE_PREVIOUS;
    default: ERR_TRACE("Invalid Version 1 Scene control mode: %d.", int(version1Mode)); return MODE_NEXT;
    }
}

void cSceneControlSoftSetting::Code(cSoftSettingCodec &codec)
{
    CodeBaseData(codec);
    UBYTE version = VERSION;
    if (!CodeFamilyVersion(codec, VERSION, 1, version))
        return;
    // A local takes the byte, so mMode changes only after a complete read; if the record ends
    // early, the old mode stays. Writing sends mMode unchanged under version 2, and storage,
    // having no version byte, is read as version 2 without translation.
    UBYTE mode = mMode;
    codec.Byte(mode);
    if (codec.IsReading() && !codec.EndedEarly())
        mMode = version == 1 ? GetModeFromVersion1Mode(mode) : mode;
    CheckFunction(codec, SOFT_FUNCTION_SCENE_CONTROL);
}

bool cSceneControlSoftSetting::operator==(const cSoftSetting &other) const
{
    const auto *control = dynamic_cast<const cSceneControlSoftSetting *>(&other);
    return control != nullptr && cSoftSetting::operator==(other) && control->mMode == mMode;
}
