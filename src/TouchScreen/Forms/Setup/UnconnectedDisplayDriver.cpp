#include "TouchScreen/Forms/Setup/UnconnectedDisplayDriver.h"

cUnconnectedDisplayDriver::cUnconnectedDisplayDriver(const cControlData &controlData, QWidget *parent)
    : cPlainForm(controlData, parent, 1024, 768)
{
    setObjectName(QStringLiteral("UnconnectedDisplay"));
    SetHelpName(QStringLiteral("UnconnectedDisplay"));
}

void cUnconnectedDisplayDriver::ShowConnectionFailedScreen(int subType)
{
    mScreen = SCREEN_CONNECTION_FAILED;
    mFailedSubType = subType;
}

void cUnconnectedDisplayDriver::ShowLostCommsScreen(bool, bool, bool)
{
    mScreen = SCREEN_LOST_COMMS;
}
