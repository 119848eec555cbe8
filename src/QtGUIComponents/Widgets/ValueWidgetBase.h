// The console's numeric parameter box: a touch area showing a value and its
// units that the user changes by dragging over it (right or up increases),
// kept in step with a parameter by a driver. It can also be a slider (a bar
// of the position over the box), a plain bar, or texts only, and it glows
// while dragged or while linked to an external controller.
//
// Threads: drivers set the position from the dispatch thread through
// SetCurrentPos and UpdateToPos; the artwork follows on the GUI thread
// through RequestSliderPixmapUpdate (an automatic connection).
#pragma once

#include "QtGUIComponents/Widgets/FontStyle.h"
#include "QtGUIComponents/Widgets/UIUtility.h"
#include "QtGUIComponents/Widgets/UserControl.h"

#include <QImage>
#include <QPoint>
#include <QString>

class cTextDisplay;
class cValueInterpreterQObject;

// Artwork a form supplies instead of the graphics factory's, scaled to the
// widget when used.
struct sValueWidgetImages
{
    QImage mInactive;
    QImage mActive;
    QImage mDisabled;
};

class cValueWidgetBase : public cUserControl
{
    Q_OBJECT
    Q_PROPERTY(QString Text READ GetText)
public:
    enum eDisplayStyle : qint32
    {
        // Background artwork for inactive, active and disabled, texts on top.
        VALUE_BOX = 0,
        // Slider artwork and a bar of the position; texts in the upper part.
        SLIDER = 1,
        // The inactive artwork only, whatever the state.
        INACTIVE_ONLY = 2,
        // Texts only.
        TEXT_ONLY = 3,
        // A black box, an outline and a bar of the position.
        BAR = 4
    };

    // GUI thread, all of it (except the position, any thread).
    // No texts until an Init.
    cValueWidgetBase(int controlFlags, QWidget *parent);
    // A fixed size and one style for both texts.
    cValueWidgetBase(const sFontStyle &style, const QSize &fixedSize, int controlFlags, eDisplayStyle displayStyle,
                     QWidget *parent);
    cValueWidgetBase(const sFontStyle &valueStyle, const sFontStyle &unitsStyle, int controlFlags,
                     eDisplayStyle displayStyle, QWidget *parent);
    // A value box drawn from the given artwork (not owned; never glows).
    cValueWidgetBase(const sFontStyle &valueStyle, const sFontStyle &unitsStyle, const sValueWidgetImages *images,
                     int controlFlags, QWidget *parent);
    ~cValueWidgetBase() override;

    void InitBase(const sFontStyle &style, eDisplayStyle displayStyle);
    // Refused with a trace when the texts exist already.
    void InitBase(const sFontStyle &valueStyle, const sFontStyle &unitsStyle, eDisplayStyle displayStyle,
                  const sValueWidgetImages *images);

    // Geometry, text layout and artwork for the current size.
    virtual void UpdateSizes();
    // The texts follow the interpreter, filled at once.
    virtual void ConnectToValueInterpreter(cValueInterpreterQObject *interpreter);
    virtual cTextDisplay *GetUnitsTextDisplay();
    cTextDisplay *GetTextDisplay() override;

    // Any thread. Stores the position (held to 0..1); SetCurrentPos also
    // announces a change.
    void SetCurrentPos(float position) override;
    void UpdateToPos(float position) override;

    void setObjectName(const QString &name) override;

    void SetTwinTextAlignment(cUIUtility::eAlignment alignment, UBYTE inset);
    void SetValueTextFontStyle(const sFontStyle &style);
    void SetUnitsTextFontStyle(const sFontStyle &style);
    // Used from the next artwork fetch.
    void SetCustomStyle(const QString &style) { mCustomStyle = style; }
    void SetLinearRange(int range) { mLinearRange = range > 0 ? range : 1; }
    void SetReportMousePressTimes(bool report) { mReportMousePressTimes = report; }
    void SetMouseMoveControlEnabled(bool enabled) { mMouseMoveControlEnabled = enabled; }
    // The texts take their active colour while the control shows itself
    // linked (only when the UI settings allow that look).
    void ConnectTextDisplayToExternalControlState();
    // Value text, a blank, units text; empty before an Init.
    virtual QString GetText() const;
    void CreatePixmapsFromImages();

    eDisplayStyle GetDisplayStyle() const { return mDisplayStyle; }
    int GetLinearRange() const { return mLinearRange; }
    const QString &GetCustomStyle() const { return mCustomStyle; }
    const QImage &GetInactiveImage() const { return mInactiveImage; }
    const QImage &GetActiveImage() const { return mActiveImage; }
    const QImage &GetDisabledImage() const { return mDisabledImage; }
    const QImage &GetSliderImage() const { return mSliderImage; }
    const QString &GetSliderKey() const { return mSliderKey; }

signals:
    void RequestSliderPixmapUpdate();
    void MousePressTime(long TimeStamp);
    void Pressed();
    void Released();

protected:
    // A hook for derived widgets; nothing here.
    virtual void CustomInit() {}
    virtual void GetPixmapsFromGraphicsFactory();
    virtual void GetBasePixmaps();
    // A custom value widget clips its slider; nothing here.
    virtual void CreateSliderClipPath() {}

    void BeginGesture(QPoint point) override;
    void UpdateGesture(QPoint point) override;
    void EndGesture(QPoint point) override;

    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

    // The slider overlay for a key, and its key (for tests and derived
    // widgets).
    void SetSliderImage(const QString &key);
    // For widgets that draw their own artwork instead of the factory's.
    void SetBaseImages(const QImage &inactive, const QImage &active, const QImage &disabled);
    void SetDrawnSliderImage(const QImage &image);

public:
    cUIUtility::eAlignment GetTwinTextAlignment() const { return mTwinTextAlignment; }
    UBYTE GetTwinTextInset() const { return mTwinTextInset; }

protected slots:
    virtual void LayoutTextDisplays();

private slots:
    virtual void UpdateSliderPixmap();

private:
    void Construct();
    void ShowAsDragged(bool dragged);

    const sValueWidgetImages *mImages = nullptr;
    eDisplayStyle mDisplayStyle = VALUE_BOX;
    sFontStyle mValueStyle;
    sFontStyle mUnitsStyle;
    sFontStyle mDisabledValueStyle;
    sFontStyle mDisabledUnitsStyle;
    bool mReportMousePressTimes = false;
    bool mMouseMoveControlEnabled = true;
    int mLinearRange = 270;
    QPoint mSavedCursorPosition;
    QString mCustomStyle;
    QImage mInactiveImage;
    QImage mActiveImage;
    QImage mDisabledImage;
    QImage mSliderImage;
    QString mSliderKey;
    QPoint mLastGesturePoint;
    cTextDisplay *mValueDisplay = nullptr;
    cTextDisplay *mUnitsDisplay = nullptr;
    cUIUtility::eAlignment mTwinTextAlignment = cUIUtility::ALIGN_CENTRE;
    UBYTE mTwinTextInset = 0;
};
