/*
 * Tests ResultFileWriter, which writes counts and values into a temporary file beside the target
 * and puts them under the target name only when commit is called. A writer destroyed without
 * commit leaves no file behind. The tests check the CR LF line format and the file permissions.
 * They also check error messages carrying the system reason, planted links, a full disk, and which
 * names count as temporary.
 */
#include "ResultFileWriter.h"

#include "EngineError.h"
#include "FileSizeLimit.h"
#include "ScratchFolder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <vector>

using namespace engine;

TEST(ResultFileWriter, WritesCrLfLinesUnderTheTargetNameOnlyOnCommit)
{
    ScratchFolder folder;
    // The earlier 100000-byte file checks that the result replaces it whole rather than
    // overwriting it in place, which would leave its tail behind.
    folder.write("F2B_10.dat", std::string(100000, 'x')); // a longer file from an earlier run
    {
        ResultFileWriter writer(folder / "F2B_10.dat");
        writer.writeCounts(5, 25);
        // Enough lines to pass through the buffer several times.
        const std::vector<float> values(20000, 123.4f);
        writer.writeValues(values.data(), static_cast<int>(values.size()));
        writer.writeValues(values.data(), 1);
        // The target still holds the earlier content before commit, after thousands of lines have
        // been written.
        EXPECT_EQ(folder.read("F2B_10.dat"), std::string(100000, 'x'));
        writer.commit();
    }
    // Counts are right-aligned in three columns. 123.4 is written as " 0.123E+03", a mantissa of
    // three digits with an exponent.
    std::string expected = "  5\r\n 25\r\n";
    for (int k = 0; k < 20001; ++k)
        expected += " 0.123E+03\r\n";
    EXPECT_EQ(folder.read("F2B_10.dat"), expected);
    // Exactly one entry is left, so the temporary file has been renamed away.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
    // Readable like any new file, although the temporary file was created private.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    EXPECT_EQ(std::filesystem::status(folder / "F2B_10.dat").permissions(),
        static_cast<std::filesystem::perms>(0666 & ~mask));
}

// The writer is destroyed here without commit.
TEST(ResultFileWriter, AbandonedFileLeavesNothingBehind)
{
    ScratchFolder folder;
    {
        ResultFileWriter writer(folder / "F2B_100.dat");
        writer.writeCounts(2, 2);
    }
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}

TEST(ResultFileWriter, UnwritableFolderIsAnErrorWithTheReason)
{
    ScratchFolder folder;
    try {
        // The constructor throws because the folder does not exist. The message names only the
        // file and gives the strerror text for ENOENT.
        ResultFileWriter writer(folder / "missing" / "F2B_10.dat");
        ADD_FAILURE() << "no error";
    } catch (const EngineError &error) {
        EXPECT_EQ(
            error.what(), "F2B_10.dat を作成できません（" + std::string(std::strerror(ENOENT)) + "）。");
    }
}

// A link planted under the old fixed temporary name, or under the final name, is never written
// through: the writer's own file is new, and the rename replaces the link at the final name.
TEST(ResultFileWriter, PlantedLinksAreNeverFollowed)
{
    ScratchFolder folder, elsewhere;
    elsewhere.write("victim", "precious");
    std::filesystem::create_symlink(elsewhere / "victim", folder / "F2B_10.dat.tmp");
    std::filesystem::create_symlink(elsewhere / "victim", folder / "F2B_10.dat");
    {
        ResultFileWriter writer(folder / "F2B_10.dat");
        writer.writeCounts(2, 2);
        writer.commit();
    }
    // The link target keeps its content, and the final name becomes a regular file holding the
    // writer's output.
    EXPECT_EQ(elsewhere.read("victim"), "precious");
    EXPECT_FALSE(std::filesystem::is_symlink(folder / "F2B_10.dat"));
    EXPECT_EQ(folder.read("F2B_10.dat"), "  2\r\n  2\r\n");
}

TEST(ResultFileWriter, FullDiskFailsWithTheReasonAndRemovesTheTemporaryFile)
{
    ScratchFolder folder;
    folder.write("F2B_100.dat", "earlier");
    const std::vector<float> values(1000, 1.0f);
    try {
        // Limits file size to 4096 bytes, while two count lines plus 1000 values of 11 bytes each
        // come to 11010. The error may arise at writeValues or at commit, and both paths must keep
        // the earlier file and remove the temporary one.
        FileSizeLimit fullDisk(4096);
        ResultFileWriter writer(folder / "F2B_100.dat");
        writer.writeCounts(2, 2);
        writer.writeValues(values.data(), static_cast<int>(values.size()));
        writer.commit();
        ADD_FAILURE() << "no error";
    } catch (const EngineError &error) {
        EXPECT_EQ(
            error.what(), "F2B_100.dat を書き込めません（" + std::string(std::strerror(EFBIG)) + "）。");
    }
    EXPECT_EQ(folder.read("F2B_100.dat"), "earlier");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
}

// The old fixed ".tmp" suffix is accepted, as is ".tmp." followed by exactly six letters or
// digits. Five or seven characters, a '-', a different case, or another target's name are all
// rejected.
TEST(ResultFileWriter, TemporaryNamesAreTheWritersPatternAndTheOldFixedName)
{
    const struct {
        const char *name;
        bool temporary;
    } cases[] = {
        { "F2B_10.dat.tmp", true },
        { "F2B_10.dat.tmp.aZ09xY", true },
        { "F2B_10.dat.tmp.aZ09x", false },
        { "F2B_10.dat.tmp.aZ09xYz", false },
        { "F2B_10.dat.tmp.aZ-9xY", false },
        { "F2B_10.dat", false },
        { "F2B_10.dat.bak", false },
        { "f2b_10.dat.tmp", false },
        { "F2B_100.dat.tmp", false },
    };
    for (const auto &c : cases)
        EXPECT_EQ(ResultFileWriter::isTemporaryName("F2B_10.dat", c.name), c.temporary) << c.name;
}
