// A rack audio object that so far only holds its place: it registers under
// its protocol name with its parameter count, so that peers, links and
// scenes find it, and takes its region of the rack's non-volatile store when
// it keeps one, so that every region after it stays where it belongs. It
// keeps no state of its own and answers only the net object's own methods.
//
// Every such object of the audio core is made by MakeAudioCorePlaceholder,
// so each kind can be given its own class in one place.
#pragma once

#include "RirizOdu/Core/AudioObject.h"

#include <QtGlobal>
#include <memory>

class cNonVolatileStorageManager;

class cAudioCorePlaceholder : public cAudioObject
{
public:
    // `storage` may be null when `regionSize` is 0.
    cAudioCorePlaceholder(const char *name, UWORD numberOfParameters, cNonVolatileStorageManager *storage,
                          qint64 regionSize);
    ~cAudioCorePlaceholder() override;

    // It holds no value yet: a new listener gets nothing to sync up with.
    void UpdateNewObject(UWORD, UWORD, UWORD, UWORD) override {}

    // The object's region of the store, null when it keeps none.
    const void *GetRegion() const { return mRegion; }
    qint64 GetRegionSize() const { return mRegionSize; }

protected:
    void SetStatus(const cJTNetMessage &) override {}
    void PackageStatus() override;
    void CopyDefaultToCurrentStore() override {}

private:
    void *mRegion = nullptr;
    qint64 mRegionSize = 0;
};

std::unique_ptr<cAudioCorePlaceholder> MakeAudioCorePlaceholder(const char *name, UWORD numberOfParameters = 0,
                                                                cNonVolatileStorageManager *storage = nullptr,
                                                                qint64 regionSize = 0);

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
