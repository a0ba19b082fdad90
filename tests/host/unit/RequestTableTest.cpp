// The request table reaches every operation of the lists the contracts
// expand: a command or an operation added to a list is a request, or this
// names it.
#include "Requests.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kevhost {
namespace {

template <size_t N>
std::vector<std::string> WithoutRequest(const char* interface, const char* const (&operations)[N]) {
  std::vector<std::string> missing;
  for (const char* operation : operations)
    if (!FindRequestRow(interface, operation)) missing.push_back(operation);
  return missing;
}

TEST(RequestTable, AsksEveryCommandOfTheMenu) {
#define QOR_MENU_COMMAND(name, parameters) #name,
  const char* const commands[] = {
#include "QORDftContextualMenuCommands.def"
  };
  EXPECT_EQ(WithoutRequest("QORIDftContextualMenuInfos", commands), std::vector<std::string>{});
}

TEST(RequestTable, AsksEveryOperationOfTheViewPropertiesDialog) {
#define QOR_VIEW_EDIT_OPERATION(result, name, parameters) #name,
  const char* const operations[] = {
#include "QORViewEditPropertiesOperations.def"
  };
  EXPECT_EQ(WithoutRequest("QORIDrwViewEditProperties", operations), std::vector<std::string>{});
}

TEST(RequestTable, AsksEveryViewsListOfBothSides) {
#define QOR_VIEWS_OPERATION(name) #name,
  const char* const operations[] = {
#include "QORViewsOfComponentOperations.def"
  };
  EXPECT_EQ(WithoutRequest("QORIDbsViewsOfComponent", operations), std::vector<std::string>{});
  EXPECT_EQ(WithoutRequest("QORI3DMViewsOfComponent", operations), std::vector<std::string>{});
}

}  // namespace
}  // namespace kevhost
