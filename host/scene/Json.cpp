/*
 * Quotes a string into growing JSON text, building a Json value only when some byte needs more
 * than copying.
 */
#include "Json.h"

#include <algorithm>

namespace kevhost {

void AppendJsonString(std::string& text, const std::string& value) {
  // Bytes from 0x80 up fail one of the range tests, whether char is signed or not.
  const bool plain = std::all_of(value.begin(), value.end(), [](char c) {
    return c >= 0x20 && c < 0x7F && c != '"' && c != '\\';
  });
  if (!plain) {
    text += JsonText(Json(value));
    return;
  }
  text += '"';
  text += value;
  text += '"';
}

}  // namespace kevhost
