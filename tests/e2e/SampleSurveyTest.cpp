// The shipped sample, opened the way the README says: kelvo started in a folder that holds it
// (scripts/run-kelvo.sh copies samples/* into its work folder), then the data file window.
#include "Controls.h"
#include "DataFileWindowClicks.h"
#include "FakeDialogService.h"
#include "MapLevelControls.h"
#include "windows/map/Form5.h"
#include "windows/start/Form7.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

TEST(SampleSurveyTest, TheDataFileWindowListsAndOpensTheSample)
{
    QTemporaryDir work;
    ASSERT_TRUE(work.isValid());
    const QString name = QStringLiteral("sample_fluoroscopy_room.kvd");
    // The shipped sample is copied into a fresh work folder, so the data file window lists it and
    // nothing else.
    ASSERT_TRUE(QFile::copy(QStringLiteral(KELVO_SAMPLES_DIR "/") + name, QDir(work.path()).filePath(name)));
    const QString previous = QDir::currentPath();
    QDir::setCurrent(work.path());
    // Installed before any window opens; the messages it records must still be empty once the
    // sample is opened.
    FakeDialogService &dialogs = FakeDialogService::install();

    Form7 &start = Form7::instance();
    start.show();
    QTest::mouseClick(control<QPushButton>(start, "Command4"), Qt::LeftButton);
    Form3 &files = Form3::instance();
    ASSERT_TRUE(files.isVisible());
    clickListedFile(files, name);
    // Selecting the file shows its data comment, which the generator starts with this text.
    EXPECT_TRUE(
        control<QLineEdit>(files, "Text1")->text().startsWith(QStringLiteral("サンプル：Ｘ線透視室")));

    QTest::mouseClick(control<QPushButton>(files, "Command1"), Qt::LeftButton);
    EXPECT_TRUE(dialogs.messages.empty());
    Form5 &map = Form5::instance();
    ASSERT_TRUE(map.isVisible());
    EXPECT_EQ(control<QLineEdit>(map, "Text3")->text(), QStringLiteral("Ｘ線透視室 第２"));
    EXPECT_EQ(control<QLabel>(map, "Label1")->text(), QStringLiteral("μSv/h"));
    // 9375 is the generator's value at the tube, 1500 × (100/40)², and 17.91 its lowest, behind
    // the lead screen 150 cm across and 250 cm below the tube.
    EXPECT_EQ(control<QLabel>(map, "Label37")->text(), QStringLiteral("9375"));
    EXPECT_EQ(control<QLabel>(map, "Label38")->text(), QStringLiteral("17.91"));
    // The generator sets six levels and zeroes the rest, and those show as empty boxes.
    const QStringList levels = { "5000", "2000", "1000", "500", "200", "100", "", "", "", "", "" };
    for (int k = 1; k <= Form5::LevelCount; ++k)
        EXPECT_EQ(levelBox(map, k)->text(), levels[k - 1]) << "level " << k;
    // Opening the map writes the measured grid file into the current folder.
    EXPECT_TRUE(QFile::exists(QStringLiteral("B2F.dat")));
    QDir::setCurrent(previous);
}
