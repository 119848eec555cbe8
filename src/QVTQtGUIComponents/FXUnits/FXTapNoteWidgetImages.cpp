/*
 * Holds two parallel sets of pictures and paths, indexed by state. The base class fixes the number
 * of states first and the vectors are sized from it, so an index valid in one is valid in the
 * others; GetImage then fills the picture vectors on demand.
 */
#include "QVTQtGUIComponents/FXUnits/FXTapNoteWidgetImages.h"

namespace FXTapNoteWidgetImagesDetail
{
// A null names pointer still yields count empty strings, which keeps the path vectors as long as
// the picture vectors.
QVector<QString> Copy(const QString *names, int count)
{
    QVector<QString> out(count > 0 ? count : 0);
    for (int i = 0; names != nullptr && i < out.size(); ++i)
        out[i] = names[i];
    return out;
}
} // namespace FXTapNoteWidgetImagesDetail

cFXTapNoteWidgetImages::cFXTapNoteWidgetImages(int numberOfStates, const QPixmap &overlay, const QString *paths,
                                               const QString *limitPaths, bool invertedDrag)
    : cStateMapable(UWORD(numberOfStates > 0 ? numberOfStates : 1)), mOverlay(overlay), mInvertedDrag(invertedDrag),
      mNormal(GetNumberOfStateMapStates()), mLimit(GetNumberOfStateMapStates()),
      mPaths(FXTapNoteWidgetImagesDetail::Copy(paths, GetNumberOfStateMapStates())),
      mLimitPaths(FXTapNoteWidgetImagesDetail::Copy(limitPaths, GetNumberOfStateMapStates()))
{
}

cFXTapNoteWidgetImages::cFXTapNoteWidgetImages(const cFXTapNoteWidgetImages &other)
    : cStateMapable(other.GetNumberOfStateMapStates()), mOverlay(other.mOverlay), mInvertedDrag(other.mInvertedDrag),
      mNormal(other.mNormal), mLimit(other.mLimit), mPaths(other.mPaths), mLimitPaths(other.mLimitPaths)
{
}

QPixmap cFXTapNoteWidgetImages::GetImage(int state, bool limit)
{
    // A reference, so the picture loaded below stays in the set for the next paint.
    QVector<QPixmap> &images = limit ? mLimit : mNormal;
    if (state < 0 || state >= images.size())
        return QPixmap();
    if (images[state].isNull())
        images[state] = QPixmap(GetPath(state, limit));
    return images[state];
}

QString cFXTapNoteWidgetImages::GetPath(int state, bool limit) const
{
    const QVector<QString> &paths = limit ? mLimitPaths : mPaths;
    return state >= 0 && state < paths.size() ? paths[state] : QString();
}
