#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace castle {

// Text from a file or the command line made safe to echo in a message: at most `limit` characters
// (then "..."), control characters and invalid UTF-8 shown as '?', so a long or binary line can
// neither flood nor garble the terminal.
std::string Printable(std::string_view text, std::size_t limit = 80);

}  // namespace castle
