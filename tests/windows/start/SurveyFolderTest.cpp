// The survey folder of a desktop start: chosen once (the documents folder's "kelvo" proposed),
// remembered, created when missing, and asked for again on request or when it cannot be made.
#include "windows/start/SurveyFolder.h"
#include "FakeDialogService.h"
#include "windows/start/ApplicationNames.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QString Prompt = QStringLiteral("散乱線分布データを保存するフォルダを入力して下さい");

class SurveyFolderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The test process has a private home (GuiTestMain): its settings are the test's own.
        QSettings().clear();
        dialogs = &FakeDialogService::install();
    }

    void TearDown() override
    {
        QDir::setCurrent(previous);
        QSettings().clear();
        QDir(QDir::home().filePath(QStringLiteral("surveys"))).removeRecursively();
        QDir(SurveyFolder::defaultPath()).removeRecursively();
    }

    static QString current() { return QDir::currentPath(); }

    const QString previous = QDir::currentPath();
    FakeDialogService *dialogs = nullptr;
};

TEST_F(SurveyFolderTest, FirstStartProposesTheDocumentsFolderThenRemembersTheChoiceWithoutAsking)
{
    const QString proposed = QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
                                 .filePath(QStringLiteral("kelvo"));
    ASSERT_EQ(SurveyFolder::defaultPath(), proposed);
    ASSERT_FALSE(QFileInfo::exists(proposed));

    // Cancel keeps the proposal: the folder is created, entered and remembered.
    EXPECT_TRUE(SurveyFolder::enter(false));
    ASSERT_EQ(dialogs->inputs.size(), 1u);
    EXPECT_EQ(dialogs->inputs[0].prompt, Prompt);
    EXPECT_EQ(dialogs->inputs[0].proposed, proposed);
    EXPECT_EQ(current(), proposed);
    EXPECT_EQ(SurveyFolder::remembered(), proposed);

    // Later starts ask nothing; a folder removed meanwhile is made again.
    QDir::setCurrent(previous);
    ASSERT_TRUE(QDir(proposed).removeRecursively());
    EXPECT_TRUE(SurveyFolder::enter(false));
    EXPECT_EQ(dialogs->inputs.size(), 1u);
    EXPECT_EQ(current(), proposed);
    EXPECT_TRUE(dialogs->messages.empty());
}

TEST_F(SurveyFolderTest, ChoosingAgainProposesTheRememberedFolderAndTakesTheTypedOne)
{
    const QString home = QDir::homePath();
    struct Case {
        QString typed;
        QString folder;
    };
    const Case cases[] = {
        { QStringLiteral("~/surveys/room 1"), home + QStringLiteral("/surveys/room 1") },
        { QStringLiteral("surveys/room 2/"), home + QStringLiteral("/surveys/room 2") },
        { QStringLiteral("  ") + home + QStringLiteral("/surveys/../surveys/room 3  "),
            home + QStringLiteral("/surveys/room 3") },
    };
    QString remembered = SurveyFolder::defaultPath();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        dialogs->inputs.clear();
        dialogs->inputAnswers = { c.typed };
        EXPECT_TRUE(SurveyFolder::enter(true));
        ASSERT_EQ(dialogs->inputs.size(), 1u);
        EXPECT_EQ(dialogs->inputs[0].proposed, remembered);
        EXPECT_EQ(current(), c.folder);
        EXPECT_EQ(SurveyFolder::remembered(), c.folder);
        remembered = c.folder;
    }
    EXPECT_TRUE(dialogs->messages.empty());
}

