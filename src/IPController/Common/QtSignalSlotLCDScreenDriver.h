// One simulated LCD screen for QML ("QtSignalSlotLCDScreenDriver" in
// "JTDrivers" 1.0): every area the screen's net object decodes becomes a
// read-only property with its "...Changed" signal, emitted on every store,
// changed or not.
//
// Threads: the driver and its properties belong to the GUI thread. The
// driver operations run on the dispatch thread; each hands its value to
// the GUI thread (a queued call) and stores it there, so QML never reads a
// colour or text half written. Called on the GUI thread (tests) they store
// at once.
#pragma once

#include "IPController/Common/LCDScreenNetObject.h"

#include <QColor>
#include <QObject>
#include <QString>

#include <functional>

// QObject has to stay the first base, as moc requires with multiple inheritance. Destroy the
// driver on the GUI thread: the queued stores run there, so none can be under way while the
// members go, and QObject's destructor then discards those still waiting. Each property is
// read-only to QML; its value changes only through the driver operations, and a binding updates
// through the NOTIFY signal.
class cQtSignalSlotLCDScreenDriver : public QObject, public cLCDScreenDriverBase
{
    Q_OBJECT
    Q_PROPERTY(QColor borderColour READ GetBorderColour NOTIFY BorderColourChanged)
    Q_PROPERTY(QColor mixSendColour READ GetMixSendColour NOTIFY MixSendColourChanged)
    Q_PROPERTY(QColor textColour READ GetTextColour NOTIFY TextColourChanged)
    Q_PROPERTY(int northWidgetType READ GetNorthWidgetType NOTIFY NorthWidgetTypeChanged)
    Q_PROPERTY(QColor northButtonWidgetOffColour READ GetNorthButtonWidgetOffColour NOTIFY
                   NorthButtonWidgetOffColourChanged)
    Q_PROPERTY(QColor northButtonWidgetOnColour READ GetNorthButtonWidgetOnColour NOTIFY
                   NorthButtonWidgetOnColourChanged)
    Q_PROPERTY(bool northButtonWidgetState READ GetNorthButtonWidgetState NOTIFY NorthButtonWidgetStateChanged)
    Q_PROPERTY(QString northText READ GetNorthText NOTIFY NorthTextChanged)
    Q_PROPERTY(QString midAreaText1 READ GetMidAreaText1 NOTIFY MidAreaText1Changed)
    Q_PROPERTY(QString midAreaText2 READ GetMidAreaText2 NOTIFY MidAreaText2Changed)
    Q_PROPERTY(int eastWidgetType READ GetEastWidgetType NOTIFY EastWidgetTypeChanged)
    Q_PROPERTY(double eastFaderWidgetValue READ GetEastFaderWidgetValue NOTIFY EastFaderWidgetValueChanged)
    Q_PROPERTY(double eastMeterWidgetValue READ GetEastMeterWidgetValue NOTIFY EastMeterWidgetValueChanged)
    Q_PROPERTY(int southWidgetType READ GetSouthWidgetType NOTIFY SouthWidgetTypeChanged)
    Q_PROPERTY(QColor southButtonWidgetOffColour READ GetSouthButtonWidgetOffColour NOTIFY
                   SouthButtonWidgetOffColourChanged)
    Q_PROPERTY(QColor southButtonWidgetOnColour READ GetSouthButtonWidgetOnColour NOTIFY
                   SouthButtonWidgetOnColourChanged)
    Q_PROPERTY(bool southButtonWidgetState READ GetSouthButtonWidgetState NOTIFY SouthButtonWidgetStateChanged)
    Q_PROPERTY(QString southText READ GetSouthText NOTIFY SouthTextChanged)
    Q_PROPERTY(int southTextAlignment READ GetSouthTextAlignment NOTIFY SouthTextAlignmentChanged)
    Q_PROPERTY(double southGainWidgetValue READ GetSouthGainWidgetValue NOTIFY SouthGainWidgetValueChanged)
    Q_PROPERTY(double southPanWidgetValue READ GetSouthPanWidgetValue NOTIFY SouthPanWidgetValueChanged)
public:
    // Without a name (as QML makes it) there is no net object.
    explicit cQtSignalSlotLCDScreenDriver(const char *name = nullptr);
    // A class derived from this one needs its own DestroyDriver call, since its part is already
    // gone when this destructor runs.
    ~cQtSignalSlotLCDScreenDriver() override;

