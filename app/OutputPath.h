#pragma once
#include <string>

namespace castle {

// Whether a file can be written at the path (its folder exists and takes files, it is no folder
// itself); false with the reason. Nothing is left behind: a file made for the check is removed.
bool CanWriteFile(const std::string& path, std::string& reason);

}  // namespace castle
