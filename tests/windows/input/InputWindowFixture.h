#pragma once

#include "Controls.h"
#include "FakeDialogService.h"
#include "model/SurveyRecord.h"
#include "ui/Canvas.h"
#include "windows/input/Form1.h"
#include "windows/map/Form5.h"
#include "windows/start/InitSurvey.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

// The real input window after a new survey, driven with keys and clicks; dialogs are scripted.
class InputWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dialogs = &FakeDialogService::install();
        form = &Form1::instance();
        canvas()->clear();
        InitSurvey();
        Survey().SurveyOrigin = 0;
        form->show();
        QApplication::setActiveWindow(form);
        ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    }

    void TearDown() override { form->hide(); }

    // Empties a box the way a user does (click), types and presses Enter.
    static void typeAndEnter(QLineEdit *target, const QString &text)
    {
        target->clear();
        QTest::keyClicks(target, text);
        QTest::keyClick(target, Qt::Key_Return);
    }

    void setUpGrid(int pointsX, int pointsY)
    {
        QTest::mouseClick(box("Text1"), Qt::LeftButton);
        QTest::keyClicks(box("Text1"), QString::number(pointsX));
        QTest::mouseClick(box("Text2"), Qt::LeftButton);
        QTest::keyClicks(box("Text2"), QString::number(pointsY));
        QTest::mouseClick(button("Command1"), Qt::LeftButton);
    }

    // Enters the values row by row from point (0, 0), as the walk goes.
    void enterAll(const std::vector<QString> &values)
    {
        for (const QString &value : values)
            typeAndEnter(box("Text11"), value);
    }

    // From a walk that has passed the last point to step ③: "入力終了" and "次へ" of the layout
    // step, both answered Yes; the messages so far are forgotten.
    void passToConditionStep()
    {
        dialogs->messageAnswers = { DialogAnswer::Yes };
        QTest::mouseClick(button("Command3"), Qt::LeftButton);
        QTest::mouseClick(button("Command14"), Qt::LeftButton);
        dialogs->messageAnswers = { DialogAnswer::Yes };
        QTest::mouseClick(button("Command20"), Qt::LeftButton);
        dialogs->messages.clear();
    }

    // Step ② on a grid whose points all hold `dose`, as after "入力終了" answered Yes.
    void enterLayoutStep(int pointsX, int pointsY, double dose = 1)
    {
        setUpGrid(pointsX, pointsY);
        enterAll(std::vector<QString>(size_t(pointsX * pointsY), QString::number(dose)));
        dialogs->messageAnswers = { DialogAnswer::Yes };
        QTest::mouseClick(button("Command3"), Qt::LeftButton);
        dialogs->messages.clear();
    }

    // The window's controls by their names.
    QLineEdit *box(const char *name) const { return control<QLineEdit>(*form, name); }
    QPushButton *button(const char *name) const { return control<QPushButton>(*form, name); }
    QComboBox *combo(const char *name) const { return control<QComboBox>(*form, name); }
    QLabel *label(const char *name) const { return control<QLabel>(*form, name); }
    Canvas *canvas() const { return control<Canvas>(*form, "Picture1"); }

    // The value of point (i, j) in the survey's grid, and whether it is entered (−1 if not).
    static double value(int i, int j) { return Survey().Measured.value(i, j); }
    static double entered(int i, int j)
    {
        const MeasuredPoint &point = Survey().Measured.points[i][j];
        return point.hasValue() ? point.value : -1;
    }

    // The walk's marker; the source has the dot "Shape1" of the room plan.
    const OverlayShape &marker() const { return canvas()->shape(QStringLiteral("PointMarker")); }
    const OverlayShape &sourceDot() const { return canvas()->shape(QStringLiteral("Shape1")); }

    // The texts printed on the input canvas since it was last cleared, in order.
    std::vector<QString> printedTexts() const
    {
        std::vector<QString> texts;
        for (const CanvasPrimitive &primitive : canvas()->primitives())
            if (primitive.kind == CanvasPrimitiveKind::Text)
                texts.push_back(primitive.text());
        return texts;
    }

    FakeDialogService *dialogs = nullptr;
    Form1 *form = nullptr;
};

// The input window in an empty working directory, since input completion writes its files there.
class InputWindowInWorkDirTest : public InputWindowTest {
protected:
    void SetUp() override
    {
        InputWindowTest::SetUp();
        ASSERT_TRUE(workDir.isValid());
        previousDir = QDir::currentPath();
        QDir::setCurrent(workDir.path());
    }
    void TearDown() override
    {
        QDir::setCurrent(previousDir);
        Form5::instance().hide();
        InputWindowTest::TearDown();
    }

    QTemporaryDir workDir;
    QString previousDir;
};
