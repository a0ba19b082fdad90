// Assertion reports. The long form writes one line per impossible state to
// the platform's error log, or in development stage to standard output and
// the fatal log; the short form hands the platform the file and line alone.
// Every check reports through one of the helpers below, which decide the
// kind and detail of each report.
#ifndef ReportAssertion_h
#define ReportAssertion_h

#include "QORSystem.h"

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
// A plain condition that fails: neither kind nor detail.
inline void ReportPlain(const char* file, int line = __builtin_LINE()) {
  ReportAssertion("", "", file, line);
}
// The platform's short form, file and line alone, which the document and
// requirement tooltip items use for every check.
inline void ReportShort(const char* file, int line = __builtin_LINE()) {
  __OmyAssertionFailed(file, line);
}

// Where the reports of a step shared by several classes point: the source of
// the class that takes the step, at the line where it hands the step over.
// Each class keeps its own file in its reports, and whoever opens that file
// at the line finds the call that led to the check.
struct ReportSite {
  const char* file;
  int line;
};
inline ReportSite HereIn(const char* file, int line = __builtin_LINE()) { return {file, line}; }

inline void ReportNullPointer(const ReportSite& site) { ReportNullPointer(site.file, site.line); }
inline void ReportNullHandle(const ReportSite& site) { ReportNullHandle(site.file, site.line); }
inline void ReportFalse(const ReportSite& site) { ReportFalse(site.file, site.line); }

#endif
