// Chained hash map from C-string names to net objects. The keys are not
// owned: the router stores pointers to its own name slots.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

#include <vector>

class cNetObject;

class cNetObjectHashMap
{
public:
    using tHashFunction = ULONG (*)(const char *key);
    using tCompareFunction = int (*)(const char *a, const char *b);

    cNetObjectHashMap(ULONG buckets, ULONG threshold, tHashFunction hash, tCompareFunction compare);
    cNetObjectHashMap(const cNetObjectHashMap &) = delete;
    cNetObjectHashMap &operator=(const cNetObjectHashMap &) = delete;

    void Insert(const char *key, cNetObject *value); // appended at the end of its chain
    cNetObject *Find(const char *key) const;         // first match, or null
    bool Remove(const char *key);                    // first match
    ULONG GetBucketCount() const { return ULONG(mBuckets.size()); }
    ULONG GetElementCount() const { return mElementCount; }
    ULONG GetThreshold() const { return mThreshold; }

    // h = h * 31 + c over the bytes taken as signed chars, 32-bit unsigned.
    static ULONG NameHash(const char *key);

private:
    struct sElement
    {
        const char *mKey;
        cNetObject *mValue;
    };
    void Grow();

    std::vector<std::vector<sElement>> mBuckets;
    ULONG mElementCount = 0;
    tHashFunction mHash;
    tCompareFunction mCompare;
    double mLoadFactor = 0.75;
    ULONG mThreshold;
};
