// libFuzzer target for every reader of kelvo's files and of the engine's. The first byte names
// the reader: 'd' survey data file, 'e' "B2F.dat" as kelvo reads it, 's' "B2F.dat" as the engine
// sub_kelvo reads it, 'p' provisional file (and recovery copy), 'b' ".bnp", 'r' engine result
// file, 'c' CSV grid; the rest is the file. Inputs starting with another byte are skipped.
#include "EngineError.h"
#include "MeasuredGridReader.h"
#include "model/BnpFile.h"
#include "model/EngineInputFile.h"
#include "model/GridCsv.h"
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

// The result file readers take a path: they read this file, unique per fuzzing process.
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

void readWithEngine(const QByteArray &content)
{
    if (!writeScratch(content))
        return;
    try {
        (void)engine::readMeasuredGrid(QFile::encodeName(scratchPath()).toStdString());
    } catch (const engine::EngineError &) {
        // A refused grid is the expected outcome of most inputs.
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const QByteArray content(reinterpret_cast<const char *>(data) + 1, qsizetype(size - 1));
    SurveyRecord &record = Survey(); // reused across inputs, as the program reuses it
    switch (data[0]) {
    case 'd':
        (void)SurveyDataFile::parse(record, content);
        break;
    case 'e': {
        MeasuredGrid grid;
        (void)EngineInputFile::parse(content, grid);
        break;
    }
    case 's':
        readWithEngine(content);
        break;
    case 'p':
        (void)ProvisionalFile::parse(record, content);
        break;
    case 'b':
        (void)BnpFile::parse(record, content);
        break;
    case 'r':
        readResultFile(content);
        break;
    case 'c':
        (void)GridCsv::parse(content);
        break;
    default:
        break;
    }
    return 0;
}
