/*
 * Walks a widget tree and writes each usable squishable widget's name and description to this
 * builder's map and list files, then rebuilds the merged files. CreateObjectMap clears the results
 * of the last run, RecursivelyParseHierarchy visits the tree, and AddObject sends each named
 * widget down the static path or the repeated-set path. Both paths take their names from
 * GetSymbolicName and their descriptions from GetRealName. mSymbolicNames and mDynamicKeys
 * remember what this run has handled, so a name or set is written once.
 */
#include "QtGUIComponents/Widgets/SquishObjectMapBuilder.h"

#include "Constants/Fonts.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/ApplicationBase/ServicePaths.h"

#include <QDir>
#include <QFile>
#include <QTextStream>
#include <QWidget>

namespace SquishObjectMapBuilderDetail
{
// Symbolic names become identifiers in the list file ("const X = ..."), so blanks, punctuation and
// the no-break space (0x00A0) must go: "Ch. 1 (L)" becomes "Ch1L".
const QStringList &SymbolicNameIllegalChars()
{
    static const QStringList chars = {QStringLiteral("\n"), QStringLiteral(" "),  QStringLiteral("'"),
                                      QStringLiteral("?"),  QStringLiteral("!"),  QStringLiteral("-"),
                                      QStringLiteral("\\"), QStringLiteral("/"),  QStringLiteral(":"),
                                      QStringLiteral("("),  QStringLiteral(")"),  QStringLiteral(","),
                                      QStringLiteral("."),  QString(QChar(0x00A0))};
    return chars;
}

// The list file holds each description inside a double-quoted script
// string: a quote or backslash from a window title or name would end or
// break it.
QString ScriptEscaped(QString text)
{
    // Backslashes go first. In the other order the backslash just added before a quote would be
    // doubled, and the quote would end the script string after all.
    text.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    text.replace(QLatin1Char('"'), QStringLiteral("\\\""));
    return text;
}

// Opens and closes the file for each piece of text, so the first call creates it and later calls
// add to its end. A file that cannot be opened costs only that text, with a trace.
bool AppendUtf8(const QString &path, const QString &text)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
    {
        ERR_TRACE("Unable to open file: %s", path.toLocal8Bit().constData());
        return false;
    }
    file.write(text.toUtf8());
    return true;
}

// Gives null for a null widget, a top-level widget or a parent that is no widget, which is what
// ends the ancestor loops. The cast relies on the isWidgetType check before it.
QWidget *WidgetParent(const QWidget *widget)
{
    QObject *parent = widget != nullptr ? widget->parent() : nullptr;
    return parent != nullptr && parent->isWidgetType() ? static_cast<QWidget *>(parent) : nullptr;
}

// Joins the parts whose names end with the suffix. The suffix starts with a dot and the merged
// name does not, so "objects.map" fails the ".objects.map" test and is never taken as a part of
// itself. The folder text is put straight before file names, so it must end with a separator.
void MergeFiles(const QString &suffix, const QString &mergedName)
{
    const QString directory = GetServicePaths().mSquishDirectory;
    const QString mergedPath = directory + mergedName;
    // The merged file is opened for appending, so the old one has to go first or its content would
    // stay in front.
    QFile::remove(mergedPath);
    const QStringList entries =
        QDir(directory).entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    QFile merged(mergedPath);
    if (!merged.open(QIODevice::WriteOnly | QIODevice::Append))
    {
        ERR_TRACE("Unable to open file: %s", mergedPath.toLocal8Bit().constData());
        return;
    }
    for (const QString &entry : entries)
    {
        if (!entry.endsWith(suffix, Qt::CaseSensitive))
            continue;
        QFile part(directory + entry);
        if (!part.open(QIODevice::ReadOnly))
        {
            // An unreadable part is traced and left out; the remaining parts are still merged.
            ERR_TRACE("Unable to open file: %s", part.fileName().toLocal8Bit().constData());
            continue;
        }
        merged.write(QString::fromUtf8(part.readAll()).toUtf8());
    }
}
} // namespace SquishObjectMapBuilderDetail

using namespace SquishObjectMapBuilderDetail;

