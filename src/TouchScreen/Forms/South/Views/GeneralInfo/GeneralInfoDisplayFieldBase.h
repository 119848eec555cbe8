// The cells of a general-information view (and of the clock view), one
// small object per shown cell that keeps the value its QML draws and says
// when it changed:
// - cGeneralInfoDisplayFieldBase: the field's kind, and the spacer cell;
// - the clock (the UI manager holder's second-by-second time), the
//   program's version, the logged-in user and the last recalled show.
// The scene cells are in GeneralInfoSceneFields.h. Each value is replaced,
// and its signal emitted, only when it differs. GUI thread: the show
// client's signal comes queued from the dispatch thread; the clock and the
// user manager's come as they are sent.
#pragma once

#include "QVTCommon/Surface/SouthConfig/SouthConfigDataBase.h"

#include <QObject>
#include <QString>

class cGeneralInfoDisplayFieldBase : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int fieldType READ GetFieldType CONSTANT)
public:
    using eAvailableFields = cGeneralInfoConfigData::eAvailableFields;

    // The spacer cell; the other kinds pass their own type.
    cGeneralInfoDisplayFieldBase(int ViewIndex, int Position, QObject *Parent = nullptr)
        : cGeneralInfoDisplayFieldBase(ViewIndex, Position, cGeneralInfoConfigData::Spacer, Parent)
    {
    }
    cGeneralInfoDisplayFieldBase(int ViewIndex, int Position, eAvailableFields Type, QObject *Parent);
    cGeneralInfoDisplayFieldBase(const cGeneralInfoDisplayFieldBase &) = delete;
    cGeneralInfoDisplayFieldBase &operator=(const cGeneralInfoDisplayFieldBase &) = delete;

    // The cell of field `id` at `position`; null for an id that names no
    // field.
    static cGeneralInfoDisplayFieldBase *Create(int id, int ViewIndex, int Position, QObject *Parent);

    int GetFieldType() const { return int(mType); }
    int GetViewIndex() const { return mViewIndex; }
    int GetPosition() const { return mPosition; }

protected:
    // Stores `value`; true when it differed.
    template <class tValue> static bool Replace(tValue &stored, const tValue &value)
    {
        if (stored == value)
            return false;
        stored = value;
        return true;
    }

private:
    const int mViewIndex;
    const int mPosition;
    const eAvailableFields mType;
};

class cGeneralInfoDisplayFieldClock : public cGeneralInfoDisplayFieldBase
{
    Q_OBJECT
    Q_PROPERTY(QString time READ GetTime NOTIFY timeChanged)
public:
    cGeneralInfoDisplayFieldClock(int ViewIndex, int Position, QObject *Parent = nullptr);
    // Empty until the holder's first tick.
    QString GetTime() const { return mTime; }

signals:
    void timeChanged(const QString &time);

public slots:
    void SetTime(const QString &time);

private:
    QString mTime;
};

class cGeneralInfoDisplayFieldFirmwareVersion : public cGeneralInfoDisplayFieldBase
{
    Q_OBJECT
    Q_PROPERTY(QString version READ GetVersion CONSTANT)
public:
    cGeneralInfoDisplayFieldFirmwareVersion(int ViewIndex, int Position, QObject *Parent = nullptr);
    QString GetVersion() const;
    // `text` without any "Build. ".
    static QString VersionText(const QString &text);
};

class cGeneralInfoDisplayFieldCurrentUser : public cGeneralInfoDisplayFieldBase
{
    Q_OBJECT
    Q_PROPERTY(QString currentUser READ GetCurrentUser NOTIFY currentUserChanged)
public:
    cGeneralInfoDisplayFieldCurrentUser(int ViewIndex, int Position, QObject *Parent = nullptr);
    // Read from the user profile manager each time; empty without one.
    QString GetCurrentUser() const;

signals:
    void currentUserChanged();
};

class cGeneralInfoDisplayFieldLastShow : public cGeneralInfoDisplayFieldBase
{
    Q_OBJECT
    Q_PROPERTY(QString lastShow READ GetLastShow NOTIFY lastShowChanged)
public:
    cGeneralInfoDisplayFieldLastShow(int ViewIndex, int Position, QObject *Parent = nullptr);
    // Read from the show client each time; empty without one.
    QString GetLastShow() const;

signals:
    void lastShowChanged();
};
