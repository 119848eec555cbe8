// A rack audio object that so far only holds its place: it registers under
// its protocol name with its parameter count, so that peers, links and
// scenes find it. It keeps no state of its own, takes no room in the
// rack's non-volatile store and answers only the net object's own methods;
// a change of one of its parameters is passed on to its listeners, unheld.
//
// Every such object of the audio core is made by MakeAudioCorePlaceholder,
// so each kind can be given its own class in one place.
#pragma once

#include "JTNet/Core/NetObjectPtr.h"
#include "RirizOdu/Core/AudioObject.h"

class cAudioCorePlaceholder : public cAudioObject
{
public:
    cAudioCorePlaceholder(const char *name, UWORD numberOfParameters);
    ~cAudioCorePlaceholder() override;

    // It holds no value yet: a new listener gets nothing to sync up with.
    void UpdateNewObject(UWORD, UWORD, UWORD, UWORD) override {}
    // A scene stores and recalls it like any audio object: its status is
    // empty, and a recall changes nothing. A change of one of its parameters
    // goes on to its listeners.
    void EntrypointMessage(cJTNetMessage &message) override;

protected:
    void SetStatus(const cJTNetMessage &) override {}
    void PackageStatus() override;
    void CopyDefaultToCurrentStore() override {}
};

tNetObjectPtr<cAudioCorePlaceholder> MakeAudioCorePlaceholder(const char *name, UWORD numberOfParameters = 0);

// printf into a net-object name (63 characters and the NUL, cut beyond).
struct sAudioObjectName
{
    char mText[64] = {};
    sAudioObjectName(const char *format, ...)
#if defined(__GNUC__)
        __attribute__((format(printf, 2, 3)))
#endif
        ;
    const char *c_str() const { return mText; }
};
