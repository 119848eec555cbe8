// The program's text label. It lays text out like a standard label
// (alignment, indent, margin, size hints for layouts) but draws it once into
// a cached picture with a rounded background and border, rebuilt only after
// a change, so repaints of busy screens only copy pictures. It can draw its
// text rotated by 90 degrees, switch to an active colour (a control linked
// to an external controller) and be shown or hidden from any thread.
#pragma once

#include "QtGUIComponents/Widgets/FontStyle.h"
#include "QtGUIComponents/Widgets/SquishableWidget.h"

#include <QColor>
#include <QPixmap>
#include <QSizePolicy>

class cTextDisplay : public cSquishableWidget
{
    Q_OBJECT
    Q_PROPERTY(QString Text READ GetText WRITE SetText)
    // What it draws, as it draws it: the text in its style's font, laid out
    // in the document rectangle with the flags, turned by 90 degrees when
    // vertical. A check that every text fits its control reads these.
    Q_PROPERTY(QString DrawnText READ GetText)
    Q_PROPERTY(QFont DrawnFont READ GetDrawnFont)
    Q_PROPERTY(QRect DrawnRect READ GetDrawnRect)
    Q_PROPERTY(int DrawnFlags READ GetDrawnFlags)
    Q_PROPERTY(bool DrawnTurned READ IsDrawnTurned)
public:
    // GUI thread. Without a style the font manager's default label style
    // (the font manager must exist).
    explicit cTextDisplay(QWidget *parent = nullptr);
    cTextDisplay(const QString &text, const sFontStyle &style, QWidget *parent = nullptr);

    // GUI thread, all of these.
    // A new font invalidates the size hints; a new colour only redraws;
    // the same style does nothing.
    void SetFontStyle(const sFontStyle &style);
    // Replaces the alignment bits, keeping the text flags (expand tabs).
    void SetAlignment(Qt::Alignment alignment);
    // Shown while active; emits only while active.
    void SetActiveColour(const QColor &colour);
    void SetBackground(const QColor &colour);
    void SetBorderColour(const QColor &colour);
    void SetCornerRadius(int radius);
    void SetBorderWidth(int width);
    void SetIndent(short indent);
    void SetMargin(int margin);
    void SetTextOrientation(Qt::Orientation orientation);
    // Stored only: used from the next rebuild of the picture.
    void SetTextWrapMode(Qt::TextFlag mode) { mWrapMode = mode; }

    QString GetText() const { return mText; }
    Qt::Alignment Alignment() const { return Qt::Alignment(mAlignmentAndFlags & 0x1ff); }
    int AlignmentAndFlags() const { return mAlignmentAndFlags; }
    short Indent() const { return mIndent; }
    int Margin() const { return mMargin; }
    bool IsActive() const { return mActive; }
    QColor GetActiveColour() const { return mActiveColour; }
    const sFontStyle &GetFontStyle() const { return mStyle; }
    Qt::Orientation GetTextOrientation() const { return mOrientation; }
    // The text's width and the font's height, without margins.
    QSize contentSize() const;
    // The font's ascent, measured once per font record.
    int GetAscent() const;
    QRect DocumentRect() const;
    QSize SizeForWidth(int width) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    int heightForWidth(int width) const override;

    // The picture of the whole widget; null for an empty size.
    virtual QPixmap CreatePixmap();

signals:
    // After every change that alters the picture.
    void UpdateVisuals();
    void CallSetVisible(bool Visible);

public slots:
    // Any thread: from another thread the change is queued to the GUI
    // thread, where the picture is redrawn.
    void TextChanged(QString Text);
    void SetText(QString Text);
    void SetActive(bool Active);
    void ThreadSafeSetVisible(bool Visible);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private slots:
    void UpdateLabel();
    void UpdatePixmap();
    QFont GetDrawnFont() const;
    QRect GetDrawnRect() const;
    int GetDrawnFlags() const;
    bool IsDrawnTurned() const;

private:
    void Construct(const QString &text, const sFontStyle &style);
    void InvalidateHints();
    void DecideOpaque();
    QFont StyleFont() const;
    int VisualAlignment() const;

    QString mText;
    sFontStyle mStyle;
    QColor mActiveColour{255, 165, 0};
    bool mActive = false;
    QColor mBackground{0, 0, 0, 0};
    QColor mBorderColour{0, 0, 0, 0};
    int mCornerRadius = 0;
    int mBorderWidth = 1;
    QPixmap mPixmap;
    bool mPixmapDirty = false;
    int mAlignmentAndFlags = 0x484;
    short mIndent = -1;
    Qt::Orientation mOrientation = Qt::Horizontal;
    int mMargin = 0;
    mutable QSize mMinimumSizeHint{-1, -1};
    mutable QSize mSizeHint{-1, -1};
    mutable bool mHintsValid = false;
    mutable QSizePolicy mHintsPolicy;
    Qt::TextFlag mWrapMode = Qt::TextWordWrap;
};
