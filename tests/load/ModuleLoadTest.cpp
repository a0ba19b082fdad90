// Loading the built library as the platform does (dlopen, LoadLibraryW): the
// load runs the module's registrations, in their fixed order, and nothing
// else.
#include "QORBaseUnknown.h"
#include "QORMetaClass.h"
#include "QORStandIn.h"
#include "System.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One expected registration. The two macros below turn each .def entry into strings, so kRows
// itself follows the .def files and needs no edit when a row is added to them.
struct Row {
  const char* name;
  // The interface's name in class rows, the framework's name in identifier rows; a null creation
  // tells which one it is.
  const char* interfaceOrFramework;
  const char* creation;  // null for identifier rows
};

// The rows of QORDfuKEVUIClasses.def, then those of QORKEVInterfaces.def.
const Row kRows[] = {
#define QOR_KEV_REGISTRATION(klass, interface, creation) {#klass, #interface, #creation},
#include "QORDfuKEVUIClasses.def"
#define QOR_KEV_INTERFACE(name, framework, ...) {#name, framework, nullptr},
#include "QORKEVInterfaces.def"
};

class ModuleLoad : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // Checked before the load, because a registration already present would shift every index
    // compared with kRows.
    ASSERT_TRUE(QORStandIn::Registrations().empty()) << "nothing registered before the load";
    std::string error;
    handle = kevtest::LoadLibraryForever(QOR_MODULE_PATH, error);
    ASSERT_TRUE(handle) << error;
  }
  static void* handle;
};
void* ModuleLoad::handle = nullptr;

TEST_F(ModuleLoad, RegistersTheTwentyTwoRowsInOrder) {
  const auto& registrations = QORStandIn::Registrations();
  // A fatal check, since the loop indexes registrations up to the size of kRows.
  ASSERT_EQ(registrations.size(), std::size(kRows));
  for (size_t i = 0; i < std::size(kRows); ++i) {
    SCOPED_TRACE("row " + std::to_string(i + 1));
    const Row& expected = kRows[i];
    const QORStandIn::Registration& r = registrations[i];
    EXPECT_STREQ(r.classMeta->GetName(), expected.name);
    EXPECT_EQ(r.reserved, nullptr);
    if (expected.creation) {
      ASSERT_TRUE(r.interfaceMeta);
      EXPECT_STREQ(r.interfaceMeta->GetName(), expected.interfaceOrFramework);
      // Compares addresses: the function registered must be the very one the loaded library gives
      // for the name written in the .def row.
      EXPECT_EQ(reinterpret_cast<void*>(r.create),
                kevtest::LibrarySymbol(handle, expected.creation));
      EXPECT_STREQ(r.classMeta->GetFWname(), "DraftingKEVCommands");
      EXPECT_EQ(r.mode, 1);
    } else {
      EXPECT_EQ(r.interfaceMeta, nullptr);
      EXPECT_EQ(r.classMeta->GetTypeOfClass(), QOR_TYPE_INTERFACE);
      EXPECT_STREQ(r.classMeta->GetFWname(), expected.interfaceOrFramework);
      EXPECT_EQ(r.classMeta->GetClassId(), *r.iid);
      EXPECT_EQ(r.kind, CLSID_QORMetaClass);
    }
  }
}

TEST_F(ModuleLoad, EachClassHasOneMetaObjectSharedByItsRows) {
  const auto& registrations = QORStandIn::Registrations();
  // Takes i = 1, 3, 5 and so compares rows 1 and 2, 3 and 4, 5 and 6: the first six rows are three
  // classes with two rows each.
  for (size_t i = 1; i < 6; i += 2)
    EXPECT_EQ(registrations[i].classMeta, registrations[i - 1].classMeta) << "row " << i + 1;
  for (const auto& r : registrations) {
    // Identifier rows have no interface meta object and are left to the next test.
    if (!r.interfaceMeta) continue;
    // Asking again by name must find the registered meta object, although the other arguments are
    // only zeros, null and empty strings.
    EXPECT_EQ(fct_RetrieveMetaObject(r.classMeta->GetName(), 0, nullptr, "", "", 0), r.classMeta);
  }
}

TEST_F(ModuleLoad, TheThreeInterfaceMetaObjectsAreMadeOnceAndFiledUnderTheirNames) {
  const auto& registrations = QORStandIn::Registrations();
  const auto& additions = QORStandIn::DictionaryAdditions();
  ASSERT_EQ(registrations.size(), std::size(kRows));
  ASSERT_EQ(additions.size(), 3u) << "one filing per interface meta object";
  for (size_t i = 0; i < additions.size(); ++i) {
    // The identifier rows come last: with 22 rows, 19 + i runs over the indices 19 to 21.
    const QORStandIn::Registration& row = registrations[19 + i];
    const QORStandIn::DictionaryAddition& a = additions[i];
    SCOPED_TRACE(kRows[19 + i].name);
    // This check and the next compare addresses, so an equal identifier stored elsewhere would not
    // pass.
    EXPECT_EQ(a.iid, row.iid);
    EXPECT_EQ(a.kind, &CLSID_QORMetaClass);
    EXPECT_EQ(a.name, kRows[19 + i].name);
    EXPECT_EQ(a.function, "MetaObject");
    EXPECT_EQ(a.meta, row.classMeta) << "the meta object filed is the one registered";
    EXPECT_EQ(std::vector<void*>({a.a, a.b, a.c, a.g}), std::vector<void*>(4, nullptr));
    EXPECT_EQ(std::vector<int>({a.d, a.e, a.f}), std::vector<int>({1, 0, 2}));
    QORMetaClass* meta = row.classMeta;
    EXPECT_STREQ(meta->GetName(), kRows[19 + i].name);
    EXPECT_EQ(&meta->GetClassId(), row.iid);
    EXPECT_EQ(meta->GetBase(), QORBaseUnknown::MetaObject());
    EXPECT_EQ(meta->GetSecond(), nullptr);
  }
  EXPECT_NE(registrations[19].classMeta, registrations[20].classMeta);
  EXPECT_NE(registrations[20].classMeta, registrations[21].classMeta);
}

}  // namespace
