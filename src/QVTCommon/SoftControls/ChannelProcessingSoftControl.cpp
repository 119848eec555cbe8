/*
 * Drives one processing block of a strip through a table that gives, per mode, the block's switch
 * parameter and the name formats of its intermediates. The constructor adjusts the strip key,
 * builds the name from the table and links the switch and, for some modes, the validity flag.
 * Presses and incoming messages then work on two members, mValue and mValid, and ShowLED derives
 * the LED from both. An unknown mode or a strip without the block ends up with no links.
 */
#include "QVTCommon/SoftControls/ChannelProcessingSoftControl.h"

#include "AES-Standards/ValueConversions.h"
#include "JTNet/Core/ControlMessage.h"
#include "JTNet/Core/ParameterLinkRequest.h"
#include "QVTCommon/Protocol/ChannelObjectNames.h"
#include "QVTCommon/SoftControlAssignmentHelpers.h"
#include "QVTCommon/SoftSettings/PlainSoftSettings.h"

#include <cstdio>

namespace
{
constexpr UBYTE NUMBER_OF_MODES = 10;

// Per mode: the block parameter and the intermediates of an input, a mix
// strip and an FX return (null where the strip has no such block).
struct sBlock
{
    // A parameter of 0 means the mode has no block, and the constructor then links nothing.
    UWORD mParameter;
    const char *mInput;
    const char *mMix;
    const char *mFXReturn;
};

// A mode past the table gets an entry of 0 and nulls, so callers can use the result without a
// range check of their own.
const sBlock &Block(UBYTE mode)
{
    // The row position is the mode number, so rows cannot be reordered. A null format keeps a
    // strip type out: insert B, row 6, exists for inputs only, and the graphic EQ in row 9 for mix
    // strips only.
    static const sBlock blocks[NUMBER_OF_MODES] = {
        {0, nullptr, nullptr, nullptr},
        {PreampModelProtocol::P_IN, ChannelObjectNames::PREAMP_MODEL_INTERMEDIATE, nullptr, nullptr},
        {ParametricEQProtocol::P_BYPASS, ParametricEQProtocol::INPUT_LPF_INTERMEDIATE_NAME, nullptr, nullptr},
        {HighPassFilterProtocol::P_BYPASS, HighPassFilterProtocol::INTERMEDIATE_NAME, nullptr, nullptr},
        {GateProtocol::P_ENABLE, GateProtocol::INTERMEDIATE_NAME, nullptr, nullptr},
        {InsertProtocol::P_BYPASS, ChannelObjectNames::INPUT_INSERT_1_INTERMEDIATE,
         ChannelObjectNames::MIX_INSERT_INTERMEDIATE, nullptr},
        {InsertProtocol::P_BYPASS, ChannelObjectNames::INPUT_INSERT_2_INTERMEDIATE, nullptr, nullptr},
        {CompressorProtocol::P_ENABLE, CompressorProtocol::INPUT_INTERMEDIATE_NAME,
         CompressorProtocol::MIX_INTERMEDIATE_NAME, nullptr},
        {ParametricEQProtocol::P_BYPASS, ParametricEQProtocol::INPUT_PEQ_INTERMEDIATE_NAME,
         ParametricEQProtocol::MIX_PEQ_INTERMEDIATE_NAME, ParametricEQProtocol::FX_RETURN_PEQ_INTERMEDIATE_NAME},
        {GraphicEQProtocol::P_BYPASS, nullptr, ChannelObjectNames::MIX_GEQ_INTERMEDIATE, nullptr},
    };
    static const sBlock none{0, nullptr, nullptr, nullptr};
    return mode < NUMBER_OF_MODES ? blocks[mode] : none;
}

// The first test is a range over the enumeration, so a type added between MONO_GROUP_CHANNEL and
// MAIN_CHANNEL counts as a mix strip too.
bool IsMixStrip(SLONG type)
{
    return (type >= MONO_GROUP_CHANNEL && type <= MAIN_CHANNEL) || type == MONO_MATRIX_CHANNEL ||
           type == STEREO_MATRIX_CHANNEL;
}
} // namespace

UWORD cChannelProcessingSoftControl::GetBlockParameter(UBYTE mode) { return Block(mode).mParameter; }

bool cChannelProcessingSoftControl::HasValidity(UBYTE mode)
{
    return mode == MODE_PREAMP_MODEL || mode == MODE_INSERT_A || mode == MODE_INSERT_B;
}

