// A panel painted from the graphics factory's panel image of its style.
#pragma once

#include "QtGUIComponents/Widgets/SquishableWidget.h"

#include <QImage>

class QColor;

class cStyledPanel : public cSquishableWidget
{
    Q_OBJECT
public:
    // GUI thread, all of it.
    explicit cStyledPanel(QWidget *parent = nullptr);

    // The image is rebuilt at the next paint; repaints at once when asked.
    void SetStyle(const QString &style, bool repaint = true);
    QString GetStyle() const { return mStyle; }

    // The base style followed by a custom token "|...|" with an entry per
    // value given: "-BGCOLOUR:#aarrggbb-", "-FGCOLOUR:#aarrggbb-" and
    // "-BGPATTERN:<name>-". An invalid colour or an empty name adds none.
    static QString ConstructCustomPanelStyle(const QString &baseStyle, const QColor &background,
                                             const QColor &foreground, const QString &pattern);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString mStyle;
    QImage mImage;
    bool mImageStale = true;
};
