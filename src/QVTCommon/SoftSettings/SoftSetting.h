// What one assignable control does (a soft key's switch or its LED), as the
// user interface holds it: the setting's message form, function byte first,
// then the base version byte and the LED colour, then whatever the
// function's family adds. The user interface only keeps, copies, compares
// and sends these bytes; the soft-key behaviours of the surface read the
// fields.
//
// A plain value; any thread, one owner at a time.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

#include <vector>

class cJTNetMessage;

class cSoftSetting
{
public:
    // The three base bytes: function, base version, LED colour.
    static constexpr UWORD BASE_SIZE = 3;
    static constexpr UBYTE BASE_VERSION = 1;

    // The setting in the message form `bytes`; fewer than the three base
    // bytes are padded with zeros.
    explicit cSoftSetting(std::vector<UBYTE> bytes);
    virtual ~cSoftSetting() = default;
    cSoftSetting &operator=(const cSoftSetting &) = delete;

    UBYTE GetFunction() const { return mBytes[0]; }
    UBYTE GetLEDColour() const { return mBytes[2]; }
    // The length of the message form.
    UWORD GetSizeofData() const { return UWORD(mBytes.size()); }
    const std::vector<UBYTE> &GetBytes() const { return mBytes; }

    // A new heap copy of the same class; the caller owns it.
    virtual cSoftSetting *CreateNewCopy() const;
    // Sets the message's length to GetSizeofData() and packs the setting
    // from offset 0.
    void SetLengthAndPackMessage(cJTNetMessage &message) const;

    bool operator==(const cSoftSetting &other) const { return mBytes == other.mBytes; }
    bool operator!=(const cSoftSetting &other) const { return !(*this == other); }

protected:
    cSoftSetting(const cSoftSetting &) = default;

private:
    std::vector<UBYTE> mBytes;
};

// The setting of an unassigned key: function 0, only the base data and the
// family version 1.
class cUnusedSoftSetting : public cSoftSetting
{
public:
    static constexpr UWORD SIZE = 4;

    explicit cUnusedSoftSetting(UBYTE ledColour = 0);
    cSoftSetting *CreateNewCopy() const override;
};
