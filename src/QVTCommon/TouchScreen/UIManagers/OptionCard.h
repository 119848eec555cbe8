// The user interface's model of the option card in one I/O-port slot: what
// kind of card it is and how many channels each way it carries.
#pragma once

class cOptionCard
{
public:
    cOptionCard(bool aes, bool dante, bool strond, int maxInputs, int maxOutputs)
        : mAES(aes), mDante(dante), mStrond(strond), mMaxInputs(maxInputs), mMaxOutputs(maxOutputs)
    {
    }
    virtual ~cOptionCard() = default;
    cOptionCard(const cOptionCard &) = delete;
    cOptionCard &operator=(const cOptionCard &) = delete;

    bool IsAES() const { return mAES; }
    bool IsDante() const { return mDante; }
    // A remote I/O box link card.
    virtual bool IsStrond() const { return mStrond; }
    int GetMaxInputs() const { return mMaxInputs; }
    int GetMaxOutputs() const { return mMaxOutputs; }

private:
    const bool mAES;
    const bool mDante;
    const bool mStrond;
    const int mMaxInputs;
    const int mMaxOutputs;
};
