// A meter (channel, gain-reduction or main meter) bound to QML. Naming the
// driver creates its cMeterNet, which applies the ballistics and hands each
// level and peak over on the dispatch thread; the driver keeps them, scales
// them to fractions of its meter scale and announces changes by signals,
// queued to the GUI thread. Levels in 1/256 dB, -32767 = off.
// Threads: GUI thread except NewMeterValueLog, AttackStepSet, DecayStepSet
// (dispatch thread); value and peak are atomic words shared by both.
#pragma once

#include "JTNet/Core/MeterDisplayDriverBase.h"

#include <QObject>
#include <QString>

#include <atomic>

class cQtSignalSlotMeterDriver : public QObject, public cMeterDisplayDriverBase
{
    Q_OBJECT
    Q_PROPERTY(QString netObjectName READ netObjectName WRITE setNetObjectName NOTIFY netObjectNameChanged)
    Q_PROPERTY(float value READ GetFloatValue NOTIFY FloatValueChanged)
    Q_PROPERTY(GAIN gainValue READ GetGainValue NOTIFY GainValueChanged)
    Q_PROPERTY(float peak READ GetFloatPeak NOTIFY PeakChanged)
    Q_PROPERTY(GAIN gainPeak READ GetGainPeak NOTIFY PeakChanged)
    Q_PROPERTY(GAIN bottomOfMeter READ GetBottomOfMeter WRITE setBottomOfMeter NOTIFY BottomOfMeterChanged)
    Q_PROPERTY(GAIN topOfMeter READ GetTopOfMeter WRITE setTopOfMeter NOTIFY TopOfMeterChanged)
    Q_PROPERTY(GAIN attackStep READ GetAttackStep WRITE setAttackStep NOTIFY attackStepChanged)
    Q_PROPERTY(GAIN decayStep READ GetDecayStep WRITE setDecayStep NOTIFY decayStepChanged)
    Q_PROPERTY(bool noBallistics READ GetNoBallistics WRITE setNoBallistics NOTIFY noBallisticsChanged)
public:
    enum eBallisticsSetting
    {
        WITH_BALLISTICS = 0,
        NO_BALLISTICS = 1 // links take value and peak as sent (0x1001)
    };

    static constexpr GAIN DEFAULT_BOTTOM = -15360; // -60 dB
    static constexpr GAIN DEFAULT_TOP = 0;
    static constexpr GAIN DEFAULT_ATTACK_STEP = 32767; // instant rise
    static constexpr GAIN DEFAULT_DECAY_STEP = -768;   // 3 dB per level
    static constexpr GAIN LEVEL_OFF = -32767;

    // The QML form.
    explicit cQtSignalSlotMeterDriver(QObject *parent = nullptr);
    cQtSignalSlotMeterDriver(const char *name, GAIN bottomOfMeter, GAIN topOfMeter, GAIN attackStep, GAIN decayStep,
                             bool startAtZero, eBallisticsSetting setting, QObject *parent = nullptr);
    cQtSignalSlotMeterDriver(QObject *parent, const char *name, GAIN bottomOfMeter, GAIN topOfMeter, GAIN attackStep,
                             GAIN decayStep, bool startAtZero, eBallisticsSetting setting);
    ~cQtSignalSlotMeterDriver() override;

    // An empty name does nothing; a second name replaces the first object (traced).
    void setNetObjectName(const QString &name);
    QString netObjectName() const;

    float GetFloatValue() const { return GetFloatForLevel(mValue.load(std::memory_order_relaxed)); }
    GAIN GetGainValue() const { return mValue.load(std::memory_order_relaxed); }
    float GetFloatPeak() const { return GetFloatForLevel(mPeak.load(std::memory_order_relaxed)); }
    GAIN GetGainPeak() const { return mPeak.load(std::memory_order_relaxed); }
    GAIN GetBottomOfMeter() const { return mBottomOfMeter; }
    GAIN GetTopOfMeter() const { return mTopOfMeter; }
    bool GetNoBallistics() const { return mNoBallistics; }
    // The place of a level on the scale, 0.0 to 1.0; 0.0 on an empty scale.
    float GetFloatForLevel(GAIN level) const;
    float GetFloatForUWORD(UWORD value) const { return GetFloatForLevel(GAIN(value)); }

    void setAttackStep(GAIN step);
    void setDecayStep(GAIN step);

    Q_INVOKABLE void resetMeterBallistics();
    Q_INVOKABLE float getFloatForUWORD(UWORD value) const { return GetFloatForUWORD(value); }

    // From the named object's parameter to 0x1000 (0x1001 without
    // ballistics); no sync. Dropped without a registered net object.
    void Link(const char *sourceName, UWORD sourceParameter, bool remove);

    // Dispatch thread.
    void NewMeterValueLog(SWORD value, SWORD peak) override;
    void AttackStepSet(SWORD step) override;
    void DecayStepSet(SWORD step) override;

    void DestroyDriver();

signals:
    void MeterValuesChanged(GAIN NewMeterValue, GAIN NewPeakValue);
    void MeterValuesChanged1();
    void GainValueChanged(GAIN Value);
    void FloatValueChanged(float Value);
    void ValueChanged();
    void PeakChanged();
    void BottomOfMeterChanged(GAIN arg);
    void TopOfMeterChanged(GAIN arg);
    void netObjectNameChanged();
    void attackStepChanged();
    void decayStepChanged();
    void noBallisticsChanged(bool noBallistics);

public slots:
    void setBottomOfMeter(GAIN bottomOfMeter);
    void setTopOfMeter(GAIN topOfMeter);
    void setNoBallistics(bool noBallistics);

private:
    std::atomic<GAIN> mValue;
    std::atomic<GAIN> mPeak;
    std::atomic<GAIN> mBottomOfMeter;
    std::atomic<GAIN> mTopOfMeter;
    bool mNoBallistics;
};