// The two paths are built from mDirectory, which works because the class declares mDirectory
// before them; members are initialised in declaration order. The root is kept as a plain pointer
// and must still exist when CreateObjectMap runs.
cSquishObjectMapBuilder::cSquishObjectMapBuilder(const QString &name, QWidget *root, QObject *parent)
    : QObject(parent), mName(name), mDirectory(GetServicePaths().mSquishDirectory),
      mObjectMapFilePath(mDirectory + name + QStringLiteral(".objects.map")),
      mObjectListFilePath(mDirectory + name + QStringLiteral(".objects.js")), mRoot(root)
{
}

// An undeclared property reads as an invalid QVariant, and toBool turns that into false. A plain
// QWidget therefore stays out of the map unless the property is set on it.
bool cSquishObjectMapBuilder::IsSquishable(const QWidget *widget)
{
    return widget != nullptr && widget->property("Squishable").toBool();
}

bool cSquishObjectMapBuilder::IsNominalParent(const QWidget *widget)
{
    return widget != nullptr && widget->property("SquishNominalParent").toBool();
}

bool cSquishObjectMapBuilder::IsDynamicWidget(const QWidget *widget)
{
    return widget != nullptr && widget->property("DynamicWidget").toBool();
}

QString cSquishObjectMapBuilder::GetDynamicBaseName(const QWidget *widget)
{
    return widget != nullptr ? widget->property("DynamicBaseName").toString() : QString();
}

// Tests against the same list that cSquishableWidget::ClearObjectNameIllegalChars removes, so a
// name cleaned there passes here.
bool cSquishObjectMapBuilder::HasRealNameIllegalChars(const QString &name)
{
    for (const QString &illegal : OBJECT_NAME_ILLEGAL_CHARS)
        if (name.contains(illegal, Qt::CaseSensitive))
            return true;
    return false;
}

// The search starts at the parent, so a widget is never its own container. Ancestors that are
// unnamed or not squishable are stepped over.
QWidget *cSquishObjectMapBuilder::GetSquishableParent(const QWidget *widget)
{
    for (QWidget *parent = WidgetParent(widget); parent != nullptr; parent = WidgetParent(parent))
        if (IsSquishable(parent) && !parent->objectName().isEmpty())
            return parent;
    return nullptr;
}

// Unlike GetSquishableParent this does not ask for a name, so an unnamed scope still adds its "_"
// to the symbolic name.
QWidget *cSquishObjectMapBuilder::GetNominalParent(const QWidget *widget)
{
    for (QWidget *parent = WidgetParent(widget); parent != nullptr; parent = WidgetParent(parent))
        if (IsSquishable(parent) && IsNominalParent(parent))
            return parent;
    return nullptr;
}

QString cSquishObjectMapBuilder::GetSymbolicName(const QWidget *widget)
{
    if (widget == nullptr)
        return QString();
    QString name = widget->objectName();
    // Works outwards, putting each scope in front: Volume in Strip in Mixer becomes
    // "Strip_Volume", then "Mixer_Strip_Volume". The joining "_" is not an illegal character and
    // survives the clearing below.
    for (QWidget *scope = GetNominalParent(widget); scope != nullptr; scope = GetNominalParent(scope))
        name = scope->objectName() + QLatin1Char('_') + name;
    ClearSymbolicNameIllegalChars(name);
    return name;
}

void cSquishObjectMapBuilder::ClearSymbolicNameIllegalChars(QString &text)
{
    for (const QString &illegal : SymbolicNameIllegalChars())
        text.remove(illegal, Qt::CaseSensitive);
    // An ampersand is spelled out instead of dropped: "Bass & Treble" has lost its blanks by now
    // and ends as "BassAndTreble".
    text.replace(QLatin1Char('&'), QStringLiteral("And"));
}

