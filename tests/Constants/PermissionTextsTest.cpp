#include "Constants/SoftKeyNames.h"
#include "Constants/UserPermissionTexts.h"
#include "QVTCommon/UserProfile/UserPermissionGroups.h"
#include "QVTQtGUIComponents/ProjectUIUtility.h"

#include <gtest/gtest.h>

#include <QSet>
#include <QString>

#include <functional>
#include <string>

namespace
{
// Runs a lookup and returns its stdout, where error traces land.
std::string Traced(const std::function<void()> &lookup)
{
    testing::internal::CaptureStdout();
    lookup();
    return testing::internal::GetCapturedStdout();
}

size_t Lines(const std::string &text)
{
    size_t lines = 0;
    for (char c : text)
        lines += c == '\n';
    return lines;
}
} // namespace

TEST(PermissionTexts, NamesAndDescriptionsByValue)
{
    struct sRow
    {
        int permission;
        const char *name;
        const char *description;
    };
    const sRow rows[] = {
        {9, "Name and Colour", "Name and Colour edit"},
        {16, "Name and Colour", "Name and Colour edit"},
        {23, "Name and Colour", "Name and Colour edit"},
        {25, "Name and Colour", "FX Send and Return Name and Colour edit"},
        {35, "Scene Recall", "Go\nUndo Go"},
        {41, "Virtual SoundCheck", "Virtual SoundCheck settings and controls"},
        {48, "Roles", "Select current role\nRename role\nChange allowed scene range\nRole Safes"},
        {50, "MCA", "MCA Activation"},
        {53, "MIDI Security", "MIDI security settings"},
    };
    for (const sRow &row : rows)
    {
        SCOPED_TRACE(row.permission);
        QString name;
        QString description;
        EXPECT_EQ(Traced([&] {
                      name = cProjectUIUtility::GetUserPermissionName(row.permission);
                      description = cProjectUIUtility::GetUserPermissionDescription(row.permission);
                  }),
                  "");
        EXPECT_EQ(name, QString::fromUtf8(row.name));
        EXPECT_EQ(description, QString::fromUtf8(row.description));
    }
}

TEST(PermissionTexts, ValuesWithoutTextsAreTracedAndEmpty)
{
    for (int permission : {49, 54, -1, 1000})
    {
        SCOPED_TRACE(permission);
        QString name = QStringLiteral("x");
        const std::string out = Traced([&] { name = cProjectUIUtility::GetUserPermissionName(permission); });
        EXPECT_TRUE(name.isEmpty());
        EXPECT_EQ(Lines(out), 1u) << out;
        EXPECT_EQ(out.rfind("ERROR: Unknown user permission " + std::to_string(permission) + "\t", 0), 0u) << out;
        QString description = QStringLiteral("x");
        EXPECT_EQ(Lines(Traced([&] { description = cProjectUIUtility::GetUserPermissionDescription(permission); })), 1u);
        EXPECT_TRUE(description.isEmpty());
    }
}

TEST(PermissionTexts, GroupsNameAndListTheirPermissions)
{
    EXPECT_EQ(cUserPermissionGroups::GetPermissionGroupName(0), QStringLiteral("Setup"));
    EXPECT_EQ(cUserPermissionGroups::GetPermissionGroupName(3), QStringLiteral("Input/Grp"));
    EXPECT_EQ(cUserPermissionGroups::GetPermissionGroupName(10), QStringLiteral("AMM"));
    EXPECT_EQ(cUserPermissionGroups::GetPermissionListForGroup(0), (QList<int>{5, 4, 1, 6, 7, 8, 0, 40, 44, 52}));
    EXPECT_EQ(cUserPermissionGroups::GetPermissionListForGroup(6), (QList<int>{23, 28, 24, 50}));

    // Every permission with texts but 11, 29 and 38 is in exactly one group.
    QList<int> listed;
    for (int group = 0; group < NUMBER_OF_USER_PERMISSION_GROUPS; ++group)
        listed += cUserPermissionGroups::GetPermissionListForGroup(group);
    QSet<int> expected;
    for (int permission = 0; permission < NUMBER_OF_USER_PERMISSIONS; ++permission)
    {
        if (permission != 11 && permission != 29 && permission != 38 && permission != 49)
            expected.insert(permission);
    }
    EXPECT_EQ(listed.size(), expected.size());
    EXPECT_EQ(QSet<int>(listed.begin(), listed.end()), expected);

    for (int group : {11, -1})
    {
        SCOPED_TRACE(group);
        QString name = QStringLiteral("x");
        const std::string out = Traced([&] { name = cUserPermissionGroups::GetPermissionGroupName(group); });
        EXPECT_TRUE(name.isEmpty());
        EXPECT_EQ(out.rfind("ERROR: Invalid pemission " + std::to_string(group) + "\t", 0), 0u) << out;
        QList<int> list{1};
        EXPECT_EQ(Lines(Traced([&] { list = cUserPermissionGroups::GetPermissionListForGroup(group); })), 1u);
        EXPECT_TRUE(list.isEmpty());
    }
}

TEST(SoftKeyNames, NamesByFunction)
{
    struct sRow
    {
        int function;
        const char *name; // "" means traced and empty
    };
    const sRow rows[] = {{0, "Unused"},          {13, "Scene Controls"}, {16, "Scene Controls"},
                         {17, "Scene Controls"}, {18, ""},               {19, "Layer Change"},
                         {43, "Virtual Sound Check"}, {45, "Talkback Additive Groups"}, {46, ""},
                         {-3, ""}};
    for (const sRow &row : rows)
    {
        SCOPED_TRACE(row.function);
        QString name = QStringLiteral("x");
        const std::string out = Traced([&] { name = cProjectUIUtility::GetSoftkeyFunctionName(row.function); });
        EXPECT_EQ(name, QString::fromUtf8(row.name));
        if (*row.name == 0)
            EXPECT_EQ(out.rfind("ERROR: Unknown Softkey Function " + std::to_string(row.function) + "\t", 0), 0u) << out;
        else
            EXPECT_EQ(out, "");
    }
}
