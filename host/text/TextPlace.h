// The place of a fault in a text, as compilers write it.
#ifndef TextPlace_h
#define TextPlace_h

#include <cstddef>
#include <string>

namespace kevhost {

// The place of a fault in a text, "LINE:COLUMN" as compilers write it
// (columns count characters, from 1), or "LINE" without a column; the other
// places of a scene are JSON paths.
std::string TextPlace(size_t line, size_t column = 0);
bool IsTextPlace(const std::string& place);

}  // namespace kevhost

#endif
