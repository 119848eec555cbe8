// The records of the south area's views: one record per view of a screen's
// list, holding the view type and that view's few settings. The surface's
// south configuration managers keep the lists; the touch screens show and
// edit them. Two forms, used unchanged by both ends:
// - message: one view-type byte, then the view's own fields (bytes, and
//   16-bit words big-endian);
// - text: the type and each field as decimal numbers, each followed by ","
//   (one line per record in the managers' files).
// Readers refuse a record that is cut short or of an unknown type: it yields
// no record (null), never a half-read one. Records are plain data, copied
// only through Clone; any thread may use a record it owns.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

#include <QList>
#include <QString>
#include <QStringList>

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

    virtual ~cSouthConfigDataBase() = default;

    // A new record of the same type with equal fields; the caller owns it.
    virtual cSouthConfigDataBase *Clone() const = 0;
    // Bytes of the view's own fields in the message form.
    virtual UWORD CalculateConfigMessageLength() const { return 0; }
    // Writes the view's own fields at `position` and moves it past them.
    virtual void FillMessageWithConfig(cJTNetMessage &, int &) const {}
    // The view's own fields in the text form, each followed by ",".
    virtual void Serialise(QTextStream &) const {}

    eSouthViewType GetType() const { return mViewType; }
    eSouthViewType GetViewType() const { return mViewType; }
    // The record's bytes, the type byte included.
    UWORD CalculateMessageLength() const { return UWORD(1 + CalculateConfigMessageLength()); }
    // Writes the type byte and the fields at `position` and moves it past
    // them. A message whose length does not hold them all is left as it is
    // (traced) and false returned.
    bool FillMessage(cJTNetMessage &message, int &position) const;

    // A record of the type with its default settings; null (traced) for an
    // unknown type.
    static cSouthConfigDataBase *FactoryCreateConfigData(eSouthViewType type);
    // A record of the type read at `position`, which moves past it; null
    // (traced) for an unknown type or a record the message's length cuts
    // short, and the position is then left where it was.
    static cSouthConfigDataBase *FactoryCreateConfigData(const cJTNetMessage &message, int &position,
                                                         eSouthViewType type);
    // Reads the type byte at `position`, then the record. For an unknown
    // type only the type byte has been consumed.
    static cSouthConfigDataBase *GetBaseConfigFromMessage(const cJTNetMessage &message, int &position);
    // One line of the text form (its line end may follow); null for an
    // unknown type, without a trace, or, traced, for a line that ends before
    // the type's fields do.
    static cSouthConfigDataBase *DeserialiseConfig(const QString &line);

    // Same type and equal fields.
    friend bool operator==(const cSouthConfigDataBase &left, const cSouthConfigDataBase &right)
    {
        return left.mViewType == right.mViewType && left.HasEqualFields(right);
    }
    friend bool operator!=(const cSouthConfigDataBase &left, const cSouthConfigDataBase &right)
    {
        return !(left == right);
    }

protected:
    explicit cSouthConfigDataBase(eSouthViewType type) : mViewType(type) {}
    cSouthConfigDataBase(const cSouthConfigDataBase &) = default;
    cSouthConfigDataBase &operator=(const cSouthConfigDataBase &) = default;

    // `other` is of this record's type.
    virtual bool HasEqualFields(const cSouthConfigDataBase &) const { return true; }

    // Whether the message holds the whole of the type's own fields at
    // `position` (traced when not).
    static bool MessageHoldsConfig(const cJTNetMessage &message, int position, eSouthViewType type);
    // Whether the parts hold the whole of the type's own fields (traced
    // when not).
    static bool TextHoldsConfig(const QStringList &parts, eSouthViewType type);
    // Takes the next field of a text line as a decimal number (0 when it is
    // no number); `value` is left as it is when none is left.
    static void TakeNumber(QStringList &parts, int &value);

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
    void ReadFromText(QStringList &parts);
    bool HasEqualFields(const cSouthConfigDataBase &other) const override;
};

// The message and text constructors of every record read the view's own
// fields: from the message at `position`, moving it past them, or from the
// front of `parts`, removing them. A message too short for them (traced)
// leaves the record at its defaults and the position where it was; missing
// text fields keep their defaults. The factories check first and refuse
// such a record instead.
class cSeparateGraphsConfigData : public cGraphsConfigDataBase
{
public:
    cSeparateGraphsConfigData() : cGraphsConfigDataBase(SouthSeparateGraphs) {}
    cSeparateGraphsConfigData(const cJTNetMessage &message, int &position);
    explicit cSeparateGraphsConfigData(QStringList &parts);
    cSouthConfigDataBase *Clone() const override { return new cSeparateGraphsConfigData(*this); }
};

class cUnifiedGraphsConfigData : public cGraphsConfigDataBase
{
public:
    cUnifiedGraphsConfigData() : cGraphsConfigDataBase(SouthUnifiedGraph) {}
    cUnifiedGraphsConfigData(const cJTNetMessage &message, int &position);
    explicit cUnifiedGraphsConfigData(QStringList &parts);
    cSouthConfigDataBase *Clone() const override { return new cUnifiedGraphsConfigData(*this); }
};

