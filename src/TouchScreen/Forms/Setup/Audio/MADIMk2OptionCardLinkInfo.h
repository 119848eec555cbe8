// One MADI Mk2 link as the card page's QML sees it: the receiver status
// the card reports and the four receiver ignore options. Each property
// tells its change only when the value changes; the ignore options are
// written by the page's buttons and by the page when the card reports
// them. GUI thread.
#pragma once

#include <QObject>

// Value holder between the page and QML. The twelve status properties have no WRITE, so QML can
// only read them, and the page fills them through the plain setters. The four ignore options are
// writable from both sides, and their notify signals are what the page listens to in order to pass
// a button press to the client.
class cMADIMk2OptionCardLinkInfo : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int channelCount READ GetChannelCount NOTIFY channelCountChanged)
    Q_PROPERTY(bool symbolError READ GetSymbolError NOTIFY symbolErrorChanged)
    Q_PROPERTY(bool signalOK READ GetSignalOK NOTIFY signalOKChanged)
    Q_PROPERTY(bool clockOK READ GetClockOK NOTIFY clockOKChanged)
    Q_PROPERTY(bool streamLock READ GetStreamLock NOTIFY streamLockChanged)
    Q_PROPERTY(bool streamOK READ GetStreamOK NOTIFY streamOKChanged)
    Q_PROPERTY(bool parityError READ GetParityError NOTIFY parityErrorChanged)
    Q_PROPERTY(bool parityInverted READ GetParityInverted NOTIFY parityInvertedChanged)
    Q_PROPERTY(bool parityStuckLow READ GetParityStuckLow NOTIFY parityStuckLowChanged)
    Q_PROPERTY(bool parityStuckHigh READ GetParityStuckHigh NOTIFY parityStuckHighChanged)
    Q_PROPERTY(bool validInverted READ GetValidInverted NOTIFY validInvertedChanged)
    Q_PROPERTY(bool activeInverted READ GetActiveInverted NOTIFY activeInvertedChanged)
    Q_PROPERTY(bool ignoreParity READ GetIgnoreParity WRITE SetIgnoreParity NOTIFY ignoreParityChanged)
    Q_PROPERTY(bool ignoreValid READ GetIgnoreValid WRITE SetIgnoreValid NOTIFY ignoreValidChanged)
    Q_PROPERTY(bool ignoreActive READ GetIgnoreActive WRITE SetIgnoreActive NOTIFY ignoreActiveChanged)
    Q_PROPERTY(bool ignoreSymbolErrors READ GetIgnoreSymbolErrors WRITE SetIgnoreSymbolErrors NOTIFY
                   ignoreSymbolErrorsChanged)
public:
    // The page passes its list model as parent, which then owns the object and deletes it.
    explicit cMADIMk2OptionCardLinkInfo(QObject *parent = nullptr) : QObject(parent) {}

    int GetChannelCount() const { return mChannelCount; }
    bool GetSymbolError() const { return mSymbolError; }
    bool GetSignalOK() const { return mSignalOK; }
    bool GetClockOK() const { return mClockOK; }
    bool GetStreamLock() const { return mStreamLock; }
    bool GetStreamOK() const { return mStreamOK; }
    bool GetParityError() const { return mParityError; }
    bool GetParityInverted() const { return mParityInverted; }
    bool GetParityStuckLow() const { return mParityStuckLow; }
    bool GetParityStuckHigh() const { return mParityStuckHigh; }
    bool GetValidInverted() const { return mValidInverted; }
    bool GetActiveInverted() const { return mActiveInverted; }
    bool GetIgnoreParity() const { return mIgnoreParity; }
    bool GetIgnoreValid() const { return mIgnoreValid; }
    bool GetIgnoreActive() const { return mIgnoreActive; }
    bool GetIgnoreSymbolErrors() const { return mIgnoreSymbolErrors; }

    // The setters share one path, Store, and differ in the field and signal they name. The two
    // must belong together: a wrong signal would compile and leave the QML showing an old value.
    void SetChannelCount(int value) { Store(mChannelCount, value, &cMADIMk2OptionCardLinkInfo::channelCountChanged); }
    void SetSymbolError(bool value) { Store(mSymbolError, value, &cMADIMk2OptionCardLinkInfo::symbolErrorChanged); }
    void SetSignalOK(bool value) { Store(mSignalOK, value, &cMADIMk2OptionCardLinkInfo::signalOKChanged); }
    void SetClockOK(bool value) { Store(mClockOK, value, &cMADIMk2OptionCardLinkInfo::clockOKChanged); }
    void SetStreamLock(bool value) { Store(mStreamLock, value, &cMADIMk2OptionCardLinkInfo::streamLockChanged); }
    void SetStreamOK(bool value) { Store(mStreamOK, value, &cMADIMk2OptionCardLinkInfo::streamOKChanged); }
    void SetParityError(bool value) { Store(mParityError, value, &cMADIMk2OptionCardLinkInfo::parityErrorChanged); }
    void SetParityInverted(bool value)
    {
        Store(mParityInverted, value, &cMADIMk2OptionCardLinkInfo::parityInvertedChanged);
    }
    void SetParityStuckLow(bool value)
    {
        Store(mParityStuckLow, value, &cMADIMk2OptionCardLinkInfo::parityStuckLowChanged);
    }
    void SetParityStuckHigh(bool value)
    {
        Store(mParityStuckHigh, value, &cMADIMk2OptionCardLinkInfo::parityStuckHighChanged);
    }
    void SetValidInverted(bool value) { Store(mValidInverted, value, &cMADIMk2OptionCardLinkInfo::validInvertedChanged); }
    void SetActiveInverted(bool value)
    {
        Store(mActiveInverted, value, &cMADIMk2OptionCardLinkInfo::activeInvertedChanged);
    }