TEST_F(SurveyFolderTest, AFolderThatCannotBeMadeIsReportedAndAskedForAgain)
{
    // A file stands where a folder would have to be made.
    QFile blocker(QDir::home().filePath(QStringLiteral("surveys")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString blocked = QDir::home().filePath(QStringLiteral("surveys/room"));
    const QString message = QStringLiteral("フォルダを作成できません。\n") + blocked;

    // Typed again, the next folder is taken.
    dialogs->inputAnswers = { blocked, QStringLiteral("~/elsewhere") };
    EXPECT_TRUE(SurveyFolder::enter(true));
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(dialogs->messages[0].text, message);
    EXPECT_EQ(dialogs->messages[0].style, MessageStyle::Warning);
    ASSERT_EQ(dialogs->inputs.size(), 2u);
    EXPECT_EQ(dialogs->inputs[1].proposed, blocked);
    EXPECT_EQ(current(), QDir::home().filePath(QStringLiteral("elsewhere")));
    QDir(current()).removeRecursively();

    // Cancelled after the failure, kelvo stays in its current folder and remembers nothing new.
    QDir::setCurrent(previous);
    dialogs->messages.clear();
    dialogs->inputs.clear();
    dialogs->inputAnswers = { blocked };
    EXPECT_FALSE(SurveyFolder::enter(true));
    EXPECT_EQ(dialogs->messageTexts(), std::vector<QString> { message });
    EXPECT_EQ(dialogs->inputs.size(), 2u);
    EXPECT_EQ(current(), previous);
    EXPECT_EQ(SurveyFolder::remembered(), QDir::home().filePath(QStringLiteral("elsewhere")));
    QFile::remove(blocker.fileName());
}

TEST_F(SurveyFolderTest, ANewFolderGetsTheSamplesAndAnExistingOneIsLeftAsItIs)
{
    QTemporaryDir samples;
    ASSERT_TRUE(samples.isValid());
    QFile sample(QDir(samples.path()).filePath(QStringLiteral("room.kvd")));
    ASSERT_TRUE(sample.open(QIODevice::WriteOnly));
    sample.write("sample\r\n");
    sample.close();

    // Created at the first start: the sample is there to open.
    EXPECT_TRUE(SurveyFolder::enter(false, samples.path()));
    QFile copied(QDir(current()).filePath(QStringLiteral("room.kvd")));
    ASSERT_TRUE(copied.open(QIODevice::ReadOnly));
    EXPECT_EQ(copied.readAll(), QByteArray("sample\r\n"));
    copied.close();

    // A folder that exists already (the user's own, or one whose sample was deleted) gets none.
    const QString own = QDir::home().filePath(QStringLiteral("surveys"));
    ASSERT_TRUE(QDir().mkpath(own));
    dialogs->inputAnswers = { own };
    EXPECT_TRUE(SurveyFolder::enter(true, samples.path()));
    EXPECT_EQ(QDir(own).entryList(QDir::Files), QStringList());
    ASSERT_TRUE(QFile::remove(copied.fileName()));
    dialogs->inputAnswers = { SurveyFolder::defaultPath() };
    EXPECT_TRUE(SurveyFolder::enter(true, samples.path()));
    EXPECT_FALSE(copied.exists());
    EXPECT_TRUE(dialogs->messages.empty());
}

// Settings written while the application had no organisation name lie in "Unknown Organization",
// its data directly in the application's data folder: an upgrade moves them once, so the survey
// folder is still remembered and a recovery copy still found.
TEST(ApplicationNamesTest, SettingsAndDataOfTheUnnamedOrganisationAreAdoptedOnce)
{
    const QString folder = QDir::home().filePath(QStringLiteral("surveys/remembered"));
    QSettings earlier(QStringLiteral("Unknown Organization"), QStringLiteral("kelvo"));
    earlier.setValue(QStringLiteral("desktop/surveyFolder"), folder);
    earlier.sync();
    const QString earlierFile = earlier.fileName();
    ASSERT_TRUE(QFileInfo::exists(earlierFile));
    // Its folder goes with it when nothing else is in it; settings the unnamed organisation kept
    // for other programs (this test program's own, when earlier tests wrote some) stay with it.
    const QString earlierFolder = QFileInfo(earlierFile).path();
    const bool folderHeldItAlone = QDir(earlierFolder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot)
        == QStringList { QFileInfo(earlierFile).fileName() };
    // A recovery copy a crash left in the earlier data folder.
    const QString testName = QCoreApplication::applicationName();
    QCoreApplication::setApplicationName(QStringLiteral("kelvo"));
    QDir earlierData(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    ASSERT_TRUE(QDir().mkpath(earlierData.path()));
    QFile copy(earlierData.filePath(QStringLiteral("recovery.temp")));
    ASSERT_TRUE(copy.open(QIODevice::WriteOnly));
    copy.write("copy\r\n");
    copy.close();

    ApplicationNames::apply();
    const QString current = QSettings().fileName();
    const QDir config(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
    const QDir data(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
    EXPECT_EQ(current, config.filePath(QStringLiteral("kelvo/kelvo.conf")));
    EXPECT_EQ(SurveyFolder::remembered(), folder);
    EXPECT_FALSE(QFileInfo::exists(earlierFile));
    EXPECT_EQ(QFileInfo::exists(earlierFolder), !folderHeldItAlone);
    const QDir currentData(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    EXPECT_TRUE(currentData.path().startsWith(data.filePath(QStringLiteral("kelvo/"))));
    EXPECT_TRUE(QFileInfo::exists(currentData.filePath(QStringLiteral("recovery.temp"))));
    EXPECT_FALSE(copy.exists());

    // Settings of the current names win over an earlier file that shows up again.
    QFile stale(earlierFile);
    ASSERT_TRUE(QDir().mkpath(QFileInfo(earlierFile).path()));
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.write("[desktop]\nsurveyFolder=/elsewhere\n");
    stale.close();
    EXPECT_FALSE(ApplicationNames::adoptEarlierSettings(earlierFile, current));
    EXPECT_EQ(SurveyFolder::remembered(), folder);

    QSettings().clear();
    earlierData.removeRecursively();
    QFile::remove(earlierFile);
    QDir().rmdir(QFileInfo(earlierFile).path());
    QCoreApplication::setOrganizationName(QString());
    QCoreApplication::setOrganizationDomain(QString());
    QCoreApplication::setApplicationName(testName);
}

} // namespace
