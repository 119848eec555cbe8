// One signed step by which widgets may enlarge or shrink their text, with a
// signal for each change.
#pragma once

#include <QObject>

class cDynamicFontSizeAdjuster : public QObject
{
    Q_OBJECT
public:
    // GUI thread. Init creates the singleton once; Instance before Init
    // stops the program (a programming error).
    static void Init();
    static cDynamicFontSizeAdjuster *Instance();
    static void Cleanup();

    int GetFontSizeAdjuster() const { return mAdjuster; }

signals:
    void FontSizeAdjusterChanged(int adjuster);

public slots:
    // Emits only when the value changes.
    void SetFontSizeAdjuster(int adjuster);
    // Each always emits the new value; there are no bounds.
    void IncreaseFontSizeAdjuster();
    void DecreaseFontSizeAdjuster();

private:
    cDynamicFontSizeAdjuster() = default;
    int mAdjuster = 0;
};
