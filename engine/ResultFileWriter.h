#pragma once

#include <array>
#include <cstdio>
#include <filesystem>

namespace engine {

// Writes one result file: the two count lines, then one value per line, CR LF line ends.
// The text goes to a temporary file beside the target through a small reused buffer and is renamed
// onto the target only by commit(), so a reader never sees a partial file under the final name.
// A writer destroyed without commit() removes its temporary file.
class ResultFileWriter {
public:
    explicit ResultFileWriter(std::filesystem::path target); // throws EngineError
    ~ResultFileWriter();
    ResultFileWriter(const ResultFileWriter &) = delete;
    ResultFileWriter &operator=(const ResultFileWriter &) = delete;

    void writeCounts(int countX, int countY);
    void writeValues(const float *values, int count);
    void commit(); // throws EngineError

private:
    static constexpr int LineLength = 12; // the widest line: ten characters and CR LF

    void reserveLine()
    {
        if (m_used + LineLength > m_buffer.size())
            flush();
    }
    void flush();
    [[noreturn]] void failWriting();

    std::filesystem::path m_target;
    std::filesystem::path m_temporary;
    std::FILE *m_file = nullptr;
    std::size_t m_used = 0;
    std::array<char, 64 * 1024> m_buffer;
};

} // namespace engine