    // cLCDScreenDriverBase.
    void SetBorderColour(eIPCtlrLCDBacklightColours colour) override;
    void SetMixSendColour(eIPCtlrLCDBacklightColours colour) override;
    // The type is stored as a plain int, so QML compares numbers. No range check is made here:
    // whatever number arrives is what QML reads.
    void SetNorthWidgetType(eLCDNorthWidgetType type) override;
    // Sets the colours for both states at once. Which of them applies is told by the separate
    // state property, so images and state may arrive in either order.
    void SetNorthButtonImages(eLCDButtonImages off, eLCDButtonImages on) override;
    void SetNorthButtonText(const std::string &text) override;
    void SetNorthButtonWidgetState(bool lit) override;
    // Goes through SetNorthButtonText, so an override of that one sees these texts too.
    void SetNorthTextWidgetText(const std::string &text) override;
    void SetMidAreaText1(const std::string &text) override;
    void SetMidAreaText2(const std::string &text) override;
    void SetEastWidgetType(eLCDEastWidgetType type) override;
    // 0 to 255 becomes 0.0 to 1.0, as for the meter and the gain.
    void SetEastFaderWidgetValue(UBYTE value) override;
    void SetEastMeterWidgetValue(UBYTE value) override;
    void SetSouthWidgetType(eLCDSouthWidgetType type) override;
    void SetSouthButtonImages(eLCDButtonImages off, eLCDButtonImages on) override;
    void SetSouthButtonText(const std::string &text) override;
    void SetSouthButtonWidgetState(bool lit) override;
    void SetSouthGainWidgetValue(UBYTE value) override;
    // -128 to 127 becomes -1.0 to 1.0, with 0 as the centre.
    void SetSouthPanWidgetValue(SBYTE value) override;
    // Passed on as the number of the eTextHAlign value, unchanged; QML has to read it with the
    // same numbering.
    void SetSouthTextWidgetTextAlign(eTextHAlign alignment) override;
    void SetSouthTextWidgetText(const std::string &text) override;

    // The colour mappings; any thread.
    virtual QColor LCDBacklightColourToQColor(eIPCtlrLCDBacklightColours colour) const;
    // Called on the dispatch thread as part of an operation, before the store is queued, so an
    // override must not read the GUI thread's members.
    virtual QColor ButtonImageTypeToQColor(eLCDButtonImages image) const;
    // Asked with each border colour, and its result is stored together with it. An override
    // decides the text colour from the same backlight value.
    virtual QColor TextColourForLCDBackLightColour(eIPCtlrLCDBacklightColours colour) const;

    // The screen's unlit background.
    Q_INVOKABLE QColor getLCDDefaultColour() const;

