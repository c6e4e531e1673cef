#pragma once

#include "Controls.h"
#include "FakeDialogService.h"
#include "model/SurveyRecord.h"
#include "ui/Canvas.h"
#include "windows/input/Form1.h"
#include "windows/map/Form10.h"
#include "windows/map/Form5.h"
#include "windows/start/InitSurvey.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

// A new survey in the real windows, with scripted dialogs and an empty current directory of
// its own (the windows read and write their files there).
class ReopenTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        previousDirectory = QDir::currentPath();
        QDir::setCurrent(folder.path());
        dialogs = &FakeDialogService::install();
        input = &Form1::instance();
        map = &Form5::instance();
        InitSurvey();
        Survey().SurveyOrigin = 0;
        Survey().CanvasFontSize = SurveyValue();
        input->show();
    }

    void TearDown() override
    {
        input->hide();
        map->hide();
        QDir::setCurrent(previousDirectory);
    }

    // The input window's controls by their names.
    QLineEdit *inputBox(const char *name) const { return control<QLineEdit>(*input, name); }
    QPushButton *inputButton(const char *name) const { return control<QPushButton>(*input, name); }
    Canvas *inputCanvas() const { return control<Canvas>(*input, "Picture1"); }

    // Grid set-up of the input window for pointsX × pointsY points, typed as a user does.
    void setUpGrid(int pointsX, int pointsY)
    {
        inputBox("Text1")->setText(QString::number(pointsX));
        inputBox("Text2")->setText(QString::number(pointsY));
        QTest::mouseClick(inputButton("Command1"), Qt::LeftButton);
    }

    // Types one dose after the other into the entry box, walking the grid from point (0, 0).
    void enterDoses(const std::vector<QString> &doses)
    {
        for (const QString &dose : doses) {
            inputBox("Text11")->setText(dose);
            QTest::keyClick(inputBox("Text11"), Qt::Key_Return);
        }
    }

    static void writeFile(const QString &name, const QByteArray &content)
    {
        QFile file(name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    static QByteArray readFile(const QString &name)
    {
        QFile file(name);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Circles drawn on the input canvas since it was last cleared: one per point label.
    int pointLabelCount() const
    {
        int circles = 0;
        for (const CanvasPrimitive &primitive : inputCanvas()->primitives())
            circles += primitive.kind == CanvasPrimitiveKind::Circle ? 1 : 0;
        return circles;
    }

    static QColor buttonColor(const QPushButton *button) { return button->palette().color(QPalette::Button); }

    QTemporaryDir folder;
    QString previousDirectory;
    FakeDialogService *dialogs = nullptr;
    Form1 *input = nullptr;
    Form5 *map = nullptr;
};
