// What every unit's identification object answers alike: the unit type
// (through the unit's own GetBoxType), boot status, program version, unit
// name, network settings (through the unit's own handlers), the MIDI channel
// (parameter 0x1000) and the number of network connections (0x1001, kept
// current by the tick). Discovery objects on other units question it by
// name; the byte layouts are those of IdentificationProtocol.h.
//
// Dispatch thread (messages and ticks); create and delete under the
// dispatch lock, through tNetObjectPtr.
#pragma once

#include "JTNet/Core/NetObject.h"

#include <string>

class cZKBoxIdentificationBase : public cNetObject
{
public:
    static constexpr const char *DEFAULT_UNIT_NAME = "QVT Editor";

    void EntrypointMessage(cJTNetMessage &message) override;
    void ActionTick() override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // The name is NUL-terminated within its 17 bytes.
    const char *GetUnitName() const { return mUnitName; }
    // Takes the first 16 bytes of `text` as they stand, those beyond
    // `available` as NUL; when byte 15 is a blank, the trailing blanks go.
    void SetUnitName(const char *text, int available);
    UBYTE GetMIDIChannel() const { return mMIDIChannel; }
    // The program version the unit reports, this program's own unless a
    // unit that stands for another build is told otherwise before it has
    // listeners.
    const char *GetVersionText() const { return mVersionText.c_str(); }
    void SetVersionText(const std::string &text) { mVersionText = text; }

protected:
    cZKBoxIdentificationBase(const char *name, UWORD numberOfParameters);
    ~cZKBoxIdentificationBase() override;

    // Each answers the request in `message` (M_REPLY_OK to its sender).
    virtual void GetBoxType(const cJTNetMessage &request) = 0;
    virtual void GetNetworkSettings(const cJTNetMessage &request) = 0;
    virtual int GetBootStatus() const = 0;
    virtual void SetNetworkSettingsFromMessage(const cJTNetMessage &message) = 0;
    // A peer set the unit name (method 260); the unit may keep it.
    virtual void UnitNameChanged() {}

    // Sends mMessage, with `length` bytes of payload already written, as
    // M_REPLY_OK to the sender of `request`.
    void ReplyOK(const cJTNetMessage &request, UWORD length);
    // Traces and answers false when `message` carries fewer than `length` bytes.
    bool IsLongEnough(const cJTNetMessage &message, int length, const char *what) const;

private:

    char mUnitName[17] = {};
    std::string mVersionText;
    UBYTE mMIDIChannel = 0;
    UBYTE mNumberOfConnections = 0;
};
