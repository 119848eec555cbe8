// A rack audio object that so far only holds its place: it registers under
// its protocol name with its parameter count, so that peers, links and
// scenes find it, and takes its region of the rack's non-volatile store when
// it keeps one, so that every region after it stays where it belongs. It
// keeps no state of its own and answers only the net object's own methods;
// a change of one of its parameters is passed on to its listeners, unheld.
//
// Every such object of the audio core is made by MakeAudioCorePlaceholder,
// so each kind can be given its own class in one place.
#pragma once

#include "JTNet/Core/NetObjectPtr.h"
#include "RirizOdu/Core/AudioObject.h"

#include <QtGlobal>
#include <memory>
#include <vector>

class cNonVolatileStorageManager;

class cAudioCorePlaceholder : public cAudioObject
{
public:
    // Takes one region of the store per entry of `fieldSizes`, in order, as
    // the object keeps its fields; `storage` may be null when there are none.
    cAudioCorePlaceholder(const char *name, UWORD numberOfParameters, cNonVolatileStorageManager *storage,
                          const std::vector<qint64> &fieldSizes);
    ~cAudioCorePlaceholder() override;

    // Takes further fields after whatever was allocated in between.
    void AllocateFields(cNonVolatileStorageManager &storage, const std::vector<qint64> &fieldSizes);

    // It holds no value yet: a new listener gets nothing to sync up with.
    void UpdateNewObject(UWORD, UWORD, UWORD, UWORD) override {}
    // A scene stores and recalls it like any audio object: its status is
    // empty, and a recall changes nothing. A change of one of its parameters
    // goes on to its listeners.
    void EntrypointMessage(cJTNetMessage &message) override;

    // The object's first region of the store, null when it keeps none.
    const void *GetRegion() const { return mRegion; }
    // The bytes of all its fields.
    qint64 GetRegionSize() const { return mRegionSize; }

protected:
    void SetStatus(const cJTNetMessage &) override {}
    void PackageStatus() override;
    void CopyDefaultToCurrentStore() override {}

private:
    void *mRegion = nullptr;
    qint64 mRegionSize = 0;
};

tNetObjectPtr<cAudioCorePlaceholder> MakeAudioCorePlaceholder(const char *name, UWORD numberOfParameters = 0,
                                                                cNonVolatileStorageManager *storage = nullptr,
                                                                const std::vector<qint64> &fieldSizes = {});

// The stored fields of the rack objects whose layout is fixed, in bytes and
// allocation order, sentinels included.
namespace AudioCoreStoredFields
{
extern const std::vector<qint64> DIRECT_OUTPUT;
extern const std::vector<qint64> COMPRESSOR;
extern const std::vector<qint64> DYNAMICS_UNIT;
extern const std::vector<qint64> GLOBAL_DIRECT_OUTPUTS;
} // namespace AudioCoreStoredFields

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