// In map form a QSlider gives {name='Volume' type='QSlider' container=':Mixer'}. In list form the
// container text is the container's own description, found by recursion that ends at a widget with
// no squishable parent, which is described by its window title. An empty result tells
// AddToObjectMap and AddToObjectList to write nothing.
QString cSquishObjectMapBuilder::GetRealName(bool mapForm, const QWidget *widget)
{
    if (widget == nullptr)
        return QString();
    QWidget *container = GetSquishableParent(widget);
    QString containerText;
    if (container != nullptr && mapForm)
    {
        if (IsDynamicWidget(container))
        {
            // A member of a repeated set has no line of its own to point at.
            container = GetSquishableParent(container);
            // With nothing squishable above the set member, container becomes null and the
            // description takes the window title form at the end.
            if (container != nullptr)
                containerText = QLatin1Char(':') + GetSymbolicName(container);
        }
        else
        {
            containerText = QLatin1Char(':') + GetSymbolicName(container);
        }
    }
    else if (container != nullptr)
    {
        containerText = GetRealName(false, container);
    }
    if (HasRealNameIllegalChars(widget->objectName()))
    {
        ERR_TRACE("Object name has illegal characters");
        return QString();
    }
    const QString className = QString::fromLatin1(widget->metaObject()->className());
    // The arg() call with several strings fills all the markers in one pass, so a "%2" inside an
    // object name or title stays plain text. Chained calls would substitute into it.
    if (container != nullptr)
        return QStringLiteral("{name='%1' type='%2' container='%3'}").arg(widget->objectName(), className, containerText);
    return QStringLiteral("{name='%1' type='%2' windowTitle='%3'}")
        .arg(widget->objectName(), className, widget->windowTitle());
}

void cSquishObjectMapBuilder::CreateObjectMap()
{
    QDir().mkpath(mDirectory);
    // Everything below appends, so lines of an earlier run would remain without these two
    // removals.
    QFile::remove(mObjectMapFilePath);
    QFile::remove(mObjectListFilePath);
    ERR_TRACE("Object map won't be fully populated without the full UI initialised");
    mSquishableCount = 0;
    mTotalCount = 0;
    mDuplicateCount = 0;
    mUnnamedCount = 0;
    // Names left from an earlier run would make each widget look like a duplicate and keep it out
    // of the new files.
    mSymbolicNames.clear();
    mDynamicKeys.clear();
    if (mRoot != nullptr)
    {
        // The walk starts at the root's children, so the root is handled here. It goes straight to
        // the static path and is not part of mTotalCount.
        if (IsSquishable(mRoot))
        {
            ++mSquishableCount;
            AddStaticObject(mRoot);
        }
        RecursivelyParseHierarchy(mRoot);
    }
    DIAGNOSTIC_TRACE("%s created - Total: %d Squishable: %d Duplicates: %d Unnamed: %d",
                     mObjectMapFilePath.toLocal8Bit().constData(), mTotalCount, mSquishableCount, mDuplicateCount,
                     mUnnamedCount);
    // Merging comes last so that the merged files take in the lines just written.
    MergeExistingObjectMapFiles();
    MergeExistingObjectListFiles();
}

// Goes depth first, a parent before its children, which also decides who keeps a name that occurs
// twice. It descends into widgets that are unnamed or not squishable too, since squishable ones
// may sit inside them.
void cSquishObjectMapBuilder::RecursivelyParseHierarchy(QWidget *widget)
{
    const QObjectList children = widget->children();
    for (QObject *child : children)
    {
        if (!child->isWidgetType())
            continue;
        auto *childWidget = static_cast<QWidget *>(child);
        ++mTotalCount;
        if (IsSquishable(childWidget))
        {
            ++mSquishableCount;
            if (!childWidget->objectName().isEmpty())
            {
                AddObject(childWidget);
            }
            else
            {
                ++mUnnamedCount;
                const QWidget *parent = GetSquishableParent(childWidget);
                ERR_TRACE("Unnamed Squishable object type: %s in %s", childWidget->metaObject()->className(),
                          parent != nullptr ? parent->objectName().toLocal8Bit().constData() : "");
            }
        }
        RecursivelyParseHierarchy(childWidget);
    }
}

void cSquishObjectMapBuilder::AddObject(QWidget *widget)
{
    const QString name = widget->objectName();
    // This only traces; the widget is still added under its name. The test looks at the first
    // letter alone, so "master" is reported as well.
    if (name.startsWith(QLatin1Char('c')) || name.startsWith(QLatin1Char('m')))
        ERR_TRACE("%s has prefix", name.toLocal8Bit().constData());
    if (IsDynamicWidget(widget))
        AddDynamicObject(widget);
    else
        AddStaticObject(widget);
}

