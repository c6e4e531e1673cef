/*
 * Lists the folder, keeping each entry named as a temporary of either result file whose own type
 * is a regular file or a link, then removes those; a listing error ends the scan early.
 */
#include "StaleTemporaries.h"

#include "EngineRun.h"
#include "ResultFileWriter.h"

#include <system_error>
#include <vector>

namespace engine {

void removeStaleTemporaries(const std::filesystem::path &folder)
{
    std::error_code error;
    std::vector<std::filesystem::path> stale;
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        if (!ResultFileWriter::isTemporaryName(TenFoldName, name)
            && !ResultFileWriter::isTemporaryName(HundredFoldName, name))
            continue;
        // symlink_status: the entry itself, not what a link points to.
        const std::filesystem::file_type type = entry->symlink_status(error).type();
        if (!error
            && (type == std::filesystem::file_type::regular || type == std::filesystem::file_type::symlink))
            stale.push_back(entry->path());
        // A failed symlink_status is cleared here so that only a listing error stops the loop.
        error.clear();
    }
    // Removing only after the listing keeps the iterator off a folder being changed; a failed
    // removal is ignored.
    for (const std::filesystem::path &path : stale)
        std::filesystem::remove(path, error); // removes a link itself
}

} // namespace engine
