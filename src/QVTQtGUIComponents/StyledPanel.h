// The framed background that groups controls on a screen: the graphics
// factory's panel image for the panel's size and style, optionally with a
// title across its top or up its left side. Colours and a background
// pattern added on top of a style make a custom style that the panel
// painter reads back. A panel with a title is a naming scope of the GUI
// test object map, named after its title.
#pragma once

#include "QtGUIComponents/Widgets/FontStyle.h"
#include "QtGUIComponents/Widgets/SquishableWidget.h"

#include <QColor>
#include <QImage>

class cStyledPanel : public cSquishableWidget
{
    Q_OBJECT
public:
    // GUI thread, all of it. Needs the font manager (its title style).
    explicit cStyledPanel(QWidget *parent = nullptr);

    // A style containing "TITLE" makes the panel titled, and with "SIDE" as
    // well the title runs up the side; a later style clears neither.
    void SetStyle(const QString &style, bool repaint = true);
    QString GetStyle() const { return mStyle; }
    QString GetBaseStyle() const { return mBaseStyle; }
    void SetTitle(const QString &title, unsigned char titleHeight = 40, Qt::Orientation orientation = Qt::Horizontal,
                  Qt::Alignment alignment = Qt::AlignCenter);
    QString GetTitle() const { return mTitle; }
    int GetTitleHeight() const { return mTitleHeight; }
    bool IsTitled() const { return mTitled; }
    bool IsSideTitle() const { return mSideTitle; }
    void SetTitleMargin(unsigned char margin);
    void SetTitleYOffset(unsigned char offset);
    void SetFont(const sFontStyle &style, bool repaint = true);
    // A colour clears the pattern, a pattern the colour; the foreground
    // survives both.
    void SetBackground(const QColor &colour);
    void SetBackground(const QString &pattern);
    void SetForeground(const QColor &colour);
    const QColor &GetForeground() const { return mForeground; }
    void SetOpaque();

    // The base style followed by "|", the custom fields and "|":
    // "-BGCOLOUR:#aarrggbb-", "-FGCOLOUR:#aarrggbb-", "-BGPATTERN:<name>-"
    // for each value given; the bare base style when none is.
    static QString ConstructCustomPanelStyle(const QString &baseStyle, const QColor &background,
                                             const QColor &foreground, const QString &pattern);

signals:
    void ExternalCloseWasRequest(QPoint point);

public slots:
    void UpdateTitle();
    void ExternalCloseRequest(QPoint point);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void RebuildStyle();
    void Repaint();

    QString mStyle{QStringLiteral("DEFAULT")};
    QString mBaseStyle{QStringLiteral("DEFAULT")};
    sFontStyle mTitleFont;
    bool mTitled = false;
    bool mSideTitle = false;
    QString mTitle{QStringLiteral("Title")};
    int mTitleHeight = 40;
    unsigned char mTitleMargin = 10;
    unsigned char mTitleYOffset = 0;
    Qt::Orientation mOrientation = Qt::Horizontal;
    Qt::Alignment mAlignment = Qt::AlignCenter;
    QColor mForeground;
    QColor mBackground;
    QString mBackgroundPattern;
    QImage mPanelImage;
    bool mDirty = true;
};
