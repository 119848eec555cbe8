// The image of one FPGA router: a channel-map entry per destination and a
// coefficient table, each with its changed flags and its own recursive
// mutex. Writers compare before they write and mark what changed; the
// router driver's set-up pass takes the marked entries and clears the marks.
// The two mutexes are never held together.
//
// Any thread; every operation takes the mutex of the table it touches.
#pragma once

#include "QVTCommon/RouterStructures.h"

#include <QMutexLocker>
#include <QRecursiveMutex>

template <int CHANNELS, int COEFFICIENTS> class cRouterImage
{
public:
    static constexpr int NUMBER_OF_CHANNELS = CHANNELS;
    static constexpr int NUMBER_OF_COEFFICIENTS = COEFFICIENTS;

    // Every entry unity and muted; every coefficient unity and marked, but
    // entry 1, negative unity.
    cRouterImage()
    {
        for (RouterStructures::sChannelMap &entry : mChannelMap)
            entry = RouterStructures::DEFAULT_CHANNEL_MAP;
        QMutexLocker lock(&mCoefficientMutex);
        for (RouterStructures::sCoefficient &coefficient : mCoefficients)
            coefficient = {true, RouterStructures::UNITY_COEFFICIENT};
        mCoefficients[1].mValue = RouterStructures::NEGATIVE_UNITY_COEFFICIENT;
        mCoefficientsChanged = true;
        mCoefficientMarks.Add(0);
        mCoefficientMarks.Add(COEFFICIENTS - 1);
    }
    cRouterImage(const cRouterImage &) = delete;
    cRouterImage &operator=(const cRouterImage &) = delete;

    // Stores the five routing fields unless they equal the stored ones; true
    // when the entry changed. An index outside the map is refused (false).
    bool WriteEntry(int index, UWORD coefficient, UBYTE mute, UBYTE polarity, UBYTE port, UWORD address)
    {
        if (index < 0 || index >= CHANNELS)
            return false;
        const RouterStructures::sChannelMap entry = {coefficient, mute, polarity, port, address, true};
        QMutexLocker lock(&mChannelMapMutex);
        if (mChannelMap[index].SameRoute(entry))
            return false;
        mChannelMap[index] = entry;
        mChannelMapChanged = true;
        mChannelMapMarks.Add(index);
        return true;
    }

    // Stores a trim in `entry` and its negation in the next; unless `force`,
    // only when the trim differs. False for an entry outside the table.
    bool WriteTrim(int entry, SLONG value, bool force)
    {
        if (entry < 0 || entry + 1 >= COEFFICIENTS)
            return false;
        QMutexLocker lock(&mCoefficientMutex);
        if (!force && mCoefficients[entry].mValue == value)
            return true;
        mCoefficients[entry] = {true, value};
        mCoefficients[entry + 1] = {true, SLONG(0u - ULONG(value))};
        mCoefficientsChanged = true;
        mCoefficientMarks.Add(entry);
        mCoefficientMarks.Add(entry + 1);
        return true;
    }

    RouterStructures::sChannelMap GetEntry(int index) const
    {
        if (index < 0 || index >= CHANNELS)
            return RouterStructures::DEFAULT_CHANNEL_MAP;
        QMutexLocker lock(&mChannelMapMutex);
        return mChannelMap[index];
    }
    RouterStructures::sCoefficient GetCoefficient(int index) const
    {
        if (index < 0 || index >= COEFFICIENTS)
            return {false, 0};
        QMutexLocker lock(&mCoefficientMutex);
        return mCoefficients[index];
    }
    bool IsChannelMapChanged() const
    {
        QMutexLocker lock(&mChannelMapMutex);
        return mChannelMapChanged;
    }
    bool AreCoefficientsChanged() const
    {
        QMutexLocker lock(&mCoefficientMutex);
        return mCoefficientsChanged;
    }

    // The set-up pass: hands each marked coefficient, then each marked
    // channel-map entry, to `take` (index and value) and clears the marks.
    template <typename tTake> void TakeChangedCoefficients(tTake take)
    {
        QMutexLocker lock(&mCoefficientMutex);
        if (!mCoefficientsChanged)
            return;
        for (int index = mCoefficientMarks.mFirst; index <= mCoefficientMarks.mLast; ++index)
        {
            if (!mCoefficients[index].mChanged)
                continue;
            take(UWORD(index), mCoefficients[index].mValue);
            mCoefficients[index].mChanged = false;
        }
        mCoefficientsChanged = false;
        mCoefficientMarks = sMarkedRange();
    }
    template <typename tTake> void TakeChangedChannelMap(tTake take)
    {
        QMutexLocker lock(&mChannelMapMutex);
        if (!mChannelMapChanged)
            return;
        for (int index = mChannelMapMarks.mFirst; index <= mChannelMapMarks.mLast; ++index)
        {
            if (!mChannelMap[index].mChanged)
                continue;
            take(UWORD(index), mChannelMap[index]);
            mChannelMap[index].mChanged = false;
        }
        mChannelMapChanged = false;
        mChannelMapMarks = sMarkedRange();
    }

    // The set-up pass of a router driver: every marked coefficient to its
    // WriteCoeffRAM, then every marked entry to its WriteChannelMap.
    template <typename tDriver> void TakeChanges(tDriver &driver)
    {
        TakeChangedCoefficients([&driver](UWORD index, SLONG) { driver.WriteCoeffRAM(index); });
        TakeChangedChannelMap(
            [&driver](UWORD index, const RouterStructures::sChannelMap &) { driver.WriteChannelMap(index); });
    }

    // Held while a caller changes several coefficients as one.
    QRecursiveMutex &CoefficientMutex() const { return mCoefficientMutex; }

private:
    // The span that holds every marked entry, so that the set-up pass after
    // a single patch looks at a few entries, not the whole table.
    struct sMarkedRange
    {
        int mFirst = 0;
        int mLast = -1;
        void Add(int index)
        {
            if (mLast < mFirst)
                mFirst = mLast = index;
            else if (index < mFirst)
                mFirst = index;
            else if (index > mLast)
                mLast = index;
        }
    };

    RouterStructures::sChannelMap mChannelMap[CHANNELS];
    sMarkedRange mChannelMapMarks;
    sMarkedRange mCoefficientMarks;
    bool mChannelMapChanged = false;
    mutable QRecursiveMutex mChannelMapMutex;
    RouterStructures::sCoefficient mCoefficients[COEFFICIENTS];
    bool mCoefficientsChanged = false;
    mutable QRecursiveMutex mCoefficientMutex;
};
