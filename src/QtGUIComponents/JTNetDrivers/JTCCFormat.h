// How a 16-bit controller value is shown: which interpretation, how many
// decimal places, and whether units are written compactly.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

#include <QObject>
#include <QString>

#include <memory>

// What a format makes of one value: the value text, then the units text
// (with its leading separator).
class cValueUnitStrings : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString value READ GetValueText WRITE SetValueText)
    Q_PROPERTY(QString units READ GetUnitsText WRITE SetUnitsText)
public:
    cValueUnitStrings(const QString &valueText, const QString &unitsText);
    ~cValueUnitStrings() override;

    const QString &GetValueText() const { return mValueText; }
    const QString &GetUnitsText() const { return mUnitsText; }
    void SetValueText(const QString &text) { mValueText = text; }
    void SetUnitsText(const QString &text) { mUnitsText = text; }

private:
    QString mValueText;
    QString mUnitsText;
};

// The rounding rules and the frequency and gain texts, shared with the
// scales of the graphs. No state: any thread.
namespace JTCCValueInterpreter
{
// The value cut toward zero to 0-4 decimal places; any other count of
// places leaves it unchanged. Never -0.
double Truncate(int decimalPlaces, double value);
// The same, rounded half away from zero.
double RoundAndTruncate(int decimalPlaces, double value);
// "1.00" " kHz", "999" " Hz", "99.5" " Hz"; compress drops the blank.
std::unique_ptr<cValueUnitStrings> GetFrequencyStrings(double hertz, bool compress);
// "1.0" " k", "999" " Hz", "99.5" " Hz".
std::unique_ptr<cValueUnitStrings> GetCompactFrequencyStrings(double hertz, bool compress);
// A scale label without units: "1.25k" ("1k" compact), "120", "99.5".
QString GetFrequencyString(double hertz, bool compact);
// A gain word times `factor` in whole dB with its sign: "+6", "0", "-12".
QString GetOffsetGainString(UWORD word, float factor);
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

    // The value text and units text of a raw value by this format's fields.
    // `exponent` is read by PADDED_GAIN_OFFSET_DB only (an offset in 1/256
    // dB); derived formats give it their own meanings.
    virtual std::unique_ptr<cValueUnitStrings> InterpretValue(UWORD value, double exponent) const;

    // With another type, and this format's places and compression.
    Q_INVOKABLE virtual QString interpretValue(int value, double exponent, cJTCCFormat::eJTCCType type) const;
    Q_INVOKABLE virtual QString interpretUnits(int value, double exponent, cJTCCFormat::eJTCCType type) const;
    // Through the virtual InterpretValue, so derived formats take effect.
    Q_INVOKABLE virtual QString interpretValue(int value, double exponent = 1.0) const;
    Q_INVOKABLE virtual QString interpretUnits(int value, double exponent = 1.0) const;

    // Any thread.
    static std::unique_ptr<cValueUnitStrings> InterpretValue(UWORD value, double exponent, eJTCCType type,
                                                             eJTCCTypeDecimalPlaces decimalPlaces,
                                                             bool compressUnits);

    eJTCCType GetJTCCType() const { return mJTCCType; }
    eJTCCTypeDecimalPlaces GetDecimalPlaces() const { return mDecimalPlaces; }
    bool GetCompressUnits() const { return mCompressUnits; }

    void SetJTCCType(eJTCCType type) { mJTCCType = type; }  // QML writes; fixed once shared
    void SetDecimalPlaces(eJTCCTypeDecimalPlaces decimalPlaces) { mDecimalPlaces = decimalPlaces; }
    void SetCompressUnits(bool compressUnits) { mCompressUnits = compressUnits; }

private:
    eJTCCType mJTCCType = NO_UNITS;
    eJTCCTypeDecimalPlaces mDecimalPlaces = NO_DECIMAL_PLACES;
    bool mCompressUnits = false;
};
