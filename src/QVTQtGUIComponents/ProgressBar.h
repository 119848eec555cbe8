// The progress bar of popups and pages: values 0 to 255 drawn from three
// images of the graphics factory (background, bar, and the bar's end cap,
// which follows the progress). It can follow an archive being written
// directly: the archive writer calls it on its own thread, and the values
// are handed to the GUI thread, where the bar moves only for a visible
// growth of at least `step` pixels and never backwards.
#pragma once

#include "QVTCommon/ArchiveManager/ArchiveProgressListener.h"

#include <QImage>
#include <QProgressBar>

class cProgressBar : public QProgressBar, public cArchiveProgressListener
{
    Q_OBJECT
public:
    static constexpr int MAXIMUM = 255;

    // GUI thread. Named "ProgressBar", or with a parent "ProgressBar:"
    // followed by the parent's name (empty or not).
    cProgressBar(QWidget *parent, int step);

    // Any thread (the archive writer's). A total of 0 changes nothing.
    void ProgressUpdate(qint64 done, qint64 total) override;
    // Any thread: the bar is full.
    void Finished() override;

    int GetStep() const { return mStep; }
    bool ArePixmapsMade() const { return mPixmapsMade; }
    const QImage &GetBackgroundImage() const { return mBackground; }
    const QImage &GetBarImage() const { return mBar; }
    const QImage &GetEndImage() const { return mEnd; }
    // Where the end cap is drawn for the current value.
    QRect GetEndRect() const;

protected:
    void CreatePixmaps();
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // GUI thread.
    void ApplyProgress(qint64 done, qint64 total);
    int ProgressWidth() const;

    QImage mBackground;
    QImage mBar;
    QImage mEnd;
    bool mPixmapsMade = false;
    int mStep;
};
