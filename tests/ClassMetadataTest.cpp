// Class metadata of the module's classes and the sizes and table slots that
// other modules rely on.
#include "KEVTest.h"
#include "ModuleClasses.h"

#include "QORI3DMTooltipItemLink.h"
#include "QORKEVInterfaces.h"
#include "QORMetaClass.h"
#include "QORStandInChecks.h"

#include <cstring>

namespace {

using namespace kevtest;

// Runs each parameterized test below once per row of kModuleClasses. A row carries the values
// expected of one class along with the functions that ask the class for them, so a new class is
// covered by adding a row.
class ClassMetadata : public KEVTest, public ::testing::WithParamInterface<ModuleClass> {};

TEST_P(ClassMetadata, MetaObjectCarriesTheSixRegistrationValues) {
  const ModuleClass& c = GetParam();
  QORMetaClass* meta = c.metaObject();
  ASSERT_TRUE(meta);
  EXPECT_EQ(c.metaObject(), meta) << "one meta object per class";
  // Looks the class up by name with null and empty values for the rest, and must get the existing
  // object back rather than a second one.
  EXPECT_EQ(fct_RetrieveMetaObject(c.name, c.typeOfClass, nullptr, "", "", 0), meta);
  EXPECT_STREQ(meta->GetName(), c.name);
  EXPECT_STREQ(c.className(), c.name);
  EXPECT_EQ(meta->GetTypeOfClass(), c.typeOfClass);
  EXPECT_STREQ(meta->GetLateType(), c.lateType);
  EXPECT_STREQ(meta->GetFWname(), "DraftingKEVCommands");
  EXPECT_EQ(meta->GetInstanceSize(), c.size);
}

TEST_P(ClassMetadata, ExtensionsAreTheSizeOfTheirBaseAndTooltipItemsAddTheirMembers) {
  const ModuleClass& c = GetParam();
  // Data extensions may add no member of their own. The other classes add exactly three strings
  // and one pointer, so a further member, or padding between them, breaks the sum.
  if (c.typeOfClass == QOR_TYPE_DATA_EXTENSION)
    EXPECT_EQ(c.size, c.baseSize);
  else
    EXPECT_EQ(c.size, c.baseSize + 3 * sizeof(QORUnicodeString) + sizeof(void*));
}

TEST_P(ClassMetadata, CreateItselfMakesDistinctExtensionsAndNoTooltipItem) {
  const ModuleClass& c = GetParam();
  QORBaseUnknown* first = c.createItself();
  QORBaseUnknown* second = c.createItself();
  // Tooltip items are of the implementation type, and their creation function answers null on
  // every call; the checks below need real objects, so the test ends here for them.
  if (c.typeOfClass == QOR_TYPE_IMPLEMENTATION) {
    EXPECT_EQ(first, nullptr);
    EXPECT_EQ(second, nullptr);
    return;
  }
  ASSERT_TRUE(first && second);
  EXPECT_NE(first, second);
  EXPECT_STREQ(first->IsA(), c.name);
  EXPECT_EQ(first->GetMetaObject(), c.metaObject());
  // Each object came with a reference that belongs to the test and has to be given back.
  first->Release();
  second->Release();
}

// The class's registration row for the interface it implements itself.
const QORStandIn::Registration* OwnRowOf(const QORMetaClass* meta) {
  // A class can have several rows. Those without an interface and those for the link interface are
  // passed over, and the first one left is taken; null means the class has none.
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
  // Recording surrounds the creation call alone, after both model objects are made, so the
  // arguments examined below stem from that call.
  QORStandIn::FaultRecord();
  Owned<IUnknown> made(row->create(object, second));
  QORStandIn::FaultDisarm();
  // Comparing with a list of one entry checks two things: that ToCreateBOA was called exactly
  // once, and that it got the object, the second argument, the meta object, the interface's id and
  // the creation function unchanged.
  EXPECT_EQ(QORStandIn::ArgumentsOf("ToCreateBOA"),
            std::vector<std::string>{
                QORStandIn::ArgumentText(object.get(), second.get(), c.metaObject(),
                                         row->interfaceMeta->GetClassId(), c.createItself)});
  if (c.typeOfClass == QOR_TYPE_IMPLEMENTATION) {
    EXPECT_EQ(made.get(), nullptr) << "the platform never makes a tooltip item";
  } else {
    ASSERT_TRUE(made.get());
    // The extension must point back to the object it was created for, not to the second argument.
    EXPECT_EQ(static_cast<QORBaseUnknown*>(made.get())->GetImpl(0), object.get());
  }
}

// Names each run after its class. Test names must be unique and may hold only letters, digits and
// underscores, which a class name without qualifiers satisfies.
INSTANTIATE_TEST_SUITE_P(Classes, ClassMetadata, ::testing::ValuesIn(kModuleClasses),
                         [](const auto& info) { return std::string(info.param.name); });

class InterfaceMetaObjects : public KEVTest {};

TEST_F(InterfaceMetaObjects, AreTheOnesMadeAtLoadWhenAskedAgain) {
  // The order matters: these must match registrations 19, 20 and 21, which the loop below reads as
  // 19 + i.
  QORMetaClass* (*const asked[])() = {&QORKEVInterfaces::QORITPSViewMeta,
                                      &QORKEVInterfaces::QORITPSExtractionViewMeta,
                                      &QORKEVInterfaces::QORIKEVSetMeta};
  const auto& registrations = QORStandIn::Registrations();
  // Stops the test unless there are 22 rows, since the last index used is 21. A registration added
  // ahead of these three also moves the 19.
  ASSERT_EQ(registrations.size(), 22u);
  for (size_t i = 0; i < std::size(asked); ++i)
    EXPECT_EQ(asked[i](), registrations[19 + i].classMeta);
  EXPECT_EQ(QORStandIn::DictionaryAdditions().size(), 3u) << "filed once each";
}

class TooltipClassId : public KEVTest {};

TEST_F(TooltipClassId, IsTheIdentifierHeldByTheMetaObject) {
  // Compares addresses, not values: ClassId must refer to the very identifier inside the meta
  // object, and an equal copy would fail.
  EXPECT_EQ(&QOR3DMTooltipItemDmtDoc::ClassId(),
            &QOR3DMTooltipItemDmtDoc::MetaObject()->GetClassId());
  EXPECT_NE(QOR3DMTooltipItemDmtDoc::ClassId(), QOR3DMTooltipItemPLMDoc::ClassId());
}

// ---- table slots -------------------------------------------------------
// On this ABI a pointer to a virtual member function holds 1 + the byte
// offset of its slot in the table.
template <class M>
long SlotOf(M member) {
  // The two words are the function part and an adjustment of the object pointer; only the first is
  // used here.
  static_assert(sizeof(M) == 2 * sizeof(void*), "Itanium member-function pointer");
  uintptr_t raw[2];
  // A member pointer cannot be cast to an integer, so its bytes are copied out.
  std::memcpy(raw, &member, sizeof raw);
  EXPECT_EQ(raw[0] % sizeof(void*), 1u) << "not a virtual member function";
  // With 8-byte pointers, Release in slot 2 is held as 17: 17 - 1 = 16, and 16 / 8 = 2.
  return static_cast<long>((raw[0] - 1) / sizeof(void*));
}

// The destructor takes two slots (complete and deleting) after slot 7.
constexpr long kFirstInterfaceSlot = 18;

TEST(VirtualTable, BaseUnknownOperationsKeepTheirOrder) {
  using B = QORBaseUnknown;
  // QueryInterface is overloaded, so a cast has to pick one: the IID form sits in slot 0, the form
  // taking a name in slot 7.
  EXPECT_EQ(SlotOf(static_cast<HRESULT (B::*)(const IID&, void**)>(&B::QueryInterface)), 0);
  EXPECT_EQ(SlotOf(&B::AddRef), 1);
  EXPECT_EQ(SlotOf(&B::Release), 2);
  EXPECT_EQ(SlotOf(&B::GetTypeInfoCount), 3);
  EXPECT_EQ(SlotOf(&B::GetTypeInfo), 4);
  EXPECT_EQ(SlotOf(&B::GetIDsOfNames), 5);
  EXPECT_EQ(SlotOf(&B::Invoke), 6);
  EXPECT_EQ(SlotOf(static_cast<QORBaseUnknown* (B::*)(const char*)>(&B::QueryInterface)), 7);
  EXPECT_EQ(SlotOf(&B::GetMetaObject), 10);
  EXPECT_EQ(SlotOf(&B::IsA), 11);
  EXPECT_EQ(SlotOf(&B::IsAKindOf), 12);
  EXPECT_EQ(SlotOf(&B::GetImpl), 13);
  EXPECT_EQ(SlotOf(&B::SetImpl), 14);
  EXPECT_EQ(SlotOf(&B::IsNull), 15);
  EXPECT_EQ(SlotOf(&B::IsEqual), 16);
  // The last operation of the base, which is why interfaces start at 18. An operation added to the
  // base would move that start and every interface with it.
  EXPECT_EQ(SlotOf(&B::ChangeComponentState), 17);
}

// Passes when the members fill consecutive slots from 18 on, so they must be listed in declaration
// order with none left out. Each may have its own signature; the braced list evaluates them from
// left to right.
template <class... M>
void ExpectInterfaceOrder(M... members) {
  long expected = kFirstInterfaceSlot;
  for (long slot : {SlotOf(members)...}) EXPECT_EQ(slot, expected++);
}

TEST(VirtualTable, EachInterfaceFollowsTheBaseInItsOwnOrder) {
  {
    using I = QORIDbsViewsOfComponent;
    ExpectInterfaceOrder(&I::GetAllViews, &I::GetSubViews, &I::GetMainView, &I::GetOwningView,
                         &I::GetAdditionalViews);
  }
  {
    using I = QORI3DMViewsOfComponent;
    ExpectInterfaceOrder(&I::GetAllViews, &I::GetSubViews, &I::GetMainView, &I::GetOwningView,
                         &I::GetAdditionalViews);
  }
  ExpectInterfaceOrder(&QORIDbsMasterViewObject::GetMasterViewObject);
  {
    using I = QORIDbsContextSpecific;
    // The reserved operation is listed because it takes slot 23; without it GetContextObject, in
    // slot 24, would be expected in 23.
    ExpectInterfaceOrder(&I::SetupCoordConverter, &I::GetSheet, &I::GetDrawing, &I::ComputeViewBox,
                         &I::GetViewPlane, &I::ReservedOperation, &I::GetContextObject);
  }
  {
    using I = QORIDftContextualMenuInfos;
    // Twenty operations, filling slots 18 to 37.
    ExpectInterfaceOrder(
        &I::IsLocked, &I::AllowReservedAction, &I::AllowActivateView, &I::AllowForcePickMode,
        &I::AllowAddViewText, &I::AllowViewTextAlignment, &I::AllowRootUpgrade,
        &I::AllowViewPositioning, &I::AllowViewLinkPositioning, &I::IsExplodable, &I::IsExposable,
        &I::IsReferenceReplaceable, &I::AllowDisplayView, &I::AllowDisplayViewIn3D,
        &I::AllowCaptureDisplayArea, &I::AllowEditDisplayArea, &I::AllowRemoveDisplayArea,
        &I::AllowDeleteDisplayViewHistory, &I::AllowHideShowIn3D, &I::AllowChangeProfileSupport);
  }
  {
    using I = QORIDrwViewEditProperties;
    // Seventeen operations, filling slots 18 to 34; the adapter test below builds on that number.
    ExpectInterfaceOrder(&I::IsValid, &I::WithAngleScaleRatioFrame, &I::ReservedOperationA,
                         &I::ReservedOperationB, &I::ReservedOperationC, &I::ReservedOperationD,
                         &I::GetContextValue, &I::SetContextValue, &I::WithAttributesFrame,
                         &I::GetFrameVisibility, &I::SetFrameVisibility, &I::GetAttributeFlag,
                         &I::ReservedOperationE, &I::GetViewNameForKBX, &I::SetViewNameForKBX,
                         &I::ReservedOperationF, &I::ReservedOperationG);
  }
  // Both tooltip interfaces start at 18, since each extends the base directly and has a table
  // layout of its own.
  ExpectInterfaceOrder(&QORI3DMTooltipItem::GetTitle, &QORI3DMTooltipItem::GetComment);
  ExpectInterfaceOrder(&QORI3DMTooltipItemLink::IsLinkSelectable, &QORI3DMTooltipItemLink::OpenLink,
                       &QORI3DMTooltipItemLink::GetLinkText);
}

// The adapter's protected DoPreIsValid follows the seventeen operations.
struct AdapterSlots : QORViewEditPropertiesAdapt {
  // A protected member's address can be taken only inside a derived class and through that class's
  // name, hence the struct and AdapterSlots:: in place of the adapter's name.
  static long DoPreIsValidSlot() { return SlotOf(&AdapterSlots::DoPreIsValid); }
};

TEST(VirtualTable, ViewEditPropertiesAdapterAddsDoPreIsValidAfterTheInterface) {
  // 18 + 17 = 35, the slot right after ReservedOperationG. The adapter's overrides reuse the
  // interface's slots, so only a new virtual function takes another.
  EXPECT_EQ(AdapterSlots::DoPreIsValidSlot(), kFirstInterfaceSlot + 17);
}

}  // namespace
