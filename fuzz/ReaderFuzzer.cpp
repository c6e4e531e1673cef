// libFuzzer target for every reader of kelvo's files. The first byte chooses the reader
// (its value modulo 5: 'd' survey data file, 'e' "B2F.dat", 'p' provisional file, 'b' ".bnp",
// 'r' engine result file); the rest is the file.
#include "model/BnpFile.h"
#include "model/EngineInputFile.h"
#include "model/ProvisionalFile.h"
#include "model/ResultFileReader.h"
#include "model/SurveyDataFile.h"
#include "model/SurveyRecord.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace {

// The result file reader takes a path: it reads this file, unique per fuzzing process.
const QString &scratchPath()
{
    // Memory-backed when available: rewriting a file on disk costs milliseconds per input.
    const QDir directory(
        QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm") : QDir::tempPath());
    static const QString path
        = directory.filePath(QStringLiteral("kelvo-fuzz-%1.dat").arg(QCoreApplication::applicationPid()));
    return path;
}

bool writeScratch(const QByteArray &content)
{
    QFile file(scratchPath());
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(content) == content.size();
}

void readResultFile(const QByteArray &content)
{
    if (!writeScratch(content))
        return;
    // One reader for all inputs: it keeps its large block buffer between files.
    static ResultFileReader reader;
    if (!reader.open(scratchPath()))
        return;
    // As the map window does: header counts must describe a grid of 2 … 25 points.
    const int countX = reader.headerCountX();
    const int countY = reader.headerCountY();
    if (countX < 2 || countX > 25 || countY < 2 || countY > 25) {
        reader.close();
        return;
    }
    const int columns = 10 * (countX - 1) + 1;
    const int rows = 10 * (countY - 1) + 1;
    std::vector<double> grid(std::size_t(columns) * rows);
    reader.readGrid(columns, rows, GridView(grid.data(), { columns, rows }, rows, 1), 0.5, 1000.0);
    reader.close();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const QByteArray content(reinterpret_cast<const char *>(data) + 1, qsizetype(size - 1));
    SurveyRecord &record = Survey(); // reused across inputs, as the program reuses it
    switch (data[0] % 5) {
    case 0:
        (void)SurveyDataFile::parse(record, content);
        break;
    case 1: {
        MeasuredGrid grid;
        (void)EngineInputFile::parse(content, grid);
        break;
    }
    case 2:
        (void)ProvisionalFile::parse(record, content);
        break;
    case 3:
        (void)BnpFile::parse(record, content);
        break;
    case 4:
        readResultFile(content);
        break;
    }
    return 0;
}
