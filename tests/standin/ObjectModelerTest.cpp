// The object modeler's laws over every dictionary entry of the module:
// extensions found for their late type, identity, null casts, lifetimes.
#include "KEVTest.h"
#include "ModuleClasses.h"
#include "QORIKEVSet.h"
#include "QORITPSExtractionView.h"
#include "QORKEVSetModel.h"
#include "QORMetaClass.h"
#include "QORStandInChecks.h"
#include "QORTPSExtractionViewModel.h"

#include <cstring>
#include <utility>

namespace {

using namespace kevtest;

// Runs the same checks for each row of DataExtensions: a component of the row's late type is made,
// asked for the row's interface, and the extension it answers is checked for class, identity and
// lifetime. A second group works on single components and checks how the handles take, move and
// give back references. Many of those tests note RefsOf first, let the handles go and expect the
// same count again, so a reference lost or kept too long shows up.
class ExtensionEntry : public KEVTest, public ::testing::WithParamInterface<ModuleClass> {};

TEST_P(ExtensionEntry, ComponentOfTheLateTypeAnswersTheModuleClass) {
  const ModuleClass& row = GetParam();
  ModelRef component = Make(row.lateType);
  QORBaseUnknown_var extension;
  extension.CastTo(component, *row.iid);
  ASSERT_TRUE(extension.get()) << row.name;
  // The extension names the module's own class here, while the interface is only one of the kinds
  // it answers to.
  EXPECT_STREQ(extension->IsA(), row.name);
  EXPECT_TRUE(extension->IsAKindOf(row.interfaceName));
  EXPECT_TRUE(extension->IsAKindOf("QORBaseUnknown"));
  EXPECT_FALSE(extension->IsAKindOf("QORNoSuchClass"));
  EXPECT_EQ(extension->GetImpl(0), component.get());
  EXPECT_STREQ(extension->GetMetaObject()->GetLateType(), row.lateType);
}

TEST_P(ExtensionEntry, AskedForTheBaseInterfaceAnExtensionGivesItsComponent) {
  const ModuleClass& row = GetParam();
  ModelRef component = Make(row.lateType);
  QORBaseUnknown_var extension;
  extension.CastTo(component, *row.iid);
  ASSERT_TRUE(extension.get());
  QORBaseUnknown_var identity;
  // The base interface stands for the identity of an object: whichever interface one starts from,
  // this query leads to the same component pointer, so two interfaces can be compared by it.
  identity.CastTo(extension, CLSID_QORBaseUnknown);
  EXPECT_EQ(identity.get(), component.get());
  // Its own interface it answers itself.
  QORBaseUnknown_var again;
  again.CastTo(extension, *row.iid);
  EXPECT_EQ(again.get(), extension.get());
}

TEST_P(ExtensionEntry, OtherLateTypesAndDeniedInterfacesGetNullAndKeepTheirCount) {
  const ModuleClass& row = GetParam();
  ModelRef other = Make("QORTPSGeometry");
  const int refs = RefsOf(other);
  QORBaseUnknown_var none;
  none.CastTo(other, *row.iid);
  EXPECT_FALSE(none.get());
  // A refused cast must not leave a reference on the object it asked.
  EXPECT_EQ(RefsOf(other), refs);

  ModelRef denied = Make(row.lateType);
  // The late type does have this extension, so the null below comes from the denial on this one
  // object.
  denied->Withhold(*row.iid);
  none.CastTo(denied, *row.iid);
  EXPECT_FALSE(none.get());
}

TEST_P(ExtensionEntry, AnExtensionKeepsItsComponentAliveAndBothGoWithTheLastRelease) {
  const ModuleClass& row = GetParam();
  ModelRef component = Make(row.lateType);
  void* raw = nullptr;
  ASSERT_EQ(component->QueryInterface(*row.iid, &raw), S_OK);
  auto* extension = static_cast<QORBaseUnknown*>(raw);
  component.Reset(nullptr);  // the test's own reference goes
  // The component and its extension are both still alive, the component only through the reference
  // that the extension holds.
  ASSERT_EQ(QORStandIn::LiveObjects().size(), 2u) << QORStandIn::AuditTable();
  // This was the last reference to the extension. As it goes, it gives up its component, which
  // then goes too.
  EXPECT_EQ(extension->Release(), 0u);
  EXPECT_TRUE(QORStandIn::AuditClean()) << QORStandIn::AuditTable();
}

// Each test is named after the class in its row, so the names have to be distinct and made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Dictionary, ExtensionEntry, ::testing::ValuesIn(DataExtensions()),
                         [](const auto& info) { return std::string(info.param.name); });

