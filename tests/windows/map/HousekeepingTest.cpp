// The map window's bottom row: clearing, saving the survey, the image, printing, leaving.
#include "MapLevelControls.h"
#include "MapTestSupport.h"

#include "MapWindowDrawing.h"
#include "model/RecoveryCopy.h"
#include "model/SurveyDataFile.h"
#include "ui/Canvas.h"
#include "windows/map/Form10.h"
#include "windows/start/Form7.h"

#include <QImage>
#include <QLineEdit>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>

namespace {

// The leading and trailing spaces are part of the text, which is compared exactly.
const QString Unsaved = QStringLiteral(" 線量分布データが保存されていません。終了してもいいですか？ ");
const QColor LevelTwo(255, 0, 0);

// A recovery copy of the survey's input, as the input window leaves it.
void plantRecoveryCopy()
{
    // The parent folder is created first, because opening for writing does not create missing
    // directories.
    QDir().mkpath(QFileInfo(RecoveryCopy::path()).path());
    QFile copy(RecoveryCopy::path());
    ASSERT_TRUE(copy.open(QIODevice::WriteOnly));
    copy.write("copy\r\n");
}

// Prints into a PDF file instead of asking for a printer.
class PdfPrinterDialogs : public FakeDialogService {
public:
    QString pdfPath;
    bool choosePrinter(QWidget *, QPrinter &printer) override
    {
        ++printerRequests;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdfPath);
        return true;
    }
};

// The fixture is the saved-survey setup plus a comment. FineGrid equals x/5, so level 2 at 10
// covers x from 50 up to 100, the right half; at x = 80 the value is 16.
class HousekeepingTest : public MapWindowTest {
protected:
    void SetUp() override
    {
        MapWindowTest::SetUp();
        setUpSurvey(2, 2, 0, 20);
        SurveyRecord &r = Survey();
        r.RoomName = QStringLiteral("第１撮影室");
        r.DataComment = QStringLiteral("保存の試験");
        r.MeshSpacingCm = 50;
        for (int i = 1; i <= 2; ++i)
            for (int j = 1; j <= 2; ++j)
                r.MeasuredDose[i][j] = 5.0 * i + j;
        r.Window.MapSaved = 0;
        DrawMapLayout();
        // A red band over the right half of the map (level 2, FineGrid rising to the right).
        for (int x = 0; x <= 100; ++x)
            for (int y = 0; y <= 100; ++y)
                r.FineGrid(x, y) = x / 5.0;
        r.Window.DisplayStyle = 1;
        r.LevelValues[1] = 19.0;
        r.LevelValues[2] = 10.0;
        DrawLevel(LevelStroke::of(2, 10.0));
    }

    // hasColour samples every other row and column, a quarter of the pixels, to keep the scan of a
    // 2480×3508 page short. A patch of colour only one pixel wide on odd rows and columns would
    // therefore be missed.
    static bool hasColour(const QImage &image, const QColor &colour)
    {
        for (int y = 0; y < image.height(); y += 2)
            for (int x = 0; x < image.width(); x += 2)
                if (image.pixelColor(x, y) == colour)
                    return true;
        return false;
    }
};

