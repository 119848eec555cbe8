// Stands in for the battery-backed memory of the console hardware: a file of
// fixed size mapped into memory, out of which owners take regions for the
// state that must survive a restart. Regions are handed out one after another
// and never freed, so an owner finds its state again only when every owner is
// constructed in the same order with the same sizes.
//
// No lock: regions are allocated during start-up on one thread; afterwards
// each owner reads and writes its own region on the thread that drives it.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

#include <QtGlobal>
#include <memory>
#include <vector>

class QFile;
class QString;

class cNonVolatileStorageManager
{
public:
    static constexpr qint64 RACK_STORE_SIZE = 0x200000;
    static constexpr qint64 SURFACE_STORE_SIZE = 0x80000;
    static const char *const STORE_FOLDER_NAME;  // "SRAM"
    static const char *const RACK_STORE_NAME;    // "Audio Core SRAM"
    static const char *const SURFACE_STORE_NAME; // "Surface SRAM"

    // <dataLocation>/SRAM/<fileName>: where a unit keeps its store.
    static QString StorePath(const QString &dataLocation, const QString &fileName);

    // Creates the folder and the file as needed. A new or short file is sized
    // to `size` and zeroed, as is any file when `clear` is set. Failures are
    // traced and leave the manager without a mapping; it then hands out
    // memory that is not kept.
    cNonVolatileStorageManager(const QString &path, qint64 size, bool clear, bool align);
    virtual ~cNonVolatileStorageManager();
    cNonVolatileStorageManager(const cNonVolatileStorageManager &) = delete;
    cNonVolatileStorageManager &operator=(const cNonVolatileStorageManager &) = delete;

    // A region of `size` bytes, on an 8-byte boundary when aligning. A region
    // that does not fit (or any region without a mapping) is traced and
    // served from zeroed scratch memory that lives as long as the manager
    // but is not stored.
    void *AllocateBBSRAM(qint64 size);

    // True when both u16 sentinels hold the given values. Otherwise zeroes
    // the bytes from the beginning sentinel up to, not including, the end
    // sentinel (within the mapping) and returns false. `name` is the
    // caller's, for its own traces.
    bool AreSentinelsCorrect(void *beginningSentinel, UWORD beginningValue, void *endSentinel, UWORD endValue,
                             const char *name);

    // Zeroes the whole store; regions already handed out stay where they are.
    void Reset();

    bool IsMapped() const { return mStartAddress != nullptr; }
    UBYTE *GetStartAddress() const { return mStartAddress; }
    qint64 GetSize() const { return mSizeOfSRAM; }
    // Where the next region will start, from the start of the store.
    qint64 GetNextFreeOffset() const { return mNextFreeOffset; }
    // Moves where the next region starts: an owner that rebuilds its objects
    // in place sets it back to where they began, then restores it.
    void SetNextFreeOffset(qint64 offset) { mNextFreeOffset = offset; }

private:
    bool IsInStore(const UBYTE *address) const;
    void *AllocateScratch(qint64 size);

    qint64 mSizeOfSRAM;
    UBYTE *mStartAddress = nullptr;
    // The next region's offset from the start; an offset, not an address,
    // since it may run past the end of the store.
    qint64 mNextFreeOffset = 0;
    std::unique_ptr<QFile> mFile;
    bool mAlign;
    std::vector<std::unique_ptr<UBYTE[]>> mScratch;
};
