#include "ResultFileWriter.h"

#include "EngineError.h"
#include "ScratchFolder.h"

#include <gtest/gtest.h>

#include <vector>

using namespace engine;

TEST(ResultFileWriter, WritesCrLfLinesUnderTheTargetNameOnlyOnCommit)
{
    ScratchFolder folder;
    folder.write("F2B_10.dat", std::string(100000, 'x')); // a longer file from an earlier run
    {
        ResultFileWriter writer(folder / "F2B_10.dat");
        writer.writeCounts(5, 25);
        // Enough lines to pass through the buffer several times.
        const std::vector<float> values(20000, 123.4f);
        writer.writeValues(values.data(), static_cast<int>(values.size()));
        writer.writeValues(values.data(), 1);
        EXPECT_EQ(folder.read("F2B_10.dat"), std::string(100000, 'x'));
        writer.commit();
    }
    std::string expected = "  5\r\n 25\r\n";
    for (int k = 0; k < 20001; ++k)
        expected += " 0.123E+03\r\n";
    EXPECT_EQ(folder.read("F2B_10.dat"), expected);
    EXPECT_FALSE(std::filesystem::exists(folder / "F2B_10.dat.tmp"));
}

TEST(ResultFileWriter, AbandonedFileLeavesNothingBehind)
{
    ScratchFolder folder;
    {
        ResultFileWriter writer(folder / "F2B_100.dat");
        writer.writeCounts(2, 2);
    }
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}

TEST(ResultFileWriter, UnwritableFolderIsAnError)
{
    ScratchFolder folder;
    EXPECT_THROW(ResultFileWriter(folder / "missing" / "F2B_10.dat"), EngineError);
}