TEST_F(HousekeepingTest, ClearRemovesTheLevelsButKeepsValuesAndResults)
{
    Form5 &form = Form5::instance();
    // Text16 and the level-2 button are set beforehand so the test can show that clearing leaves
    // them alone.
    control<QLineEdit>(form, "Text16")->setText(QStringLiteral("10"));
    levelButton(form, 2)->setEnabled(true);
    // (The legend box of level 2 has the same colour, so look inside the band.)
    const auto bandPixel = [](const CanvasPicture &canvas) {
        return canvas.image().pixelColor(canvas.userToPixel({ 80, 50 }).toPoint());
    };
    ASSERT_EQ(bandPixel(control<Canvas>(form, "Picture1")->picture()), LevelTwo);
    // The clear must reach both the map canvas and the page of Form10: the band pixel turns white
    // and no raster or region primitive is left.
    form.Command18_Click();
    PagePicture &page = Form10::instance().page();
    page.paintImages(); // as for a PNG file
    for (CanvasPicture *canvas : { &control<Canvas>(form, "Picture1")->picture(), &page.picture() }) {
        EXPECT_EQ(bandPixel(*canvas), QColor(Qt::white));
        for (const CanvasPrimitive &p : canvas->primitives()) {
            EXPECT_NE(p.kind, CanvasPrimitiveKind::Raster);
            EXPECT_NE(p.kind, CanvasPrimitiveKind::Region);
        }
    }
    EXPECT_EQ(control<QLineEdit>(form, "Text16")->text(), QStringLiteral("10"));
    EXPECT_EQ(Survey().LevelValues[2].toDouble(), 10);
    // The fine grid survives the clear: 80 / 5 = 16.
    EXPECT_EQ(Survey().FineGrid(80, 50), 16);
    EXPECT_TRUE(levelButton(form, 2)->isEnabled());
}

TEST_F(HousekeepingTest, SavedSurveyReopensIntoTheSameRecordAndBytes)
{
    plantRecoveryCopy();
    // The answer has no extension and the save adds ".kvd", so the file is found under the
    // suffixed name.
    dialogs->fileAnswers.push_back(workDir.filePath(QStringLiteral("第１撮影室")));
    Form5::instance().Command15_Click();
    ASSERT_EQ(dialogs->fileRequests.size(), 1u);
    EXPECT_EQ(QFileInfo(dialogs->fileRequests[0].proposedPath).fileName(), QStringLiteral("第１撮影室.kvd"));
    EXPECT_EQ(dialogs->fileRequests[0].filter, QStringLiteral("散乱線分布データ (*.kvd)"));
    const QString saved = workDir.filePath(QStringLiteral("第１撮影室.kvd"));
    ASSERT_TRUE(QFileInfo::exists(saved));
    EXPECT_EQ(Survey().Window.MapSaved.toInt(), 1);
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(dialogs->messages[0].style, MessageStyle::Ok);
    // The survey is in its file now: the recovery copy of its input goes.
    EXPECT_FALSE(RecoveryCopy::exists());

    auto reopened = std::make_unique<SurveyRecord>();
    // This is a round trip: reading the saved file and writing it again must give identical bytes,
    // so nothing is lost or reordered on save.
    ASSERT_TRUE(SurveyDataFile::read(*reopened, saved).ok());
    EXPECT_EQ(reopened->RoomName, Survey().RoomName);
    EXPECT_EQ(reopened->DataComment, Survey().DataComment);
    // 11 is 5 × 2 + 1, from the fixture's formula.
    EXPECT_EQ(reopened->MeasuredDose[2][1].toDouble(), 11);
    EXPECT_EQ(reopened->LevelValues[2].toDouble(), 10);
    const QString again = workDir.filePath(QStringLiteral("again.kvd"));
    ASSERT_TRUE(SurveyDataFile::write(*reopened, again).ok());
    QFile first(saved), second(again);
    ASSERT_TRUE(first.open(QIODevice::ReadOnly) && second.open(QIODevice::ReadOnly));
    EXPECT_EQ(first.readAll(), second.readAll());
}

TEST_F(HousekeepingTest, FailedOrCancelledSaveLeavesTheSurveyUnsaved)
{
    plantRecoveryCopy();
    Form5::instance().Command15_Click(); // cancelled: no answer queued
    EXPECT_TRUE(dialogs->messages.empty());
    // A path inside a folder that does not exist makes the write fail. The recovery copy must then
    // survive, and it is removed by hand at the end so later tests do not find it.
    dialogs->fileAnswers.push_back(workDir.filePath(QStringLiteral("no-such-folder/map.kvd")));
    Form5::instance().Command15_Click();
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(dialogs->messages[0].style, MessageStyle::Warning);
    EXPECT_TRUE(
        dialogs->messages[0].text.startsWith(QStringLiteral("散乱線分布データを保存できませんでした。")));
    EXPECT_EQ(Survey().Window.MapSaved.toInt(), 0);
    EXPECT_TRUE(RecoveryCopy::exists());
    RecoveryCopy::remove();
}

