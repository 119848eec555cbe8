// The shared handle that forms and controls of one touch screen carry: the
// screen's type, the flags its controls are built with, its external
// controller manager and its setup switch manager. Net objects of a screen
// are named with its two-letter prefix, so that one form built for two
// screens links to two sets of objects.
#pragma once

#include <QFlags>

class cExternalControllerManagerBase;
class cUISetupSwitchManager;

// Which touch screen a form belongs to.
enum eTouchScreenType : int
{
    TOUCHSCREEN_PROCESSING = 0,
    TOUCHSCREEN_SETTINGS = 1,
    TOUCHSCREEN_UNIFIED = 2,
    TOUCHSCREEN_EXTERNAL = 3
};

// A net-object name of at most 63 characters, passed on as a C string.
struct sNetObjectName
{
    char mName[64];
    operator const char *() const { return mName; }
};

// Makes a screen's external controller manager. The touch-screen layer
// installs it when the program library loads; without one a screen has
// no manager.
using ExternalControllerManagerMaker = cExternalControllerManagerBase *(*)(eTouchScreenType type);
void SetExternalControllerManagerMaker(ExternalControllerManagerMaker maker);

class cControlData
{
public:
    enum ControlFlags
    {
        CONTROL_FLAG_EXTERNAL_CONNECT = 0x1,
        CONTROL_FLAG_SHOW_CONNECTED_WHILE_TOUCHED = 0x2
    };
    using ExternalControlFlags = QFlags<ControlFlags>;

    // One record per touch screen, shared by every copy of the handle.
    struct cControlDataInternal
    {
        cExternalControllerManagerBase *mExternalControllerManager;
        int mControlFlags;
        int mTouchScreenType;
        cUISetupSwitchManager *mSetupSwitchManager;
    };

    // GUI thread. Creates the screen's record: its external controller
    // manager, then its setup switch manager ("<prefix> TouchScreen Setup
    // Switch Manager"). Only the owner frees it, with DestroyControlData.
    cControlData(eTouchScreenType type, ExternalControlFlags flags);
    // Shares the given record; the handle never frees it.
    explicit cControlData(cControlDataInternal *internal) : mInternal(internal) {}
    cControlData(const cControlData &) = default;
    cControlData &operator=(const cControlData &) = default;
    virtual ~cControlData() = default;

    cExternalControllerManagerBase *GetExternalControllerManager() const { return mInternal->mExternalControllerManager; }
    ExternalControlFlags GetControlFlags() const { return ExternalControlFlags(mInternal->mControlFlags); }
    int GetTouchScreenType() const { return mInternal->mTouchScreenType; }
    cUISetupSwitchManager *GetSetupSwitchManager() const { return mInternal->mSetupSwitchManager; }

    // The owner, once, after every holder of a copy is gone: deletes the
    // external controller manager, the setup switch manager and the record.
    // Does nothing without a record.
    void DestroyControlData();

    // "Pr", "Se", "Un", "Ex"; any other value is traced and gives "".
    static const char *GetTouchScreenTypeString(int type);
    // "<prefix> <name>", cut to 63 characters.
    static sNetObjectName ApplyPrefix(int type, const char *name);

private:
    cControlDataInternal *mInternal;
};

using ExternalControlFlags = cControlData::ExternalControlFlags;
Q_DECLARE_OPERATORS_FOR_FLAGS(cControlData::ExternalControlFlags)

// For controls made outside any particular form. Never destroyed, so
// controls that outlive static destruction still hold a valid handle.
extern const cControlData &DEFAULT_CONTROL_DATA;
