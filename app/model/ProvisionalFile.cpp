#include "model/ProvisionalFile.h"

#include "model/NumberFormat.h"
#include "model/SurveyLimits.h"
#include "model/SurveySections.h"
#include "model/SurveyTextReader.h"
#include "model/SurveyTextWriter.h"
#include "model/TrailingSections.h"

#include <cmath>
#include <memory>

namespace {

constexpr int largestIndex = SurveyRecord::MaxPoints - 1;

bool isIndexCount(const SurveyValue &value)
{
    const double number = value.toDouble();
    return number == std::floor(number) && number >= 1 && number <= largestIndex;
}

} // namespace

FileResult ProvisionalFile::write(const SurveyRecord &record, const QString &comment, const QString &path)
{
    if (!isIndexCount(record.PointCountX) || !isIndexCount(record.PointCountY))
        return FileResult::failure(QStringLiteral("測定点の数 (%1 × %2) が正しくありません。")
                                       .arg(record.PointCountX.toText(), record.PointCountY.toText()));
    const int lastX = record.PointCountX.toInt();
    const int lastY = record.PointCountY.toInt();

    SurveyTextWriter writer;
    writer.text(QStringLiteral("コメント"), comment);
    writer.formatted(NumberFormat::threeDigits(lastX));
    writer.formatted(NumberFormat::threeDigits(lastY));
    writer.formatted(NumberFormat::threeDigits(record.MeshSpacingCm.toDouble()));
    for (int p = 0; p <= lastX; ++p) {
        for (int q = 0; q <= lastY; ++q)
            writer.formatted(NumberFormat::sixDotThree(record.DoseGrid(0, 10 * p, 10 * q)));
    }
    SurveySections::writeConditions(writer, record);
    SurveySections::writeLayoutAndScale(writer, record);
    SurveySections::writeRatios(writer, record);
    TrailingSections::write(writer, record);
    return writer.save(path);
}

FileResult ProvisionalFile::read(SurveyRecord &record, const QString &path)
{
    return SurveyTextReader::parseFile(path, [&record](const QByteArray &content) {
        const auto trial = std::make_unique<SurveyRecord>();
        if (FileResult result = parse(*trial, content); !result)
            return result;
        return parse(record, content);
    });
}

FileResult ProvisionalFile::parse(SurveyRecord &record, const QByteArray &content)
{
    SurveyTextReader reader(content);
    if (!reader.readText(record.DataComment))
        return reader.result();

    int lastX = 0, lastY = 0;
    if (!reader.readCount(1, largestIndex, lastX))
        return reader.result();
    record.PointCountX = double(lastX);
    if (!reader.readCount(1, largestIndex, lastY))
        return reader.result();
    record.PointCountY = double(lastY);
    if (!reader.readNumber(record.MeshSpacingCm))
        return reader.result();

    for (int p = 0; p <= lastX; ++p) {
        for (int q = 0; q <= lastY; ++q) {
            SurveyValue value;
            if (!reader.readNumber(SurveyLimits::EnteredDose, value))
                return reader.result();
            record.DoseGrid(1, 10 * p, 10 * q) = value.toDouble();
            record.DoseGrid(0, 10 * p, 10 * q) = value.toDouble();
        }
    }

    if (!SurveySections::readConditions(reader, record) || !SurveySections::readLayoutAndScale(reader, record)
        || !SurveySections::readRatios(reader, record) || !TrailingSections::read(reader, record))
        return reader.result();
    return FileResult::success();
}
