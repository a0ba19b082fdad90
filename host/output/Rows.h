// A large output's rows made by several threads at once and handed on in
// order: the rows of a million-request run take as long to lay out as its
// requests take to run, and each row depends on its request alone.
#ifndef Rows_h
#define Rows_h

#include "Text.h"

#include <cstddef>
#include <functional>
#include <string>

namespace kevhost {

// Appends row `index` to `text`. Called from several threads at once, each
// with its own text: it must only read what the rows are made from.
using RowWriter = std::function<void(std::string& text, size_t index)>;

// Rows 0 to count-1 appended after what `text` holds and handed to `sink`
// as Pass hands them, in order; what follows the last row stays in `text`.
// A row writer's exception ends the writing, after the threads have
// stopped, with the rows before the slice it came from handed on.
void WriteRows(size_t count, const RowWriter& row, std::string& text, const TextSink& sink);

}  // namespace kevhost

#endif