// Picks the format by strip type and fills in the strip's number. Strip numbers count from 0 and
// the names from 1, so FX return 2 is written as 3. A strip type outside the three groups leaves
// the format null and gives an empty name.
std::string cChannelProcessingSoftControl::GetIntermediateName(const cSoftControlAssignmentHelpersBase &helpers,
                                                               const sChannelStripKey &key, UBYTE mode)
{
    const sBlock &block = Block(mode);
    const char *format = nullptr;
    int number = 0;
    if (key.mChannelStripType == INPUT_CHANNEL)
    {
        format = block.mInput;
        number = helpers.AdjustInputNumber(key.mChannelStripNumber) + 1;
    }
    else if (IsMixStrip(key.mChannelStripType))
    {
        format = block.mMix;
        number = helpers.GetMixerConfiguration().GetNumberOfMixChannel(key) + 1;
    }
    else if (key.mChannelStripType == FX_RETURN_CHANNEL)
    {
        format = block.mFXReturn;
        number = key.mChannelStripNumber + 1;
    }
    if (format == nullptr)
        return {};
    // The buffer bounds the name to 63 characters; the prefix is added afterwards and does not
    // count towards that.
    char name[64];
    std::snprintf(name, sizeof name, format, number);
    return helpers.GetPrefix() + name;
}

cChannelProcessingSoftControl::cChannelProcessingSoftControl(const char *name,
                                                             const cChannelProcessingSoftSetting &setting, UWORD index,
                                                             bool ledRole, cSoftLEDCallback *callback,
                                                             const cSoftControlAssignmentHelpers *helpers)
    : cSoftControl(name, 2, setting, index, ledRole, callback), mMode(setting.GetMode()),
      mKey(setting.GetChannelStripKey())
{
    if (helpers == nullptr)
        return;
    // The key is adjusted before the early returns because the existence test, the name and
    // InputConfigurationDependent all work from the adjusted strip.
    mKey = helpers->AdjustChannelStripKey(mKey);
    if (!helpers->ChannelExists(mKey))
        return;
    const UWORD parameter = GetBlockParameter(mMode);
    const std::string intermediate = GetIntermediateName(*helpers, mKey, mMode);
    if (parameter == 0 || intermediate.empty())
        return;
    RequestOptionalParameterLink(intermediate, parameter, GetName(), PARAMETER_BASE, 1, true);
    // Modes without a validity flag never hear 0x1001, so mValid keeps its initial true and their
    // presses are sent.
    if (HasValidity(mMode))
        RequestOptionalParameterLink(intermediate, PARAMETER_BASE, GetName(), PARAMETER_BASE + 1, 1, true);
    mLinksMade = true;
}

void cChannelProcessingSoftControl::SwitchStateChangedAction(bool pressed)
{
    if (!pressed)
        return;
    // The LED is not redrawn here; that happens when a message arrives.
    mValue = !mValue;
    if (!mValid)
        return;
    mInformMessage.SetLength(1);
    mInformMessage.SetDataBufferUBYTE(mValue ? 1 : 0, 0);
    Publish(PARAMETER_BASE, mInformMessage);
}

void cChannelProcessingSoftControl::EntrypointMessage(cJTNetMessage &message)
{
    if (message.mMethod != PARAMETER_BASE && message.mMethod != PARAMETER_BASE + 1)
    {
        cSoftControl::EntrypointMessage(message);
        return;
    }
    if (!ControlMessageHasLength(*this, message, 1))
        return;
    const UBYTE byte = message.GetDataBufferUBYTE(0);
    // The two parameters share the length check but not the decoding: the switch goes through
    // UBYTEToBool, while for validity any nonzero byte counts as valid.
    if (message.mMethod == PARAMETER_BASE)
        mValue = UBYTEToBool(byte);
    else
        mValid = HasValidity(mMode) ? byte != 0 : true;
    // Either message can change the LED. A block that becomes valid again shows the value already
    // held in mValue, without a new report of it.
    ShowLED();
}

void cChannelProcessingSoftControl::ShowLED()
{
    if (!mValid || mMode >= NUMBER_OF_MODES)
    {
        SetLEDState(false);
        return;
    }
    // The direct modes are those whose table row names an "in" or "enable" parameter; the rest
    // name a bypass. A value of 1 therefore lights a gate key but darkens a PEQ key. A new row in
    // the table needs the matching choice here.
    const bool direct = mMode == MODE_NONE || mMode == MODE_PREAMP_MODEL || mMode == MODE_GATE ||
                        mMode == MODE_COMPRESSOR;
    SetLEDState(direct ? mValue : !mValue);
}
