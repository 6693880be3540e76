#pragma once
#include <string>

namespace content {

// Folder of the shipped data objects (the repo's data/ unless CASTLE_DATA_ROOT says otherwise).
std::string DataRoot();

}  // namespace content
