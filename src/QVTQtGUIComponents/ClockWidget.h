// A small digital clock: hours and minutes in one black panel, seconds in
// another, inside a silver-framed strip. It reads the connected system's
// time through the user interface's date and time client, and this
// computer's clock while there is none, twice a second; only the fields
// that changed are rewritten.
#pragma once

#include <QWidget>

class cStyledPanel;
class cTextDisplay;
class QHBoxLayout;
class QTimer;

class cClockWidget : public QWidget
{
    Q_OBJECT
public:
    static constexpr int UPDATE_PERIOD_MS = 500;

    // GUI thread.
    explicit cClockWidget(QWidget *parent);
    ~cClockWidget() override;

    cTextDisplay *GetHoursField() const { return mHoursField; }
    cTextDisplay *GetMinutesField() const { return mMinutesField; }
    cTextDisplay *GetSecondsField() const { return mSecondsField; }
    QTimer *GetTimer() const { return mTimer; }

public slots:
    void UpdateTime();

private:
    void SetupUi();
    // Shows `value` in `field` when it differs from what is shown.
    static void ShowField(cTextDisplay *field, int value, int &shown);

    QHBoxLayout *mLayout = nullptr;
    cStyledPanel *mFrame = nullptr;
    QHBoxLayout *mFrameLayout = nullptr;
    cStyledPanel *mHoursMinutesPanel = nullptr;
    cTextDisplay *mHoursField = nullptr;
    cTextDisplay *mSeparator = nullptr;
    cTextDisplay *mMinutesField = nullptr;
    cStyledPanel *mSecondsPanel = nullptr;
    cTextDisplay *mSecondsField = nullptr;
    QTimer *mTimer = nullptr;
    // Impossible values, so that the first update writes every field.
    int mHour = 25;
    int mMinute = 60;
    int mSecond = 60;
};
