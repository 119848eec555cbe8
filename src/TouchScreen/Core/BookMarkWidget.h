// One bookmark candidate shown while a soft key's bookmark is being chosen:
// a translucent yellow button over the place it marks. A press reports the
// candidate's path and whether the bookmark also stores the selected
// channel.
//
// GUI thread, all of it.
#pragma once

#include "QVTQtGUIComponents/BookmarkCandidate.h"
#include "QVTQtGUIComponents/HighlightWidget.h"

class cBookMarkWidget : public cHighlightWidget
{
    Q_OBJECT
public:
    static constexpr int BORDER_LINE_WIDTH = 3;

    explicit cBookMarkWidget(const sBookmarkCandidate &candidate);

    const sBookmarkCandidate &GetCandidate() const { return mCandidate; }
    // The fill; the border is the same colour, opaque.
    static QColor Colour() { return QColor(200, 200, 40, 150); }

signals:
    void BookmarkPressed(QString Path, bool ChannelSpecific);

public slots:
    void PressedInternal();

private:
    sBookmarkCandidate mCandidate;
};
