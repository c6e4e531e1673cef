#pragma once

#include <filesystem>

namespace engine {

// Removes from `folder` the temporary result files that a run ended mid-write (killed, power cut)
// left behind: the names ResultFileWriter uses for "F2B_10.dat" and "F2B_100.dat". Only regular
// files and links are removed, a link as itself (never the file it points to); anything else under
// such a name, or a name that cannot be removed, is left alone.
void removeStaleTemporaries(const std::filesystem::path &folder);

} // namespace engine
