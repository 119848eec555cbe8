// A unit's stored settings outlive the peer or file that sent them: a value
// kept out of range fails again at every boot where it is used. So a setter
// asks Accept before it stores, and a unit whose region survived a restart
// puts back to its default what an older build may have let in, with one
// trace for the whole object.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

namespace StoredValueCheck
{
// True when `legal`; otherwise one trace naming the object, the setting and
// the value, and false: the caller keeps what it had.
bool Accept(bool legal, const char *object, const char *setting, long value);

// One trace for an object whose stored values were out of range in `count`
// places (the first of them a `setting`) and were put back to their default.
void TraceRepaired(const char *object, const char *setting, int count);

// Puts every one of `count` stored values that `legal` refuses back to
// `fallback`. Returns how many were replaced.
template <typename T, typename Legal> int Replace(T *values, int count, Legal legal, const T &fallback)
{
    int replaced = 0;
    for (int i = 0; i < count; ++i)
        if (!legal(values[i]))
        {
            values[i] = fallback;
            ++replaced;
        }
    return replaced;
}

// The boot check of one object: each Check replaces what its setting's
// range refuses; the one trace comes when the check ends.
class cRepair
{
  public:
    explicit cRepair(const char *object) : mObject(object) {}
    ~cRepair()
    {
        if (mReplaced > 0)
            TraceRepaired(mObject, mFirstSetting, mReplaced);
    }
    cRepair(const cRepair &) = delete;
    cRepair &operator=(const cRepair &) = delete;

    template <typename T, typename Legal>
    cRepair &Check(const char *setting, T *values, int count, Legal legal, const T &fallback)
    {
        const int replaced = Replace(values, count, legal, fallback);
        if (replaced > 0 && mReplaced == 0)
            mFirstSetting = setting;
        mReplaced += replaced;
        return *this;
    }
    template <typename T, typename Legal> cRepair &Check(const char *setting, T &value, Legal legal, const T &fallback)
    {
        return Check(setting, &value, 1, legal, fallback);
    }
    int Replaced() const { return mReplaced; }

  private:
    const char *mObject;
    const char *mFirstSetting = "";
    int mReplaced = 0;
};
} // namespace StoredValueCheck
