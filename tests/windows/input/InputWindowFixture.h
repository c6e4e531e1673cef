#pragma once

#include "FakeDialogService.h"
#include "model/SurveyRecord.h"
#include "ui/Canvas.h"
#include "windows/input/Form1.h"
#include "windows/start/InitSurvey.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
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
        form->Picture1->clear();
        InitSurvey();
        Survey().SurveyOrigin = 0;
        form->show();
        QApplication::setActiveWindow(form);
        ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    }

    void TearDown() override { form->hide(); }

    // Empties a box the way a user does (click), types and presses Enter.
    static void typeAndEnter(QLineEdit *box, const QString &text)
    {
        box->clear();
        QTest::keyClicks(box, text);
        QTest::keyClick(box, Qt::Key_Return);
    }

    void setUpGrid(int pointsX, int pointsY)
    {
        QTest::mouseClick(form->Text1, Qt::LeftButton);
        QTest::keyClicks(form->Text1, QString::number(pointsX));
        QTest::mouseClick(form->Text2, Qt::LeftButton);
        QTest::keyClicks(form->Text2, QString::number(pointsY));
        QTest::mouseClick(form->Command1, Qt::LeftButton);
    }

    // Enters the values row by row from point (0, 0), as the walk goes.
    void enterAll(const std::vector<QString> &values)
    {
        for (const QString &value : values)
            typeAndEnter(form->Text11, value);
    }

    // Step ② on a grid whose points all hold `dose`, as after "入力終了" answered Yes.
    void enterLayoutStep(int pointsX, int pointsY, double dose = 1)
    {
        setUpGrid(pointsX, pointsY);
        enterAll(std::vector<QString>(size_t(pointsX * pointsY), QString::number(dose)));
        dialogs->messageAnswers = { DialogAnswer::Yes };
        QTest::mouseClick(form->Command3, Qt::LeftButton);
        dialogs->messages.clear();
    }

    static double value(int i, int j) { return Survey().DoseGrid(0, 10 * i, 10 * j); }
    static double entered(int i, int j) { return Survey().DoseGrid(1, 10 * i, 10 * j); }

    const OverlayShape &marker() const { return form->Picture1->shape(QStringLiteral("Shape1")); }

    // The texts printed on the input canvas since it was last cleared, in order.
    std::vector<QString> printedTexts() const
    {
        std::vector<QString> texts;
        for (const CanvasPrimitive &primitive : form->Picture1->primitives())
            if (primitive.kind == CanvasPrimitiveKind::Text)
                texts.push_back(primitive.text());
        return texts;
    }

    FakeDialogService *dialogs = nullptr;
    Form1 *form = nullptr;
};
