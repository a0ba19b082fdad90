#include "ReportAssertion.h"

#include "QORSystem.h"

#include <cstdio>

void ReportAssertion(const char* kind, const char* detail, const char* file, int line) {
  // On the stack: a report allocates nothing. With the field widths below a
  // message is at most 247 characters, so the bound never cuts one.
  char message[288];
  message[287] = 0;
  std::snprintf(message, 287, ">> ASSERTION FAILED %.32s: %.40s [File: %.128s:%4d].<<\n", kind,
                detail, file, line);
  if (QORDevelopmentStage(0)) {
    std::printf("%s", message);
    QORSysLogAbend(message);
  } else {
    QORSysLogError(message);
  }
}
