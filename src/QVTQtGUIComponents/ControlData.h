// The shared handle that forms and controls of one touch screen carry.
#pragma once

class cExternalControllerManager;
class cUISetupSwitchManager;

// Which touch screen a form belongs to.
enum eTouchScreenType : int
{
    TOUCHSCREEN_PROCESSING = 0,
    TOUCHSCREEN_SETTINGS = 1,
    TOUCHSCREEN_UNIFIED = 2,
    TOUCHSCREEN_EXTERNAL = 3
};

class cControlData
{
public:
    enum ControlFlags
    {
        CONTROL_FLAG_EXTERNAL_CONNECT = 0x1,
        CONTROL_FLAG_SHOW_CONNECTED_WHILE_TOUCHED = 0x2
    };

    // One record per touch screen, shared by every copy of the handle.
    struct cControlDataInternal
    {
        cExternalControllerManager *mExternalControllerManager;
        int mControlFlags;
        int mTouchScreenType;
        cUISetupSwitchManager *mSetupSwitchManager;
    };

    // Shares the given record; the handle never frees it.
    explicit cControlData(cControlDataInternal *internal) : mInternal(internal) {}
    cControlData(const cControlData &) = default;
    cControlData &operator=(const cControlData &) = default;
    virtual ~cControlData() = default;

    cExternalControllerManager *GetExternalControllerManager() const { return mInternal->mExternalControllerManager; }
    int GetControlFlags() const { return mInternal->mControlFlags; }
    int GetTouchScreenType() const { return mInternal->mTouchScreenType; }
    cUISetupSwitchManager *GetSetupSwitchManager() const { return mInternal->mSetupSwitchManager; }

private:
    cControlDataInternal *mInternal;
};

// For controls made outside any particular form. Never destroyed, so
// controls that outlive static destruction still hold a valid handle.
extern const cControlData &DEFAULT_CONTROL_DATA;
