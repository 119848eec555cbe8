// The LCD screen of one strip of an IP controller as the program builds it
// for its on-screen simulator: the unit's "IP Controller LCD Screen %02d"
// (13 parameters, the payloads the LCD screen manager sends, see
// IPControllerScreenProtocol.h) and the driver base whose operations the
// decoded messages call, area by area.
//
// Messages come from the network: a payload shorter than its parameter
// needs is traced and ignored (a widget message after its type is set), and
// texts are read only within the payload, up to their NUL or its end.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "JTNet/Core/NetObject.h"
#include "JTNet/Core/NetObjectPtr.h"
#include "QVTCommon/Protocol/IPControllerScreenProtocol.h"

#include <string>

// The screen's backlight colours, one byte: 0 off, then the channel colours
// 1 to 7.
enum eIPCtlrLCDBacklightColours : SLONG
{
    IPCTLR_LCD_BACKLIGHT_OFF = 0,
    IPCTLR_LCD_BACKLIGHT_LAST = 7
};

class cLCDScreenNetObject;

class cLCDScreenDriverBase
{
public:
    // Any thread. No object for a null or empty name.
    explicit cLCDScreenDriverBase(const char *name);
    virtual ~cLCDScreenDriverBase();
    cLCDScreenDriverBase(const cLCDScreenDriverBase &) = delete;
    cLCDScreenDriverBase &operator=(const cLCDScreenDriverBase &) = delete;

    // Dispatch thread, from the net object.
    virtual void SetBorderColour(eIPCtlrLCDBacklightColours colour) = 0;
    virtual void SetMixSendColour(eIPCtlrLCDBacklightColours colour) = 0;
    virtual void SetNorthWidgetType(eLCDNorthWidgetType type) = 0;
    virtual void SetNorthButtonImages(eLCDButtonImages off, eLCDButtonImages on) = 0;
    virtual void SetNorthButtonText(const std::string &text) = 0;
    virtual void SetNorthButtonWidgetState(bool lit) = 0;
    virtual void SetNorthTextWidgetText(const std::string &text) = 0;
    virtual void SetMidAreaText1(const std::string &text) = 0;
    virtual void SetMidAreaText2(const std::string &text) = 0;
    virtual void SetEastWidgetType(eLCDEastWidgetType type) = 0;
    virtual void SetEastFaderWidgetValue(UBYTE value) = 0;
    virtual void SetEastMeterWidgetValue(UBYTE value) = 0;
    virtual void SetSouthWidgetType(eLCDSouthWidgetType type) = 0;
    virtual void SetSouthButtonImages(eLCDButtonImages off, eLCDButtonImages on) = 0;
    virtual void SetSouthButtonText(const std::string &text) = 0;
    virtual void SetSouthButtonWidgetState(bool lit) = 0;
    virtual void SetSouthGainWidgetValue(UBYTE value) = 0;
    virtual void SetSouthPanWidgetValue(SBYTE value) = 0;
    virtual void SetSouthTextWidgetTextAlign(eTextHAlign alignment) = 0;
    virtual void SetSouthTextWidgetText(const std::string &text) = 0;

    // Any thread; blocks for the dispatch lock. Deletes the net object, so
    // that no message (even one already queued) reaches the driver again.
    // A derived driver calls it first thing in its destructor.
    void DestroyDriver();
    cLCDScreenNetObject *GetNetObject() const { return mNetObject.get(); }

private:
    tNetObjectPtr<cLCDScreenNetObject> mNetObject;
};

class cLCDScreenNetObject : public cNetObject
{
public:
    cLCDScreenNetObject(const char *name, cLCDScreenDriverBase *driver);
    ~cLCDScreenNetObject() override;
    cLCDScreenNetObject(const cLCDScreenNetObject &) = delete;
    cLCDScreenNetObject &operator=(const cLCDScreenNetObject &) = delete;

    // Dispatch thread.
    void EntrypointMessage(cJTNetMessage &message) override;

    // The text of a payload from `offset`: its bytes up to the first NUL or
    // the payload's end; empty past the end.
    static std::string TextFrom(const cJTNetMessage &message, int offset);

private:
    // False (traced) when the payload is shorter than `needed`.
    bool Holds(const cJTNetMessage &message, int needed) const;
    void NorthWidget(const cJTNetMessage &message);
    void SouthWidget(const cJTNetMessage &message);

    cLCDScreenDriverBase *mDriver;
};
