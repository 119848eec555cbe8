// One layer of one IP controller or GPIO unit as the user interface's
// mirror holds it: a soft setting per key and per LED and a controller
// setting per rotary or fader, built for one controller kind. What is asked
// of another kind, or past the counts, is answered with the layer's invalid
// settings, so a caller always gets a setting.
//
// Not thread safe: the UI manager holds its layer mutex around every call.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "QVTCommon/TouchScreen/UIManagers/IPCtlrUIManager.h"

#include <memory>
#include <vector>

class cIPCtlrContinuousControllerSetting;
class cSoftSetting;

class cIPCtlrUILayerData
{
public:
    // Every key and LED unused (colour 0), every controller the default.
    cIPCtlrUILayerData(UWORD keys, UWORD leds, UWORD controllers, eIPControllerManagerType kind);
    virtual ~cIPCtlrUILayerData();
    cIPCtlrUILayerData(const cIPCtlrUILayerData &) = delete;
    cIPCtlrUILayerData &operator=(const cIPCtlrUILayerData &) = delete;

    eIPControllerManagerType GetKind() const { return mKind; }

    // A copy of `setting` replaces entry `index` when the kind is the
    // layer's; an index past the count is refused with a trace.
    void NewSwitchSetting(const cSoftSetting &setting, UWORD index, eIPControllerManagerType kind);
    void NewLEDSetting(const cSoftSetting &setting, UWORD index, eIPControllerManagerType kind);
    void NewContinuousControllerSetting(const cIPCtlrContinuousControllerSetting &setting, UWORD index,
                                        eIPControllerManagerType kind);

    // The stored setting, or the invalid one (NR2 keys, another kind, an
    // index past the count, traced). Owned by the layer.
    const cSoftSetting &GetSoftSwitchSetting(UWORD index, eIPControllerManagerType kind) const;
    const cSoftSetting &GetSoftLEDSetting(UWORD index, eIPControllerManagerType kind) const;
    const cIPCtlrContinuousControllerSetting &GetContinuousCtlrSetting(UWORD index,
                                                                        eIPControllerManagerType kind) const;

private:
    UWORD mNumberOfKeys;
    UWORD mNumberOfLEDs;
    UWORD mNumberOfControllers;
    eIPControllerManagerType mKind;
    std::vector<std::unique_ptr<cSoftSetting>> mKeys;
    std::vector<std::unique_ptr<cSoftSetting>> mLEDs;
    std::vector<std::unique_ptr<cIPCtlrContinuousControllerSetting>> mControllers;
    std::unique_ptr<cSoftSetting> mInvalidSoftSetting;
    std::unique_ptr<cIPCtlrContinuousControllerSetting> mInvalidControllerSetting;
};
