#pragma once

// Shared set-up of the map window tests: a fresh record and dialog fake, a temporary current
// directory, and the engine run for real on a measured grid.
#include "FakeDialogService.h"
#include "model/SurveyRecord.h"
#include "windows/map/Form5.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>
#include <vector>

class MapWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(workDir.isValid());
        previousDir = QDir::currentPath();
        QDir::setCurrent(workDir.path());
        auto fake = std::make_unique<FakeDialogService>();
        dialogs = fake.get();
        setDialogService(std::move(fake));
        Form5::instance().Form_Load();
        // Every test starts from the plain map; a test that changes the options sets them.
        Form5::instance().setPageOptions(MapPageOptions());
    }

    void TearDown() override { QDir::setCurrent(previousDir); }

    // A survey after input completion: points × points, scale and font size as the grid set-up
    // gives them.
    static void setUpSurvey(int pointsX, int pointsY, double doseMin, double doseMax)
    {
        SurveyRecord &r = Survey();
        r.PointCountX = pointsX;
        r.PointCountY = pointsY;
        r.MeshCountX = pointsX - 1;
        r.MeshCountY = pointsY - 1;
        r.DoseMin = doseMin;
        r.DoseMax = doseMax;
        r.CanvasScaleLeft = -100.0;
        r.CanvasScaleTop = -100.0;
        r.CanvasScaleWidth = 100.0 * (pointsX - 1) + 200;
        r.CanvasScaleHeight = 100.0 * (pointsY - 1) + 200;
        r.CanvasFontSize = 14;
        r.DoseUnit = QStringLiteral("μSv/h");
        r.Window.DisplayStyle = 0;
    }

    // Writes "B2F.dat" for the values given X-major (p outer, q inner) and runs the engine on it.
    static void runEngine(int pointsX, int pointsY, const std::vector<double> &values)
    {
        QFile file(QStringLiteral("B2F.dat"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        char line[64];
        std::snprintf(line, sizeof line, " %02d\r\n %02d\r\n", pointsX, pointsY);
        file.write(line);
        for (double v : values) {
            std::snprintf(line, sizeof line, "%010.3f\r\n", v);
            file.write(line);
        }
        file.close();
        QProcess engine;
        engine.setWorkingDirectory(QDir::currentPath());
        engine.start(QStringLiteral(KELVO_BIN_DIR "/sub_kelvo"), {});
        ASSERT_TRUE(engine.waitForFinished(60000));
        ASSERT_EQ(engine.exitCode(), 0) << engine.readAllStandardError().toStdString();
    }

    QTemporaryDir workDir;
    QString previousDir;
    FakeDialogService *dialogs = nullptr;
};
