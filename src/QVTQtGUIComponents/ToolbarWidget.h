// The title bar of a screen: a background image that the subclass
// supplies, a centred title and an optional subtitle beside it. The
// subclass's images are rebuilt lazily, once on the first paint after a
// change of colour, size or an explicit request.
#pragma once

#include <QColor>
#include <QPixmap>
#include <QString>
#include <QWidget>

class cToolbarWidget : public QWidget
{
    Q_OBJECT
public:
    // GUI thread, all of it. A transparent widget with no title.
    explicit cToolbarWidget(QWidget *parent = nullptr);

    // Repaint only.
    void SetTitle(const QString &title);
    void SetSubTitle(const QString &subtitle);
    // These mark the images stale as well.
    void SetForegroundColour(const QColor &colour);
    void RequestPixmapUpdate();

    QString GetTitle() const
    {
        return mTitle;
    }
    QString GetSubTitle() const
    {
        return mSubTitle;
    }
    QColor GetForegroundColour() const
    {
        return mForegroundColour;
    }
    // Where the subtitle's baseline starts, for the current title and size.
    QPoint SubTitleBaseline() const;

protected:
    // Builds the subclass's images for the current size and colour.
    virtual void CreatePixmaps() = 0;
    // Null draws no background.
    virtual QPixmap GetBackgroundPixmap() = 0;

    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private slots:
    void FontSizeAdjusterChanged();

private:
    QString mTitle;
    QString mSubTitle;
    QColor mForegroundColour{0, 0, 0};
    bool mPixmapsStale = true;
};
