// One speech bubble of the help overlay: a rounded yellow box of rich text
// whose tail points at a target on the screen. It sizes itself to its text
// the first time it is shown, puts itself on the help layer of the screen's
// layered layout and is dismissed by a tap. Made editable (the help author's
// mode) it also offers handles for the box and the tail, a tag chooser, a
// delete square and an editable text, and reports every change.
//
// Positions are in the coordinates of the layout's parent widget, in screen
// pixels. GUI thread only.
#pragma once

#include "QtGUIComponents/Widgets/ColouredWidget.h"

#include <QColor>
#include <QComboBox>
#include <QList>
#include <QPainterPath>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTextEdit>
#include <QWidget>

class cLayeredWidgetLayout;

class cHelpBubble : public QWidget
{
    Q_OBJECT
public:
    static const int mBorderWidth;
    static const double mCornerRadius;
    static const double mGapFraction;
    static const double mCornerOffsetFraction;
    static const QColor mFillColor;
    static const double mOutlineWidth;
    static const int mEditWidgetSize;

    cHelpBubble(const QString &tag, int x, int y, int targetX, int targetY, const QString &text, bool editable,
                cLayeredWidgetLayout *layout, QWidget *parent);
    // Takes every part off the layout's layers before any of it is freed.
    ~cHelpBubble() override;

    void SetShown(bool shown);
    void setVisible(bool visible) override;
    void SetEditComboHelpTags(const QStringList &tags);
    void SetDirty(bool dirty);
    void CalculateBubbleSizes();
    void AddImageResources();

    bool IsShown() const { return mShown; }
    bool IsDismissed() const { return mDismissed; }
    void SetDismissed(bool dismissed) { mDismissed = dismissed; }
    bool IsEditable() const { return mEditable; }
    const QString &GetTag() const { return mTag; }
    const QString &GetText() const { return mText; }
    int GetX() const { return mX; }
    int GetY() const { return mY; }
    int GetTargetX() const { return mTargetX; }
    int GetTargetY() const { return mTargetY; }
    // -1 for none, else 0 to 7 clockwise from the top edge's left half.
    int GetTailSide() const { return mTailSide; }
    QSize GetBodySize() const { return QSize(mBodyWidth, mBodyHeight); }
    QWidget *GetBody() const { return mBody; }
    QTextEdit *GetTextEdit() const { return mTextEdit; }
    cColouredWidget *GetPositionHandle() const { return mPositionHandle; }
    cColouredWidget *GetTargetHandle() const { return mTargetHandle; }
    QComboBox *GetTagChooser() const { return mTagChooser; }
    cColouredWidget *GetDeleteSquare() const { return mDeleteSquare; }
    // The outline in the bubble widget's own coordinates.
    QPainterPath OutlinePath() const;

signals:
    void ShownChanged(bool Visible);
    void DeletePressed();
    void DirtyChanged();
    void TagChanged();

public slots:
    void SetNewTag(QString Tag);
    void UpdateTextFromEditBox();

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void TakeOffLayers();
    void MoveHandle(QObject *watched, const QPoint &position);

    QString mTag;
    int mX;
    int mY;
    int mTargetX;
    int mTargetY;
    QString mText;
    bool mEditable;
    int mTailSide = 0;
    int mBodyWidth = -1;
    int mBodyHeight = -1;
    // Where the body is drawn: its stored position, moved inside the
    // parent when a text is wider or taller than the room left there (the
    // stored position is kept, and edited, as it is).
    int mBodyLeft = 0;
    int mBodyTop = 0;
    // Where the tail points: the target, kept inside the parent likewise (a
    // key beside the screen is pointed at from the screen's edge).
    int mTipX = 0;
    int mTipY = 0;
    bool mShown = false;
    bool mDismissed = false;
    bool mTextLoaded = false;
    bool mSizesPending = true;
    cLayeredWidgetLayout *mLayout;
    // The layout re-parents what it shows to its own widget, so the parts
    // are tracked here and freed with the bubble.
    QPointer<QTextEdit> mTextEdit;
    QPointer<QWidget> mBody;
    QPointer<cColouredWidget> mPositionHandle;
    QPointer<cColouredWidget> mTargetHandle;
    QPointer<QComboBox> mTagChooser;
    QPointer<cColouredWidget> mDeleteSquare;
    QList<QPointer<QWidget>> mEditWidgets;
};
