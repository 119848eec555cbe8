// An indicator that is lit or not, drawn from two images or from one
// colour. A bit mask lets a whole status byte drive it.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "QtGUIComponents/Widgets/SquishableWidget.h"

#include <QColor>
#include <QImage>
#include <QPixmap>

// What LED drivers hold.
class cLEDWidgetBase : public cSquishableWidget
{
    Q_OBJECT
public:
    explicit cLEDWidgetBase(QWidget *parent = nullptr);
    ~cLEDWidgetBase() override;

signals:
    // At the start of destruction; drivers forget the widget on the first.
    void AboutToBeDeleted();

public slots:
    virtual void SetLED(UBYTE newState) = 0;
};

// The off and the on look; they belong to their maker.
struct sLEDImages
{
    QImage mOff;
    QImage mOn;
};

class cLEDWidget : public cLEDWidgetBase
{
    Q_OBJECT
    Q_PROPERTY(bool State READ GetState NOTIFY StateChanged)
public:
    // GUI thread, all of it; SetLED may be queued from other threads.
    explicit cLEDWidget(QWidget *parent = nullptr);
    ~cLEDWidget() override;

    void SetColour(const QColor &colour);
    void SetLEDImages(sLEDImages *images, bool fixedSize);
    // Takes effect at the next SetLED.
    void SetInverted(bool inverted);
    // Non-zero: lit only when every bit of the mask is set in the value.
    void SetBitMask(UBYTE mask);
    void MakeRigid(int width, int height);
    bool GetState() const { return mState; }

signals:
    // Emitted before the new state is stored.
    void StateChanged();
    void RequestPixmapUpdate();

public slots:
    void SetLED(UBYTE newState) override;
    void SetLED(bool newState);

protected:
    void paintEvent(QPaintEvent *event) override;

private slots:
    void CreateLED();

private:
    void ApplyState(bool lit);

    QPixmap mPixmaps[2]; // off, on
    sLEDImages *mImages = nullptr;
    QColor mColour{0, 255, 0};
    bool mState = false;
    bool mInverted = false;
    UBYTE mBitMask = 0;
};