// The first widget to bring a name holds it; later ones are counted and traced.
void cSquishObjectMapBuilder::ReserveSymbolicName(const QString &symbolicName)
{
    if (mSymbolicNames.contains(symbolicName))
    {
        ++mDuplicateCount;
        ERR_TRACE("%s is a duplicate", symbolicName.toLocal8Bit().constData());
        return;
    }
    mSymbolicNames.append(symbolicName);
}

// A repeated name writes nothing, because a second "const" with the same name would clash in the
// list script. ReserveSymbolicName is called in that case just to count and trace it.
void cSquishObjectMapBuilder::AddStaticObject(QWidget *widget)
{
    const QString symbolicName = GetSymbolicName(widget);
    if (mSymbolicNames.contains(symbolicName))
    {
        ReserveSymbolicName(symbolicName);
        return;
    }
    mSymbolicNames.append(symbolicName);
    AddToObjectMap(symbolicName, GetRealName(true, widget));
    AddToObjectList(symbolicName, GetRealName(false, widget));
}

// A whole set shares one map line and one script function, written when its first member is met.
// For Fader0 to Fader7 in scope Mixer the key is "Mixer_Fader" and the map entry "Mixer_Fader[n]".
// Each member then reserves its own name, such as "Mixer_Fader3", so clashes are still counted. A
// widget without a base name is traced and skipped.
void cSquishObjectMapBuilder::AddDynamicObject(QWidget *widget)
{
    QString baseName = GetDynamicBaseName(widget);
    if (baseName.isEmpty())
    {
        ERR_TRACE("Dynamic widget \"%s\" has no dynamic base name", GetSymbolicName(widget).toLocal8Bit().constData());
        return;
    }
    ClearSymbolicNameIllegalChars(baseName);
    const QString key = GetSymbolicName(GetNominalParent(widget)) + QLatin1Char('_') + baseName;
    if (!mDynamicKeys.contains(key))
    {
        mDynamicKeys.append(key);
        AddToObjectMap(key + QStringLiteral("[n]"), GetRealName(true, widget));
        AddDynamicWidgettoObjectList(widget);
    }
    ReserveSymbolicName(GetSymbolicName(widget));
}

// Writes a function such as Mixer_Fader(Index), which puts the index behind the base name to
// describe one member. The function name is cleared to make an identifier, while the description
// keeps the raw base name, escaped for the script string.
void cSquishObjectMapBuilder::AddDynamicWidgettoObjectList(QWidget *widget)
{
    const QString rawBaseName = GetDynamicBaseName(widget);
    QString function = QStringLiteral("%1_%2").arg(GetSymbolicName(GetNominalParent(widget)), rawBaseName);
    ClearSymbolicNameIllegalChars(function);
    const QString line = QStringLiteral("function ") + function + QStringLiteral("(Index) { return \"{name='") +
                         ScriptEscaped(rawBaseName) + QStringLiteral("\" + Index.toString() + \"' type='") +
                         QString::fromLatin1(widget->metaObject()->className()) + QStringLiteral("' container=':") +
                         GetSymbolicName(GetSquishableParent(widget)) + QStringLiteral("'}\"}\n");
    AppendUtf8(mObjectListFilePath, line);
}

void cSquishObjectMapBuilder::AddToObjectMap(const QString &symbolicName, const QString &realName)
{
    if (realName.isEmpty())
        return;
    // The leading ":" is the form in which GetRealName refers to a container, so ":Mixer" in a
    // description leads to the line that starts with ":Mixer".
    AppendUtf8(mObjectMapFilePath, QStringLiteral(":%1\t%2\n").arg(symbolicName, realName));
}

// The description is escaped here and not in AddToObjectMap, because only the list file holds it
// inside a quoted script string.
void cSquishObjectMapBuilder::AddToObjectList(const QString &symbolicName, const QString &realName)
{
    if (realName.isEmpty())
        return;
    AppendUtf8(mObjectListFilePath,
               QStringLiteral("const ") + symbolicName + QStringLiteral(" = \"") + ScriptEscaped(realName) +
                   QStringLiteral("\"\n"));
}

void cSquishObjectMapBuilder::MergeExistingObjectMapFiles()
{
    MergeFiles(QStringLiteral(".objects.map"), QStringLiteral("objects.map"));
}

void cSquishObjectMapBuilder::MergeExistingObjectListFiles()
{
    MergeFiles(QStringLiteral(".objects.js"), QStringLiteral("objects.js"));
}