    // GUI thread.
    QColor GetBorderColour() const { return mBorderColour; }
    // The getters take no lock. A call from another thread could meet a store half way, most of
    // all with the strings.
    QColor GetMixSendColour() const { return mMixSendColour; }
    QColor GetTextColour() const { return mTextColour; }
    int GetNorthWidgetType() const { return mNorthWidgetType; }
    // The colour for the unlit state, kept whether or not the button is lit at the moment.
    QColor GetNorthButtonWidgetOffColour() const { return mNorthOffColour; }
    QColor GetNorthButtonWidgetOnColour() const { return mNorthOnColour; }
    bool GetNorthButtonWidgetState() const { return mNorthState; }
    // The text for both the north button and the north text widget, already cut to length.
    QString GetNorthText() const { return mNorthText; }
    QString GetMidAreaText1() const { return mMidAreaText1; }
    QString GetMidAreaText2() const { return mMidAreaText2; }
    int GetEastWidgetType() const { return mEastWidgetType; }
    // Already scaled to 0.0 to 1.0, so QML can multiply it by a length directly.
    double GetEastFaderWidgetValue() const { return mEastFaderValue; }
    double GetEastMeterWidgetValue() const { return mEastMeterValue; }
    int GetSouthWidgetType() const { return mSouthWidgetType; }
    QColor GetSouthButtonWidgetOffColour() const { return mSouthOffColour; }
    QColor GetSouthButtonWidgetOnColour() const { return mSouthOnColour; }
    bool GetSouthButtonWidgetState() const { return mSouthState; }
    QString GetSouthText() const { return mSouthText; }
    int GetSouthTextAlignment() const { return mSouthTextAlignment; }
    double GetSouthGainWidgetValue() const { return mSouthGainValue; }
    // Negative below the centre and positive above it, from -1.0 to 1.0.
    double GetSouthPanWidgetValue() const { return mSouthPanValue; }

signals:
    // Each signal follows the store of its own value, so a slot that calls the matching getter
    // reads the new one. None is emitted from the constructor.
    void BorderColourChanged();
    void MixSendColourChanged();
    // Comes right after BorderColourChanged, from the same store; no other operation emits it.
    void TextColourChanged();
    void NorthWidgetTypeChanged();
    // One image operation emits this and then the on colour's signal, even if just one of the two
    // colours differs.
    void NorthButtonWidgetOffColourChanged();
    void NorthButtonWidgetOnColourChanged();
    void NorthButtonWidgetStateChanged();
    // Emitted for the button's text and for the text widget's alike.
    void NorthTextChanged();
    void MidAreaText1Changed();
    void MidAreaText2Changed();
    void EastWidgetTypeChanged();
    void EastFaderWidgetValueChanged();
    void EastMeterWidgetValueChanged();
    void SouthWidgetTypeChanged();
    void SouthButtonWidgetOffColourChanged();
    void SouthButtonWidgetOnColourChanged();
    void SouthButtonWidgetStateChanged();
    void SouthTextChanged();
    void SouthTextAlignmentChanged();
    void SouthGainWidgetValueChanged();
    void SouthPanWidgetValueChanged();

private:
    // Runs the store on the GUI thread: at once there, else queued (and
    // dropped when the driver is gone by then).
    void OnGuiThread(std::function<void()> store);
    // The text as UTF-8, cut to `length` characters.
    static QString Cut(const std::string &text, int length);

    // Written by the constructor and afterwards only inside the stores that OnGuiThread runs. A
    // new member set by an operation must go the same way, or QML could read it while it changes.
    QColor mBorderColour;
    QColor mMixSendColour;
    QColor mTextColour;
    // 0 until the first widget type is stored. A change of type leaves the texts, colours and
    // values as they are, so a widget shows what was last sent for it.
    int mNorthWidgetType = 0;
    QColor mNorthOffColour;
    QColor mNorthOnColour;
    bool mNorthState = false;
    QString mNorthText;
    QString mMidAreaText1;
    QString mMidAreaText2;
    int mEastWidgetType = 0;
    // The double holds the scaled fraction; the byte that was received is not kept.
    double mEastFaderValue = 0;
    double mEastMeterValue = 0;
    int mSouthWidgetType = 0;
    QColor mSouthOffColour;
    QColor mSouthOnColour;
    bool mSouthState = false;
    QString mSouthText;
    // Kept apart from the text, so the order in which text and alignment arrive does not matter.
    int mSouthTextAlignment = 0;
    double mSouthGainValue = 0;
    // Starts at the centre, while the gain and the fader start at their lower end.
    double mSouthPanValue = 0;
};
