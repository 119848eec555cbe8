// A bank's links: its radio group and layer keys, the assign and mode keys,
// every strip's fader, keys, rotary functions, meters and LEDs, the
// processing section's GEQ bands, the analysers' follow switches and the
// rack's FX short flags.
#include "Surface/Core/BankSwitcher/BankSwitcher.h"

#include "JTNet/Core/ParameterLinkRequest.h"
#include "QVTCommon/Protocol/ChannelMapperProtocol.h"
#include "QVTCommon/Protocol/ChannelSelectorProtocol.h"
#include "QVTCommon/Protocol/MeteringRepeaterProtocol.h"
#include "QVTCommon/Protocol/RTAControlProtocol.h"
#include "QVTCommon/Protocol/SurfaceObjectNames.h"
#include "Surface/Core/SurfaceChannels/ChannelListener.h"

// Sends one link request for each entry of GetAssignments, or asks for its removal when `remove`
// is not zero. Both walk the same computed list, so a removal matches the links made earlier only
// while the name, rack prefix, strip range and GEQ row are unchanged.
void cBankSwitcher::CreateAssignments(UBYTE remove)
{
    for (const sBankLink &l : GetAssignments())
        RequestParameterLink(l.mSource, l.mSourceParameter, l.mDestination, l.mDestinationParameter, l.mSync,
                             l.mBidirectional, remove != 0);
}

