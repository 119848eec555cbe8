// A peak LED: one LED widget lit while a meter signal (or either of a
// stereo pair) is above a threshold. The wrapper owns a meter display
// driver per side, each with its own meter net object doing the ballistics
// (instant attack, 1.5 dB decay per meter message), links them to meter
// sources and remembers the links to replace or remove them.
//
// Threads: meter values arrive on the dispatch thread and set the LED
// there (the widget hands its repaint to the GUI thread). The rest runs on
// the GUI thread; drivers are made, deleted and changed under the dispatch
// lock.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "JTNet/Core/MeterDisplayDriverBase.h"

#include <QByteArray>
#include <QObject>

#include <atomic>

class cLEDWidgetBase;
class cPeakLEDWrapper;

class cPeakLEDMeterDriver : public cMeterDisplayDriverBase
{
public:
    // Under the dispatch lock.
    cPeakLEDMeterDriver(const char *name, cPeakLEDWrapper *wrapper, bool left);

    // Dispatch thread: hands the larger of value and hold to the wrapper.
    void NewMeterValueLog(SWORD value, SWORD hold) override;
    void SetDisplayStateToggle(bool toggle) override;

private:
    bool mLeft;
    cPeakLEDWrapper *mWrapper;
};

class cPeakLEDWrapper : public QObject
{
    Q_OBJECT
public:
    static constexpr SWORD ATTACK_STEP = 0x7FFF;
    static constexpr SWORD DECAY_STEP = -384;
    static constexpr SWORD DEFAULT_THRESHOLD = -768;

    // GUI thread. Without a right name the LED is mono only.
    cPeakLEDWrapper(cLEDWidgetBase *led, const char *leftName, const char *rightName);
    ~cPeakLEDWrapper() override;

    // A side linked already is unlinked first; remove non-zero removes.
    // NoBallistics takes value-and-hold pairs as they come. After the LED
    // has gone these do nothing.
    void LinkLeftHandSide(const char *sourceName, UWORD sourceParameter, UBYTE remove, bool noBallistics);
    void LinkRightHandSide(const char *sourceName, UWORD sourceParameter, UBYTE remove, bool noBallistics);
    void UnlinkLeftHandSide();
    void UnlinkRightHandSide();
    QString GetLeftObjectName() const;
    QString GetRightObjectName() const;

    // Stereo needs a right side (traced otherwise).
    void SetStereo(bool stereo);
    bool IsStereo() const { return mStereo.load(); }
    void SetPeakThreshold(SWORD threshold) { mThreshold.store(threshold); }
    void ResetMeterBallistics();
    void SetAttackStep(SWORD step);
    void SetDecayStep(SWORD step);
    void SetAttackAndDecayStep(SWORD attack, SWORD decay);

    cPeakLEDMeterDriver *GetLeftDriver() const { return mLeft; }
    cPeakLEDMeterDriver *GetRightDriver() const { return mRight; }

    // Dispatch thread.
    virtual void NewMeterValueLog(SWORD value, bool left);
    virtual void DisplayStateToggle(bool) {}

private slots:
    void LEDWidgetAboutToBeDeleted();

private:
    struct sSideLink
    {
        QByteArray mName;
        UWORD mParameter = 0;
        bool mLinked = false;
        bool mNoBallistics = false;
    };
    void LinkSide(cPeakLEDMeterDriver *driver, sSideLink &link, const char *sourceName, UWORD sourceParameter,
                  UBYTE remove, bool noBallistics);
    void DeleteDrivers();

    cPeakLEDMeterDriver *mLeft = nullptr;
    cPeakLEDMeterDriver *mRight = nullptr;
    std::atomic<bool> mStereo{false};
    std::atomic<SWORD> mLastLeft{-32767};
    std::atomic<SWORD> mThreshold{DEFAULT_THRESHOLD};
    // Read on the dispatch thread; cleared under the dispatch lock when the
    // widget goes.
    cLEDWidgetBase *mLED;
    sSideLink mLeftLink;
    sSideLink mRightLink;
};
