/*
 * Gives each report an empty body, so an owner overrides just the ones it needs and the others are
 * dropped without effect. The interface manager calls them through a plain pointer to this class,
 * and the text and record arguments arrive as copies, so an override may keep or change them.
 */
#include "SennheiserMediaControlInterfaceBase.h"

void cSennheiserMediaControlInterfaceBase::HandleStatusMessageUpdate(std::string, std::string) {}
void cSennheiserMediaControlInterfaceBase::HandleDeviceConnectionStateUpdate(std::string, bool) {}
void cSennheiserMediaControlInterfaceBase::HandleStateDataUpdate(std::string, sSennheiserMediaControlDeviceStateData,
                                                                 bool)
{
}
void cSennheiserMediaControlInterfaceBase::HandleCyclicDataUpdate(std::string,
                                                                  sSennheiserMediaControlDeviceCyclicData, bool)
{
}
void cSennheiserMediaControlInterfaceBase::HandleDeviceAssignedUpdate(std::string, eSennheiserMCDeviceType, bool,
                                                                      bool)
{
}
void cSennheiserMediaControlInterfaceBase::HandleDeviceTypeValidUpdate(std::string, bool) {}
void cSennheiserMediaControlInterfaceBase::HandleDeviceRemovedUpdate(std::string, bool) {}
void cSennheiserMediaControlInterfaceBase::HandleManagerConnectionStateUpdate(bool) {}
