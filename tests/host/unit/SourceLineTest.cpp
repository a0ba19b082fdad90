// Two builds of the module place their checks on lines of their own: the
// reducer's `differs` and explore's `--against` compare assertion lines
// with the source line written {line}, in both forms a report takes.
#include "RecordJson.h"

#include <gtest/gtest.h>

namespace kevhost {
namespace {

TEST(SourceLine, IsWrittenAnyInBothFormsOfAReport) {
  struct Case {
    const char* line;
    const char* written;
  };
  const Case cases[] = {
      {"Assertion failed: DraftingKEVCommands\\QORDfuKEVUI.m\\src\\QOR3DMTooltipItemDmtDoc(46)",
       "Assertion failed: "
       "DraftingKEVCommands\\QORDfuKEVUI.m\\src\\QOR3DMTooltipItemDmtDoc({line})"},
      {">> ASSERTION FAILED ON POINTER :  [File: DraftingKEVCommands\\QORDfuKEVUI.m\\src\\"
       "QORETPSViewDbsMasterViewObject:  22].<<",
       ">> ASSERTION FAILED ON POINTER :  [File: DraftingKEVCommands\\QORDfuKEVUI.m\\src\\"
       "QORETPSViewDbsMasterViewObject:  {line}].<<"},
      {"no source line here: 22", "no source line here: 22"},
  };
  for (const Case& c : cases) EXPECT_EQ(WithAnySourceLine(c.line), c.written) << c.line;
}

}  // namespace
}  // namespace kevhost