// Builds the list afresh from the bank's members and requests nothing itself. Strip parameters
// count from zero within the bank, while the hardware names count from one over the whole surface.
std::vector<sBankLink> cBankSwitcher::GetAssignments() const
{
    namespace N = SurfaceObjectNames;
    constexpr UWORD KEY = N::SWITCH_VALUE;
    constexpr UWORD LED = N::LED_STATE;
    constexpr UWORD VALUE = N::CONTROLLER_VALUE;
    constexpr UWORD RANGE = N::CONTROLLER_RANGE;
    std::vector<sBankLink> links;
    const std::string self = GetName();
    const std::string mapper = mRackPrefix + ChannelMapperProtocol::OBJECT_NAME;
    auto link = [&](const std::string &source, UWORD sourceParameter, const std::string &destination,
                    UWORD destinationParameter, bool sync, bool both) {
        links.push_back(sBankLink{source, sourceParameter, destination, destinationParameter, sync, both});
    };
    const int bankNumber = int(mBank) + 1;
    // A bank without strips skips its radio group and layer lights but still gets the mode key,
    // analyser and FX links below.
    if (mStrips > 0)
    {
        const std::string radio = N::FaderBankRadioSwitchManager(bankNumber);
        link(radio, N::RADIO_SELECTION, self, P_LAYER, true, true);
        link(radio, N::RADIO_BLANK, self, P_GEQ_ACTIVE, true, true);
        link(radio, N::RADIO_PRESSED, self, P_LAYER_BUTTON, false, true);
        // All six peak parameters are linked, whatever mLayers holds.
        for (int layer = 0; layer < NUMBER_OF_LAYERS; ++layer)
            link(self, UWORD(P_LAYER_PEAK + layer), N::FaderBankLayerPeakLED(bankNumber, layer + 1), LED, false, false);
    }
    // These keys are linked one way: the bank follows a key but does not write back to it through
    // the link. Each bank makes its own set, as it keeps its own mode flags.
    link(N::LEFT_ASSIGN_SWITCH, KEY, self, P_LEFT_ASSIGN, true, false);
    link(N::LEFT_PRE_POST_SWITCH, KEY, self, P_LEFT_PRE_POST, true, false);
    link(N::MIDDLE_ASSIGN_SWITCH, KEY, self, P_MIDDLE_ASSIGN, true, false);
    link(N::MIDDLE_PRE_POST_SWITCH, KEY, self, P_MIDDLE_PRE_POST, true, false);
    link(N::SWITCH_MANAGER, N::SWITCH_MANAGER_COPY, self, P_COPY, true, false);
    link(N::SWITCH_MANAGER, N::SWITCH_MANAGER_PASTE, self, P_PASTE, true, false);
    link(N::SWITCH_MANAGER, N::SWITCH_MANAGER_RESET, self, P_RESET, true, false);
    link(N::TALK_ASSIGN_LEVEL_SWITCH, KEY, self, P_TALK_ASSIGN, true, false);
    link(N::SWITCH_MANAGER, N::SWITCH_MANAGER_FREEZE_IN_LAYERS, self, P_FREEZE_ASSIGN, true, false);
    link(N::SWITCH_MANAGER, N::SWITCH_MANAGER_SAFES, self, P_SCENE_SAFE_ASSIGN, true, false);
    // This one runs outwards, from the bank to the rack's channel mapper.
    link(self, P_TALKBACK_RESET, mapper, ChannelMapperProtocol::P_TALKBACK_ASSIGN_RESET, false, false);
    for (UBYTE s = 0; s < mStrips; ++s)
    {
        // With a strip offset of 12, strip 0 belongs to hardware object 13 but still uses P_FADER
        // + 0.
        const int n = mStripOffset + s + 1;
        // Both directions are needed: moves by hand come in, and the positions MoveGEQFader
        // publishes drive the motor.
        link(self, UWORD(cChannelListener::P_FADER + s), N::MotorFader(n), VALUE, true, true);
        link(self, UWORD(cChannelListener::P_MUTE + s), N::ChannelMuteSwitch(n), KEY, true, true);
        link(self, UWORD(cChannelListener::P_MUTED_BY_DCA + s), N::ChannelDCAMuteLED(n), LED, true, false);
        const std::string rotary = N::ChannelRotary(n);
        auto childName = [&](int number) { return N::RotaryChild(rotary, number); };
        link(self, UWORD(cChannelListener::P_GAIN_ROTARY_RANGE + s), childName(1), RANGE, true, false);
        link(self, UWORD(cChannelListener::P_GAIN_ROTARY + s), childName(1), VALUE, true, true);
        link(self, UWORD(cChannelListener::P_PAN_ROTARY_RANGE + s), childName(2), RANGE, true, false);
        link(self, UWORD(cChannelListener::P_PAN_ROTARY + s), childName(2), VALUE, true, true);
        // Each custom rotary owns a block of STRIP_BLOCK parameters. With blocks of 36, the range
        // of id 1 on strip 4 is 0x119D + 36 + 4 = 0x11C5. Four blocks end just below P_SOR_RANGE
        // (0x122D), so a fifth rotary would run into it.
        for (int id = 0; id < sStripSurfaceSettings::NUMBER_OF_CUSTOM_ROTARIES; ++id)
        {
            link(self, UWORD(P_CUSTOM_ROTARY_RANGE + STRIP_BLOCK * id + s), childName(3 + id), RANGE, true, false);
            link(self, UWORD(cChannelListener::P_CUSTOM_ROTARY + STRIP_BLOCK * id + s), childName(3 + id), VALUE, true,
                 true);
        }
        link(self, UWORD(P_SOR_RANGE + s), childName(N::CHANNEL_ROTARY_FUNCTIONS), RANGE, true, false);
        link(self, UWORD(cChannelListener::P_SOR_ROTARY + s), childName(N::CHANNEL_ROTARY_FUNCTIONS), VALUE, true,
             true);
        // In GEQ mode SetRTAMeters publishes analyser levels on this same parameter, so the strip
        // meter needs no second link.
        link(self, UWORD(cChannelListener::P_METER + s), N::ChannelMeter(n), N::METER_VALUE_NO_BALLISTICS, false,
             false);
        link(self, UWORD(cChannelListener::P_GATE_ACTIVE + s), N::ChannelGateActiveLED(n), LED, false, false);
        link(self, UWORD(cChannelListener::P_GR_METER + s), N::GRMeter(n), N::METER_VALUE_LOG, false, false);
        link(self, UWORD(cChannelListener::P_PAFL + s), N::ChannelPAFLSwitch(n), KEY, true, true);
        // The select parameter carries the key inwards and its light outwards; in GEQ mode the
        // light means the band is at 0 dB.
        link(self, UWORD(P_SELECT + s), N::ChannelSelectSwitch(n), KEY, true, true);
        link(self, UWORD(cChannelListener::P_MIX + s), N::ChannelMixSwitch(n), KEY, true, true);
        link(self, UWORD(cChannelListener::P_MIX + s), N::ChannelMixSwitchLED(n), LED, true, false);
        // The mix LED has two sources, P_MIX above and P_MIX_LED here.
        link(self, UWORD(cChannelListener::P_MIX_LED + s), N::ChannelMixSwitchLED(n), LED, false, false);
        link(self, UWORD(cChannelListener::P_ROTARY_COLOUR + s), N::ChannelRotaryLED(n), LED, true, false);
    }
    // The bands this bank can show follow the processing section's GEQ.
    for (UBYTE b = 0; b < NUMBER_OF_GEQ_BANDS; ++b)
        for (int k = 0; k < mGEQSections && k < 4; ++k)
            if ((mGEQRow[2 * k] != 0 || mGEQRow[2 * k + 1] != 0) && b >= mGEQRow[2 * k] && b <= mGEQRow[2 * k + 1])
            {
                // The test for a (0, 0) pair matters for band 0, which would otherwise fall inside
                // an empty section and be linked by a bank that shows no bands. The link runs both
                // ways, as gains change at either end.
                link(self, UWORD(P_GEQ_BAND + b), ChannelSelectorProtocol::LITE_OBJECT_NAME,
                     UWORD(ChannelSelectorProtocol::PARAM_GEQ_FIRST_GAIN + b), false, true);
                // Sections may overlap: band 6 lies in both 0-9 and 6-15. Stopping at the first
                // match gives each band one link.
                break;
            }
    link(MeteringRepeaterProtocol::OBJECT_NAME, MeteringRepeaterProtocol::P_RTA_METER_DATA, self, P_RTA_METERS, false,
         false);
    for (int n = 0; n < RTAControlProtocol::NUMBER_OF_RTAS; ++n)
        link(RTAControlProtocol::SURFACE_RTA_CONTROL_NAME, UWORD(RTAControlProtocol::P_FOLLOW_ENABLE + n), self,
             UWORD(P_RTA_FOLLOW + n), true, false);
    // The sixteen return flags fill 0x1421 to 0x1430, right up to the first send flag at 0x1431,
    // so neither block can grow in place.
    for (int i = 0; i < NUMBER_OF_FX; ++i)
    {
        link(mapper, UWORD(ChannelMapperProtocol::P_FIRST_FX_SHORT_RETURN + i), self, UWORD(P_FX_RETURN_SHORT + i),
             true, false);
        link(mapper, UWORD(ChannelMapperProtocol::P_FIRST_FX_SHORT_SEND + i), self, UWORD(P_FX_SEND_SHORT + i), true,
             false);
    }
    return links;
}
