#pragma once

namespace castle {

// The environment variable that names the folder of saved data.
inline constexpr const char* kDataDirVariable = "CASTLE_DATA_DIR";
// The folder of saved data under the user's data folder.
inline constexpr const char* kDataFolderName = "castle";

}  // namespace castle
