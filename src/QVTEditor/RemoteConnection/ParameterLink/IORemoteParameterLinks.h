// The links of the unit's audio connections and attached equipment: the
// digital inputs and outputs of the remote I/O links and option-card ports,
// the ports' socket types, the option cards themselves, the remote I/O link
// objects, custom I/O names, external wireless devices, the Sennheiser
// media control service, the source-select controllers and the signal
// generator. All static.
#pragma once

#include "QVTCommon/Protocol/OptionCardProtocol.h"
#include "QVTCommon/Protocol/SennheiserMediaControlProtocol.h"
#include "QVTCommon/Protocol/SourceSelectorProtocol.h"
#include "QVTEditor/RemoteConnection/ParameterLink/RemoteParameterLink.h"

#include <array>

class cRemoteOptionCardManager;

// Links each known card of the five slots by its identifier, as the remote
// option card manager held them when the link was made.
class cOptionCardRemoteParameterLink : public cRemoteParameterLink
{
public:
    static constexpr int SLOTS = OptionCardProtocol::NUMBER_OF_SLOTS;
    static constexpr int RACK_SLOTS = OptionCardProtocol::NUMBER_OF_RACK_SLOTS;

    explicit cOptionCardRemoteParameterLink(cRemoteOptionCardManager *manager);
    void CreateStaticAssignments() override;

private:
    std::array<UBYTE, SLOTS> mCardIds{};
};

class cDigitalInputsRemoteParameterLink : public cRemoteParameterLink
{
public:
    void CreateStaticAssignments() override;
};

class cDigitalOutputsRemoteParameterLink : public cRemoteParameterLink
{
public:
    void CreateStaticAssignments() override;
};

class cPortBSocketTypeRemoteParameterLink : public cRemoteParameterLink
{
public:
    void CreateStaticAssignments() override;
    // The unit's object is the source whatever the direction.
    bool MakeSlaveLinkCreateSourceAndDestForLinkParam(const char *format, sParameterLinkingCommand &command, int index,
                                                      bool onRack);
};

class cStrondNetObjectRemoteParameterLink : public cRemoteParameterLink
{
public:
    void CreateStaticAssignments() override;
    void LinkAllStrondDevices(sParameterLinkingCommand &command);
    void LinkParameter(sParameterLinkingCommand &command, unsigned short parameter);
};

class cIOCustomNameRemoteParameterLink : public cRemoteParameterLink
{
public:
    void CreateStaticAssignments() override;
};

class cExternalDeviceRemoteParameterLink : public cRemoteParameterLink
{
public:
    void CreateStaticAssignments() override;
};

// Every device parameter runs one way only: 0x1004, 0x100C and 0x100D from
// the editor, the rest from the unit.
class cSennheiserMediaControlRemoteParameterLink : public cRemoteParameterLink
{
public:
    static constexpr int DEVICES = SennheiserMediaControlProtocol::NUMBER_OF_DEVICES;
    void CreateStaticAssignments() override;
    void CreateManagerAssignments();
    void CreateReverseManagerAssignments();
    void CreateDeviceAssignments(unsigned char device);
    void CreateReverseDeviceAssignments(unsigned char device);
};

class cSourceSelectRemoteParameterLink : public cRemoteParameterLink
{
public:
    static constexpr int CONTROLLERS = SourceSelectorProtocol::NUMBER_OF_CONTROLLERS;
    void CreateStaticAssignments() override;
};

class cSignalGenRemoteParameterLink : public cRemoteParameterLink
{
public:
    void CreateStaticAssignments() override;
};