class ObjectModeler : public KEVTest {};

TEST_F(ObjectModeler, PlatformInterfacesOfTheModelAreGivenOrDeniedPerObject) {
  ModelRef set = Make("QORTPSSet");
  set->Data<QORKEVSetModel>().upgradable = true;
  QORIKEVSet_var kevSet(set.get());
  ASSERT_TRUE(kevSet.get());
  unsigned char upgradable = 0;
  EXPECT_EQ(kevSet->IsUpgradable(upgradable), S_OK);
  EXPECT_EQ(upgradable, 1);

  ModelRef denied = Make("QORTPSSet");
  denied->Withhold(IID_QORIKEVSet);
  EXPECT_FALSE(QORIKEVSet_var(denied.get()).get());
  // Granting undoes the denial for the same object, and a new handle finds the interface again.
  denied->Grant(IID_QORIKEVSet);
  EXPECT_TRUE(QORIKEVSet_var(denied.get()).get());
}

TEST_F(ObjectModeler, TypedHandlesCastAddAndReleaseReferences) {
  ModelRef set = Make("QORTPSSet");
  const int base = RefsOf(set);
  {
    QORIKEVSet_var a(set.get());
    QORIKEVSet_var b = a;
    EXPECT_EQ(a.get(), b.get());
    QORIKEVSet_var& alias = b;
    // An assignment that released the old reference before taking the new one could let the object
    // go when both are the same. The alias makes it a self-assignment that is not plain from the
    // line.
    b = alias;  // self-assignment keeps the reference
    EXPECT_TRUE(b.get());
    // The handle holds the extension's pointer here, not the component's. Only the cast to the
    // base interface below leads to the component.
    QORBaseUnknown_var same(a);  // holds the pointer it is given; no cast
    EXPECT_EQ(same.get(), a.get());
    same = same.get();
    EXPECT_TRUE(same.get());
    QORBaseUnknown_var identity;
    identity.CastTo(a, CLSID_QORBaseUnknown);
    EXPECT_EQ(identity.get(), set.get());
  }
  // All the handles of the block are gone, so each reference they took must have been given back.
  EXPECT_EQ(RefsOf(set), base);
}

TEST_F(ObjectModeler, AdoptTakesOverAReferenceThatMovesAndDetachHandsBack) {
  ModelRef set = Make("QORTPSSet");
  const int base = RefsOf(set);
  set->AddRef();  // the reference the handle is to own
  QORBaseUnknown_var adopted = QORBaseUnknown_var::Adopt(set.get());
  EXPECT_EQ(RefsOf(set), base + 1) << "adopting adds no reference";
  QORBaseUnknown_var moved = std::move(adopted);
  EXPECT_FALSE(adopted.get());
  EXPECT_EQ(moved.get(), set.get());
  EXPECT_EQ(RefsOf(set), base + 1) << "moving adds none either";
  // From here on the added reference belongs to the raw pointer, and it has to be released by hand
  // or adopted again.
  QORBaseUnknown* detached = moved.Detach();
  EXPECT_FALSE(moved.get());
  EXPECT_EQ(RefsOf(set), base + 1) << "detaching releases nothing";

  QORIKEVSet_var kevSet = QORQuery<QORIKEVSet>(detached);
  QORIKEVSet_var other = QORIKEVSet_var::Adopt(kevSet.Detach());
  // The reference has now gone from handle to raw pointer to handle and been moved once more,
  // without being added to or released on the way.
  kevSet = std::move(other);
  ASSERT_TRUE(kevSet.get());
  EXPECT_FALSE(other.get());
  kevSet.Reset();
  EXPECT_FALSE(kevSet.get());
  // The temporary handle takes the detached reference back and releases it, which brings the count
  // down to where it started.
  QORBaseUnknown_var::Adopt(detached).Reset();
  EXPECT_EQ(RefsOf(set), base);
}

