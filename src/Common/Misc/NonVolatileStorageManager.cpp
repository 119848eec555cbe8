#include "Common/Misc/NonVolatileStorageManager.h"

#include "JTNet/Core/Trace.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstring>

const char *const cNonVolatileStorageManager::STORE_FOLDER_NAME = "SRAM";
const char *const cNonVolatileStorageManager::RACK_STORE_NAME = "Audio Core SRAM";
const char *const cNonVolatileStorageManager::SURFACE_STORE_NAME = "Surface SRAM";

QString cNonVolatileStorageManager::StorePath(const QString &dataLocation, const QString &fileName)
{
    return QDir(dataLocation).filePath(QString::fromLatin1(STORE_FOLDER_NAME) + QLatin1Char('/') + fileName);
}

cNonVolatileStorageManager::cNonVolatileStorageManager(const QString &path, qint64 size, bool clear, bool align)
    : mSizeOfSRAM(size < 0 ? 0 : size), mFile(new QFile(path)), mAlign(align)
{
    QDir().mkpath(QFileInfo(path).absolutePath());

    if (!mFile->open(QIODevice::ReadWrite))
    {
        ERR_TRACE("Could not create SRAM File: %s\n%s", qPrintable(mFile->errorString()), qPrintable(path));
        return;
    }

    bool cleared = clear;
    // A new file is extended with zero bytes: there is nothing to clear.
    const bool created = mFile->size() == 0;
    if (mFile->size() < mSizeOfSRAM)
    {
        mFile->resize(mSizeOfSRAM);
        mFile->close();
        if (!mFile->open(QIODevice::ReadWrite) || mFile->size() < mSizeOfSRAM)
        {
            ERR_TRACE("Could not re-open file %s", qPrintable(mFile->fileName()));
            mFile->close();
            return;
        }
        cleared = !created;
    }

    if (mSizeOfSRAM > 0)
        mStartAddress = mFile->map(0, mSizeOfSRAM);
    if (!mStartAddress)
    {
        ERR_TRACE("SRAM Mapping Failed");
        return;
    }
    if (cleared)
        Reset();
}

cNonVolatileStorageManager::~cNonVolatileStorageManager()
{
    if (mFile->isOpen() && !mFile->flush())
        ERR_TRACE("Failed to flush NonVolatileStorage! Err: %d, - %s - %s", int(mFile->error()),
                  qPrintable(mFile->errorString()), qPrintable(mFile->fileName()));
    mFile->close(); // ends the mapping
}

void *cNonVolatileStorageManager::AllocateBBSRAM(qint64 size)
{
    if (size < 0)
        size = 0;
    qint64 offset = mNextFreeOffset;
    if (mAlign && (offset & 7))
        offset = (offset + 7) & ~qint64(7);
    mNextFreeOffset = offset + size;

    if (!mStartAddress || mNextFreeOffset > mSizeOfSRAM)
    {
        ERR_TRACE("Alloccation out of range. Size = %d", int(size));
        // The next free address has already moved past the refused region.
        ERR_TRACE("mNextFreeAddress = %llX, mStartAddress = %llX, mSizeOfSRAM = %llX",
                  static_cast<unsigned long long>(quintptr(mStartAddress) + quintptr(mNextFreeOffset)),
                  static_cast<unsigned long long>(quintptr(mStartAddress)),
                  static_cast<unsigned long long>(mSizeOfSRAM));
        return AllocateScratch(size);
    }
    return mStartAddress + offset;
}

void *cNonVolatileStorageManager::AllocateScratch(qint64 size)
{
    // Never shorter than 8 bytes, so a sentinel read of a 0-byte region stays inside it.
    const size_t bytes = size_t(qMax<qint64>(size, 8));
    mScratch.emplace_back(new UBYTE[bytes]());
    return mScratch.back().get();
}

bool cNonVolatileStorageManager::IsInStore(const UBYTE *address) const
{
    // Compared as integers: pointers into different objects have no order.
    const quintptr start = quintptr(mStartAddress);
    return mStartAddress && quintptr(address) >= start && quintptr(address) < start + quintptr(mSizeOfSRAM);
}

bool cNonVolatileStorageManager::AreSentinelsCorrect(void *beginningSentinel, UWORD beginningValue, void *endSentinel,
                                                     UWORD endValue, const char *)
{
    if (!beginningSentinel || !endSentinel)
        return false;
    UWORD beginning = 0;
    UWORD end = 0;
    memcpy(&beginning, beginningSentinel, sizeof beginning);
    memcpy(&end, endSentinel, sizeof end);
    if (beginning == beginningValue && end == endValue)
        return true;

    // Only bytes of the store itself are cleared: a sentinel in scratch
    // memory gives no range that could be trusted.
    UBYTE *from = static_cast<UBYTE *>(beginningSentinel);
    if (!IsInStore(from))
        return false;
    const quintptr storeEnd = quintptr(mStartAddress) + quintptr(mSizeOfSRAM);
    quintptr to = quintptr(endSentinel);
    if (!IsInStore(static_cast<UBYTE *>(endSentinel)))
        to = storeEnd;
    if (to > quintptr(from))
        memset(from, 0, size_t(to - quintptr(from)));
    return false;
}

void cNonVolatileStorageManager::Reset()
{
    if (mStartAddress)
        memset(mStartAddress, 0, size_t(mSizeOfSRAM));
}
