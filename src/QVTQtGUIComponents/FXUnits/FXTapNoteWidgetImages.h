// The artwork of a tap note selector: one picture per note value, a second
// one per value for when the next longer note is out of reach at the
// tempo, and the highlight drawn while a surface control holds it. The
// pictures load from their paths the first time they are painted. The set's
// state map is shared by every selector drawn from it. GUI thread (the
// pictures are pixmaps).
#pragma once

#include "QVTQtGUIComponents/FXUnits/StateMapable.h"

#include <QPixmap>
#include <QString>
#include <QVector>

class cFXTapNoteWidgetImages : public cStateMapable
{
public:
    // `paths` and `limitPaths` hold numberOfStates names each.
    cFXTapNoteWidgetImages(int numberOfStates, const QPixmap &overlay, const QString *paths, const QString *limitPaths,
                           bool invertedDrag);
    // The copy keeps the pictures but starts from the default map.
    cFXTapNoteWidgetImages(const cFXTapNoteWidgetImages &other);
    cFXTapNoteWidgetImages &operator=(const cFXTapNoteWidgetImages &) = delete;
    ~cFXTapNoteWidgetImages() override = default;

    const QPixmap &GetOverlay() const { return mOverlay; }
    bool IsDragInverted() const { return mInvertedDrag; }
    int GetNumberOfImages() const { return mNormal.size(); }
    // The state's picture, loaded on first use; null for a missing file
    // (tried again next time) or a state outside the set.
    QPixmap GetImage(int state, bool limit);
    QString GetPath(int state, bool limit) const;

private:
    QPixmap mOverlay;
    bool mInvertedDrag;
    QVector<QPixmap> mNormal;
    QVector<QPixmap> mLimit;
    QVector<QString> mPaths;
    QVector<QString> mLimitPaths;
};
