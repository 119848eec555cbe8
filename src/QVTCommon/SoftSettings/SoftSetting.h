// What one assignable control does: a soft key's switch or its LED, or a key
// or LED of an IP controller. A setting holds the function, the colour its
// LED shows when lit and whatever the function's family needs; it is a plain
// value that is copied, compared, sent in messages and kept in 42-byte
// non-volatile slots.
//
// The message form: function, base version 1, LED colour, then each family
// level's own version byte and fields. The storage form: function, colour,
// then the same fields without any version byte, words little-endian. A
// family describes its fields once (Code); both forms and both directions
// come from that description, bounded by the bytes given (SoftSettingCodec).
//
// A plain value; any thread, one owner at a time.
#pragma once

#include "Constants/SoftKeyNames.h"
#include "JTNet/Core/JTNetTypes.h"
#include "QVTCommon/RGBLEDColours.h"

#include <cstddef>
#include <vector>

class cJTNetMessage;
class cSoftSettingCodec;

class cSoftSetting
{
public:
    // The three base bytes: function, base version, LED colour.
    static constexpr UWORD BASE_SIZE = 3;
    static constexpr UBYTE BASE_VERSION = 1;
    // The slot of one setting in non-volatile storage, and the longest
    // message form of any family.
    static constexpr UWORD RECORD_SIZE = 42;

    cSoftSetting(eSoftFunction function, eRGBLEDColours colour) : mFunction(function), mLEDColour(colour) {}
    virtual ~cSoftSetting() = default;
    cSoftSetting &operator=(const cSoftSetting &) = delete;

    eSoftFunction GetFunction() const { return mFunction; }
    eRGBLEDColours GetLEDColour() const { return mLEDColour; }

    // The length of the message form.
    virtual UWORD GetSizeofData() const { return BASE_SIZE; }
    // A new heap copy of the same class; the caller owns it.
    virtual cSoftSetting *CreateNewCopy() const = 0;

    // Sets the message's length to GetSizeofData() and packs the setting
    // from offset 0.
    void SetLengthAndPackMessage(cJTNetMessage &message) const;
    // At a running position within the message's length, which the caller
    // has set: a record that does not fit is traced and cut there.
    void PackMessage(cJTNetMessage &message, UWORD &position) const;
    // Reads the record at the position, within the payload, and moves past it.
    void UnpackMessage(const cJTNetMessage &message, UWORD &position);
    // Clears `size` bytes from the position and writes the storage form there.
    void WriteToBBSRAM(UBYTE *buffer, UWORD &position, size_t size) const;
    void ReadFromBBSRAM(const UBYTE *buffer, UWORD &position, size_t size);

    // The message form, as a peer receives it.
    std::vector<UBYTE> GetBytes() const;

    virtual bool operator==(const cSoftSetting &other) const;
    bool operator!=(const cSoftSetting &other) const { return !(*this == other); }

protected:
    cSoftSetting(const cSoftSetting &) = default;

    // The whole record, parent levels first. Writing walks the same code,
    // which then only reads the fields.
    virtual void Code(cSoftSettingCodec &codec) = 0;
    // Function, base version (messages only) and colour. A base version
    // other than 1 is traced and the colour is not read.
    void CodeBaseData(cSoftSettingCodec &codec);
    // A family level's version byte (messages only): `current` is written;
    // reading accepts `oldest` to `current` into `read`. False, traced with
    // `mismatch` (a format with one %d), when another version was read: the
    // family's fields are then left as they are.
    static bool CodeFamilyVersion(cSoftSettingCodec &codec, UBYTE current, UBYTE oldest, UBYTE &read,
                                  const char *mismatch = VERSION_MISMATCH);
    static bool CodeFamilyVersion(cSoftSettingCodec &codec, const char *mismatch = VERSION_MISMATCH)
    {
        UBYTE read = 1;
        return CodeFamilyVersion(codec, 1, 1, read, mismatch);
    }
    // After reading: traces a function that is not the family's own.
    void CheckFunction(const cSoftSettingCodec &codec, eSoftFunction own) const;
    void CheckFunction(const cSoftSettingCodec &codec, eSoftFunction own, eSoftFunction other) const;

    static constexpr const char *VERSION_MISMATCH = "Version number mismatch, Version  = %d";
    static constexpr const char *VERSION_MISMATCH_ONE_BLANK = "Version number mismatch, Version = %d";

    eSoftFunction mFunction;
    eRGBLEDColours mLEDColour;

private:
    void Walk(cSoftSettingCodec &codec) const;
};

// The setting of an unassigned switch or LED, and what every factory falls
// back on: only the base data and the family version 1. Its message reader
// keeps whatever function it reads (so an unknown function reads back);
// its storage reader traces a function other than 0.
class cUnusedSoftSetting : public cSoftSetting
{
public:
    static constexpr UWORD SIZE = 4;

    explicit cUnusedSoftSetting(UBYTE colour = RGB_LED_OFF)
        : cSoftSetting(SOFT_FUNCTION_UNUSED, eRGBLEDColours(colour))
    {
    }
    UWORD GetSizeofData() const override { return SIZE; }
    // Always function 0.
    cSoftSetting *CreateNewCopy() const override { return new cUnusedSoftSetting(mLEDColour); }

protected:
    void Code(cSoftSettingCodec &codec) override;
};
