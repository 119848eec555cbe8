// A text label drawn in one of the font managers' styles: the style's font
// and colour, an optional background and border, and a margin.
#pragma once

#include "QtGUIComponents/Widgets/FontStyle.h"
#include "QtGUIComponents/Widgets/SquishableWidget.h"

#include <QColor>

class cTextDisplay : public cSquishableWidget
{
    Q_OBJECT
public:
    // GUI thread, all of it.
    explicit cTextDisplay(QWidget *parent = nullptr);
    cTextDisplay(const QString &text, const sFontStyle &style, QWidget *parent = nullptr);

    void SetText(const QString &text);
    QString GetText() const { return mText; }
    // The style's font and colour are copied; a style without a font keeps
    // the widget's own font, one without a colour draws white.
    void SetFontStyle(const sFontStyle &style);
    void SetMargin(int margin);
    void SetAlignment(Qt::Alignment alignment);
    void SetBorderWidth(int width);
    void SetBorderColour(const QColor &colour);
    // An invalid colour draws no background.
    void SetBackground(const QColor &colour);

    QColor GetTextColour() const { return mTextColour; }
    // The text's extent in the display's font, plus the margin all round.
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString mText;
    QColor mTextColour{255, 255, 255};
    QColor mBackground;
    QColor mBorderColour;
    int mBorderWidth = 0;
    int mMargin = 0;
    Qt::Alignment mAlignment = Qt::AlignLeft | Qt::AlignVCenter;
};