class cValuesOnlyConfigData : public cSouthConfigDataBase
{
public:
    cValuesOnlyConfigData() : cSouthConfigDataBase(SouthValuesOnly) {}
    cValuesOnlyConfigData(const cJTNetMessage &, int &) : cValuesOnlyConfigData() {}
    explicit cValuesOnlyConfigData(QStringList &) : cValuesOnlyConfigData() {}
    cSouthConfigDataBase *Clone() const override { return new cValuesOnlyConfigData(*this); }
};

class cPEQWithRTAConfigData : public cSouthConfigDataBase
{
public:
    cPEQWithRTAConfigData() : cSouthConfigDataBase(SouthPEQWithRTA) {}
    cPEQWithRTAConfigData(const cJTNetMessage &, int &) : cPEQWithRTAConfigData() {}
    explicit cPEQWithRTAConfigData(QStringList &) : cPEQWithRTAConfigData() {}
    cSouthConfigDataBase *Clone() const override { return new cPEQWithRTAConfigData(*this); }
};

class cBigClockConfigData : public cSouthConfigDataBase
{
public:
    cBigClockConfigData() : cSouthConfigDataBase(SouthBigClock) {}
    cBigClockConfigData(const cJTNetMessage &, int &) : cBigClockConfigData() {}
    explicit cBigClockConfigData(QStringList &) : cBigClockConfigData() {}
    cSouthConfigDataBase *Clone() const override { return new cBigClockConfigData(*this); }
};

class cSouthMeterConfigData : public cSouthConfigDataBase
{
public:
    enum eSouthMeterBank : int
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

    // A record of the bank with the default pick-off points.
    explicit cSouthMeterConfigData(eSouthMeterBank bank = SouthInputMeters)
        : cSouthConfigDataBase(SouthMeters), Bank(bank)
    {
    }
    // A bank of 8 or more or a point of 63 or more read from the message
    // falls back to 0; text keeps what it says.
    cSouthMeterConfigData(const cJTNetMessage &message, int &position);
    explicit cSouthMeterConfigData(QStringList &parts);
    cSouthConfigDataBase *Clone() const override { return new cSouthMeterConfigData(*this); }
    UWORD CalculateConfigMessageLength() const override { return 3; }
    void FillMessageWithConfig(cJTNetMessage &message, int &position) const override;
    void Serialise(QTextStream &stream) const override;
    // False for the FX and mix banks.
    bool ContainsInputs() const { return Bank != SouthFXMeters && Bank != SouthMixMeters; }

    int Bank;            // eSouthMeterBank
    int InputMeterPoint = DEFAULT_INPUT_METER_POINT; // eMeterType
    int MixMeterPoint = DEFAULT_MIX_METER_POINT;     // eMeterType

protected:
    bool HasEqualFields(const cSouthConfigDataBase &other) const override;
};

class cGeneralInfoConfigData : public cSouthConfigDataBase
{
public:
    enum eFillOption : int
    {
        TopToBottom = 0,
        LeftToRight = 1,
    };

    // The codes of the information fields; the record keeps them as they
    // come, without checking them.
    enum eAvailableFields : int
    {
        Clock = 0,
        FirmwareVersion = 1,
        CurrentUser = 2,
        LastShow = 3,
        LastScene = 4,
        LastSceneDescription = 5,
        Spacer = 6,
        SelectedScene = 7,
        NextScene = 8,
        SelectedSceneDescription = 9,
        NextSceneDescription = 10,
    };

    // The most fields one record's message form can carry.
    static constexpr int MAX_CHOSEN_FIELDS = (0xFFFF - 4) / 2;

    cGeneralInfoConfigData() : cSouthConfigDataBase(SouthGeneralInfo) {}
    cGeneralInfoConfigData(const cJTNetMessage &message, int &position);
    // A count above MAX_CHOSEN_FIELDS reads no fields.
    explicit cGeneralInfoConfigData(QStringList &parts);
    cSouthConfigDataBase *Clone() const override { return new cGeneralInfoConfigData(*this); }
    // 3 + 2 per field. A list longer than MAX_CHOSEN_FIELDS counts, and is
    // written in both forms, up to that many.
    UWORD CalculateConfigMessageLength() const override;
    void FillMessageWithConfig(cJTNetMessage &message, int &position) const override;
    void Serialise(QTextStream &stream) const override;

    int fillOption = LeftToRight; // eFillOption
    QList<int> chosenFields;      // eAvailableFields, in display order

protected:
    bool HasEqualFields(const cSouthConfigDataBase &other) const override;

private:
    int WrittenFieldCount() const;
};

class cRTAConfigData : public cSouthConfigDataBase
{
public:
    cRTAConfigData() : cSouthConfigDataBase(SouthRTA) {}
    cRTAConfigData(const cJTNetMessage &message, int &position);
    explicit cRTAConfigData(QStringList &parts);
    cSouthConfigDataBase *Clone() const override { return new cRTAConfigData(*this); }
    UWORD CalculateConfigMessageLength() const override { return 2; }
    void FillMessageWithConfig(cJTNetMessage &message, int &position) const override;
    void Serialise(QTextStream &stream) const override;

    int rtaType = 3;   // 0 bar, 1 line, 2 sonogram, 3 follow the main setting
    int rtaNumber = 0; // 0 the first analyser, 1 the second

protected:
    bool HasEqualFields(const cSouthConfigDataBase &other) const override;
};
