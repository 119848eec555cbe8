// The user interface's mirror of a MADI card's two receivers (links): each
// link's channel count and eleven status flags, taken from the card set-up
// object's status (0x1000, 25 bytes), and each link's receiver
// configuration (four "ignore" flags and a fifth value this page carries
// unseen), kept in step with the card's 0x1006 (10 bytes).
//
// Parameters, L the link (0 or 1): 0x1000 the status in, 0x1001 the
// configuration both ways, 0x1002 + L ignore parity, 0x1004 + L ignore
// valid, 0x1006 + L ignore active, 0x1008 + L ignore symbol error, 0x100A +
// L the fifth value (each one byte, both ways), 0x100C + L the channel
// count (16 bits), then one byte per flag from 0x100E + L, two apart, in
// the order of the status message.
//
// Created and deleted on the GUI thread under the dispatch lock; messages
// on the dispatch thread.
#pragma once

#include "JTNet/Core/NetObject.h"
#include "QVTCommon/Protocol/OptionCardProtocol.h"

#include <array>

class cMADIOptionCardStatusNetObject : public cNetObject
{
public:
    // The page's object, with the touch screen's prefix: slot + 1.
    static constexpr const char *NAME_FORMAT = OptionCardProtocol::MADI_STATUS_NET_OBJECT_NAME;
    static constexpr UWORD NUMBER_OF_PARAMETERS = 36;
    static constexpr int LINKS = 2;
    static constexpr int FLAGS = 11;
    static constexpr int CONFIGURATION_FIELDS = 5;
    static constexpr int STATUS_LENGTH = 25;
    static constexpr int CONFIGURATION_LENGTH = LINKS * CONFIGURATION_FIELDS;

    static constexpr UWORD P_STATUS = 0x1000;
    static constexpr UWORD P_CONFIGURATION = 0x1001;
    static constexpr UWORD P_IGNORE_PARITY = 0x1002; // + link
    static constexpr UWORD P_IGNORE_VALID = 0x1004;
    static constexpr UWORD P_IGNORE_ACTIVE = 0x1006;
    static constexpr UWORD P_IGNORE_SYMBOL_ERROR = 0x1008;
    static constexpr UWORD P_FIFTH_VALUE = 0x100A;
    static constexpr UWORD P_CHANNEL_COUNT = 0x100C;
    // The flags in the order of the status message, each + link.
    static constexpr UWORD P_SYMBOL_ERROR = 0x100E;
    static constexpr UWORD P_SIGNAL_OK = 0x1010;
    static constexpr UWORD P_CLOCK_OK = 0x1012;
    static constexpr UWORD P_STREAM_LOCK = 0x1014;
    static constexpr UWORD P_STREAM_OK = 0x1016;
    static constexpr UWORD P_PARITY_ERROR = 0x1018;
    static constexpr UWORD P_PARITY_INVERTED = 0x101A;
    static constexpr UWORD P_PARITY_STUCK_LOW = 0x101C;
    static constexpr UWORD P_PARITY_STUCK_HIGH = 0x101E;
    static constexpr UWORD P_VALID_INVERTED = 0x1020;
    static constexpr UWORD P_ACTIVE_INVERTED = 0x1022;

    cMADIOptionCardStatusNetObject(const char *name, const char *cardObjectName);

    // Queues the links to the card set-up object.
    void CreateAssignments(const char *cardObjectName);

    void EntrypointMessage(cJTNetMessage &message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // The whole configuration on 0x1001, to the card.
    void PackAndSendRXConfigMessage();

private:
    struct sLink
    {
        // Ignore parity, valid, active, symbol error, the fifth value.
        std::array<UBYTE, CONFIGURATION_FIELDS> mConfiguration{};
        std::array<UBYTE, FLAGS> mFlags{};
        UBYTE mChannelCount = 0;
    };

    void StatusReceived(const cJTNetMessage &message);
    void ConfigurationReceived(const cJTNetMessage &message);
    void FieldReceived(const cJTNetMessage &message);
    // The stored byte of a parameter 0x1002 to 0x1023 (the count's too).
    UWORD StoredValue(UWORD parameter) const;
    void PublishByte(UWORD parameter, UBYTE value);
    void PublishWord(UWORD parameter, UWORD value);

    std::array<sLink, LINKS> mLinks{};
};
