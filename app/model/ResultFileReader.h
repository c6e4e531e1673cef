#pragma once

#include "model/GridView.h"

#include <QFile>
#include <QString>

#include <vector>

// Reads a refined grid written by the engine ("F2B_10.dat", "F2B_100.dat"): two header lines
// with the point counts, then one number per line, X index outer, Y index inner. Every value
// must end with its line end: a value cut off at the end of the file means that the engine is
// still writing it. Reads the file in large blocks and parses the numbers by hand, because the
// factor-100 file holds almost six million lines.
class ResultFileReader {
public:
    // Opens the file and reads the header counts. False when the file is missing, unreadable or
    // not a regular file (a FIFO or a device is refused without waiting for it),
    // or when a header line is not a whole number or is not yet complete.
    bool open(const QString &path);

    int headerCountX() const { return m_headerX; }
    int headerCountY() const { return m_headerY; }

    // Reads columns × rows values in file order, limits each to [low, high] (first to low, then to
    // high) and stores it at target(x, y). False when the file ends before the last value or a line
    // is not a number; the values read before that point are stored.
    bool readGrid(int columns, int rows, const GridView &target, double low, double high);

    void close();

    // Why open() or readGrid() failed: a file that ends early may still be being written by the
    // engine; a complete line that is no number (NaN, inf, text, junk) never will be one.
    enum class Problem { None, Missing, Incomplete, NotANumber };
    Problem problem() const { return m_problem; }
    // The failure for a message, naming the line: "35 行目「nan」が数ではありません".
    const QString &problemText() const { return m_problemText; }

private:
    bool nextLine(const char *&begin, const char *&end);
    bool readHeaderCount(int &count);
    bool fail(Problem problem, const QString &text);
    bool failAtLine(long long line, const char *begin, const char *end);

    QFile m_file;
    std::vector<char> m_buffer;
    std::size_t m_position = 0;
    std::size_t m_filled = 0;
    bool m_atEnd = false;
    int m_headerX = 0;
    int m_headerY = 0;
    int m_headerLines = 0;
    Problem m_problem = Problem::None;
    QString m_problemText;
};

// A value of a result file limited to the measured range [low, high]: first to low, then to
// high, as readGrid() stores it.
inline double limitedResultValue(double value, double low, double high)
{
    if (value < low)
        value = low;
    if (value > high)
        value = high;
    return value;
}

// The value the reader takes from one line's text (without its line end): the engine's own
// ten characters " 0.dddE+dd" read directly, anything else through parseResultNumber. False when
// the text is no number.
bool readResultField(const char *begin, const char *end, double &value);

// Parses one number in free form (blanks around it, optional sign, decimals, exponent such as
// " 0.123E+03"). False when the text is anything else.
bool parseResultNumber(const char *begin, const char *end, double &value);
