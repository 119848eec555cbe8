// The records of the south area's views: one record per view of a screen's
// list, holding the view type and that view's few settings. The surface's
// south configuration managers keep the lists; the touch screens show and
// edit them. Two forms, used unchanged by both ends:
// - message: one view-type byte, then the view's own fields (bytes, and
//   16-bit words big-endian);
// - text: the type and each field as decimal numbers, each followed by ","
//   (one line per record in the managers' files).
// Readers refuse a record that is cut short or of an unknown type: it yields
// no record (null), never a half-read one.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

class cJTNetMessage;
class QTextStream;

class cSouthConfigDataBase
{
public:
    enum eSouthViewType : int
    {
        SouthSeparateGraphs = 0,
        SouthUnifiedGraph = 1,
        SouthValuesOnly = 2,
        SouthMeters = 3,
        SouthGeneralInfo = 4,
        SouthRTA = 5,
        SouthPEQWithRTA = 6,
        SouthBigClock = 7,
    };
    static constexpr int NUMBER_OF_VIEW_TYPES = 8;

    explicit cSouthConfigDataBase(eSouthViewType type) : mViewType(type) {}
    virtual ~cSouthConfigDataBase() = default;

    virtual cSouthConfigDataBase *Clone() const = 0;
    // Bytes of the view's own fields in the message form.
    virtual UWORD CalculateConfigMessageLength() const { return 0; }
    virtual void FillMessageWithConfig(cJTNetMessage &, int &) const {}
    // The view's own fields in the text form, each followed by ",".
    virtual void Serialise(QTextStream &) const {}

    eSouthViewType GetViewType() const { return mViewType; }
    // The record's bytes, the type byte included.
    UWORD CalculateMessageLength() const { return UWORD(1 + CalculateConfigMessageLength()); }
    // Writes the type byte and the fields at `position` and moves it past
    // them; the message must already be long enough.
    void FillMessage(cJTNetMessage &message, int &position) const;

    // A record of the type with its default settings; null (traced) for an
    // unknown type.
    static cSouthConfigDataBase *FactoryCreateConfigData(eSouthViewType type);
    // A record of the type read at `position`, which moves past it; null for
    // an unknown type or a record the message's length cuts short.
    static cSouthConfigDataBase *FactoryCreateConfigData(const cJTNetMessage &message, int &position,
                                                         eSouthViewType type);
    // Reads the type byte at `position`, then the record.
    static cSouthConfigDataBase *GetBaseConfigFromMessage(const cJTNetMessage &message, int &position);
    // One line of the text form (its line end may follow); null for an
    // unknown type, without a trace, or for a line that ends before the
    // type's fields do.
    static cSouthConfigDataBase *DeserialiseConfig(const QString &line);

protected:
    // Takes the next field of a text line as a decimal number (0 when it is
    // no number); false when none is left.
    static bool TakeNumber(QStringList &parts, int &value);

private:
    eSouthViewType mViewType;
};

// Writes the type, ",", then the view's fields; no line end.
QTextStream &operator<<(QTextStream &stream, const cSouthConfigDataBase &config);

// The two graph views (types 0 and 1) share their one setting.
class cGraphsConfigDataBase : public cSouthConfigDataBase
{
public:
    bool ShowValuesOnChannelSelect = false;

    UWORD CalculateConfigMessageLength() const override { return 1; }
    void FillMessageWithConfig(cJTNetMessage &message, int &position) const override;
    void Serialise(QTextStream &stream) const override;

protected:
    using cSouthConfigDataBase::cSouthConfigDataBase;
    void ReadFromMessage(const cJTNetMessage &message, int &position);
    bool ReadFromText(QStringList &parts);
    friend class cSouthConfigDataBase;
};

class cSeparateGraphsConfigData : public cGraphsConfigDataBase
{
public:
    cSeparateGraphsConfigData() : cGraphsConfigDataBase(SouthSeparateGraphs) {}
    cSouthConfigDataBase *Clone() const override { return new cSeparateGraphsConfigData(*this); }
};

class cUnifiedGraphsConfigData : public cGraphsConfigDataBase
{
public:
    cUnifiedGraphsConfigData() : cGraphsConfigDataBase(SouthUnifiedGraph) {}
    cSouthConfigDataBase *Clone() const override { return new cUnifiedGraphsConfigData(*this); }
};