TEST_F(HousekeepingTest, ImageAndPrintOutputCarryTheMap)
{
    // The first answer has no extension and ends up as map.png, so PNG is the format chosen when
    // none is given. The second answer selects PDF by its suffix.
    dialogs->fileAnswers.push_back(workDir.filePath(QStringLiteral("map")));
    dialogs->fileAnswers.push_back(workDir.filePath(QStringLiteral("map.pdf")));
    Form5::instance().Command17_Click();
    Form5::instance().Command17_Click();
    const QImage png(workDir.filePath(QStringLiteral("map.png")));
    ASSERT_FALSE(png.isNull());
    EXPECT_EQ(png.size(), QSize(2480, 3508)); // A4 at 300 dpi
    EXPECT_TRUE(hasColour(png, LevelTwo));
    EXPECT_TRUE(hasColour(png, QColor(128, 128, 128))); // the mesh
    EXPECT_GT(QFileInfo(workDir.filePath(QStringLiteral("map.pdf"))).size(), 1000);

    auto printing = std::make_unique<PdfPrinterDialogs>();
    printing->pdfPath = workDir.filePath(QStringLiteral("printed.pdf"));
    // A reference is taken before the move because the service then owns the object, and the
    // checks still need its counters and messages.
    PdfPrinterDialogs &printDialogs = *printing;
    setDialogService(std::move(printing));
    Form5::instance().Command19_Click();
    EXPECT_EQ(printDialogs.printerRequests, 1);
    QFile printed(printDialogs.pdfPath);
    ASSERT_TRUE(printed.open(QIODevice::ReadOnly));
    // Every PDF file begins with "%PDF".
    EXPECT_TRUE(printed.read(4) == "%PDF");
    EXPECT_GT(printed.size(), 1000);
    // Printing confirms where the page went, as the saves do.
    EXPECT_EQ(printDialogs.messageTexts(),
        std::vector<QString> { QStringLiteral(" 散乱線分布図を印刷しました \n") + printDialogs.pdfPath });
    EXPECT_EQ(printDialogs.messages[0].style, MessageStyle::Ok);

    // Both PDFs read back in the characters written: 日 as itself, not the Kangxi radical ⽇.
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    // The checks made so far still count when the rest of the test is skipped on machines without
    // pdftotext.
    if (pdftotext.isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    for (const QString &pdf : { workDir.filePath(QStringLiteral("map.pdf")), printDialogs.pdfPath }) {
        QProcess extract;
        extract.start(pdftotext, { pdf, QStringLiteral("-") });
        ASSERT_TRUE(extract.waitForFinished(30000));
        const QString text = QString::fromUtf8(extract.readAllStandardOutput());
        EXPECT_TRUE(text.contains(QStringLiteral("作成日"))) << pdf.toStdString() << "\n"
                                                             << text.toStdString();
        EXPECT_FALSE(text.contains(QChar(0x2F47))) << pdf.toStdString();
    }
}

TEST_F(HousekeepingTest, LeavingAsksOnlyWhileTheSurveyIsUnsaved)
{
    Form5 &form = Form5::instance();
    form.show();
    // The number of drawn primitives is recorded so the test can prove that a Cancel leaves the
    // drawing untouched.
    const std::size_t drawnBefore = control<Canvas>(form, "Picture1")->primitives().size();
    dialogs->messageAnswers.push_back(DialogAnswer::Cancel);
    form.Command16_Click();
    EXPECT_EQ(dialogs->messageTexts(), std::vector<QString> { Unsaved });
    EXPECT_EQ(dialogs->messages[0].style, MessageStyle::OkCancel);
    EXPECT_EQ(dialogs->messages[0].defaultAnswer, DialogAnswer::Cancel); // Enter keeps the map
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(control<Canvas>(form, "Picture1")->primitives().size(), drawnBefore);

    // Only one Cancel was queued, so this second question gets the service's answer for an empty
    // queue, which the test takes as OK.
    form.Command16_Click(); // answered OK
    EXPECT_FALSE(form.isVisible());
    EXPECT_TRUE(Form7::instance().isVisible());

    // Once the survey is marked saved, leaving asks nothing.
    Survey().Window.MapSaved = 1;
    dialogs->messages.clear();
    form.show();
    form.Command16_Click();
    EXPECT_TRUE(dialogs->messages.empty());
    EXPECT_FALSE(form.isVisible());
    // Form7 is hidden so later tests do not start with the start window showing.
    Form7::instance().hide();
}

TEST_F(HousekeepingTest, CloseBoxAsksTheSameQuestionAndThenReplacesTheWindow)
{
    Form5 &form = Form5::instance();
    // A level text is set so that the empty levelText(1) of the replacement proves it is a fresh
    // window.
    form.setLevelTexts({ QStringLiteral("40") });
    form.show();
    dialogs->messageAnswers.push_back(DialogAnswer::Cancel);
    // close() returns false because the Cancel keeps the window open, and its single instance
    // still exists.
    EXPECT_FALSE(form.close());
    EXPECT_EQ(dialogs->messageTexts(), std::vector<QString> { Unsaved });
    EXPECT_TRUE(form.isVisible());
    EXPECT_TRUE(SingleWindow<Form5>::exists());

    EXPECT_TRUE(form.close()); // answered OK
    EXPECT_TRUE(Form7::instance().isVisible());
    // The window is destroyed and a new one, loaded and captioned, takes its place at once.
    Form5 &renewed = Form5::instance();
    // The new window has a different address, so the closed one really was destroyed rather than
    // shown again.
    EXPECT_NE(&renewed, &form);
    EXPECT_FALSE(control<QPushButton>(renewed, "Command14")->isEnabled());
    EXPECT_EQ(renewed.levelText(1), QString());
    EXPECT_EQ(renewed.windowTitle(), QStringLiteral("散乱線分布図"));
    Form7::instance().hide();
}

} // namespace

