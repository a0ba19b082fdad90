// Class metadata of the module's classes and the sizes that other modules
// rely on.
#include "KEVTest.h"
#include "ModuleClasses.h"

#include "QORI3DMTooltipItemLink.h"
#include "QORKEVInterfaces.h"
#include "QORMetaClass.h"
#include "QORStandInChecks.h"

#include <string>

namespace {

using namespace kevtest;

// Runs each TEST_P below once for every entry of kModuleClasses, whose row holds both the expected
// values and the functions to call.
class ClassMetadata : public KEVTest, public ::testing::WithParamInterface<ModuleClass> {};

TEST_P(ClassMetadata, MetaObjectCarriesTheSixRegistrationValues) {
  const ModuleClass& c = GetParam();
  QORMetaClass* meta = c.metaObject();
  ASSERT_TRUE(meta);
  EXPECT_EQ(c.metaObject(), meta) << "one meta object per class";
  EXPECT_EQ(fct_RetrieveMetaObject(c.name, c.typeOfClass, nullptr, "", "", 0), meta);
  EXPECT_STREQ(meta->GetName(), c.name);
  EXPECT_STREQ(c.className(), c.name);
  EXPECT_EQ(meta->GetTypeOfClass(), c.typeOfClass);
  EXPECT_STREQ(meta->GetLateType(), c.lateType);
  EXPECT_STREQ(meta->GetFWname(), "DraftingKEVCommands");
  EXPECT_EQ(meta->GetInstanceSize(), c.size);
}

// A data extension may add no members, so its size equals its base's. The others must add exactly
// three QORUnicodeString and one pointer, with no padding beyond that.
TEST_P(ClassMetadata, ExtensionsAreTheSizeOfTheirBaseAndTooltipItemsAddTheirMembers) {
  const ModuleClass& c = GetParam();
  if (c.typeOfClass == QOR_TYPE_DATA_EXTENSION)
    EXPECT_EQ(c.size, c.baseSize);
  else
    EXPECT_EQ(c.size, c.baseSize + 3 * sizeof(QORUnicodeString) + sizeof(void*));
}

TEST_P(ClassMetadata, CreateItselfMakesDistinctExtensionsAndNoTooltipItem) {
  const ModuleClass& c = GetParam();
  QORBaseUnknown* first = c.createItself();
  QORBaseUnknown* second = c.createItself();
  // Returns before the checks below, because there is no object to look at or release.
  if (c.typeOfClass == QOR_TYPE_IMPLEMENTATION) {
    EXPECT_EQ(first, nullptr);
    EXPECT_EQ(second, nullptr);
    return;
  }
  ASSERT_TRUE(first && second);
  EXPECT_NE(first, second);
  EXPECT_STREQ(first->IsA(), c.name);
  EXPECT_EQ(first->GetMetaObject(), c.metaObject());
  // Each createItself call gave the test a reference of its own to release.
  first->Release();
  second->Release();
}

// The class's registration row for the interface it implements itself.
const QORStandIn::Registration* OwnRowOf(const QORMetaClass* meta) {
  // A class can have a second row for QORI3DMTooltipItemLink, so that interface is skipped along
  // with identifier rows. The first remaining row wins; null means there is none.
  for (const QORStandIn::Registration& r : QORStandIn::Registrations())
    if (r.classMeta == meta && r.interfaceMeta &&
        r.interfaceMeta != QORI3DMTooltipItemLink::MetaObject())
      return &r;
  return nullptr;
}

TEST_P(ClassMetadata, ItsCreationFunctionHandsToCreateBOAWhatItReceived) {
  const ModuleClass& c = GetParam();
  const QORStandIn::Registration* row = OwnRowOf(c.metaObject());
  ASSERT_TRUE(row);
  ModelRef object = Make(c.lateType, "object");
  ModelRef second = Make("QORTPSView", "second");
  // Recording starts after both model objects exist and ends right after the creation call, so
  // ArgumentsOf sees that call alone.
  QORStandIn::FaultRecord();
  Owned<IUnknown> made(row->create(object, second));
  QORStandIn::FaultDisarm();
  // Exactly one call is expected, carrying the two objects, the meta object, the interface's
  // identifier and createItself.
  EXPECT_EQ(QORStandIn::ArgumentsOf("ToCreateBOA"),
            std::vector<std::string>{
                QORStandIn::ArgumentText(object.get(), second.get(), c.metaObject(),
                                         row->interfaceMeta->GetClassId(), c.createItself)});
  if (c.typeOfClass == QOR_TYPE_IMPLEMENTATION) {
    EXPECT_EQ(made.get(), nullptr) << "the platform never makes a tooltip item";
  } else {
    ASSERT_TRUE(made.get());
    // The extension made must hang on the first object passed, not the second.
    EXPECT_EQ(static_cast<QORBaseUnknown*>(made.get())->GetImpl(0), object.get());
  }
}

INSTANTIATE_TEST_SUITE_P(Classes, ClassMetadata, ::testing::ValuesIn(kModuleClasses),
                         [](const auto& info) { return std::string(info.param.name); });

class InterfaceMetaObjects : public KEVTest {};

TEST_F(InterfaceMetaObjects, AreTheOnesMadeAtLoadWhenAskedAgain) {
// Turns each .def entry into the address of its accessor, in the order the load registered them
// from index 19 on.
#define QOR_KEV_INTERFACE(name, ...) &QORKEVInterfaces::name##Meta,
  QORMetaClass* (*const asked[])() = {
#include "QORKEVInterfaces.def"
  };
  const auto& registrations = QORStandIn::Registrations();
  ASSERT_EQ(registrations.size(), 22u);
  for (size_t i = 0; i < std::size(asked); ++i)
    EXPECT_EQ(asked[i](), registrations[19 + i].classMeta);
  EXPECT_EQ(QORStandIn::DictionaryAdditions().size(), 3u) << "filed once each";
}

class TooltipClassId : public KEVTest {};

TEST_F(TooltipClassId, IsTheIdentifierHeldByTheMetaObject) {
  // Compares addresses: ClassId hands out the meta object's own identifier, not a copy.
  EXPECT_EQ(&QOR3DMTooltipItemDmtDoc::ClassId(),
            &QOR3DMTooltipItemDmtDoc::MetaObject()->GetClassId());
  EXPECT_NE(QOR3DMTooltipItemDmtDoc::ClassId(), QOR3DMTooltipItemPLMDoc::ClassId());
}

}  // namespace
