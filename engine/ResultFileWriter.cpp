#include "ResultFileWriter.h"

#include "EngineError.h"
#include "ResultFormat.h"

#include <system_error>
#include <utility>

namespace engine {

namespace {
constexpr char LineEnd[2] = { '\r', '\n' };
}

ResultFileWriter::ResultFileWriter(std::filesystem::path target)
    : target_(std::move(target))
    , temporary_(target_.string() + ".tmp")
{
    file_ = std::fopen(temporary_.c_str(), "wb");
    if (!file_)
        throw EngineError(
            target_.filename().string() + " を作成できません（" + temporary_.filename().string() + "）。");
    // Our own buffer already collects whole blocks; a second copy in stdio would only cost time.
    std::setvbuf(file_, nullptr, _IONBF, 0);
}

ResultFileWriter::~ResultFileWriter()
{
    if (file_) {
        std::fclose(file_);
        std::error_code ignored;
        std::filesystem::remove(temporary_, ignored);
    }
}

void ResultFileWriter::writeCounts(int countX, int countY)
{
    for (int count : { countX, countY }) {
        reserveLine();
        char *end = formatResultCount(count, buffer_.data() + used_);
        end[0] = LineEnd[0];
        end[1] = LineEnd[1];
        used_ += ResultCountWidth + 2;
    }
}

void ResultFileWriter::writeValues(const float *values, int count)
{
    while (count > 0) {
        reserveLine();
        const int fitting = static_cast<int>((buffer_.size() - used_) / LineLength);
        const int batch = count < fitting ? count : fitting;
        char *out = buffer_.data() + used_;
        for (int k = 0; k < batch; ++k) {
            out = formatResultValue(values[k], out);
            *out++ = LineEnd[0];
            *out++ = LineEnd[1];
        }
        used_ += static_cast<std::size_t>(batch) * LineLength;
        values += batch;
        count -= batch;
    }
}

void ResultFileWriter::flush()
{
    if (used_ > 0 && std::fwrite(buffer_.data(), 1, used_, file_) != used_)
        failWriting();
    used_ = 0;
}

void ResultFileWriter::commit()
{
    flush();
    const int closed = std::fclose(file_);
    file_ = nullptr;
    std::error_code error;
    if (closed == 0)
        std::filesystem::rename(temporary_, target_, error);
    if (closed != 0 || error) {
        std::filesystem::remove(temporary_, error);
        failWriting();
    }
}

void ResultFileWriter::failWriting()
{
    throw EngineError(target_.filename().string()
        + " を書き込めません（ディスクの空きと書き込み権限を確認してください）。");
}

} // namespace engine
