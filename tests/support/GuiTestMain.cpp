// Entry point of the GUI tests: one QApplication on the offscreen platform for all tests.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The windows write a recovery copy into the application data folder: each test process gets
    // a private home, and the test-mode folders in it, so the user's own folder is never touched
    // and tests running side by side never meet.
    QTemporaryDir home;
    if (!home.isValid())
        return 1;
    // The searchable Japanese face the program derives into the cache folder is made once per
    // machine, not once per test process: the private homes' cache folders, and those of the
    // programs the tests start, lead to one shared folder.
    const QString sharedCache = QDir::tempPath() + QStringLiteral("/kelvo-test-cache");
    QDir().mkpath(sharedCache + QStringLiteral("/kelvo"));
    qputenv("XDG_CACHE_HOME", sharedCache.toLocal8Bit());
    qputenv("HOME", home.path().toLocal8Bit());
    QStandardPaths::setTestModeEnabled(true);
    const QString testCache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    QDir().mkpath(testCache);
    QFile::link(sharedCache + QStringLiteral("/kelvo"), testCache + QStringLiteral("/kelvo"));
    // The offscreen screen is 1920 x 1080 at 96 dpi, where every window is shown at its layout's
    // own size (the tests of other screens give the screen size themselves).
    if (qgetenv("QT_QPA_PLATFORM") == "offscreen") {
        const QString config = home.filePath(QStringLiteral("offscreen.json"));
        QFile file(config);
        if (!file.open(QIODevice::WriteOnly))
            return 1;
        file.write(R"({"screens": [{"name": "test", "x": 0, "y": 0, "width": 1920, "height": 1080,)"
                   R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
        file.close();
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.toLocal8Bit());
    }
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
