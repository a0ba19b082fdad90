// Assertion reports: one line per impossible state, to the platform's error
// log, or in development stage to standard output and the fatal log.
#ifndef ReportAssertion_h
#define ReportAssertion_h

void ReportAssertion(const char* kind, const char* detail, const char* file, int line);

// The reports the module makes. Each carries the line of the check that calls it.
inline void ReportNullPointer(const char* file, int line = __builtin_LINE()) {
  ReportAssertion("ON POINTER ", "", file, line);
}
inline void ReportNullHandle(const char* file, int line = __builtin_LINE()) {
  ReportAssertion("ON POINTER ", "NULL handler", file, line);
}
inline void ReportFalse(const char* file, int line = __builtin_LINE()) {
  ReportAssertion("BOOL IS FALSE", "", file, line);
}

#endif
