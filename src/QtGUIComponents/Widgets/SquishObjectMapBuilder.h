// Writes the GUI test tool's object map for one widget tree: "<name>.objects.map"
// (symbolic name, tab, object description per line) and "<name>.objects.js"
// (a constant per widget, a function per repeated set) in the test tool's
// folder, then rebuilds the merged "objects.map" and "objects.js" from every
// builder's files there. A diagnostic tool: it only reads the tree.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

class QWidget;

class cSquishObjectMapBuilder : public QObject
{
    Q_OBJECT
public:
    // GUI thread, all of it. The folder is the service paths' test-tool
    // folder at construction; nothing is written before CreateObjectMap.
    cSquishObjectMapBuilder(const QString &name, QWidget *root, QObject *parent = nullptr);

    static bool IsSquishable(const QWidget *widget);
    static bool IsNominalParent(const QWidget *widget);
    static bool IsDynamicWidget(const QWidget *widget);
    static QString GetDynamicBaseName(const QWidget *widget);
    static bool HasRealNameIllegalChars(const QString &name);
    // The nearest widget ancestor that is squishable and named.
    static QWidget *GetSquishableParent(const QWidget *widget);
    // The nearest widget ancestor that is squishable and a naming scope.
    static QWidget *GetNominalParent(const QWidget *widget);
    // The object names of the naming scopes, outermost first, and the
    // widget's own, joined by "_" and cleared of illegal characters.
    static QString GetSymbolicName(const QWidget *widget);
    static void ClearSymbolicNameIllegalChars(QString &text);
    // The map form names its container by symbolic name; the list form
    // nests the container's own description up to the top window. Empty
    // (traced) for an object name with illegal characters.
    static QString GetRealName(bool mapForm, const QWidget *widget);

    // The files of all builders in the folder, merged in name order.
    static void MergeExistingObjectMapFiles();
    static void MergeExistingObjectListFiles();

    QString GetObjectMapFilePath() const { return mObjectMapFilePath; }
    QString GetObjectListFilePath() const { return mObjectListFilePath; }
    int GetTotalCount() const { return mTotalCount; }
    int GetSquishableCount() const { return mSquishableCount; }
    int GetDuplicateCount() const { return mDuplicateCount; }
    int GetUnnamedCount() const { return mUnnamedCount; }

public slots:
    // Rewrites this builder's two files from the tree as it is now and
    // rebuilds the merged files.
    void CreateObjectMap();

private:
    void RecursivelyParseHierarchy(QWidget *widget);
    void AddObject(QWidget *widget);
    void AddStaticObject(QWidget *widget);
    void AddDynamicObject(QWidget *widget);
    void AddDynamicWidgettoObjectList(QWidget *widget);
    void AddToObjectMap(const QString &symbolicName, const QString &realName);
    void AddToObjectList(const QString &symbolicName, const QString &realName);
    void ReserveSymbolicName(const QString &symbolicName);

    QString mName;
    QString mDirectory;
    QString mObjectMapFilePath;
    QString mObjectListFilePath;
    QWidget *mRoot = nullptr; // not owned
    int mSquishableCount = 0;
    int mTotalCount = 0;
    int mDuplicateCount = 0;
    int mUnnamedCount = 0;
    QStringList mSymbolicNames;
    QStringList mDynamicKeys;
};