class cValuesOnlyConfigData : public cSouthConfigDataBase
{
public:
    cValuesOnlyConfigData() : cSouthConfigDataBase(SouthValuesOnly) {}
    cSouthConfigDataBase *Clone() const override { return new cValuesOnlyConfigData(*this); }
};

class cPEQWithRTAConfigData : public cSouthConfigDataBase
{
public:
    cPEQWithRTAConfigData() : cSouthConfigDataBase(SouthPEQWithRTA) {}
    cSouthConfigDataBase *Clone() const override { return new cPEQWithRTAConfigData(*this); }
};

class cBigClockConfigData : public cSouthConfigDataBase
{
public:
    cBigClockConfigData() : cSouthConfigDataBase(SouthBigClock) {}
    cSouthConfigDataBase *Clone() const override { return new cBigClockConfigData(*this); }
};

class cSouthMeterConfigData : public cSouthConfigDataBase
{
public:
    enum eSouthMeterBank
    {
        SouthInputMeters = 0,
        SouthFXMeters = 1,
        SouthMixMeters = 2,
        SouthUser1Meters = 3,
        SouthUser2Meters = 4,
        SouthUser3Meters = 5,
        SouthUser4Meters = 6,
        SouthAMMMeters = 7,
    };
    static constexpr int NUMBER_OF_BANKS = 8;
    static constexpr int NUMBER_OF_METER_POINTS = 63;
    static constexpr int DEFAULT_INPUT_METER_POINT = 5; // "Post Delay"
    static constexpr int DEFAULT_MIX_METER_POINT = 15;  // "Post Fader"

    explicit cSouthMeterConfigData(eSouthMeterBank bank = SouthInputMeters)
        : cSouthConfigDataBase(SouthMeters), Bank(bank)
    {
    }
    cSouthConfigDataBase *Clone() const override { return new cSouthMeterConfigData(*this); }
    UWORD CalculateConfigMessageLength() const override { return 3; }
    void FillMessageWithConfig(cJTNetMessage &message, int &position) const override;
    void Serialise(QTextStream &stream) const override;
    // False for the FX and mix banks.
    bool ContainsInputs() const { return Bank != SouthFXMeters && Bank != SouthMixMeters; }

    int Bank;
    int InputMeterPoint = DEFAULT_INPUT_METER_POINT;
    int MixMeterPoint = DEFAULT_MIX_METER_POINT;

private:
    void ReadFromMessage(const cJTNetMessage &message, int &position);
    bool ReadFromText(QStringList &parts);
    friend class cSouthConfigDataBase;
};

class cGeneralInfoConfigData : public cSouthConfigDataBase
{
public:
    enum eFillOption
    {
        TopToBottom = 0,
        LeftToRight = 1,
    };

    // The most fields one record's message form can carry.
    static constexpr int MAX_CHOSEN_FIELDS = (0xFFFF - 4) / 2;

    cGeneralInfoConfigData() : cSouthConfigDataBase(SouthGeneralInfo) {}
    cSouthConfigDataBase *Clone() const override { return new cGeneralInfoConfigData(*this); }
    UWORD CalculateConfigMessageLength() const override { return UWORD(3 + 2 * chosenFields.size()); }
    void FillMessageWithConfig(cJTNetMessage &message, int &position) const override;
    void Serialise(QTextStream &stream) const override;

    int fillOption = LeftToRight;
    QList<int> chosenFields; // information field codes, in display order

private:
    bool ReadFromMessage(const cJTNetMessage &message, int &position);
    bool ReadFromText(QStringList &parts);
    friend class cSouthConfigDataBase;
};

class cRTAConfigData : public cSouthConfigDataBase
{
public:
    cRTAConfigData() : cSouthConfigDataBase(SouthRTA) {}
    cSouthConfigDataBase *Clone() const override { return new cRTAConfigData(*this); }
    UWORD CalculateConfigMessageLength() const override { return 2; }
    void FillMessageWithConfig(cJTNetMessage &message, int &position) const override;
    void Serialise(QTextStream &stream) const override;

    int rtaType = 3;   // 0 follow the main setting, 1 bar, 2 line, 3 sonogram
    int rtaNumber = 0; // 0 the first analyser, 1 the second

private:
    void ReadFromMessage(const cJTNetMessage &message, int &position);
    bool ReadFromText(QStringList &parts);
    friend class cSouthConfigDataBase;
};
