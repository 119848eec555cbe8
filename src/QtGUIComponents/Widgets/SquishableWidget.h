// The QWidget base of the widget library's widgets. Each carries an object
// name that style sheets, forms and the GUI test tool find it by, and four
// properties that tell the test tool's object map how to name it: whether it
// takes part, whether it is a naming scope for the widgets inside it, and
// whether it is one of a repeated set named from a base name and an index.
#pragma once

#include <QString>
#include <QWidget>

class cSquishableWidget : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(bool Squishable MEMBER mSquishable)
    Q_PROPERTY(bool SquishNominalParent MEMBER mSquishNominalParent)
    Q_PROPERTY(bool DynamicWidget MEMBER mDynamicWidget)
    Q_PROPERTY(QString DynamicBaseName MEMBER mDynamicBaseName)
public:
    // GUI thread, all of it.
    explicit cSquishableWidget(QWidget *parent = nullptr);
    ~cSquishableWidget() override;

    // Names one widget of a repeated set: the base name followed by the
    // index in decimal, through setObjectName.
    virtual void SetDynamicName(const QString &baseName, unsigned char index);
    // Drops one leading lower-case "m" or "c", so that member-style and
    // class-style names (mVolume, cVolume) both give Volume.
    virtual void setObjectName(const QString &name);

    // Removes newlines, apostrophes and backslashes, which an object name
    // made from a visible text must not hold.
    static void ClearObjectNameIllegalChars(QString &text);

protected:
    bool mSquishable = true;
    bool mSquishNominalParent = false;
    bool mDynamicWidget = false;
    QString mDynamicBaseName;
};
