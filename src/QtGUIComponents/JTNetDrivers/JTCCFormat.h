// How a 16-bit controller value is shown: which interpretation, how many
// decimal places, and whether units are written compactly.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

#include <QObject>
#include <QString>

#include <memory>

// What a format makes of one value: the value text, then the units text.
class cValueUnitStrings : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString valueText READ GetValueText CONSTANT)
    Q_PROPERTY(QString unitsText READ GetUnitsText CONSTANT)
public:
    cValueUnitStrings(const QString &valueText, const QString &unitsText);
    ~cValueUnitStrings() override;

    const QString &GetValueText() const { return mValueText; }
    const QString &GetUnitsText() const { return mUnitsText; }

private:
    QString mValueText;
    QString mUnitsText;
};

namespace JTCCValueInterpreter
{
// The value cut toward zero to 0-4 decimal places; any other count of
// places leaves it unchanged.
double Truncate(int decimalPlaces, double value);
} // namespace JTCCValueInterpreter

class cJTCCFormat : public QObject
{
    Q_OBJECT
public:
    enum eJTCCType
    {
        NO_UNITS = 0,
        GAIN_OFFSET_DB = 1,
        PADDED_GAIN_OFFSET_DB = 2,
        GAIN_OFFSET_DB_FORCE_ZERO = 3,
        GAIN_OFFSET_DB_NO_UNITS = 4,
        GAIN_OFFSET_DB_SUB_40 = 5,
        TIME_SEC = 6,
        TIME_SEC_INVERTED = 7,
        TIME_SEC_DOUBLED = 8,
        FREQ_HZ = 9,
        FREQ_HZ_COMPACT = 10,
        DELAY_TIME_SAMPLES = 11,
        TEMP_C = 12,
        TEMP_F = 13,
        DOUBLED_VALUE = 14,
        DONT_INTERPRET = 15,
        TIME_8_DOT_8_SECONDS = 16,
        RAW_DIVIDED_10 = 17,
        RAW_DIVIDED_100 = 18,
        RAW_DIVIDED_1000 = 19,
        RAW_DIVIDED_10000 = 20,
        RAW_PLUS_1 = 21,
        RAW_OFFSET = 22,
        RAW_OFFSET_DIVIDED_10 = 23,
        RAW_OFFSET_DIVIDED_100 = 24,
        RAW_HEX = 25,
        RAW_HEX_SHIFTED_1 = 26,
        DERIVED_TYPE = 27, // formats derived from this class
        PERCENTAGE = 28
    };
    Q_ENUM(eJTCCType)

    enum eJTCCTypeDecimalPlaces
    {
        NO_DECIMAL_PLACES = 0,
        ONE_DECIMAL_PLACE = 1,
        TWO_DECIMAL_PLACES = 2,
        THREE_DECIMAL_PLACES = 3,
        FOUR_DECIMAL_PLACES = 4
    };
    Q_ENUM(eJTCCTypeDecimalPlaces)

    Q_PROPERTY(eJTCCType jtCCType READ GetJTCCType WRITE SetJTCCType)
    Q_PROPERTY(eJTCCTypeDecimalPlaces decimalPlaces READ GetDecimalPlaces WRITE SetDecimalPlaces)
    Q_PROPERTY(bool compressUnits READ GetCompressUnits WRITE SetCompressUnits)

    // Never parented: the shared formats live in static storage.
    cJTCCFormat();
    cJTCCFormat(eJTCCType type, eJTCCTypeDecimalPlaces decimalPlaces, bool compressUnits);
    ~cJTCCFormat() override;

    // The value text and units text of a raw value; `scale` is the factor
    // that some interpretations multiply by. Derived formats give their own
    // conversions; this one writes the raw number without units.
    virtual std::unique_ptr<cValueUnitStrings> InterpretValue(UWORD value, double scale) const;

    eJTCCType GetJTCCType() const { return mJTCCType; }
    eJTCCTypeDecimalPlaces GetDecimalPlaces() const { return mDecimalPlaces; }
    bool GetCompressUnits() const { return mCompressUnits; }

    void SetJTCCType(eJTCCType type) { mJTCCType = type; }
    void SetDecimalPlaces(eJTCCTypeDecimalPlaces decimalPlaces) { mDecimalPlaces = decimalPlaces; }
    void SetCompressUnits(bool compressUnits) { mCompressUnits = compressUnits; }

private:
    eJTCCType mJTCCType = NO_UNITS;
    eJTCCTypeDecimalPlaces mDecimalPlaces = NO_DECIMAL_PLACES;
    bool mCompressUnits = false;
};
