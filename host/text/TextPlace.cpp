/*
 * Writes a place and recognises one by its shape alone, so "0:0" passes too.
 */
#include "TextPlace.h"

#include <algorithm>

namespace kevhost {

std::string TextPlace(size_t line, size_t column) {
  return std::to_string(line) + (column ? ":" + std::to_string(column) : "");
}

bool IsTextPlace(const std::string& place) {
  // An empty run fails, so "12:" is no place; npos exceeds any `to`.
  const auto digits = [&](size_t from, size_t to) {
    return from < to && place.find_first_not_of("0123456789", from) >= to;
  };
  const size_t colon = std::min(place.find(':'), place.size());
  return digits(0, colon) && (colon == place.size() || digits(colon + 1, place.size()));
}

}  // namespace kevhost