public slots:
    // Called by QML when a button writes the property and by the page when it copies the client's
    // state. The signal doesn't say which of the two it was, so the page hands the value to the
    // client in both cases.
    void SetIgnoreParity(bool value) { Store(mIgnoreParity, value, &cMADIMk2OptionCardLinkInfo::ignoreParityChanged); }
    void SetIgnoreValid(bool value) { Store(mIgnoreValid, value, &cMADIMk2OptionCardLinkInfo::ignoreValidChanged); }
    void SetIgnoreActive(bool value) { Store(mIgnoreActive, value, &cMADIMk2OptionCardLinkInfo::ignoreActiveChanged); }
    void SetIgnoreSymbolErrors(bool value)
    {
        Store(mIgnoreSymbolErrors, value, &cMADIMk2OptionCardLinkInfo::ignoreSymbolErrorsChanged);
    }

signals:
    // None of the signals carries a value, so a receiver has to call the getter. This is also what
    // lets the page connect the ignore signals to the argument-free map() of a signal mapper.
    void channelCountChanged();
    void symbolErrorChanged();
    void signalOKChanged();
    void clockOKChanged();
    void streamLockChanged();
    void streamOKChanged();
    void parityErrorChanged();
    void parityInvertedChanged();
    void parityStuckLowChanged();
    void parityStuckHighChanged();
    void validInvertedChanged();
    void activeInvertedChanged();
    void ignoreParityChanged();
    void ignoreValidChanged();
    void ignoreActiveChanged();
    void ignoreSymbolErrorsChanged();

private:
    // Stores a value and notifies on a real change. Field and value must have the same type, since
    // T is deduced from both: an int offered to a bool field does not compile.
    template <class T> void Store(T &field, T value, void (cMADIMk2OptionCardLinkInfo::*changed)())
    {
        // This test ends the round trip of the ignore options. A press sets true and notifies, the
        // page tells the client, and if the client's report comes back as true it stops here
        // instead of starting another round.
        if (field == value)
            return;
        // Must come before the signal, because directly connected receivers run inside the emit
        // and read the getter at once. In the other order the page would pass the old option to
        // the client.
        field = value;
        // A Qt signal is an ordinary member function, so it can be called through the member
        // pointer, and emit itself expands to nothing.
        emit(this->*changed)();
    }

    // The defaults describe a link with nothing received and nothing ignored. The first copy from
    // the client therefore notifies just for values that differ from 0 or false, and QML that has
    // already read the defaults stays correct.
    int mChannelCount = 0;
    bool mSymbolError = false;
    bool mSignalOK = false;
    bool mClockOK = false;
    bool mStreamLock = false;
    bool mStreamOK = false;
    bool mParityError = false;
    bool mParityInverted = false;
    bool mParityStuckLow = false;
    bool mParityStuckHigh = false;
    bool mValidInverted = false;
    bool mActiveInverted = false;
    // These four also start as false whatever the card holds. The page copies the client's values
    // in once the client has been made.
    bool mIgnoreParity = false;
    bool mIgnoreValid = false;
    bool mIgnoreActive = false;
    bool mIgnoreSymbolErrors = false;
};
