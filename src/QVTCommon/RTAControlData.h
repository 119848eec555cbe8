// How one real-time analyser smooths its bands: the RMS attack and decay
// and the peak decay as 16-bit coefficient words, each with its float
// (word / 65535, held inside its own range), and the low-frequency
// damping switch. Travels as an 8-byte versioned record; the floats do not
// travel.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

class cJTNetMessage;

struct sRTAControlData
{
    static constexpr UBYTE MESSAGE_VERSION_1 = 0;
    static constexpr UBYTE CURRENT_MESSAGE_VERSION = MESSAGE_VERSION_1;
    static constexpr int SIZE_OF_DATA = 8;
    static constexpr UWORD DEFAULT_RMS_ATTACK_ALPHA = 0x2080;
    static constexpr UWORD DEFAULT_RMS_DECAY_ALPHA = 0x0480;
    static constexpr UWORD DEFAULT_PEAK_ALPHA = 0x08AF;

    sRTAControlData() { Reset(); }
    void Reset();
    static int GetSizeofData() { return SIZE_OF_DATA; }

    // Each stores the word and recomputes its float.
    void SetRMSAttackAlpha(UWORD alpha);
    void SetRMSDecayAlpha(UWORD alpha);
    void SetPeakAlpha(UWORD alpha);

    // word / 65535 held to [minimum, maximum], in single precision.
    static float ConvertAlpha(UWORD alpha, float minimum, float maximum);
    static float ConvertRMSAttackAlpha(UWORD alpha);
    static float ConvertRMSDecayAlpha(UWORD alpha);
    static float ConvertPeakAlpha(UWORD alpha);

    // Writes the record at the cursor and advances it; the caller sizes the
    // message.
    void PackMessage(cJTNetMessage &message, int &cursor) const;
    // True when a field changed. A record that does not fit in the message,
    // or of another version, is traced and changes nothing; the cursor
    // stays within the message.
    bool UnpackMessage(const cJTNetMessage &message, int &cursor);

    // The words and the damping; the floats follow the words.
    bool operator==(const sRTAControlData &other) const;
    bool operator!=(const sRTAControlData &other) const { return !(*this == other); }

    UWORD mRMSAttackAlpha;
    UWORD mRMSDecayAlpha;
    UWORD mPeakAlpha;
    float mRMSAttackCoefficient;
    float mRMSDecayCoefficient;
    float mPeakCoefficient;
    bool mLFDamping;
};
