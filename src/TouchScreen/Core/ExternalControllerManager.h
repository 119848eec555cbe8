// A touch screen's external controller manager, made with the screen's
// control data for its type. It names the surface's TFT rotary beside its
// screen once the surface has answered; an external screen has no rotary
// and attaches nothing.
#pragma once

#include "QVTQtGUIComponents/ControlData.h"
#include "QtGUIComponents/JTNetDrivers/ExternalControllerManagerBase.h"

#include <string>

class cExternalControllerManager : public cExternalControllerManagerBase
{
public:
    explicit cExternalControllerManager(eTouchScreenType type);
    eTouchScreenType GetTouchScreenType() const { return mType; }

    // Null until InitialEnquiryComplete, and on an external screen.
    const char *GetExternalControlNetObjectName() const override;
    // GUI thread: the surface's rotary of this screen, by the surface's
    // name prefix.
    void InitialEnquiryComplete() override;

    void ConnectWidget(QObject *Object, const char *ObjectName, UWORD ValueParameter, UWORD RangeParameter,
                       cExternalControllerManagerBase::eControlType ControlType) override;
    void DisconnectWidget(QObject *Object) override;

    // The rotary's name for the type after the surface's prefix; empty for
    // an external screen, null for an unknown type.
    static const char *RotaryNameForType(int type);

private:
    eTouchScreenType mType;
    std::string mRotaryName;
};
