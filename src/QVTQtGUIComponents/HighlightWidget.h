// A coloured, rounded overlay with a border that lies over a control or a
// group of controls and reports presses: forms and screens use it as a tap
// target (bookmark candidates, assignment tiles). The border is the base
// colour made opaque, 2 scaled pixels wide unless set otherwise.
//
// GUI thread, all of it.
#pragma once

#include "QtGUIComponents/Widgets/ColouredWidget.h"

#include <QColor>
#include <QString>

class cHighlightWidget : public cColouredWidget
{
    Q_OBJECT
public:
    // With stateChangesOnRelease a press brightens the fill at once.
    cHighlightWidget(QWidget *parent, const QString &text, const QString &iconName, const QColor &colour,
                     bool borderVisible, bool stateChangesOnRelease);

    QString GetText() const { return mText; }
    QString GetIconName() const { return mIconName; }
    void SetBorderLineWidth(int width);
    int GetBorderLineWidth() const { return mBorderLineWidth; }
    void SetBorderVisible(bool visible);
    bool IsBorderVisible() const { return mBorderVisible; }
    void SetBorderColour(const QColor &colour);
    QColor GetBorderColour() const { return mBorderColour; }

protected:
    void BeginGesture(QPoint point) override;
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void BrightenOnPress();

    QString mText;
    QString mIconName;
    QColor mBorderColour;
    int mBorderLineWidth;
    bool mBorderVisible;
    bool mStateChangesOnRelease;
};