TEST_F(ObjectModeler, ReceiveFillsAHandleThroughEachKindOfOutParameter) {
  ModelRef view = Make("QORTPSView", "view");
  ModelRef extraction = Make("QORTPSExtractionView", "extraction");
  extraction->Data<QORTPSExtractionViewModel>().views.emplace_back(view.get());
  // Counted after the view has entered the extraction view's list, so the reference that the list
  // holds is part of the baseline.
  const int refs = RefsOf(view);
  {
    const QORITPSExtractionView_var extractionView =
        QORQuery<QORITPSExtractionView>(extraction.get());
    ASSERT_TRUE(extractionView.get());
    QORITPSObjectList_var list;
    extractionView->GetViewList(list.Receive());  // I*&
    ASSERT_TRUE(list.get());
    IUnknown_var item;
    list->GetItem(0, item.Receive());  // I**
    ASSERT_EQ(item.get(), static_cast<IUnknown*>(view.get()));
    QORBaseUnknown_var base;
    item->QueryInterface(CLSID_QORBaseUnknown, base.Receive());  // void**
    EXPECT_EQ(base.get(), view.get());
    const int held = RefsOf(view);
    item->QueryInterface(CLSID_QORBaseUnknown, base.Receive());
    // The handle already holds the view when it is filled again. Receive gives up that reference
    // before the query adds its own, so the count stays level; a plain overwrite would leave it
    // one higher.
    EXPECT_EQ(RefsOf(view), held) << "the reference held before goes first";
    item->QueryInterface(IID_QORIKEVSet, base.Receive());
    EXPECT_FALSE(base.get()) << "a view is no set";
    // The old reference is given up even when the query then fails, so the handle ends empty and
    // the count is one lower.
    EXPECT_EQ(RefsOf(view), held - 1);
  }
  EXPECT_EQ(RefsOf(view), refs);
}

TEST_F(ObjectModeler, QueryAnswersTheInterfaceOrAnEmptyHandleThatTakesNothing) {
  ModelRef set = Make("QORTPSSet");
  const int refs = RefsOf(set);
  {
    const QORIKEVSet_var kevSet = QORQuery<QORIKEVSet>(set.get());
    ASSERT_TRUE(kevSet.get());
    unsigned char upgradable = 1;
    EXPECT_EQ(kevSet->IsUpgradable(upgradable), S_OK);
    // Given an explicit id, the query leads from the extension back to its component, while its
    // own interface id below returns the extension itself.
    EXPECT_EQ(QORQuery<QORBaseUnknown>(kevSet, CLSID_QORBaseUnknown).get(), set.get())
        << "identity";
    EXPECT_EQ(QORQuery<QORIKEVSet>(kevSet, IID_QORIKEVSet).get(), kevSet.get());
  }
  EXPECT_EQ(RefsOf(set), refs);
  set->Withhold(IID_QORIKEVSet);
  EXPECT_FALSE(QORQuery<QORIKEVSet>(set.get()).get());
  // A null object is allowed and gives an empty handle, just as a denied interface does.
  EXPECT_FALSE(QORQuery<QORIKEVSet>(nullptr).get());
  EXPECT_EQ(RefsOf(set), refs);
}

TEST_F(ObjectModeler, QueryByNameFindsInterfacesByTheirMetaObject) {
  ModelRef set = Make("QORTPSSet");
  QORBaseUnknown* answer = set->QueryInterface("QORIKEVSet");
  ASSERT_TRUE(answer);
  // The query by name returns a plain pointer with a reference on it, which the caller has to
  // release.
  answer->Release();
  EXPECT_EQ(set->QueryInterface("QORINoSuchInterface"), nullptr);
}

TEST_F(ObjectModeler, DynamicCastAnswersTheObjectOnlyForItsClass) {
  ModelRef set = Make("QORTPSSet");
  EXPECT_EQ(QORSysDynamicCast(set->GetMetaObject(), set), set.get());
  // The object also answers for a class that its own derives from. For the class of another
  // component, or for a null object, the answer is null.
  EXPECT_EQ(QORSysDynamicCast(QORBaseUnknown::MetaObject(), set), set.get());
  ModelRef view = Make("QORTPSView");
  EXPECT_EQ(QORSysDynamicCast(view->GetMetaObject(), set), nullptr);
  EXPECT_EQ(QORSysDynamicCast(view->GetMetaObject(), nullptr), nullptr);
}

using ObjectModelerDeathTest = ObjectModeler;

TEST_F(ObjectModelerDeathTest, UsingANullHandleStopsLoudly) {
  QORIKEVSet_var none;
  unsigned char flag = 0;
  // The handle itself stops the program when it is used while null, before any method is reached,
  // and its message is what the test matches.
  EXPECT_DEATH(none->IsUpgradable(flag), "null handle");
}

}  // namespace
