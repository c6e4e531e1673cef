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
    : m_target(std::move(target))
    , m_temporary(m_target.string() + ".tmp")
{
    m_file = std::fopen(m_temporary.c_str(), "wb");
    if (!m_file)
        throw EngineError(
            m_target.filename().string() + " を作成できません（" + m_temporary.filename().string() + "）。");
    // Our own buffer already collects whole blocks; a second copy in stdio would only cost time.
    std::setvbuf(m_file, nullptr, _IONBF, 0);
}

ResultFileWriter::~ResultFileWriter()
{
    if (m_file) {
        std::fclose(m_file);
        std::error_code ignored;
        std::filesystem::remove(m_temporary, ignored);
    }
}

void ResultFileWriter::writeCounts(int countX, int countY)
{
    for (int count : { countX, countY }) {
        reserveLine();
        char *end = formatResultCount(count, m_buffer.data() + m_used);
        end[0] = LineEnd[0];
        end[1] = LineEnd[1];
        m_used += ResultCountWidth + 2;
    }
}

void ResultFileWriter::writeValues(const float *values, int count)
{
    while (count > 0) {
        reserveLine();
        const int fitting = static_cast<int>((m_buffer.size() - m_used) / LineLength);
        const int batch = count < fitting ? count : fitting;
        char *out = m_buffer.data() + m_used;
        for (int k = 0; k < batch; ++k) {
            out = formatResultValue(values[k], out);
            *out++ = LineEnd[0];
            *out++ = LineEnd[1];
        }
        m_used += static_cast<std::size_t>(batch) * LineLength;
        values += batch;
        count -= batch;
    }
}

void ResultFileWriter::flush()
{
    if (m_used > 0 && std::fwrite(m_buffer.data(), 1, m_used, m_file) != m_used)
        failWriting();
    m_used = 0;
}

void ResultFileWriter::commit()
{
    flush();
    const int closed = std::fclose(m_file);
    m_file = nullptr;
    std::error_code error;
    if (closed == 0)
        std::filesystem::rename(m_temporary, m_target, error);
    if (closed != 0 || error) {
        std::filesystem::remove(m_temporary, error);
        failWriting();
    }
}

void ResultFileWriter::failWriting()
{
    throw EngineError(m_target.filename().string()
        + " を書き込めません（ディスクの空きと書き込み権限を確認してください）。");
}

} // namespace engine
