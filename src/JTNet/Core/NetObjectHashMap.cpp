/*
 * Files each name in the chain picked by its hash modulo the bucket count, so a stored key's text
 * must not change until Remove has run. Insert does not look for duplicates: a later equal name
 * stays behind the first, even through Grow, which keeps their order.
 */
#include "JTNet/Core/NetObjectHashMap.h"

cNetObjectHashMap::cNetObjectHashMap(ULONG buckets, ULONG threshold, tHashFunction hash, tCompareFunction compare)
    : mBuckets(buckets ? buckets : 1), mHash(hash), mCompare(compare), mThreshold(threshold)
{
}

ULONG cNetObjectHashMap::NameHash(const char *key)
{
    ULONG h = 0;
    for (; *key; ++key)
        h = h * 31u + ULONG(SLONG(static_cast<signed char>(*key)));
    return h;
}

void cNetObjectHashMap::Insert(const char *key, cNetObject *value)
{
    mBuckets[mHash(key) % mBuckets.size()].push_back({key, value});
    if (++mElementCount > mThreshold)
        Grow();
}

cNetObject *cNetObjectHashMap::Find(const char *key) const
{
    for (const sElement &element : mBuckets[mHash(key) % mBuckets.size()])
        if (mCompare(element.mKey, key) == 0)
            return element.mValue;
    return nullptr;
}

bool cNetObjectHashMap::Remove(const char *key)
{
    auto &chain = mBuckets[mHash(key) % mBuckets.size()];
    for (auto it = chain.begin(); it != chain.end(); ++it)
    {
        if (mCompare(it->mKey, key) == 0)
        {
            chain.erase(it);
            --mElementCount;
            return true;
        }
    }
    return false;
}

void cNetObjectHashMap::Grow()
{
    std::vector<std::vector<sElement>> old;
    old.swap(mBuckets);
    // Chains depend on the bucket count, so every element is hashed again. With 800 buckets and
    // threshold 600, the 601st insert leads to 1601 buckets and threshold 1200 (1200.75 cut down).
    mBuckets.resize(old.size() * 2 + 1);
    for (const auto &chain : old)
        for (const sElement &element : chain)
            mBuckets[mHash(element.mKey) % mBuckets.size()].push_back(element);
    mThreshold = ULONG(double(mBuckets.size()) * mLoadFactor);
}
