// Loading the built library with dlopen, as the platform does: the load runs
// the module's registrations, in their fixed order, and nothing else.
#include "QORMetaClass.h"
#include "QORStandIn.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <string>

namespace {

struct Row {
  const char* name;
  const char* interfaceOrFramework;
  const char* creation;  // null for identifier rows
};

const Row kRows[] = {
    {"QOR3DMTooltipItemDmtDoc", "QORI3DMTooltipItem", "CreateBOAQORI3DMTooltipItemQOR3DMTooltipItemDmtDoc"},
    {"QOR3DMTooltipItemDmtDoc", "QORI3DMTooltipItemLink", "CreateTIEQORI3DMTooltipItemLinkQOR3DMTooltipItemDmtDoc"},
    {"QOR3DMTooltipItemPLMDoc", "QORI3DMTooltipItem", "CreateBOAQORI3DMTooltipItemQOR3DMTooltipItemPLMDoc"},
    {"QOR3DMTooltipItemPLMDoc", "QORI3DMTooltipItemLink", "CreateTIEQORI3DMTooltipItemLinkQOR3DMTooltipItemPLMDoc"},
    {"QOR3DMTooltipItemRequirement", "QORI3DMTooltipItem", "CreateBOAQORI3DMTooltipItemQOR3DMTooltipItemRequirement"},
    {"QOR3DMTooltipItemRequirement", "QORI3DMTooltipItemLink", "CreateTIEQORI3DMTooltipItemLinkQOR3DMTooltipItemRequirement"},
    {"QOREQORTPSExtractionView3DMViewsOfComponent", "QORI3DMViewsOfComponent", "CreateBOAQORI3DMViewsOfComponentQOREQORTPSExtractionView3DMViewsOfComponent"},
    {"QORETPSExtractionViewContextualMenuInfos", "QORIDftContextualMenuInfos", "CreateBOAQORIDftContextualMenuInfosQORETPSExtractionViewContextualMenuInfos"},
    {"QORETPSExtractionViewDbsContextSpecific", "QORIDbsContextSpecific", "CreateBOAQORIDbsContextSpecificQORETPSExtractionViewDbsContextSpecific"},
    {"QORETPSExtractionViewViewEditProperties", "QORIDrwViewEditProperties", "CreateBOAQORIDrwViewEditPropertiesQORETPSExtractionViewViewEditProperties"},
    {"QORETPSExtractionViewViewsOfComponent", "QORIDbsViewsOfComponent", "CreateBOAQORIDbsViewsOfComponentQORETPSExtractionViewViewsOfComponent"},
    {"QORETPSSetContextualMenuInfos", "QORIDftContextualMenuInfos", "CreateBOAQORIDftContextualMenuInfosQORETPSSetContextualMenuInfos"},
    {"QORETPSSetViewsOfComponent", "QORIDbsViewsOfComponent", "CreateBOAQORIDbsViewsOfComponentQORETPSSetViewsOfComponent"},
    {"QORETPSTextDbsContextSpecific", "QORIDbsContextSpecific", "CreateBOAQORIDbsContextSpecificQORETPSTextDbsContextSpecific"},
    {"QORETPSViewContextualMenuInfos", "QORIDftContextualMenuInfos", "CreateBOAQORIDftContextualMenuInfosQORETPSViewContextualMenuInfos"},
    {"QORETPSViewDbsContextSpecific", "QORIDbsContextSpecific", "CreateBOAQORIDbsContextSpecificQORETPSViewDbsContextSpecific"},
    {"QORETPSViewDbsMasterViewObject", "QORIDbsMasterViewObject", "CreateBOAQORIDbsMasterViewObjectQORETPSViewDbsMasterViewObject"},
    {"QORETPSViewViewEditProperties", "QORIDrwViewEditProperties", "CreateBOAQORIDrwViewEditPropertiesQORETPSViewViewEditProperties"},
    {"QORETPSViewViewsOfComponent", "QORIDbsViewsOfComponent", "CreateBOAQORIDbsViewsOfComponentQORETPSViewViewsOfComponent"},
    {"QORITPSView", "QORTPSBaseUseItf", nullptr},
    {"QORITPSExtractionView", "QORTPSInterfacesBase", nullptr},
    {"QORIKEVSet", "QORTPSInterfacesBase", nullptr},
};

class ModuleLoad : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    ASSERT_TRUE(QORStandIn::Registrations().empty()) << "nothing registered before the load";
    handle = dlopen(QOR_MODULE_PATH, RTLD_NOW | RTLD_LOCAL);
    ASSERT_TRUE(handle) << dlerror();
  }
  static void* handle;
};
void* ModuleLoad::handle = nullptr;

TEST_F(ModuleLoad, RegistersTheTwentyTwoRowsInOrder) {
  const auto& registrations = QORStandIn::Registrations();
  ASSERT_EQ(registrations.size(), std::size(kRows));
  for (size_t i = 0; i < std::size(kRows); ++i) {
    SCOPED_TRACE("row " + std::to_string(i + 1));
    const Row& expected = kRows[i];
    const QORStandIn::Registration& r = registrations[i];
    EXPECT_STREQ(r.classMeta->GetName(), expected.name);
    if (expected.creation) {
      ASSERT_TRUE(r.interfaceMeta);
      EXPECT_STREQ(r.interfaceMeta->GetName(), expected.interfaceOrFramework);
      EXPECT_EQ(reinterpret_cast<void*>(r.create), dlsym(handle, expected.creation));
      EXPECT_STREQ(r.classMeta->GetFWname(), "DraftingKEVCommands");
    } else {
      EXPECT_EQ(r.interfaceMeta, nullptr);
      EXPECT_EQ(r.classMeta->GetTypeOfClass(), QOR_TYPE_INTERFACE);
      EXPECT_STREQ(r.classMeta->GetFWname(), expected.interfaceOrFramework);
      EXPECT_EQ(r.classMeta->GetClassId(), *r.iid);
    }
  }
}

TEST_F(ModuleLoad, EachClassHasOneMetaObjectSharedByItsRows) {
  const auto& registrations = QORStandIn::Registrations();
  for (size_t i = 1; i < 6; i += 2)
    EXPECT_EQ(registrations[i].classMeta, registrations[i - 1].classMeta) << "row " << i + 1;
  for (const auto& r : registrations) {
    if (!r.interfaceMeta) continue;
    EXPECT_EQ(fct_RetrieveMetaObject(r.classMeta->GetName(), 0, nullptr, "", "", 0), r.classMeta);
  }
}

TEST_F(ModuleLoad, TheThreeInterfaceMetaObjectsAreMadeOnce) {
  const auto& registrations = QORStandIn::Registrations();
  ASSERT_EQ(registrations.size(), std::size(kRows));
  EXPECT_NE(registrations[19].classMeta, registrations[20].classMeta);
  EXPECT_NE(registrations[20].classMeta, registrations[21].classMeta);
  EXPECT_TRUE(registrations[19].classMeta->IsAKindOf("QORBaseUnknown"));
}

}  // namespace
