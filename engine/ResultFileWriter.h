#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

namespace engine {

// Writes one result file: the two count lines, then one value per line, CR LF line ends.
// The text goes through a small reused buffer to a new file with an unpredictable name beside the
// target, created exclusively so that no planted file or link there is ever written through. Every
// write is checked, and commit() syncs the file, compares its size and renames it onto the target
// (replacing a link there, never its target), so a reader never sees a partial file under the final
// name. A writer destroyed without commit(), or one that fails, removes its temporary file.
class ResultFileWriter {
public:
    explicit ResultFileWriter(std::filesystem::path target); // throws EngineError
    ~ResultFileWriter();
    ResultFileWriter(const ResultFileWriter &) = delete;
    ResultFileWriter &operator=(const ResultFileWriter &) = delete;

    void writeCounts(int countX, int countY); // throws EngineError
    void writeValues(const float *values, int count); // throws EngineError
    void commit(); // throws EngineError

    // True for a name that a writer for the result file `resultName` uses or used as its
    // temporary file: "<resultName>.tmp.XXXXXX" (X a letter or digit), or the earlier fixed
    // "<resultName>.tmp".
    static bool isTemporaryName(const std::string &resultName, const std::string &name);

private:
    static constexpr int LineLength = 12; // the widest line: ten characters and CR LF

    void reserveLine()
    {
        if (m_used + LineLength > m_buffer.size())
            flush();
    }
    void flush();
    void discard();
    [[noreturn]] void failWriting(int error);

    std::filesystem::path m_target;
    std::filesystem::path m_temporary;
    int m_fd = -1;
    std::uintmax_t m_written = 0;
    std::size_t m_used = 0;
    std::array<char, 64 * 1024> m_buffer;
};

} // namespace engine