TEST_F(HousekeepingTest, PostingSheetIsPrintedOnA4Landscape)
{
    QPushButton *posting = control<QPushButton>(Form5::instance(), "PostingButton");
    EXPECT_EQ(posting->text(), QStringLiteral("掲示用印刷…"));
    auto printing = std::make_unique<PdfPrinterDialogs>();
    printing->pdfPath = workDir.filePath(QStringLiteral("posted.pdf"));
    PdfPrinterDialogs &printDialogs = *printing;
    setDialogService(std::move(printing));
    posting->click();
    EXPECT_EQ(printDialogs.printerRequests, 1);
    EXPECT_EQ(printDialogs.messageTexts(),
        std::vector<QString> { QStringLiteral(" 掲示用の用紙を印刷しました \n") + printDialogs.pdfPath });
    QFile printed(printDialogs.pdfPath);
    ASSERT_TRUE(printed.open(QIODevice::ReadOnly));
    const QByteArray bytes = printed.readAll();
    // A4 landscape is about 841.89 points wide, so the MediaBox may be written as 841.x or rounded
    // to 842.
    EXPECT_TRUE(bytes.contains("/MediaBox [0 0 841.") || bytes.contains("/MediaBox [0 0 842"))
        << bytes.left(2000).toStdString();

    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    QProcess extract;
    extract.start(pdftotext, { printDialogs.pdfPath, QStringLiteral("-") });
    ASSERT_TRUE(extract.waitForFinished(30000));
    const QString text = QString::fromUtf8(extract.readAllStandardOutput());
    // Each of these texts must appear in the extracted text of the posting sheet.
    for (const char *shown : { "第１撮影室", "放射線測定結果（掲示用）", "次回測定予定日", "最大値" })
        EXPECT_TRUE(text.contains(QString::fromUtf8(shown))) << shown << "\n" << text.toStdString();
}
