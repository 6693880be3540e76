/*
 * Picks the data folder: a non-empty CASTLE_DATA_ROOT wins over the compiled-in path.
 */
#include "content/DataPaths.h"

#include <cstdlib>

namespace content {

std::string DataRoot() {
    if (const char* env = std::getenv("CASTLE_DATA_ROOT"); env && *env) return env;
    return CASTLE_SHIPPED_DATA_DIR;
}

}  // namespace content
